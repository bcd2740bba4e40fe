/*
 * Checks how shot events are built and stored. shotEventFromFlags turns a flags word and damage
 * into the penetration, ricochet, explosion, no-damage and critical-hit fields.
 * identifiedShotEvent looks up names and teams in a VehicleRoster. shotEventToMap,
 * shotEventFromMap and ParsedReplay carry events into and out of their stored form. Each test
 * builds its own events, so the tests share no state; each data function feeds its same-named test
 * row by row.
 */
#include "replay/parsedreplay.h"
#include "replay/shotevent.h"
#include "replay/vehicleroster.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;

// Registering these two types lets QTest columns, QFETCH and QVariant carry them; without it the
// data tables below would not compile.
Q_DECLARE_METATYPE(DamageCause)
Q_DECLARE_METATYPE(CriticalHits)

namespace {

// Three known vehicles: ids 10 and 11 on team 1, id 20 on team 2. So 20 hitting 10 is an enemy
// hit, and 11 hitting 10 is friendly fire.
VehicleRoster twoTeams()
{
    return VehicleRoster({
        {QStringLiteral("10"), QVariantMap{{"name", "Ally"}, {"team", 1}}},
        {QStringLiteral("11"), QVariantMap{{"name", "Friend"}, {"team", 1}}},
        {QStringLiteral("20"), QVariantMap{{"name", "Enemy"}, {"team", 2}}},
    });
}

} // namespace

class TestShotEvent final : public QObject
{
    Q_OBJECT

private slots:
    void flagsDecide_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("damage");
        QTest::addColumn<bool>("penetration");
        QTest::addColumn<bool>("ricochet");
        QTest::addColumn<bool>("shellExplosion");
        QTest::addColumn<bool>("noDamage");
        QTest::addColumn<CriticalHits>("criticalHits");
        // Damage is zero in each row that expects noDamage, yet the ricochet row with zero damage
        // expects it false, so the flags and not the damage alone decide. 0x0300 sets two bits
        // above the low byte and gives two critical hits, while 0x8000 gives damaged tracks.
        QTest::newRow("penetration") << 0x0002 << 150 << true << false << false << false << CriticalHits();
        QTest::newRow("ricochet without damage") << 0x0040 << 0 << false << true << false << false << CriticalHits();
        QTest::newRow("shell explosion without damage")
            << 0x0004 << 0 << false << false << true << true << CriticalHits();
        QTest::newRow("destroyed and engine")
            << 0x0300 << 0 << false << false << false << true << (CriticalHit::Destroyed | CriticalHit::EngineDamaged);
        QTest::newRow("running gear") << 0x8000 << 40 << false << false << false << false
                                      << CriticalHits(CriticalHit::TracksDamaged);
    }

    void flagsDecide()
    {
        QFETCH(int, flags);
        QFETCH(int, damage);
        // Attacker 20 is Enemy and target 10 is Ally in twoTeams, so no row here is friendly fire;
        // only the flags and damage vary.
        const ShotEvent event =
            shotEventFromFlags(1.5f, 20, 10, static_cast<qint16>(damage), static_cast<quint16>(flags), twoTeams());
        QTEST(event.isPenetration, "penetration");
        QTEST(event.isRicochet, "ricochet");
        QTEST(event.isShellExplosion, "shellExplosion");
        QTEST(event.isNoDamage, "noDamage");
        QTEST(event.criticalHits, "criticalHits");
    }

    // Each kind is the bit of the game's mask in the order the kinds are listed; bits above the thirteen kinds are
    // dropped.
    void criticalHitMaskBits()
    {
        const std::array<CriticalHit, 13>& kinds = criticalHitKinds();
        for (std::size_t bit = 0; bit < kinds.size(); ++bit)
            QCOMPARE(static_cast<unsigned int>(kinds[bit]), 1u << bit);
        QCOMPARE(criticalHitsOfMask(0), CriticalHits());
        // 0x1011 has bits 0, 4 and 12 set, giving the first, fifth and thirteenth kinds. 0xE000
        // holds only bits 13 to 15 and so gives nothing.
        QCOMPARE(criticalHitsOfMask(0x1011), CriticalHit::Destroyed | CriticalHit::Fire | CriticalHit::LoaderInjured);
        QCOMPARE(criticalHitsOfMask(0xE000), CriticalHits());
    }

    void namesAndFriendlyFire_data()
    {
        QTest::addColumn<uint>("attacker");
        QTest::addColumn<uint>("target");
        QTest::addColumn<QString>("attackerName");
        QTest::addColumn<bool>("attackerKnown");
        QTest::addColumn<QString>("targetName");
        QTest::addColumn<bool>("targetKnown");
        QTest::addColumn<bool>("friendlyFire");
        // A vehicle missing from the roster gets an empty name and known false. In none of these
        // rows is a hit involving one counted as friendly fire, even when both are unknown.
        QTest::newRow("enemy") << 20u << 10u << "Enemy" << true << "Ally" << true << false;
        QTest::newRow("same team") << 11u << 10u << "Friend" << true << "Ally" << true << true;
        QTest::newRow("unknown attacker") << 99u << 10u << "" << false << "Ally" << true << false;
        QTest::newRow("unknown target") << 20u << 99u << "Enemy" << true << "" << false << false;
        QTest::newRow("both unknown") << 98u << 99u << "" << false << "" << false << false;
    }

    void namesAndFriendlyFire()
    {
        QFETCH(uint, attacker);
        QFETCH(uint, target);
        const ShotEvent event = identifiedShotEvent(0.0f, attacker, target, 10, twoTeams());
        QTEST(event.attackerName, "attackerName");
        QTEST(event.attackerKnown, "attackerKnown");
        QTEST(event.targetName, "targetName");
        QTEST(event.targetKnown, "targetKnown");
        QTEST(event.isFriendlyFire, "friendlyFire");
    }

    void vehiclesWithoutTeamShareTeamZero()
    {
        // Id "2" has neither name nor team, and "x" is not a number. Vehicles 1 and 2, both
        // without a team, count as one team, so the hit between them is friendly fire.
        const VehicleRoster roster({{"1", QVariantMap{{"name", "A"}}}, {"2", QVariantMap{}}, {"x", QVariantMap{}}});
        QCOMPARE(roster.nameOf(2), QString());
        QCOMPARE(roster.teamOf(0), 0);
        QVERIFY(identifiedShotEvent(0.0f, 1, 2, 0, roster).isFriendlyFire);
    }

    void mapFormKeepsTypes()
    {
        ShotEvent event;
        event.timestamp = 12.25f;
        event.attackerId = 20;
        event.targetId = 10;
        // 0xFFFF cast to qint16 is -1, which the map must hold as the int -1 rather than 65535.
        event.damage = static_cast<qint16>(0xFFFF);
        event.attackerName = "Enemy";
        event.targetKnown = false;
        event.isRicochet = true;
        event.isNoDamage = true;
        // Fire is bit 4 (0x10) and GunDamaged bit 6 (0x40), so the expected criticalHitMask is
        // 0x10 + 0x40 = 0x50.
        event.criticalHits = CriticalHit::Fire | CriticalHit::GunDamaged;
        event.cause = DamageCause::Fire;
        // Fields left unset show the defaults: attackerKnown true, targetName empty and the other
        // flags false. The key lists are compared as well, so an added or missing key fails.
        const QVariantMap expected = {
            {"timestamp", QVariant::fromValue(12.25f)},
            {"attackerId", QVariant::fromValue(20u)},
            {"targetId", QVariant::fromValue(10u)},
            {"damage", -1},
            {"attackerName", "Enemy"},
            {"attackerKnown", true},
            {"targetName", ""},
            {"targetKnown", false},
            {"isFriendlyFire", false},
            {"isPenetration", false},
            {"isRicochet", true},
            {"isShellExplosion", false},
            {"isNoDamage", true},
            {"criticalHitMask", 0x50},
            {"cause", "fire"},
        };
        const QVariantMap map = shotEventToMap(event);
        QCOMPARE(map.keys(), expected.keys());
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            // Type ids are compared before values because QVariant equality may convert between
            // number types, which would let a float stored as a double pass.
            QCOMPARE(map.value(it.key()).typeId(), it.value().typeId());
            QCOMPARE(map.value(it.key()), it.value());
        }
    }

    // What is stored comes back as it was, through the JSON text the store keeps, which turns every number into a
    // double; a stored event without the "known" keys names known vehicles.
    void storedFormRoundTrips_data()
    {
        QTest::addColumn<CriticalHits>("criticalHits");
        QTest::addColumn<bool>("attackerKnown");
        QTest::addColumn<bool>("targetKnown");
        QTest::newRow("none, both known") << CriticalHits() << true << true;
        QTest::newRow("destroyed, the world as attacker") << CriticalHits(CriticalHit::Destroyed) << false << true;
        // 0x1FFF sets all thirteen mask bits, so every kind goes through the round trip.
        QTest::newRow("every kind, target not known") << criticalHitsOfMask(0x1FFF) << true << false;
    }

    void storedFormRoundTrips()
    {
        QFETCH(CriticalHits, criticalHits);
        QFETCH(bool, attackerKnown);
        QFETCH(bool, targetKnown);
        ShotEvent event = identifiedShotEvent(3.5f, 20, 10, 120, twoTeams());
        event.criticalHits = criticalHits;
        event.attackerKnown = attackerKnown;
        event.targetKnown = targetKnown;
        // An unknown vehicle carries no name, as identifiedShotEvent gives it, so the cleared
        // names match what a real event would hold.
        if (!attackerKnown)
            event.attackerName.clear();
        if (!targetKnown)
            event.targetName.clear();
        const QVariantMap stored =
            QJsonDocument::fromJson(QJsonDocument(QJsonObject::fromVariantMap(shotEventToMap(event))).toJson())
                .object()
                .toVariantMap();
        const ShotEvent read = shotEventFromMap(stored);
        QCOMPARE(read.criticalHits, criticalHits);
        QCOMPARE(read.attackerKnown, attackerKnown);
        QCOMPARE(read.targetKnown, targetKnown);
        QCOMPARE(read.attackerName, event.attackerName);
        QCOMPARE(read.targetName, event.targetName);

        QVariantMap withoutKnown = stored;
        withoutKnown.remove("attackerKnown");
        withoutKnown.remove("targetKnown");
        QVERIFY(shotEventFromMap(withoutKnown).attackerKnown);
        QVERIFY(shotEventFromMap(withoutKnown).targetKnown);
    }

    // The cause goes into the stored battle and comes back from it; a battle stored before causes were kept has
    // none, and a word a later version may write is not taken for a cause it does not name.
    void causeSurvivesStoring_data()
    {
        QTest::addColumn<QVariant>("storedCause");
        QTest::addColumn<DamageCause>("cause");
        for (const DamageCause cause :
             {DamageCause::Shot, DamageCause::Fire, DamageCause::Ramming, DamageCause::World, DamageCause::Other})
            QTest::newRow(qPrintable(damageCauseKey(cause))) << QVariant(damageCauseKey(cause)) << cause;
        // Both rows expect Shot, the same as the row stored with "shot", so Shot is what the
        // reader falls back to.
        QTest::newRow("stored without a cause") << QVariant() << DamageCause::Shot;
        QTest::newRow("unknown word") << QVariant(u"artillery"_s) << DamageCause::Shot;
    }

    void causeSurvivesStoring()
    {
        QFETCH(QVariant, storedCause);
        QFETCH(DamageCause, cause);
        // Attacker and target share the id 20; only the cause is followed, and fromJson takes shot
        // events as plain maps under "shot_events".
        QVariantMap event{{"attackerId", 20u}, {"targetId", 20u}, {"damage", 300}};
        if (storedCause.isValid())
            event.insert("cause", storedCause);
        const ParsedReplay stored = ParsedReplay::fromJson({{"shot_events", QVariantList{event}}});
        QVERIFY(stored.shotEvents && stored.shotEvents->size() == 1);
        QCOMPARE(stored.shotEvents->first().cause, cause);

        // Reading the written form again checks a second trip. The written cause must be the key
        // damageCauseKey gives, so an unknown word is not echoed back.
        const ParsedReplay again = ParsedReplay::fromJson(stored.toJson());
        QCOMPARE(again.shotEvents->first().cause, cause);
        QCOMPARE(again.toJson().value("shot_events").toList().first().toMap().value("cause").toString(),
                 damageCauseKey(cause));
    }
};

QTEST_GUILESS_MAIN(TestShotEvent)
#include "tst_shotevent.moc"
