#include "replay/parsedreplay.h"
#include "replay/shotevent.h"
#include "replay/vehicleroster.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(DamageCause)

namespace {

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
        QTest::addColumn<QStringList>("criticalHits");
        QTest::newRow("penetration") << 0x0002 << 150 << true << false << false << false << QStringList();
        QTest::newRow("ricochet without damage") << 0x0040 << 0 << false << true << false << false << QStringList();
        QTest::newRow("shell explosion without damage")
            << 0x0004 << 0 << false << false << true << true << QStringList();
        QTest::newRow("destroyed and engine")
            << 0x0300 << 0 << false << false << false << true << QStringList{"знищено", "пошкоджено двигун"};
        QTest::newRow("running gear") << 0x8000 << 40 << false << false << false << false
                                      << QStringList{"пошкоджено ходову"};
    }

    void flagsDecide()
    {
        QFETCH(int, flags);
        QFETCH(int, damage);
        const ShotEvent event =
            shotEventFromFlags(1.5f, 20, 10, static_cast<qint16>(damage), static_cast<quint16>(flags), twoTeams());
        QTEST(event.isPenetration, "penetration");
        QTEST(event.isRicochet, "ricochet");
        QTEST(event.isShellExplosion, "shellExplosion");
        QTEST(event.isNoDamage, "noDamage");
        QTEST(event.criticalHits, "criticalHits");
    }

    void criticalHitTextsFollowBitOrder()
    {
        QVERIFY(criticalHitTexts(0).isEmpty());
        QCOMPARE(criticalHitTexts(0x1011), QStringList({"знищено", "пожежа", "контужено заряджаючого"}));
        QCOMPARE(criticalHitTexts(0xE000), QStringList());
    }

    void namesAndFriendlyFire_data()
    {
        QTest::addColumn<uint>("attacker");
        QTest::addColumn<uint>("target");
        QTest::addColumn<QString>("attackerName");
        QTest::addColumn<bool>("friendlyFire");
        QTest::newRow("enemy") << 20u << 10u << "Enemy" << false;
        QTest::newRow("same team") << 11u << 10u << "Friend" << true;
        QTest::newRow("unknown attacker") << 99u << 10u << "Невідомо" << false;
        QTest::newRow("both unknown") << 98u << 99u << "Невідомо" << false;
    }

    void namesAndFriendlyFire()
    {
        QFETCH(uint, attacker);
        QFETCH(uint, target);
        const ShotEvent event = identifiedShotEvent(0.0f, attacker, target, 10, twoTeams());
        QTEST(event.attackerName, "attackerName");
        QTEST(event.isFriendlyFire, "friendlyFire");
    }

    void vehiclesWithoutTeamShareTeamZero()
    {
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
        event.damage = static_cast<qint16>(0xFFFF);
        event.attackerName = "Enemy";
        event.targetName = "Ally";
        event.isRicochet = true;
        event.isNoDamage = true;
        event.criticalHits = QStringList{"пожежа"};
        event.cause = DamageCause::Fire;
        const QVariantMap expected = {
            {"timestamp", QVariant::fromValue(12.25f)},
            {"attackerId", QVariant::fromValue(20u)},
            {"targetId", QVariant::fromValue(10u)},
            {"damage", -1},
            {"attackerName", "Enemy"},
            {"targetName", "Ally"},
            {"isFriendlyFire", false},
            {"isPenetration", false},
            {"isRicochet", true},
            {"isShellExplosion", false},
            {"isNoDamage", true},
            {"criticalHits", QStringList{"пожежа"}},
            {"cause", "fire"},
        };
        const QVariantMap map = shotEventToMap(event);
        QCOMPARE(map.keys(), expected.keys());
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            QCOMPARE(map.value(it.key()).typeId(), it.value().typeId());
            QCOMPARE(map.value(it.key()), it.value());
        }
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
        QTest::newRow("stored without a cause") << QVariant() << DamageCause::Shot;
        QTest::newRow("unknown word") << QVariant(u"artillery"_s) << DamageCause::Shot;
    }

    void causeSurvivesStoring()
    {
        QFETCH(QVariant, storedCause);
        QFETCH(DamageCause, cause);
        QVariantMap event{{"attackerId", 20u}, {"targetId", 20u}, {"damage", 300}};
        if (storedCause.isValid())
            event.insert("cause", storedCause);
        const ParsedReplay stored = ParsedReplay::fromJson({{"shot_events", QVariantList{event}}});
        QVERIFY(stored.shotEvents && stored.shotEvents->size() == 1);
        QCOMPARE(stored.shotEvents->first().cause, cause);

        const ParsedReplay again = ParsedReplay::fromJson(stored.toJson());
        QCOMPARE(again.shotEvents->first().cause, cause);
        QCOMPARE(again.toJson().value("shot_events").toList().first().toMap().value("cause").toString(),
                 damageCauseKey(cause));
    }
};

QTEST_GUILESS_MAIN(TestShotEvent)
#include "tst_shotevent.moc"
