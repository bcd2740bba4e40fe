/*
 * Tests that RecordedBattle works out the recorder's damage dealt, damage received and kills from
 * a replay's shot event stream. It also checks that metrics are given only when the replay has
 * that stream and no "personal" results. Synthetic replays are built as JSON maps by
 * battleWithoutResults and damageEvent, then read through ParsedReplay::fromJson. The data-driven
 * figuresFromTheStream test checks each row's expected totals against one fixed roster, and a last
 * test reads a real recording through ReplayParser.
 */
#include "analysis/metrics/recordedbattle.h"
#include "replay/replayparser.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Entity ids of the four vehicles. recorder and ally are on team 1 and the two enemies on team 2,
// which agrees with the teams that battleWithoutResults gives them in the roster.
constexpr quint32 recorder = 10;
constexpr quint32 ally = 11;
constexpr quint32 enemy = 20;
constexpr quint32 otherEnemy = 21;
// damageEvent never marks an attacker id of 0 as friendly fire, whatever the target's team.
constexpr quint32 world = 0;

QVariantMap vehicle(const QString& name, int team)
{
    return {{u"name"_s, name}, {u"team"_s, team}, {u"vehicleType"_s, u"ussr:R45_IS-7"_s}};
}

// Builds one shot event whose friendly-fire flag is derived from the teams. For example, recorder
// hitting ally gives true and enemy hitting recorder gives false. When destroyed is set, the
// critical hit mask holds only the Destroyed flag.
QVariantMap damageEvent(quint32 attacker, quint32 target, int damage, bool destroyed = false)
{
    // Every id other than the two enemies counts as team 1, world included, which is why world is
    // excluded separately in the flag below.
    const auto teamOf = [](quint32 id) { return id == enemy || id == otherEnemy ? 2 : 1; };
    return {{u"attackerId"_s, attacker},
            {u"targetId"_s, target},
            {u"damage"_s, damage},
            {u"isFriendlyFire"_s, attacker != world && teamOf(attacker) == teamOf(target)},
            {u"criticalHitMask"_s, destroyed ? int(CriticalHit::Destroyed) : 0}};
}

// The replay holds only the roster, the recorder's identity and the events, with no "personal"
// key; metricsOnlyForBattlesWithoutResults depends on that absence.
QVariantMap battleWithoutResults(const QVariantList& events)
{
    const QVariantMap vehicles{{QString::number(recorder), vehicle(u"Me"_s, 1)},
                               {QString::number(ally), vehicle(u"Friend"_s, 1)},
                               {QString::number(enemy), vehicle(u"Foe"_s, 2)},
                               {QString::number(otherEnemy), vehicle(u"OtherFoe"_s, 2)}};
    // playerName "Me" is what ties the recorder to entity 10; unknownRecorderGivesNothing changes
    // only this value to make the lookup fail.
    return {{u"playerName"_s, u"Me"_s},
            {u"playerID"_s, 1},
            {u"playerVehicle"_s, u"ussr-R45_IS-7"_s},
            {u"vehicles"_s, vehicles},
            {u"shot_events"_s, events}};
}

} // namespace

class TestRecordedBattle : public QObject
{
    Q_OBJECT

private slots:
    void figuresFromTheStream_data()
    {
        QTest::addColumn<QVariantList>("events");
        QTest::addColumn<int>("dealt");
        QTest::addColumn<int>("received");
        QTest::addColumn<int>("kills");

        QTest::newRow("no events") << QVariantList{} << 0 << 0 << 0;
        // Damage received counts every source: 200 from the enemy, 50 from world and 40 from the
        // ally make 290. Damage dealt counts only the 300 done to the enemy.
        QTest::newRow("dealt to enemies, received from anyone")
            << QVariantList{damageEvent(recorder, enemy, 300), damageEvent(enemy, recorder, 200),
                            damageEvent(world, recorder, 50), damageEvent(ally, recorder, 40)}
            << 300 << 290 << 0;
        // Friendly damage is dropped from dealt, so only the 10 done to the enemy remains, and
        // nothing is received.
        QTest::newRow("damage to the own team is not dealt")
            << QVariantList{damageEvent(recorder, ally, 100), damageEvent(recorder, enemy, 10)} << 10 << 0 << 0;
        QTest::newRow("the recorder's own harm is received, not dealt")
            << QVariantList{damageEvent(recorder, recorder, 120)} << 0 << 120 << 0;
        // Two events mark enemy as destroyed but count as a single kill, while damage still adds
        // up to 300 + 0 + 100 = 400.
        QTest::newRow("a wreck hit again is one kill")
            << QVariantList{damageEvent(recorder, enemy, 300, true), damageEvent(recorder, enemy, 0, true),
                            damageEvent(recorder, otherEnemy, 100, true)}
            << 400 << 0 << 2;
        // Destroying an ally with the recorder's own shot adds neither a kill nor dealt damage,
        // and an ally's kill is not credited to the recorder.
        QTest::newRow("kills of others and of allies are not the recorder's")
            << QVariantList{damageEvent(ally, enemy, 500, true), damageEvent(recorder, ally, 80, true)} << 0 << 0 << 0;
    }

    void figuresFromTheStream()
    {
        QFETCH(QVariantList, events);
        QFETCH(int, dealt);
        QFETCH(int, received);
        QFETCH(int, kills);
        // Every row shares the same roster, so the recorder, entity 10 and team 1 are checked
        // whatever the events are.
        const RecordedBattle::Figures figures =
            RecordedBattle::figures(ParsedReplay::fromJson(battleWithoutResults(events)));
        QVERIFY(figures.recorderFound);
        QCOMPARE(figures.recorderEntity, recorder);
        QCOMPARE(figures.team, 1);
        QCOMPARE(figures.damageDealt, dealt);
        QCOMPARE(figures.damageReceived, received);
        QCOMPARE(figures.kills, kills);
    }

    void unknownRecorderGivesNothing()
    {
        QVariantMap replay = battleWithoutResults({damageEvent(recorder, enemy, 300)});
        replay.insert(u"playerName"_s, u"Somebody else"_s);
        const RecordedBattle::Figures figures = RecordedBattle::figures(ParsedReplay::fromJson(replay));
        QVERIFY(!figures.recorderFound);
        // With no recorder found, even the recorder entity's 300 damage to the enemy stays
        // uncounted.
        QCOMPARE(figures.damageDealt, 0);
    }

    void metricsOnlyForBattlesWithoutResults()
    {
        QVariantMap replay =
            battleWithoutResults({damageEvent(recorder, enemy, 300, true), damageEvent(enemy, recorder, 90)});
        const std::optional<RecordedBattle::Metrics> metrics = RecordedBattle::metrics(ParsedReplay::fromJson(replay));
        QVERIFY(metrics);
        QCOMPARE(metrics->figures.damageDealt, 300);
        QCOMPARE(metrics->figures.damageReceived, 90);
        QCOMPARE(metrics->figures.kills, 1);
        QCOMPARE(metrics->figures.team, 1);
        QCOMPARE(metrics->vehicle.name, u"IS-7"_s);
        QCOMPARE(metrics->vehicle.tier, 10);

        // Adding an empty "personal" map, with the stream left intact, is enough to get no
        // metrics. Removing both that key and shot_events also gives none.
        replay.insert(u"personal"_s, QVariantMap());
        QVERIFY(!RecordedBattle::metrics(ParsedReplay::fromJson(replay)));
        replay.remove(u"personal"_s);
        replay.remove(u"shot_events"_s);
        QVERIFY2(!RecordedBattle::metrics(ParsedReplay::fromJson(replay)), "no stream read: nothing to tell");
    }

    // The stream's own health changes, as measured on this recording.
    void realBattleWithoutResults()
    {
        const ParsedReplay replay =
            ReplayParser()
                .parseReplay(QStringLiteral(VARNHOLT_REPLAYS_DIR) + u"/1-1_18_1_1-115_sweden-NA.wotreplay"_s)
                .value();
        const std::optional<RecordedBattle::Metrics> metrics = RecordedBattle::metrics(replay);
        QVERIFY(metrics);
        QCOMPARE(metrics->figures.damageDealt, 4208);
        QCOMPARE(metrics->figures.damageReceived, 3010);
        QCOMPARE(metrics->figures.kills, 2);
        QCOMPARE(metrics->vehicle.name, u"60TP"_s);
        QCOMPARE(metrics->vehicle.tier, 10);
    }
};

QTEST_GUILESS_MAIN(TestRecordedBattle)
#include "tst_recordedbattle.moc"
