/*
 * Tests ReplayParser on files that ReplayFixture builds in a temporary directory: block merging,
 * non-finite numbers, truncated or oversized sizes, the battle-stream block, the packet walk that
 * turns damage packets into shot events, the need for a recording player id, debug logging and the
 * size bound of inflateFramed. Each warning the parser should give is declared with
 * QTest::ignoreMessage before the call, so a missing or different warning fails the test. Helpers
 * turn a parse result into its JSON map, or walk a packet stream directly with playerData's player
 * id and vehicles.
 */
#include "common/replayfixture.h"
#include "replay/inflate.h"
#include "replay/replaylog.h"
#include "replay/replayparser.h"
#include "replay/vehicleroster.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using ReplayFixture::DamageReport;
using ReplayFixture::ReplayFile;

namespace {

// Vehicles 7, 8 and 9 have names; any other id, such as 42 below, is unknown to the roster.
const QVariantMap playerData = {
    {"playerID", 7},
    {"vehicles",
     QVariantMap{
         {"7", QVariantMap{{"name", "Recorder"}, {"team", 1}}},
         {"8", QVariantMap{{"name", "Ally"}, {"team", 1}}},
         {"9", QVariantMap{{"name", "Enemy"}, {"team", 2}}},
     }},
};

QByteArray littleEndian32(quint32 value)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// Overwrites the first four bytes, the format identifier, with the value little-endian.
QByteArray withFormatIdentifier(QByteArray file, quint32 identifier)
{
    return file.replace(0, 4, littleEndian32(identifier));
}

// The events of a walk over the packets, in their JSON form; none when the walk gave nothing.
QVariantList eventMaps(const std::optional<QList<ShotEvent>>& events)
{
    QVariantList maps;
    for (const ShotEvent& event : events.value_or(QList<ShotEvent>()))
        maps.append(shotEventToMap(event));
    return maps;
}

// Reads "playerID" with toULongLong, so an absent key walks with id 0, the same as an explicit 0.
std::optional<QList<ShotEvent>> walk(const QByteArray& packets, const QVariantMap& replay = playerData)
{
    return ReplayParser().parsePacketStream(packets, replay.value("playerID").toULongLong(),
                                            VehicleRoster(replay.value("vehicles").toMap()));
}

QVariantList eventsOf(const QList<DamageReport>& reports)
{
    return eventMaps(walk(ReplayFixture::damagePackets(reports)));
}

// The parsed replay in its JSON form, as the store keeps it; empty when the file could not be read.
QVariantMap jsonOf(const std::optional<ParsedReplay>& replay)
{
    return replay ? replay->toJson() : QVariantMap();
}

// filePath is the temporary path, so it is compared apart from the blocks.
QVariantMap withoutPath(QVariantMap replay)
{
    replay.remove("filePath");
    return replay;
}

} // namespace

class TestReplayParser final : public QObject
{
    Q_OBJECT

private:
    // One directory for all tests of this object; QTemporaryDir removes it when the object is
    // destroyed.
    QTemporaryDir m_dir;

    QVariantMap parseBytes(const QByteArray& bytes)
    {
        return jsonOf(ReplayParser().parseReplay(ReplayFixture::writeNewFile(m_dir.path(), bytes)));
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
    }

    void containerBlocks_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QVariantMap>("expected");
        QTest::addColumn<QString>("warning");

        // A header with no blocks still parses, to a map holding only filePath.
        QTest::newRow("no blocks") << ReplayFile().bytes() << QVariantMap() << QString();
        // Blocks merge in order, later keys overwriting earlier ones, and only the array's first
        // element is merged: b becomes 3, c is added, d is dropped.
        QTest::newRow("object, then array of objects: array element wins")
            << ReplayFile()
                   .addJson({{"a", 1}, {"b", 2}})
                   .addJsonArray({QVariantMap{{"b", 3}, {"c", 4}}, QVariantMap{{"d", 5}}})
                   .bytes()
            << QVariantMap{{"a", 1}, {"b", 3}, {"c", 4}} << QString();
        QTest::newRow("empty array adds nothing")
            << ReplayFile().addJson({{"a", 1}}).addJsonArray({}).bytes() << QVariantMap{{"a", 1}} << QString();
        // When the array's first element is not an object, nothing from the array is merged, not
        // even a later object.
        QTest::newRow("array starting with a number adds nothing")
            << ReplayFile().addJsonArray({1, QVariantMap{{"x", 1}}}).bytes() << QVariantMap() << QString();
        // The first four bytes are not checked: 0xFFFFFFFF there still reads.
        QTest::newRow("any format identifier")
            << withFormatIdentifier(ReplayFile().addJson({{"a", 1}}).bytes(), 0xFFFFFFFF) << QVariantMap{{"a", 1}}
            << QString();
        // Read leniently: each bare non-finite number becomes a null member instead of the whole
        // block being lost.
        QTest::newRow("battle results with bare non-finite numbers keep their members")
            << ReplayFile()
                   .addJson({{"a", 1}})
                   .addBlock(R"([{"personal": {"racingFinishTime": Infinity}, "b": -Infinity, "c": NaN}])")
                   .bytes()
            << QVariantMap{{"a", 1},
                           {"personal", QVariantMap{{"racingFinishTime", QVariant::fromValue(nullptr)}}},
                           {"b", QVariant::fromValue(nullptr)},
                           {"c", QVariant::fromValue(nullptr)}}
            << QString();
        // A block's own "filePath" gives way to the path the file was read from.
        QTest::newRow("JSON member filePath is replaced")
            << ReplayFile().addJson({{"filePath", "elsewhere"}}).bytes() << QVariantMap() << QString();
        // Cutting 3 bytes leaves block 1 short; block 0 still merges, and the warning numbers
        // blocks from 0.
        QTest::newRow("declared size beyond the end keeps earlier blocks")
            << ReplayFile().addJson({{"a", 1}}).addJson({{"b", 2}}).bytes().chopped(3) << QVariantMap{{"a", 1}}
            << "Block 1 is cut short: the file ends inside it";
        // Two blocks declared, one present: reading stops after block 0 at the missing size.
        QTest::newRow("missing size keeps earlier blocks")
            << ReplayFile().addJson({{"a", 1}}).declareBlockCount(2).bytes() << QVariantMap{{"a", 1}}
            << "The size of block 1 cannot be read: the file ends before it";
        // A count of 0xFFFFFFFF ends the same way, at the first size that cannot be read.
        QTest::newRow("block count 4294967295 in a tiny file")
            << ReplayFile().addJson({{"a", 1}}).declareBlockCount(0xFFFFFFFF).bytes() << QVariantMap{{"a", 1}}
            << "The size of block 1 cannot be read: the file ends before it";
        // The block count at bytes 4 to 8 set to 1, then a size of 0x7FFFFFFF with two bytes after
        // it: the block is reported cut short.
        QTest::newRow("block size of 2 GiB")
            << ReplayFile().bytes().replace(4, 4, littleEndian32(1)) + littleEndian32(0x7FFFFFFF) + "{}"
            << QVariantMap() << "Block 0 is cut short: the file ends inside it";
        // 0xFFFFFFF0 as a signed 32-bit size is negative; it is reported cut short like the
        // oversized one.
        QTest::newRow("negative block size")
            << ReplayFile().bytes().replace(4, 4, littleEndian32(1)) + littleEndian32(0xFFFFFFF0) + "{}"
            << QVariantMap() << "Block 0 is cut short: the file ends inside it";
    }

    void containerBlocks()
    {
        QFETCH(QByteArray, file);
        QFETCH(QVariantMap, expected);
        QFETCH(QString, warning);
        // Rows without a warning expect none; ignoreMessage makes the named one required.
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, warning.toUtf8());
        const QString path = ReplayFixture::writeNewFile(m_dir.path(), file);
        const QVariantMap replay = jsonOf(ReplayParser().parseReplay(path));
        QCOMPARE(replay.value("filePath").toString(), path);
        QCOMPARE(withoutPath(replay), expected);
    }

    void unreadableFileGivesEmptyMap_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("warning");
        // Both fall short of the 8 header bytes, identifier and block count, and are refused.
        QTest::newRow("empty") << QByteArray() << "Not a replay file: it is too short for the format's header";
        QTest::newRow("7 bytes") << QByteArray(7, '\0') << "Not a replay file: it is too short for the format's header";
    }

    void unreadableFileGivesEmptyMap()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, warning);
        QTest::ignoreMessage(QtWarningMsg, warning.toUtf8());
        QVERIFY(parseBytes(file).isEmpty());
    }

    void missingFileGivesEmptyMap()
    {
        const QString path = m_dir.filePath("absent.wotreplay");
        // The regular expression fixes only the start, the path and a colon; the reason after it
        // is left open.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Cannot open .*absent\\.wotreplay: "));
        QVERIFY(!ReplayParser().parseReplay(path));
    }

    void nonJsonBlockIsTheBattleStream_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<QString>("warning");
        // A block that is not a JSON object or array is taken as the battle stream: the 6-byte
        // string and 7-byte number fail the 8-byte check, while the 8-byte "{broken:" passes it
        // and fails to inflate.
        QTest::newRow("JSON string")
            << QByteArray("\"text\"")
            << "The battle stream cannot be deciphered: its size is not a whole number of 8-byte blocks";
        QTest::newRow("JSON number")
            << QByteArray("1234567")
            << "The battle stream cannot be deciphered: its size is not a whole number of 8-byte blocks";
        QTest::newRow("invalid JSON") << QByteArray("{broken:") << "The battle stream cannot be inflated";
    }

    void nonJsonBlockIsTheBattleStream()
    {
        QFETCH(QByteArray, block);
        QFETCH(QString, warning);
        QTest::ignoreMessage(QtWarningMsg, warning.toUtf8());
        const QVariantMap replay = parseBytes(ReplayFile().addJson(playerData).addBlock(block).bytes());
        // The failed stream leaves no "shot_events" key, while the JSON block's members still come
        // through.
        QVERIFY(!replay.contains("shot_events"));
        QCOMPARE(replay.value("playerID").toInt(), 7);
    }

    void fileWithoutStreamHasNoEvents()
    {
        const QVariantMap replay = parseBytes(ReplayFile().addJson(playerData).bytes());
        QVERIFY(!replay.contains("shot_events"));
    }

    void laterStreamBlockReplacesEarlierOne()
    {
        const QByteArray one = ReplayFixture::damagePackets({{1.0, 9, 7, 100}});
        const QByteArray two = ReplayFixture::damagePackets({{2.0, 9, 7, 50}, {3.0, 7, 9, 60}});
        // Only the later stream is read: two events, not three.
        const QVariantMap replay =
            parseBytes(ReplayFile().addBattleStream(one).addJson(playerData).addBattleStream(two).bytes());
        QCOMPARE(replay.value("shot_events").toList().size(), 2);
    }

    void streamFromFileBecomesEvents()
    {
        const QString path = m_dir.filePath("battle.wotreplay");
        // The first report's 0x0002 makes isPenetration true below; the second comes from id 42,
        // outside the roster.
        QVERIFY(ReplayFixture::writeReplay(path, playerData, {{12.5, 9, 7, 150, 0x0002}, {20.0, 7, 42, 80}}));
        const QVariantMap replay = jsonOf(ReplayParser().parseReplay(path));
        QCOMPARE(replay.value("filePath").toString(), path);
        const QVariantList events = replay.value("shot_events").toList();
        QCOMPARE(events.size(), 2);
        const QVariantMap first = events.at(0).toMap();
        QCOMPARE(first.value("timestamp").toFloat(), 12.5f);
        QCOMPARE(first.value("attackerName").toString(), QString("Recorder"));
        QCOMPARE(first.value("targetName").toString(), QString("Enemy"));
        QCOMPARE(first.value("damage").toInt(), 150);
        QVERIFY(first.value("isPenetration").toBool());
        // An id outside the roster gives an empty name and a false known flag.
        QCOMPARE(events.at(1).toMap().value("attackerName").toString(), QString());
        QCOMPARE(events.at(1).toMap().value("attackerKnown").toBool(), false);
    }

    // The reader's debug lines are off until a user turns them on by the category's rule; its warnings are on.
    void debugLinesAreOffUntilTurnedOn()
    {
        // Checking before and after shows the filter rule alone turns debug on, and clearing the
        // rules turns it off again.
        QVERIFY(!replayLog().isDebugEnabled());
        QVERIFY(replayLog().isWarningEnabled());
        const QString path = m_dir.filePath("logged.wotreplay");
        QVERIFY(ReplayFixture::writeReplay(path, playerData, {{12.5, 9, 7, 150, 0x0002}, {20.0, 7, 42, 80}}));

        QLoggingCategory::setFilterRules("varnholt.replay.debug=true");
        // Each expected debug line must appear while the rule is set; the counts are those of this
        // two-report file.
        QTest::ignoreMessage(QtDebugMsg, "Inflated the battle stream to 90 bytes");
        QTest::ignoreMessage(QtDebugMsg, "Read the battle stream: 0 position samples and 2 damage events");
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Deciphered \\d+ bytes of the battle stream$"));
        QTest::ignoreMessage(QtDebugMsg, "Reading the packets of the battle stream");
        const std::optional<ParsedReplay> replay = ReplayParser().parseReplay(path);
        // Cleared straight after parsing, before any check that could end the test early, so later
        // tests run with debug off.
        QLoggingCategory::setFilterRules(QString());
        QVERIFY(replay && replay->shotEvents);
        QVERIFY(!replayLog().isDebugEnabled());
    }

    void damageMethodCodes_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("events");
        // Codes 90 and 110 give an event, 89 and 111 none: the rows check both edges of the codes
        // that are read.
        QTest::newRow("89") << 89 << 0;
        QTest::newRow("90") << 90 << 1;
        QTest::newRow("110") << 110 << 1;
        QTest::newRow("111") << 111 << 0;
    }

    void damageMethodCodes()
    {
        QFETCH(int, method);
        QTEST(int(eventsOf({{1.0, 9, 7, 100, 0, method}}).size()), "events");
    }

    void packetWalk_data()
    {
        const QByteArray damage = ReplayFixture::damagePayload({1.0, 9, 7, 100});
        // A type 8 packet carries a damage report; types 7 and -8 are passed over.
        const QByteArray oneEvent = ReplayFixture::packet(8, 1.0, damage);
        QTest::addColumn<QByteArray>("packets");
        QTest::addColumn<int>("events");
        QTest::addColumn<QString>("warning");

        QTest::newRow("only other packet types")
            << ReplayFixture::packet(7, 1.0, damage) + ReplayFixture::packet(-8, 2.0, damage) << 0 << QString();
        // Payloads of 12 and 21 bytes give no event and 22 bytes give one, so 22 is the shortest
        // payload read.
        for (const int length : {12, 21})
            QTest::addRow("damage payload of %d bytes", length)
                << ReplayFixture::packet(8, 1.0, damage.left(length)) << 0 << QString();
        QTest::newRow("damage payload of 22 bytes") << ReplayFixture::packet(8, 1.0, damage.left(22)) << 1 << QString();
        // Twelve trailing bytes after the last packet give no event and no warning.
        QTest::newRow("remainder of 12 bytes") << oneEvent + QByteArray(12, '\x08') << 1 << QString();
        // A stated length of 32 + 45 + 1 runs past the end: the walk stops there with a warning,
        // so the third packet is never reached.
        QTest::newRow("payload past the end keeps earlier events")
            << oneEvent + ReplayFixture::packetWithLength(8, 2.0, 32 + 45 + 1, damage) + oneEvent << 1
            << "The battle stream ends inside a packet; the damage reports before it are kept";
        QTest::newRow("length pointing far past the end")
            << oneEvent + ReplayFixture::packetWithLength(8, 2.0, 0x7FFFFFFF, damage) << 1
            << "The battle stream ends inside a packet; the damage reports before it are kept";
        // A negative length also ends the walk, and the packet after it is not read.
        QTest::newRow("negative length ends the walk")
            << oneEvent + ReplayFixture::packetWithLength(8, 2.0, -45, {}) + oneEvent << 1
            << "The battle stream ends inside a packet; the damage reports before it are kept";
        // The smallest qint32 as length, with no packet before it: no event, only the warning.
        QTest::newRow("most negative length")
            << ReplayFixture::packetWithLength(8, 2.0, std::numeric_limits<qint32>::min(), damage) << 0
            << "The battle stream ends inside a packet; the damage reports before it are kept";
    }

    void packetWalk()
    {
        QFETCH(QByteArray, packets);
        QFETCH(int, events);
        QFETCH(QString, warning);
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, warning.toUtf8());
        // eventMaps turns a walk with no value into an empty list, so these rows count events
        // only.
        QCOMPARE(eventMaps(walk(packets)).size(), events);
    }

    void packetWalkNeedsPlayerId_data()
    {
        QTest::addColumn<QVariant>("playerId");
        QTest::newRow("zero") << QVariant(0);
        QTest::newRow("absent") << QVariant();
    }

    void packetWalkNeedsPlayerId()
    {
        QFETCH(QVariant, playerId);
        QVariantMap replay = playerData;
        replay.remove("playerID");
        if (playerId.isValid())
            replay.insert("playerID", playerId);
        QTest::ignoreMessage(QtWarningMsg,
                             "The replay names no recording player (\"playerID\"); its damage reports are not read");
        // The walk gives no value at all, not an empty list.
        QVERIFY(!walk(ReplayFixture::damagePackets({{1.0, 9, 7, 100}}), replay));
    }

    void statedInflatedSizeIsBounded()
    {
        // qCompress puts the inflated size in front as a 4-byte big-endian number, which
        // inflateFramed reads.
        QByteArray framed = qCompress(QByteArray(100, 'a'));
        QCOMPARE(inflateFramed(framed), QByteArray(100, 'a'));
        // Stating 0xFFFFFFF0 bytes makes inflateFramed return empty although the compressed data
        // behind it is intact.
        qToBigEndian<quint32>(0xFFFFFFF0, framed.data());
        QVERIFY(inflateFramed(framed).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestReplayParser)
#include "tst_replayparser.moc"
