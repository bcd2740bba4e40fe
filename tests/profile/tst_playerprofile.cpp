/*
 * Builds player profiles from a fixed store of fourteen battle summaries and checks the
 * per-vehicle, per-map and per-session figures, the filters, the moving trend figures, the JSON
 * output and the listing of players. A fixed now anchors every relative time, so periods and
 * sessions never depend on the real clock. summaryOf expands each short Battle row into a summary
 * with its vehicle's details, store() returns the rows oldest first, and tests take slices of it
 * or change copies. Most expected numbers follow from that store, so changing one row moves many
 * of them.
 */
#include "profile/playerprofile.h"
#include "profile/profileaggregation.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;
using Mark = ProfileBreakdown::MapRecord::Mark;

namespace {

// Fixed so daysAgo and the Today, LastWeek and LastMonth periods pick the same battles on every
// run.
const QDateTime now(QDate(2026, 12, 16), QTime(21, 0));

struct Battle
{
    QString vehicle; // "IS-7", "T-44" or "Bat"
    QString map;
    BattleResult result;
    int damage;
    QDateTime at;
    bool survived = false;
};

BattleSummary summaryOf(const Battle& battle)
{
    struct Vehicle
    {
        QString name;
        QString tag;
        int tier;
        QString vehicleClass;
        quint32 typeCompDescr;
    };
    static const QList<Vehicle> vehicles{{u"IS-7"_s, u"ussr:R45_IS-7"_s, 10, u"heavyTank"_s, 7169},
                                         {u"T-44"_s, u"ussr:R20_T-44"_s, 8, u"mediumTank"_s, 4353},
                                         {u"Bat"_s, u"france:F67_Bat_Chatillon155_58"_s, 10, u"SPG"_s, 11841}};
    BattleSummary summary;
    summary.playerName = u"Tester"_s;
    // Map and ISO time make each file path unique, since no two rows share both.
    summary.filePath = u"%1-%2.wotreplay"_s.arg(battle.map, battle.at.toString(Qt::ISODate));
    summary.recordedAt = battle.at;
    summary.mapTag = battle.map;
    summary.result = battle.result;
    summary.damage = battle.damage;
    // Kills follow damage, one per full thousand: 2500 gives 2.
    summary.kills = battle.damage / 1000;
    summary.survived = battle.survived;
    // Every battle has kind 1, so a filter on any other kind finds none.
    summary.battleType = 1;
    // A name missing from the table leaves the vehicle fields at their defaults.
    for (const Vehicle& vehicle : vehicles) {
        if (vehicle.name == battle.vehicle) {
            summary.vehicleName = vehicle.name;
            summary.vehicleTag = vehicle.tag;
            summary.tier = vehicle.tier;
            summary.vehicleClass = vehicle.vehicleClass;
            summary.typeCompDescr = vehicle.typeCompDescr;
        }
    }
    return summary;
}

QDateTime daysAgo(int days, int hour, int minute = 0)
{
    // Keeps now's date shifted back by days but sets the hour, so daysAgo(0, 17) is four hours
    // before now.
    return QDateTime(now.date().addDays(-days), QTime(hour, minute));
}

// Three sessions: a month ago (IS-7 on two maps), four days ago (T-44, one battle without results), and tonight with
// a 2-hour break that does not split it (T-44 and the SPG).
QList<BattleSummary> store()
{
    // Rows 0 to 9 are the IS-7, row 10 is the Partial battle, and rows 11 to 13 are the three with
    // results after it.
    const QList<Battle> battles{
        {u"IS-7"_s, u"05_prohorovka"_s, BattleResult::Win, 3000, daysAgo(40, 18, 0), true},
        {u"IS-7"_s, u"05_prohorovka"_s, BattleResult::Win, 2000, daysAgo(40, 18, 10)},
        {u"IS-7"_s, u"05_prohorovka"_s, BattleResult::Loss, 1000, daysAgo(40, 18, 20)},
        {u"IS-7"_s, u"05_prohorovka"_s, BattleResult::Win, 4000, daysAgo(40, 18, 30), true},
        {u"IS-7"_s, u"05_prohorovka"_s, BattleResult::Draw, 1000, daysAgo(40, 18, 40)},
        {u"IS-7"_s, u"06_ensk"_s, BattleResult::Loss, 500, daysAgo(40, 18, 50)},
        {u"IS-7"_s, u"06_ensk"_s, BattleResult::Loss, 700, daysAgo(40, 19, 0)},
        {u"IS-7"_s, u"06_ensk"_s, BattleResult::Win, 2500, daysAgo(40, 19, 10), true},
        {u"IS-7"_s, u"06_ensk"_s, BattleResult::Loss, 900, daysAgo(40, 19, 20)},
        {u"IS-7"_s, u"06_ensk"_s, BattleResult::Loss, 400, daysAgo(40, 19, 30)},
        {u"T-44"_s, u"06_ensk"_s, BattleResult::Partial, 800, daysAgo(4, 20, 0)},
        {u"T-44"_s, u"02_malinovka"_s, BattleResult::Win, 1500, daysAgo(4, 20, 15), true},
        {u"T-44"_s, u"02_malinovka"_s, BattleResult::Loss, 1100, daysAgo(0, 17, 0)},
        {u"Bat"_s, u"02_malinovka"_s, BattleResult::Win, 2100, daysAgo(0, 19, 0), true},
    };
    QList<BattleSummary> summaries;
    for (const Battle& battle : battles)
        summaries.append(summaryOf(battle));
    return summaries;
}

PlayerProfile profileOf(const QList<BattleSummary>& battles, const BattleFilter& filter = {})
{
    return buildPlayerProfile(battles, u"Tester"_s, filter, now);
}

const ProfileBreakdown::VehicleRecord* vehicleNamed(const PlayerProfile& profile, const QString& name)
{
    for (const auto& vehicle : profile.vehicles) {
        if (vehicle.vehicleName == name)
            return &vehicle;
    }
    return nullptr;
}

} // namespace

class TestPlayerProfile : public QObject
{
    Q_OBJECT

private slots:
    void perVehicle()
    {
        const PlayerProfile profile = profileOf(store());
        QCOMPARE(profile.vehicles.size(), 3);
        // Most played vehicle first: the IS-7 has 10 of the 14 battles.
        QCOMPARE(profile.vehicles.first().vehicleName, u"IS-7"_s);
        const auto* is7 = vehicleNamed(profile, u"IS-7"_s);
        QCOMPARE(is7->stats.battles, 10);
        QCOMPARE(is7->stats.wins, 4);
        // 3000 + 2000 + 1000 + 4000 + 1000 + 500 + 700 + 2500 + 900 + 400 = 16000; the draw counts
        // among battles but not wins.
        QCOMPARE(is7->stats.totalDamage, 16000.0);
        QCOMPARE(is7->stats.survived, 3);
        QCOMPARE(is7->tier, 10);
        QCOMPARE(is7->lastBattle, daysAgo(40, 19, 30));
        // The battle without results is played, but in no average.
        const auto* t44 = vehicleNamed(profile, u"T-44"_s);
        QCOMPARE(t44->stats.battlesPlayed(), 3);
        QCOMPARE(t44->stats.battles, 2);
        // 1500 + 1100 from the two T-44 battles with results; the Partial battle's 800 is left
        // out.
        QCOMPARE(t44->stats.totalDamage, 2600.0);
        QCOMPARE(t44->lastBattle, daysAgo(0, 17, 0));
    }

    void perMapWithBestAndWorst()
    {
        const PlayerProfile profile = profileOf(store());
        QCOMPARE(profile.maps.size(), 3);
        // Maps go by battles played: 06_ensk has six with the Partial one, 05_prohorovka five,
        // 02_malinovka three.
        QCOMPARE(profile.maps.at(0).mapTag, u"06_ensk"_s);
        QCOMPARE(profile.maps.at(0).stats.battlesPlayed(), 6);
        QCOMPARE(profile.maps.at(0).stats.battles, 5);
        // Counting results only, 06_ensk won 1 of 5 and 05_prohorovka 3 of 5, so they take worst
        // and best.
        QCOMPARE(profile.maps.at(0).mark, Mark::Worst);
        QCOMPARE(profile.maps.at(1).mapTag, u"05_prohorovka"_s);
        QCOMPARE(profile.maps.at(1).stats.wins, 3);
        QCOMPARE(profile.maps.at(1).mark, Mark::Best);
        // Three battles are too few to rank.
        QCOMPARE(profile.maps.at(2).mapTag, u"02_malinovka"_s);
        QCOMPARE(profile.maps.at(2).mark, Mark::None);
    }

    void oneRankedMapIsNeitherBestNorWorst()
    {
        // The first five rows are all on 05_prohorovka, so the one ranked map has nothing to
        // compare against.
        QList<BattleSummary> battles = store().mid(0, 5);
        const PlayerProfile profile = profileOf(battles);
        QCOMPARE(profile.maps.size(), 1);
        QCOMPARE(profile.maps.first().mark, Mark::None);
    }

    void sessionsSplitAfterTwoHours()
    {
        const PlayerProfile profile = profileOf(store());
        QCOMPARE(profile.sessions.size(), 3);
        const PlaySession& latest = profile.sessions.at(0);
        // Sessions are newest first; tonight's 17:00 and 19:00 battles lie exactly two hours apart
        // and stay in one session.
        QCOMPARE(latest.start, daysAgo(0, 17, 0));
        QCOMPARE(latest.end, daysAgo(0, 19, 0));
        QCOMPARE(latest.stats.battles, 2);
        QCOMPARE(latest.stats.wins, 1);
        QCOMPARE(profile.sessions.at(1).stats.battlesPlayed(), 2);
        // Four days ago: one battle with results and the Partial one.
        QCOMPARE(profile.sessions.at(1).stats.partialBattles, 1);
        QCOMPARE(profile.sessions.at(2).stats.battles, 10);

        QList<BattleSummary> battles = store();
        battles.last().recordedAt = daysAgo(0, 19, 1);
        // One minute later makes the gap longer than two hours and splits tonight in two.
        QCOMPARE(profileOf(battles).sessions.size(), 4);
    }

    void filters_data()
    {
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("minTier");
        QTest::addColumn<int>("maxTier");
        QTest::addColumn<QString>("vehicleClass");
        QTest::addColumn<int>("battleType");
        QTest::addColumn<int>("played");
        QTest::addColumn<int>("withResults");
        using Period = BattlePeriod;
        QTest::newRow("all") << int(Period::All) << 1 << 11 << QString() << -1 << 14 << 13;
        // Today holds the 17:00 T-44 and the 19:00 Bat battles.
        QTest::newRow("today") << int(Period::Today) << 1 << 11 << QString() << -1 << 2 << 2;
        // Seven days add the two battles of four days ago, one of them Partial; thirty days add
        // nothing more, as the IS-7 session is forty days old.
        QTest::newRow("7 days") << int(Period::LastWeek) << 1 << 11 << QString() << -1 << 4 << 3;
        QTest::newRow("30 days") << int(Period::LastMonth) << 1 << 11 << QString() << -1 << 4 << 3;
        // Tier 8 is the T-44 alone, its Partial battle counted as played.
        QTest::newRow("tier 8 only") << int(Period::All) << 8 << 8 << QString() << -1 << 3 << 2;
        // Tiers 9 to 11 take the ten IS-7 battles and the one Bat battle.
        QTest::newRow("tiers 9-11") << int(Period::All) << 9 << 11 << QString() << -1 << 11 << 11;
        QTest::newRow("class") << int(Period::All) << 1 << 11 << u"SPG"_s << -1 << 1 << 1;
        QTest::newRow("random battles") << int(Period::All) << 1 << 11 << QString() << 1 << 14 << 13;
        QTest::newRow("ranked: none") << int(Period::All) << 1 << 11 << QString() << 22 << 0 << 0;
        QTest::newRow("today's heavies: none") << int(Period::Today) << 1 << 11 << u"heavyTank"_s << -1 << 0 << 0;
    }

    void filters()
    {
        QFETCH(int, period);
        QFETCH(int, minTier);
        QFETCH(int, maxTier);
        QFETCH(QString, vehicleClass);
        QFETCH(int, battleType);
        QFETCH(int, played);
        QFETCH(int, withResults);
        BattleFilter filter;
        filter.period = BattlePeriod(period);
        filter.lowestTier = minTier;
        filter.highestTier = maxTier;
        filter.vehicleClass = vehicleClass;
        // A negative value leaves the filter's battle type unset.
        if (battleType >= 0)
            filter.battleType = battleType;
        const PlayerProfile profile = profileOf(store(), filter);
        QCOMPARE(profile.overall.battlesPlayed(), played);
        int perVehicle = 0;
        for (const auto& vehicle : profile.vehicles)
            perVehicle += vehicle.stats.battlesPlayed();
        QCOMPARE(perVehicle, played);
        int perSession = 0;
        for (const PlaySession& session : profile.sessions)
            perSession += session.stats.battlesPlayed();
        QCOMPARE(perSession, played);
        QCOMPARE(profile.overall.battles, withResults);
        // One trend point per battle with results, so the Partial one adds none.
        QCOMPARE(profile.trends.size(), withResults);
        // The choices of kinds stay those of all the player's battles.
        QCOMPARE(profile.battleTypes, QList<int>{1});
    }

    void anExplicitStartNarrowsThePeriod()
    {
        BattleFilter filter;
        filter.period = BattlePeriod::LastWeek;
        filter.since = daysAgo(1, 0);
        // The explicit start is later than the week's and keeps only today's two battles.
        QCOMPARE(profileOf(store(), filter).overall.battlesPlayed(), 2);
        filter.since = daysAgo(100, 0);
        // A start earlier than the week does not widen it: the week's four battles remain.
        QCOMPARE(profileOf(store(), filter).overall.battlesPlayed(), 4);
    }

    void undatedAndUnknownTierBattles()
    {
        BattleSummary undated = store().first();
        undated.recordedAt = {};
        undated.tier = 0;
        BattleFilter all;
        // The default filter keeps a battle with no date and tier 0.
        QCOMPARE(profileOf({undated}, all).overall.battles, 1);
        // Without a date it belongs to no session and gives no trend point.
        QVERIFY(profileOf({undated}, all).sessions.isEmpty());
        QVERIFY(profileOf({undated}, all).trends.isEmpty());
        BattleFilter today;
        today.period = BattlePeriod::Today;
        QCOMPARE(profileOf({undated}, today).overall.battlesPlayed(), 0);
        BattleFilter tiers;
        tiers.lowestTier = 5;
        QCOMPARE(profileOf({undated}, tiers).overall.battlesPlayed(), 0);
    }

    void movingFigures()
    {
        const QList<ProfileTrends::TrendPoint> points = ProfileTrends::trendPoints(store(), 3);
        // A window of 3 over the 13 battles with results; the Partial one gives no point.
        QCOMPARE(points.size(), 13);
        QCOMPARE(points.at(0).damage, 3000);
        QCOMPARE(points.at(0).movingDamage, 3000.0);
        QCOMPARE(points.at(0).movingWinRate, 100.0);
        // Before the window is full it averages what it has: (3000 + 2000) / 2 = 2500, then 6000 /
        // 3 = 2000.
        QCOMPARE(points.at(1).movingDamage, 2500.0);
        QCOMPARE(points.at(2).movingDamage, 2000.0);
        // Then the window slides: 2000 + 1000 + 4000 over three, and two wins of three give 200 /
        // 3 percent.
        QCOMPARE(points.at(3).movingDamage, 7000.0 / 3);
        QCOMPARE(points.at(3).movingWinRate, 200.0 / 3);
        QCOMPARE(points.last().filePath, store().last().filePath);
        QCOMPARE(points.last().vehicleName, u"Bat"_s);
        // The moving ratings are those of the window's battles together.
        PlayerStats lastThree;
        // Rows 11 to 13 are the last three with results, the same battles as the final window.
        for (const BattleSummary& battle : store().mid(11, 3))
            ProfileAggregation::addBattle(lastThree, battle);
        QVERIFY(lastThree.hasWn8());
        QCOMPARE(points.last().movingWn8, lastThree.wn8());
        QCOMPARE(points.last().movingEfficiency, lastThree.efficiency());
    }

    void emptyAndSingleBattlePlayers()
    {
        const PlayerProfile nobody = buildPlayerProfile(store(), u"Nobody"_s, {}, now);
        QCOMPARE(nobody.overall.battlesPlayed(), 0);
        QVERIFY(nobody.vehicles.isEmpty() && nobody.maps.isEmpty() && nobody.sessions.isEmpty());
        QVERIFY(nobody.trends.isEmpty());
        // With no battles the win rate card is 0.
        QCOMPARE(profileJson(nobody).value(u"cards"_s).toObject().value(u"winRate"_s).toDouble(), 0.0);

        const PlayerProfile one = profileOf(store().mid(0, 1));
        QCOMPARE(one.sessions.size(), 1);
        QCOMPARE(one.trends.size(), 1);
        QCOMPARE(one.vehicles.first().stats.wins, 1);
    }

    void json()
    {
        const PlayerProfile profile = profileOf(store());
        const QJsonObject json = profileJson(profile);
        QCOMPARE(json.value(u"player"_s).toString(), u"Tester"_s);
        const QJsonObject cards = json.value(u"cards"_s).toObject();
        QCOMPARE(cards.value(u"battles"_s).toInt(), 14);
        QCOMPARE(cards.value(u"battlesWithResults"_s).toInt(), 13);
        // Four wins of the IS-7, one of the T-44 and one of the Bat.
        QCOMPARE(cards.value(u"wins"_s).toInt(), 6);
        QCOMPARE(cards.value(u"wn8"_s).toDouble(), profile.overall.wn8());
        QCOMPARE(cards.value(u"efficiency"_s).toDouble(), profile.overall.efficiency());
        const QJsonObject firstVehicle = json.value(u"vehicles"_s).toArray().first().toObject();
        QCOMPARE(firstVehicle.value(u"wn8"_s).toDouble(), profile.vehicles.first().stats.wn8());
        QCOMPARE(firstVehicle.value(u"efficiency"_s).toDouble(), profile.vehicles.first().stats.efficiency());
        // One class per vehicle: heavy, medium and SPG.
        QCOMPARE(json.value(u"classes"_s).toArray().size(), 3);
        QCOMPARE(json.value(u"vehicles"_s).toArray().first().toObject().value(u"vehicle"_s).toString(), u"IS-7"_s);
        QCOMPARE(json.value(u"maps"_s).toArray().at(1).toObject().value(u"mark"_s).toString(), u"best"_s);
        QCOMPARE(json.value(u"sessions"_s).toArray().size(), 3);
        QCOMPARE(json.value(u"sessions"_s).toArray().first().toObject().value(u"start"_s).toString(),
                 daysAgo(0, 17).toString(Qt::ISODate));
    }

    // Each name once, the most battles first, then by name; a battle without a name names nobody.
    void playersByBattlesThenName()
    {
        QList<BattleSummary> battles = store();
        QVERIFY(battles.size() >= 5);
        battles[0].playerName = u"Zed"_s;
        battles[1].playerName = u"Alpha"_s;
        battles[2].playerName = u"Zed"_s;
        battles[3].playerName = QString();
        battles[4].playerName = u"Beta"_s;
        // Tester keeps the nine unchanged battles and comes first, then Zed with two, then Alpha
        // and Beta with one each by name; the empty name is not listed.
        QCOMPARE(profilePlayers(battles).mid(1), (QStringList{u"Zed"_s, u"Alpha"_s, u"Beta"_s}));
        QCOMPARE(profilePlayers(battles).first(), u"Tester"_s);
        // Among the first three only Zed, twice, and Alpha remain.
        QCOMPARE(profilePlayers(battles.mid(0, 3)), (QStringList{u"Zed"_s, u"Alpha"_s}));
    }
};

QTEST_GUILESS_MAIN(TestPlayerProfile)
#include "tst_playerprofile.moc"
