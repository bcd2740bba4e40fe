/*
 * Tests HiddenNames::leftOut, which strips "realName", "clanAbbrev" and "clanDBID" from entries of
 * the "players" block whose shown "name" differs from "realName". It spares the recorder's entry
 * and returns every other block as it was. The rows find the recorder by "playerID" matching an
 * entry's key or, with "playerID" 0, by "playerName" matching an entry's "realName"; with neither
 * present, no entry is spared. Further tests check that a ParsedReplay built from merged blocks,
 * its JSON form and that form read back hold no hidden name, and that a real replay file comes out
 * the same way.
 */
#include "common/hiddennamebattle.h"
#include "replay/hiddennames.h"
#include "replay/parsedreplay.h"
#include "replay/replayparser.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// An empty realName or clan leaves those keys out, and a clan brings "clanDBID" 5 with it, so a
// hidden player's entry has five keys against the two kept.
QVariantMap player(const QString& name, const QString& realName, const QString& clan)
{
    QVariantMap entry{{u"name"_s, name}, {u"team"_s, 1}};
    if (!realName.isEmpty())
        entry.insert(u"realName"_s, realName);
    if (!clan.isEmpty())
        entry.insert({{u"clanAbbrev"_s, clan}, {u"clanDBID"_s, 5}});
    return entry;
}

// The blocks as text, to look for a name anywhere in them.
QByteArray textOf(const QVariantMap& json)
{
    // Compact JSON of every block, so contains() finds a name in any key or value.
    return QJsonDocument(QJsonObject::fromVariantMap(json)).toJson(QJsonDocument::Compact);
}

} // namespace

class TestHiddenNames final : public QObject
{
    Q_OBJECT

private slots:
    void playersAsTheBattleShowedThem_data()
    {
        QTest::addColumn<QVariantMap>("blocks");
        QTest::addColumn<QVariantMap>("expectedPlayers");
        const QVariantMap hidden = player(u"Shown"_s, u"Account"_s, u"CLAN"_s);
        // What leftOut should leave of hidden: only the name and team.
        const QVariantMap hiddenLeftOut{{u"name"_s, u"Shown"_s}, {u"team"_s, 1}};
        const QVariantMap open = player(u"Open"_s, u"Open"_s, u"OPEN"_s);
        const QVariantMap recorder = player(u"Alias"_s, u"Me"_s, u"MINE"_s);

        QTest::newRow("another player who hid: his account's name and clan left out")
            << QVariantMap{{u"playerID"_s, 1}, {u"players"_s, QVariantMap{{u"2"_s, hidden}}}}
            << QVariantMap{{u"2"_s, hiddenLeftOut}};
        QTest::newRow("a player who hid nothing stays whole")
            << QVariantMap{{u"playerID"_s, 1}, {u"players"_s, QVariantMap{{u"3"_s, open}}}}
            << QVariantMap{{u"3"_s, open}};
        QTest::newRow("0.9: no realName, nothing hidden")
            << QVariantMap{{u"playerID"_s, 1}, {u"players"_s, QVariantMap{{u"3"_s, player(u"Old"_s, {}, u"C"_s)}}}}
            << QVariantMap{{u"3"_s, player(u"Old"_s, {}, u"C"_s)}};
        QTest::newRow("the recorder who hid keeps his own, told by his id")
            << QVariantMap{{u"playerID"_s, 1},
                           {u"playerName"_s, u"Me"_s},
                           {u"players"_s, QVariantMap{{u"1"_s, recorder}, {u"2"_s, hidden}}}}
            << QVariantMap{{u"1"_s, recorder}, {u"2"_s, hiddenLeftOut}};
        // One 1.0.2 file has "playerID" 0.
        QTest::newRow("the recorder who hid keeps his own, told by his name")
            << QVariantMap{{u"playerID"_s, 0},
                           {u"playerName"_s, u"Me"_s},
                           {u"players"_s, QVariantMap{{u"1"_s, recorder}, {u"2"_s, hidden}}}}
            << QVariantMap{{u"1"_s, recorder}, {u"2"_s, hiddenLeftOut}};
        // With neither "playerID" nor "playerName", even the recorder's own entry loses realName
        // and clan.
        QTest::newRow("without the recorder's id or name, every player who hid is left out")
            << QVariantMap{{u"players"_s, QVariantMap{{u"1"_s, recorder}}}}
            << QVariantMap{{u"1"_s, QVariantMap{{u"name"_s, u"Alias"_s}, {u"team"_s, 1}}}};
    }

    void playersAsTheBattleShowedThem()
    {
        QFETCH(QVariantMap, blocks);
        QFETCH(QVariantMap, expectedPlayers);
        const QVariantMap shown = HiddenNames::leftOut(blocks);
        QCOMPARE(shown.value(u"players"_s).toMap(), expectedPlayers);
        // The rest of the blocks as they were.
        QVariantMap others = shown;
        others.remove(u"players"_s);
        QVariantMap before = blocks;
        before.remove(u"players"_s);
        QCOMPARE(others, before);
    }

    void blocksWithoutPlayersStayAsTheyWere()
    {
        // No "players" key: leftOut must return the map equal, without adding an empty one.
        const QVariantMap blocks{{u"playerName"_s, u"Me"_s}, {u"vehicles"_s, QVariantMap{}}};
        QCOMPARE(HiddenNames::leftOut(blocks), blocks);
    }

    // What is read is what the store keeps and the command line prints: the JSON form holds no hidden name either.
    void parsedReplayHoldsOnlyWhatTheBattleShowed()
    {
        const ParsedReplay replay = ParsedReplay::fromJson(HiddenNameBattle::mergedBlocks());
        const QHash<quint64, ResultPlayer> players = replay.results.value().players;
        // Account 8 is the enemy who hid, 7 the recorder and 9 an ally, as the checks below use
        // them.
        QCOMPARE(players.value(8).name, HiddenNameBattle::shownEnemy);
        QCOMPARE(players.value(8).realName, QString());
        QCOMPARE(players.value(8).clanAbbrev, QString());
        QCOMPARE(players.value(7).realName, HiddenNameBattle::recorder);
        QCOMPARE(players.value(7).clanAbbrev, HiddenNameBattle::recorderClan);
        QCOMPARE(players.value(9).clanAbbrev, HiddenNameBattle::allyClan);

        // The whole JSON as text, so a hidden name is sought in every key and value, not only in
        // player 8's entry.
        const QByteArray json = textOf(replay.toJson());
        QVERIFY(json.contains(HiddenNameBattle::shownEnemy.toUtf8()));
        QVERIFY(!json.contains(HiddenNameBattle::hiddenEnemy.toUtf8()));
        QVERIFY(!json.contains(HiddenNameBattle::hiddenClan.toUtf8()));
        const QVariantMap enemy = replay.toJson().value(u"players"_s).toMap().value(u"8"_s).toMap();
        // QVariantMap keys come sorted, so this demands exactly name and team and nothing more.
        QCOMPARE(enemy.keys(), (QStringList{u"name"_s, u"team"_s}));
        // Read again, as the store reads it back, it stays so.
        QCOMPARE(ParsedReplay::fromJson(replay.toJson()).toJson(), replay.toJson());
    }

    // The caucasus battle of 1.19: its recorder "_Dacite" hid as "Gary_gunner", and eight other players hid, among
    // them "DrWhiteGuy" of the clan "DRK", shown as "Adan_Sahin_100_666".
    void realBattle()
    {
        // parseReplay returns std::optional; value() throws if the file could not be read, which
        // stops the test.
        const ParsedReplay replay =
            ReplayParser()
                .parseReplay(
                    QDir(QStringLiteral(VARNHOLT_REPLAYS_DIR)).filePath(u"1-1_19_0_2-37_caucasus-NA-full.wotreplay"_s))
                .value();
        const QByteArray json = textOf(replay.toJson());
        // Each hidden account name, the hidden clan in quotes so it is matched as a whole JSON
        // string, and one more value must be absent; QVERIFY2 prints the one found.
        for (const char* hidden : {"DrWhiteGuy", "tomi87", "Serbian1", "Alex_3601", "Byrdman_", "Eisen_Graf",
                                   "Santosh_Singh", "RiuuyiOrifiel07", "\"DRK\"", "1000052721"})
            QVERIFY2(!json.contains(hidden), hidden);
        QVERIFY(json.contains("Adan_Sahin_100_666"));
        // The recorder alone keeps his account name and clan, looked up in the results by the
        // replay's playerId.
        const ResultPlayer recorder = replay.results.value().players.value(replay.playerId.value());
        QCOMPARE(recorder.name, u"Gary_gunner"_s);
        QCOMPARE(recorder.realName, u"_Dacite"_s);
        QCOMPARE(recorder.clanAbbrev, u"CZ4R"_s);
    }
};

QTEST_GUILESS_MAIN(TestHiddenNames)
#include "tst_hiddennames.moc"
