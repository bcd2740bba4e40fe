/*
 * Tests the scoreboard, which turns a replay into per-team rows and an HTML table. Real recorded
 * files come from the replay folder; small battles are built here as maps shaped like the game's
 * results. ParsedReplay::fromJson turns these maps into a replay. Scoreboard::teams yields rows
 * whose fields are checked one by one, and Scoreboard::html yields markup that is checked by exact
 * substrings.
 */
#include "common/hiddennamebattle.h"
#include "replay/replayparser.h"
#include "report/scoreboard.h"

#include <QDir>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The folder is fixed at build time by the VARNHOLT_REPLAYS_DIR macro, and each call builds a
// fresh QDir on it.
QDir replaysFolder()
{
    return QDir(QStringLiteral(VARNHOLT_REPLAYS_DIR));
}

// A results entry may be a list of maps or a bare map: a list yields its first map, and anything
// that is not a non-empty list is read as a map directly.
QVariantMap resultsEntry(const QVariant& value)
{
    const QVariantList list = value.toList();
    return list.isEmpty() ? value.toMap() : list.first().toMap();
}

// A battle of two players, one a side, as the results write it.
QVariantMap twoPlayerBattle(const QString& name, const QString& clan)
{
    // Account 1 on team 1 matches playerID 1, so this is the recorder's vehicle; the tests below
    // expect typeCompDescr 9505 shown as M103 (IX) and 7169 as IS-7 (X).
    const QVariantMap recorder{{u"accountDBID"_s, 1},    {u"team"_s, 1},         {u"xp"_s, 500},
                               {u"damageDealt"_s, 1200}, {u"deathReason"_s, -1}, {u"typeCompDescr"_s, 9505}};
    const QVariantMap enemy{{u"accountDBID"_s, 2}, {u"team"_s, 2},        {u"xp"_s, 900},
                            {u"kills"_s, 1},       {u"deathReason"_s, 0}, {u"typeCompDescr"_s, 7169}};
    // winnerTeam 2 makes the enemy's side the winners, so its section comes first; each vehicle id
    // maps to a one-element list, the form resultsEntry reads.
    return {{u"playerID"_s, 1},
            {u"clientVersionFromXml"_s, u"World of Tanks v.1.19.0.2 #76"_s},
            {u"personal"_s, QVariantMap{{u"9505"_s, recorder}}},
            {u"common"_s, QVariantMap{{u"winnerTeam"_s, 2}}},
            {u"vehicles"_s, QVariantMap{{u"11"_s, QVariantList{recorder}}, {u"12"_s, QVariantList{enemy}}}},
            {u"players"_s, QVariantMap{{u"1"_s, QVariantMap{{u"name"_s, u"Recorder"_s}, {u"team"_s, 1}}},
                                       {u"2"_s, QVariantMap{{u"name"_s, name}, {u"clanAbbrev"_s, clan}}}}}};
}

// The battle with a third player, whose vehicle id the game's lists do not know.
QVariantMap withUnknownVehicle(QVariantMap battle)
{
    const QVariantMap stranger{{u"accountDBID"_s, 3},   {u"team"_s, 2},        {u"xp"_s, 100},
                               {u"damageDealt"_s, 900}, {u"deathReason"_s, 0}, {u"typeCompDescr"_s, 65521}};
    // value() hands back a copy, so each inner map is changed and then inserted back; changing the
    // copy alone would leave the battle as it was.
    QVariantMap vehicles = battle.value(u"vehicles"_s).toMap();
    vehicles.insert(u"13"_s, QVariantList{stranger});
    battle.insert(u"vehicles"_s, vehicles);
    QVariantMap players = battle.value(u"players"_s).toMap();
    players.insert(u"3"_s, QVariantMap{{u"name"_s, u"Stranger"_s}});
    battle.insert(u"players"_s, players);
    return battle;
}

// Uses html's default medium, unlike longNamesAreCut, which passes one.
QString scoreboardOf(const QVariantMap& replay)
{
    return Scoreboard::html(ParsedReplay::fromJson(replay));
}

} // namespace

// Each slot builds its own replay, so the test functions do not depend on one another's order.
class TestScoreboard final : public QObject
{
    Q_OBJECT

private slots:
    // The expected values come from the program's own table, never from a newer copy in the user's folder.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // One row per file ending in "-full.wotreplay", sorted by name; an empty folder gives no rows,
    // and the test then runs nothing.
    void everyPlayerOfTheRealBattles_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString& name : replaysFolder().entryList({u"*-full.wotreplay"_s}, QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(name)) << replaysFolder().filePath(name);
    }

    // Every vehicle of the results is a row with the results' figures; each team is sorted by experience, the
    // winners come first and exactly one row is the recorder's.
    void everyPlayerOfTheRealBattles()
    {
        QFETCH(QString, path);
        // value() throws if the parser returns no replay, so an unreadable file ends this row
        // instead of being skipped.
        const ParsedReplay replay = ReplayParser().parseReplay(path).value();
        const QVariantMap results = replay.blocks.value(u"vehicles"_s).toMap();
        const QList<Scoreboard::Team> teams = Scoreboard::teams(replay);
        QCOMPARE(teams.size(), 2);
        // With a winnerTeam of 0, the order of the two teams is not checked.
        const int winner = replay.results.value().winnerTeam;
        if (winner != 0)
            QCOMPARE(teams.first().number, winner);

        // Damage is summed from the raw results, independently of the scoreboard, so the
        // comparison at the end catches a row dropped or counted twice. The figures are whole
        // numbers well below 2^53, so their double sums are exact whatever the order.
        double damage = 0;
        for (const QVariant& entry : results)
            damage += resultsEntry(entry).value(u"damageDealt"_s).toDouble();
        int rows = 0;
        int recorders = 0;
        double listedDamage = 0;
        for (const Scoreboard::Team& team : teams) {
            for (qsizetype i = 0; i < team.rows.size(); ++i) {
                const Scoreboard::Row& row = team.rows[i];
                QVERIFY(!row.player.isEmpty());
                QVERIFY2(row.tier > 0, qPrintable(row.player));
                // wn8 is optional; every vehicle in these battles must have expected values.
                QVERIFY2(row.wn8, qPrintable(row.player));
                // Within a team, experience may only fall from row to row, e.g. 900 may come
                // before 500 but not after it.
                if (i > 0)
                    QVERIFY(team.rows[i - 1].xp >= row.xp);
                recorders += row.recorder ? 1 : 0;
                listedDamage += row.damage;
                ++rows;
            }
        }
        QCOMPARE(rows, results.size());
        // Fifteen vehicles a side in each of these files.
        QCOMPARE(rows, 30);
        QCOMPARE(recorders, 1);
        QCOMPARE(listedDamage, damage);
    }

    void recorderRowOfARealBattle()
    {
        const ParsedReplay replay =
            ReplayParser().parseReplay(replaysFolder().filePath(u"1-1_19_0_2-37_caucasus-NA-full.wotreplay"_s)).value();
        for (const Scoreboard::Team& team : Scoreboard::teams(replay)) {
            for (const Scoreboard::Row& row : team.rows) {
                if (!row.recorder)
                    continue;
                QCOMPARE(row.vehicle, u"M103"_s);
                QCOMPARE(row.tier, 9);
                QCOMPARE(row.damage, 3175.0);
                QCOMPARE(row.kills, 3.0);
                // WN8 is a floating value, so only its rounded whole number is pinned.
                QCOMPARE(qRound(row.wn8.value()), 4746);
                // Only the first recorder row is checked; the QFAIL is reached only when no row is
                // marked.
                return;
            }
        }
        QFAIL("no recorder row");
    }

    void sectionOfASmallBattle()
    {
        const QString html = scoreboardOf(twoPlayerBattle(u"Enemy"_s, u"CLAN"_s));
        // Team 2 won, so its heading must come before team 1's; a position above 0 also requires
        // some markup ahead of it.
        const qsizetype winners = html.indexOf(u"Команда 2: перемога"_s);
        const qsizetype losers = html.indexOf(u"Команда 1: поразка"_s);
        QVERIFY(winners > 0 && losers > winners);
        // The clan follows the name in brackets, and the tier is written in Roman numerals.
        QVERIFY(html.contains(u"<td>Enemy [CLAN]</td><td>IS-7 (X)</td>"_s));
        // The recorder's row alone carries this highlight, and its 1200 damage appears with a
        // thousands separator.
        QVERIFY(html.contains(u"<tr style='background-color:#2c3b55; font-weight:600;'><td>Recorder</td>"
                              "<td>M103 (IX)</td><td style='text-align:right;'>1,200</td>"_s));
    }

    // One 1.0.2 file writes "playerID" 0, which names no account: the recorder is told by his name.
    void recorderOfABattleWithoutHisId()
    {
        QVariantMap battle = twoPlayerBattle(u"Enemy"_s, u"CLAN"_s);
        // With playerID 0, the only way left to find the recorder is to match playerName against
        // the players' names.
        battle.insert(u"playerID"_s, 0);
        battle.insert(u"playerName"_s, u"Recorder"_s);
        QStringList marked;
        for (const Scoreboard::Team& team : Scoreboard::teams(ParsedReplay::fromJson(battle))) {
            for (const Scoreboard::Row& row : team.rows) {
                if (row.recorder)
                    marked << row.player;
            }
        }
        QCOMPARE(marked, QStringList{u"Recorder"_s});
    }

    // WN8 follows the experience: the recorder's 1,200 damage in the M103 (1,523.418 expected) gives 858, an average
    // battle; the enemy's one kill and no damage in the IS-7 gives the 145 of the win term alone; a vehicle without
    // expected values has none.
    void wn8Column()
    {
        // Three vehicles: the recorder (500 xp), the enemy (900 xp) and the stranger (100 xp),
        // each row found by its experience cell followed by its WN8 cell.
        const QString html = scoreboardOf(withUnknownVehicle(twoPlayerBattle(u"Enemy"_s, u"CLAN"_s)));
        QVERIFY(html.contains(u"<th style='text-align:right;'>Базовий досвід</th><th style='text-align:right;'>WN8</th>"
                              "<th style='text-align:center;'>Ви\u00ADжив</th>"_s));
        QVERIFY(
            html.contains(u"<td style='text-align:right;'>500</td><td style='text-align:right; "
                          "background-color:#ccb800; color:#000000; font-weight:600; white-space:nowrap;'>858</td>"_s));
        QVERIFY(
            html.contains(u"<td style='text-align:right;'>900</td><td style='text-align:right; "
                          "background-color:#930d0d; color:#ffffff; font-weight:600; white-space:nowrap;'>145</td>"_s));
        // The stranger's vehicle has no expected values, so its WN8 cell is a plain dash without
        // colour.
        QVERIFY(html.contains(u"<td style='text-align:right;'>100</td><td style='text-align:right;'>—</td>"_s));
    }

    // Each player as the battle showed him: by his name in battle, without the clan he hid with his name; the
    // recorder, who hid his name from the others, as himself.
    void playersAsTheBattleShowedThem()
    {
        const ParsedReplay replay = ParsedReplay::fromJson(HiddenNameBattle::mergedBlocks());
        QStringList shown;
        for (const Scoreboard::Team& team : Scoreboard::teams(replay)) {
            for (const Scoreboard::Row& row : team.rows)
                shown << row.player + u" ["_s + row.clan + u"]"_s + (row.recorder ? u" *"_s : QString());
        }
        // Compared as a whole list, so the order of teams and of rows counts as well as their
        // names.
        QCOMPARE(shown, (QStringList{u"Recorder [MINE] *"_s, u"Ally [OPEN]"_s, u"ShownEnemy []"_s}));
        const QString html = Scoreboard::html(replay);
        for (const QString& hidden :
             {HiddenNameBattle::hiddenEnemy, HiddenNameBattle::hiddenClan, HiddenNameBattle::recorderAlias})
            QVERIFY2(!html.contains(hidden), qPrintable(hidden));
    }

    // The caucasus battle: the recorder "_Dacite" hid as "Gary_gunner"; "DrWhiteGuy" of "DRK" hid as
    // "Adan_Sahin_100_666" without a clan.
    void playersOfARealBattleAsItShowedThem()
    {
        const ParsedReplay replay =
            ReplayParser().parseReplay(replaysFolder().filePath(u"1-1_19_0_2-37_caucasus-NA-full.wotreplay"_s)).value();
        // Keyed by the name each row shows, so the absence of a name proves it was replaced.
        QHash<QString, QString> clans;
        QString recorder;
        for (const Scoreboard::Team& team : Scoreboard::teams(replay)) {
            for (const Scoreboard::Row& row : team.rows) {
                clans.insert(row.player, row.clan);
                if (row.recorder)
                    recorder = row.player;
            }
        }
        QCOMPARE(recorder, u"_Dacite"_s);
        QCOMPARE(clans.value(u"_Dacite"_s), u"CZ4R"_s);
        // value() returns an empty string for a missing key too; contains first tells a clanless
        // player from an absent one.
        QVERIFY(clans.contains(u"Adan_Sahin_100_666"_s));
        QCOMPARE(clans.value(u"Adan_Sahin_100_666"_s), QString());
        for (const QString& hidden : {u"Gary_gunner"_s, u"DrWhiteGuy"_s, u"tomi87"_s, u"Serbian1"_s})
            QVERIFY2(!clans.contains(hidden), qPrintable(hidden));
    }

    void namesAndClansAreEscaped()
    {
        // Both fields carry markup, so escaping must cover the clan as well as the name.
        const QString html = scoreboardOf(twoPlayerBattle(u"<img src=x>"_s, u"<b>C</b>"_s));
        QVERIFY(!html.contains(u"<img"_s));
        QVERIFY(!html.contains(u"<b>C"_s));
        QVERIFY(html.contains(u"&lt;img src=x&gt;"_s));
    }

    // Screen cuts a long name with the whole one as the tooltip; paper keeps every name the game allows whole.
    void longNamesAreCut_data()
    {
        QTest::addColumn<ReportMedium>("medium");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("clan");
        QTest::addColumn<QString>("cell");
        // On screen the 20-character name is cut to its first 15 characters plus an ellipsis.
        QTest::newRow("screen, name and clan")
            << ReportMedium::Screen << u"appetite4destruction"_s << u"DREAM"_s
            << u"<td><span title=\"appetite4destruction\">appetite4destru…</span> [DREAM]</td>"_s;
        QTest::newRow("screen, short name") << ReportMedium::Screen << u"Tanker"_s << QString() << u"<td>Tanker</td>"_s;
        // On paper a 24-character name stays whole, while the 26-character one below is cut to 23
        // characters plus an ellipsis.
        QTest::newRow("paper, the game's longest name") << ReportMedium::Print << u"abcdefghijklmnopqrstuvwx"_s
                                                        << u"C"_s << u"<td>abcdefghijklmnopqrstuvwx [C]</td>"_s;
        QTest::newRow("paper, longer than the game allows")
            << ReportMedium::Print << u"abcdefghijklmnopqrstuvwxyz"_s << QString()
            << u"<td><span title=\"abcdefghijklmnopqrstuvwxyz\">abcdefghijklmnopqrstuvw…</span></td>"_s;
    }

    void longNamesAreCut()
    {
        QFETCH(ReportMedium, medium);
        QFETCH(QString, name);
        QFETCH(QString, clan);
        QFETCH(QString, cell);
        const QString html = Scoreboard::html(ParsedReplay::fromJson(twoPlayerBattle(name, clan)), medium);
        // Requiring the vehicle cell right after it pins the name cell to the enemy's row.
        QVERIFY2(html.contains(cell + u"<td>IS-7 (X)</td>"_s), qPrintable(html));
    }

    void nothingWithoutResults()
    {
        // Vehicles without personal or common results give no teams, and a default replay gives an
        // empty page.
        QVERIFY(Scoreboard::teams(
                    ParsedReplay::fromJson({{u"vehicles"_s, QVariantMap{{u"11"_s, QVariantMap{{u"name"_s, u"A"_s}}}}}}))
                    .isEmpty());
        QCOMPARE(Scoreboard::html(ParsedReplay()), QString());
    }
};

QTEST_GUILESS_MAIN(TestScoreboard)
#include "tst_scoreboard.moc"
