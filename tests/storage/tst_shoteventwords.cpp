#include "replay/parsedreplay.h"
#include "storage/shoteventwords.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(CriticalHit)

namespace {

QVariantMap replayWithEvent(const QVariantMap& event)
{
    return {{u"playerName"_s, u"Tester"_s}, {u"shot_events"_s, QVariantList{event}}};
}

QVariantMap onlyEvent(const QVariantMap& replay)
{
    return replay.value(u"shot_events"_s).toList().value(0).toMap();
}

// An event as stores before codes kept it, whose attacker the replay did not name.
QVariantMap eventInWords(const QStringList& criticalHits)
{
    return {{u"timestamp"_s, 2.5},
            {u"attackerId"_s, 0},
            {u"targetId"_s, 7},
            {u"damage"_s, 40},
            {u"attackerName"_s, u"Невідомо"_s},
            {u"targetName"_s, u"Tester"_s},
            {u"isFriendlyFire"_s, false},
            {u"isPenetration"_s, false},
            {u"isRicochet"_s, false},
            {u"isShellExplosion"_s, false},
            {u"isNoDamage"_s, false},
            {u"criticalHits"_s, criticalHits},
            {u"cause"_s, u"fire"_s}};
}

} // namespace

class TestShotEventWords final : public QObject
{
    Q_OBJECT

private slots:
    // The words old stores hold for each kind, as the replay reader wrote them.
    void eachWordIsItsKind_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<CriticalHit>("kind");
        QTest::newRow("destroyed") << u"знищено"_s << CriticalHit::Destroyed;
        QTest::newRow("engine") << u"пошкоджено двигун"_s << CriticalHit::EngineDamaged;
        QTest::newRow("ammo bay") << u"пошкоджено боєукладку"_s << CriticalHit::AmmoBayDamaged;
        QTest::newRow("fuel tank") << u"пошкоджено паливний бак"_s << CriticalHit::FuelTankDamaged;
        QTest::newRow("fire") << u"пожежа"_s << CriticalHit::Fire;
        QTest::newRow("viewport") << u"пошкоджено триплекс"_s << CriticalHit::ViewportDamaged;
        QTest::newRow("gun") << u"пошкоджено гармату"_s << CriticalHit::GunDamaged;
        QTest::newRow("tracks") << u"пошкоджено ходову"_s << CriticalHit::TracksDamaged;
        QTest::newRow("commander") << u"контужено командира"_s << CriticalHit::CommanderInjured;
        QTest::newRow("gunner") << u"контужено навідника"_s << CriticalHit::GunnerInjured;
        QTest::newRow("driver") << u"контужено водія"_s << CriticalHit::DriverInjured;
        QTest::newRow("radioman") << u"контужено радиста"_s << CriticalHit::RadiomanInjured;
        QTest::newRow("loader") << u"контужено заряджаючого"_s << CriticalHit::LoaderInjured;
    }

    void eachWordIsItsKind()
    {
        QFETCH(QString, word);
        QFETCH(CriticalHit, kind);
        const QVariantMap coded = ShotEventWords::coded(replayWithEvent(eventInWords({word})));
        const ShotEvent event = ParsedReplay::fromJson(coded).shotEvents.value().first();
        QCOMPARE(event.criticalHits, CriticalHits(kind));
        QCOMPARE(onlyEvent(ShotEventWords::worded(coded)).value(u"criticalHits"_s).toStringList(), QStringList{word});
    }

    // Words in any order become one mask; the word form lists them in bit order again.
    void severalWordsInBitOrder()
    {
        const QVariantMap coded =
            ShotEventWords::coded(replayWithEvent(eventInWords({u"контужено водія"_s, u"знищено"_s, u"пожежа"_s})));
        QCOMPARE(ParsedReplay::fromJson(coded).shotEvents.value().first().criticalHits,
                 CriticalHit::DriverInjured | CriticalHit::Destroyed | CriticalHit::Fire);
        QCOMPARE(onlyEvent(ShotEventWords::worded(coded)).value(u"criticalHits"_s).toStringList(),
                 (QStringList{u"знищено"_s, u"пожежа"_s, u"контужено водія"_s}));
    }

    // The old name of a vehicle that is not known becomes an empty name and the marker, and back; a player's name
    // stays.
    void vehicleNotKnown()
    {
        const QVariantMap coded = ShotEventWords::coded(replayWithEvent(eventInWords({})));
        const QVariantMap event = onlyEvent(coded);
        QCOMPARE(event.value(u"attackerName"_s).toString(), QString());
        QCOMPARE(event.value(u"attackerKnown"_s), QVariant(false));
        QCOMPARE(event.value(u"targetName"_s).toString(), u"Tester"_s);
        QCOMPARE(event.value(u"targetKnown"_s), QVariant(true));
        const ShotEvent read = ParsedReplay::fromJson(coded).shotEvents.value().first();
        QVERIFY(!read.attackerKnown);
        QVERIFY(read.targetKnown);
    }

    // An old event turned into codes and back is the event it was, key for key; a replay read now gives the same
    // keys in the word form.
    void wordFormIsTheOldForm()
    {
        const QVariantMap old = replayWithEvent(eventInWords({u"знищено"_s, u"пожежа"_s}));
        QCOMPARE(ShotEventWords::worded(ShotEventWords::coded(old)), old);

        ParsedReplay replay;
        ShotEvent event;
        event.attackerKnown = false;
        event.criticalHits = CriticalHit::Fire;
        replay.shotEvents = QList<ShotEvent>{event};
        const QVariantMap worded = onlyEvent(ShotEventWords::worded(replay.toJson()));
        QCOMPARE(worded.keys(), eventInWords({}).keys());
        QCOMPARE(worded.value(u"attackerName"_s).toString(), u"Невідомо"_s);
        QCOMPARE(worded.value(u"criticalHits"_s).toStringList(), QStringList{u"пожежа"_s});
    }

    // Nothing stored is lost: a word that names no critical hit stays under the old key, beside the mask of those
    // that do.
    void wordOfNoKindIsKept()
    {
        const QVariantMap event = onlyEvent(
            ShotEventWords::coded(replayWithEvent(eventInWords({u"пошкоджено радіостанцію"_s, u"знищено"_s}))));
        QCOMPARE(event.value(u"criticalHitMask"_s).toUInt(), static_cast<unsigned int>(CriticalHit::Destroyed));
        QCOMPARE(event.value(u"criticalHits"_s).toStringList(), QStringList{u"пошкоджено радіостанцію"_s});
    }

    // Events coded already, and a replay without events, stay as they are.
    void codedFormStays()
    {
        ParsedReplay replay;
        ShotEvent event;
        event.attackerName = u"Невідомо"_s; // a known vehicle, whatever its name says
        event.criticalHits = CriticalHit::GunDamaged;
        replay.shotEvents = QList<ShotEvent>{event};
        const QVariantMap json = replay.toJson();
        QCOMPARE(ShotEventWords::coded(json), json);
        const QVariantMap withoutEvents{{u"playerName"_s, u"Tester"_s}};
        QCOMPARE(ShotEventWords::coded(withoutEvents), withoutEvents);
        QCOMPARE(ShotEventWords::worded(withoutEvents), withoutEvents);
    }
};

QTEST_GUILESS_MAIN(TestShotEventWords)
#include "tst_shoteventwords.moc"
