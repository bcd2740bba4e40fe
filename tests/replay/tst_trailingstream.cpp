/*
 * Builds replay files in memory whose battle data lies in a stream after the JSON blocks, parses
 * them with ReplayParser and checks the damage events recovered from that stream. Helpers in the
 * anonymous namespace assemble little-endian packets: health-method calls in a 9-byte or 7-byte
 * layout, property changes and vehicle creations. realLayoutFile places these after two JSON
 * blocks and closes them with an end-of-battle packet. describe turns the parsed events into one
 * text line each, so a table row lists its expected events as strings. Every file is written into
 * one temporary directory kept for the whole test case.
 */
#include "common/replayfixture.h"
#include "replay/entityidset.h"
#include "replay/replayparser.h"
#include "replay/shotevent.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using ReplayFixture::ReplayFile;

namespace {

// The numbers the synthetic packets use. In firstBlock, recorder and ally are on team 1 and enemy
// on team 2, so these ids give named, friendly or enemy hits.
constexpr quint32 entityCreated = 5;
constexpr quint32 propertyChanged = 7;
constexpr quint32 methodCalled = 8;
constexpr quint32 endOfBattleType = 0xFFFFFFFF;
constexpr qint32 healthMethod = 3;
constexpr qint32 otherMethod = 2;
constexpr qint32 healthProperty = 9;
constexpr quint32 recorder = 101;
constexpr quint32 ally = 102;
constexpr quint32 enemy = 201;

// The first JSON block. Its vehicles give the names and teams seen in the expected event lines,
// and the broken-stream test reads its playerName back.
const QVariantMap firstBlock = {
    {"playerName", "Recorder"},
    {"playerID", 55},
    {"vehicles",
     QVariantMap{
         {"101", QVariantMap{{"name", "Recorder"}, {"team", 1}}},
         {"102", QVariantMap{{"name", "Ally"}, {"team", 1}}},
         {"201", QVariantMap{{"name", "Enemy"}, {"team", 2}}},
     }},
};

// Writes the value's bytes in little-endian order whatever the host order; the array is the size
// of the type, so a qint16 gives 2 bytes and a quint32 gives 4.
template <typename Integer> QByteArray littleEndian(Integer value)
{
    QByteArray bytes(sizeof(Integer), Qt::Uninitialized);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// The 9-byte arguments of a health change: new health, old health, attacker, reason.
QByteArray longHealthArguments(qint16 newHealth, qint16 oldHealth, quint32 attacker, quint8 reason = 0)
{
    return littleEndian(newHealth) + littleEndian(oldHealth) + littleEndian(attacker) + littleEndian(reason);
}

// The 7-byte arguments of a health change: new health, attacker, reason.
QByteArray shortHealthArguments(qint16 newHealth, quint32 attacker, quint8 reason = 0)
{
    return littleEndian(newHealth) + littleEndian(attacker) + littleEndian(reason);
}

// A method-call packet on the target entity. The method index defaults to the health method; the
// other-method rows pass otherMethod.
QByteArray call(float clock, quint32 target, const QByteArray& arguments, qint32 method = healthMethod)
{
    return ReplayFixture::gamePacket(methodCalled, clock, ReplayFixture::entityMessage(target, method, arguments));
}

QByteArray propertyChange(float clock, quint32 entity, qint32 property, qint16 value)
{
    return ReplayFixture::gamePacket(propertyChanged, clock,
                                     ReplayFixture::entityMessage(entity, property, littleEndian(value)));
}

// A health change as the game sends it: the property change, then the method call.
QByteArray announcedCall(float clock, quint32 target, qint16 newHealth, quint32 attacker)
{
    // The property change comes first, so the health already holds the new value when the call
    // arrives. The 7-byte call carries no old health, so the damage has to come from the health
    // tracked before it.
    return propertyChange(clock, target, healthProperty, newHealth) +
           call(clock, target, shortHealthArguments(newHealth, attacker));
}

// A health change with the change of another 2-byte property between the health property's and the call; that
// property may also follow the call with the new health.
QByteArray callAfterOtherChange(float clock, quint32 target, qint16 newHealth, quint32 attacker, bool followUp)
{
    // The other property is set to newHealth + 1 before the call and, with followUp, to newHealth
    // after it. So at the moment of each call only the health property equals the call's new
    // health.
    return propertyChange(clock, target, healthProperty, newHealth) +
           propertyChange(clock, target, healthProperty + 1, qint16(newHealth + 1)) +
           call(clock, target, shortHealthArguments(newHealth, attacker)) +
           (followUp ? propertyChange(clock, target, healthProperty + 1, newHealth) : QByteArray());
}

// A vehicle's creation: entity id, the rest of a header of the given size whose last int32 is the property block's
// length, then the block.
QByteArray creationWith(float clock, quint32 entity, qsizetype headerSize, const QByteArray& block)
{
    // The header is headerSize bytes in all: 4 for the entity, headerSize - 8 zeros and 4 for the
    // block length. With the default 46 that is 4 + 38 + 4.
    const QByteArray payload =
        littleEndian(entity) + QByteArray(headerSize - 8, '\0') + littleEndian(qint32(block.size())) + block;
    return ReplayFixture::gamePacket(entityCreated, clock, payload);
}

// A vehicle coming into view: its position and direction, then a property block of two one-byte flags, a 2-byte
// property and the health.
QByteArray creation(float clock, quint32 entity, qint16 health, qsizetype headerSize = 46)
{
    // After the hex bytes come healthProperty - 1 with a 2-byte zero value, then healthProperty
    // with the health. propertySizeHints is what shows the first of these as 2 bytes wide.
    const QByteArray block = QByteArray::fromHex("04"
                                                 "0100"
                                                 "0401") +
                             char(healthProperty - 1) + QByteArray(2, '\0') + char(healthProperty) +
                             littleEndian(health);
    return creationWith(clock, entity, headerSize, block);
}

// Property changes that show the 2-byte property before health as 2 bytes long.
QByteArray propertySizeHints()
{
    // A 2-byte change of the property before health on the enemy, at clock 0. The rows that use it
    // put it before any creation.
    return ReplayFixture::gamePacket(propertyChanged, 0.0f,
                                     ReplayFixture::entityMessage(enemy, healthProperty - 1, QByteArray(2, '\0')));
}

QByteArray endOfBattle()
{
    // The closing packet of the stream, with no payload, at 600 seconds; realLayoutFile appends it
    // after each row's packets.
    return ReplayFixture::gamePacket(endOfBattleType, 600.0f, {});
}

QByteArray realLayoutFile(const QByteArray& packets)
{
    // The second block is a JSON array with a personal entry and a vehicles map; the trailing
    // stream follows both blocks.
    return ReplayFile()
        .addJson(firstBlock)
        .addJsonArray({QVariantMap{{"personal", QVariantMap{{"avatar", QVariantMap{}}}},
                                   {"vehicles", QVariantMap{{"101", QVariantList{QVariantMap{{"team", 1}}}}}}}})
        .appendBytes(ReplayFixture::trailingStream(packets + endOfBattle()))
        .bytes();
}

// Hits of the enemy on the ally, 10 points each, from 1000 health down: with them, the few world hits of a row stay
// below a tenth of the calls.
QByteArray steadyHits(int count)
{
    QByteArray packets;
    // Hit n is at clock 100 + n and takes health from 1000 - 10n to 990 - 10n, so each hit is 10
    // damage; for example, hit 3 goes from 970 to 960.
    for (int hit = 0; hit < count; ++hit)
        packets += call(100.0f + hit, ally, longHealthArguments(990 - 10 * hit, 1000 - 10 * hit, enemy));
    return packets;
}

QStringList steadyHitEvents(int count)
{
    QStringList lines;
    // The matching describe lines. The trailing space stands for the empty critical-hit field, as
    // in "100 Enemy>Ally 10 ".
    for (int hit = 0; hit < count; ++hit)
        lines << QString("%1 Enemy>Ally 10 ").arg(100 + hit);
    return lines;
}

// The critical hits a health change can give, by name: "destroyed,fire"; "other" for any further kind.
QString criticalHitsOf(const QVariantMap& event)
{
    CriticalHits hits = criticalHitsOfMask(event.value("criticalHitMask").toUInt());
    QStringList names;
    for (const auto& [hit, name] :
         {std::pair{CriticalHit::Destroyed, "destroyed"}, std::pair{CriticalHit::Fire, "fire"}}) {
        if (hits.testFlag(hit))
            names << name;
        // Each named kind is cleared once checked. Whatever is left in hits therefore has no name
        // here and adds a single "other".
        hits.setFlag(hit, false);
    }
    if (hits)
        names << "other";
    return names.join(",");
}

// The vehicle's name; "?" for one that is not known.
QString nameOf(const QVariantMap& event, const QString& role)
{
    // Reads the attackerKnown or targetKnown key. The name is shown only when that key is true, so
    // an unknown vehicle reads "?" even if a name were stored.
    return event.value(role + "Known").toBool() ? event.value(role + "Name").toString() : QString("?");
}

QStringList describe(const QVariantList& events)
{
    QStringList lines;
    for (const QVariant& item : events) {
        const QVariantMap event = item.toMap();
        // Timestamp, attacker>target and damage, then " friendly" and " none" when set, a space
        // and the critical hits. For example, 6.5 with fire gives "6.5 Recorder>Enemy 50 fire",
        // and a clock of 7.0 prints as "7".
        lines << QString("%1 %2>%3 %4%5%6 %7")
                     .arg(event.value("timestamp").toFloat())
                     .arg(nameOf(event, "attacker"), nameOf(event, "target"))
                     .arg(event.value("damage").toInt())
                     .arg(event.value("isFriendlyFire").toBool() ? " friendly" : "")
                     .arg(event.value("isNoDamage").toBool() ? " none" : "")
                     .arg(criticalHitsOf(event));
    }
    return lines;
}

} // namespace

class TestTrailingStream final : public QObject
{
    Q_OBJECT

private:
    // Kept for the whole test case, so every parsed file lies in one temporary directory, removed
    // when the test object is destroyed.
    QTemporaryDir m_dir;

    QVariantMap parseBytes(const QByteArray& bytes)
    {
        // Each call writes a new file. A replay that does not parse gives an empty map, so later
        // checks fail on missing keys instead of dereferencing nothing.
        const std::optional<ParsedReplay> replay =
            ReplayParser().parseReplay(ReplayFixture::writeNewFile(m_dir.path(), bytes));
        return replay ? replay->toJson() : QVariantMap();
    }

private slots:
    void initTestCase()
    {
        // Test mode points QStandardPaths at test locations, so parsing does not touch the user's
        // real standard paths.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
    }

    void healthChangesBecomeEvents_data()
    {
        QTest::addColumn<QByteArray>("packets");
        QTest::addColumn<QStringList>("events");

        // Reason 1 on the second call gives the fire entry. The third call drops health from 850
        // to -20, yet the expected damage is 850, the health that was left, and the hit destroys.
        const QByteArray fireAndDeath = call(5.0f, enemy, longHealthArguments(900, 1000, recorder)) +
                                        call(6.5f, enemy, longHealthArguments(850, 900, recorder, 1)) +
                                        call(7.0f, enemy, longHealthArguments(-20, 850, ally));
        QTest::newRow("9-byte layout: fire and destruction")
            << fireAndDeath
            << QStringList{"5 Recorder>Enemy 100 ", "6.5 Recorder>Enemy 50 fire", "7 Ally>Enemy 850 destroyed"};
        // Attacker 0 is no vehicle and shows as "?". Ally on recorder is friendly fire, since both
        // are team 1, and 400 to 400 is zero damage marked none. With the nine steady hits there
        // are twelve calls, so the one world hit is under a tenth.
        QTest::newRow("world, friendly fire and no damage")
            << call(1.0f, recorder, longHealthArguments(500, 600, 0, 3)) +
                   call(2.0f, recorder, longHealthArguments(400, 500, ally)) +
                   call(3.0f, recorder, longHealthArguments(400, 400, enemy)) + steadyHits(9)
            << QStringList{"1 ?>Recorder 100 ", "2 Ally>Recorder 100 friendly ", "3 Enemy>Recorder 0 none "} +
                   steadyHitEvents(9);
        // The 7-byte calls carry no old health, so the damage is the drop from the last known
        // health: 1200 - 1000 = 200, then 1000 - 700 = 300, then 700 at destruction.
        QTest::newRow("7-byte layout tracks health from creation")
            << propertySizeHints() + creation(0.0f, enemy, 1200) + announcedCall(3.0f, enemy, 1000, recorder) +
                   announcedCall(4.0f, enemy, 700, recorder) + announcedCall(9.0f, enemy, 0, ally)
            << QStringList{"3 Recorder>Enemy 200 ", "4 Recorder>Enemy 300 ", "9 Ally>Enemy 700 destroyed"};
        // Without a creation, the first call has no earlier health and gives no event. It still
        // sets the health, so the next call yields 1000 - 700 = 300.
        QTest::newRow("7-byte layout: unknown start gives no event")
            << propertySizeHints() + announcedCall(3.0f, enemy, 1000, recorder) +
                   announcedCall(4.0f, enemy, 700, recorder) + announcedCall(5.0f, enemy, 650, recorder)
            << QStringList{"4 Recorder>Enemy 300 ", "5 Recorder>Enemy 50 "};
        // The property change at 4.0 sets health to 800 with no call, so the call at 5.0 counts
        // 800 - 600 = 200, not 990 - 600.
        QTest::newRow("7-byte layout: a property change alone sets the health")
            << propertySizeHints() + creation(0.0f, enemy, 1200) + announcedCall(3.0f, enemy, 1000, recorder) +
                   announcedCall(3.5f, enemy, 990, recorder) + propertyChange(4.0f, enemy, healthProperty, 800) +
                   announcedCall(5.0f, enemy, 600, recorder)
            << QStringList{"3 Recorder>Enemy 200 ", "3.5 Recorder>Enemy 10 ", "5 Recorder>Enemy 200 "};
        // The second creation resets health to 640, so the next call gives 640 - 600 = 40 rather
        // than 1000 - 600.
        QTest::newRow("re-created vehicle starts from its new creation health")
            << propertySizeHints() + creation(0.0f, enemy, 1200) + announcedCall(3.0f, enemy, 1000, recorder) +
                   creation(8.0f, enemy, 640) + announcedCall(9.0f, enemy, 600, recorder) +
                   announcedCall(10.0f, enemy, 500, recorder)
            << QStringList{"3 Recorder>Enemy 200 ", "9 Recorder>Enemy 40 ", "10 Recorder>Enemy 100 "};
        // The same calls with a 42-byte header must give the same events as with the default 46.
        QTest::newRow("7-byte layout: creation with a 42-byte header")
            << propertySizeHints() + creation(0.0f, enemy, 1200, 42) + announcedCall(3.0f, enemy, 1000, recorder) +
                   announcedCall(4.0f, enemy, 700, recorder) + announcedCall(9.0f, enemy, 0, ally)
            << QStringList{"3 Recorder>Enemy 200 ", "4 Recorder>Enemy 300 ", "9 Ally>Enemy 700 destroyed"};
        // healthProperty + 1 changes too, one above the health at each call. The expected lines
        // follow healthProperty: 1000 - 700 = 300, then 700 - 600 = 100.
        QTest::newRow("7-byte layout: health property found by the values it shares with the calls")
            << propertySizeHints() + creation(0.0f, enemy, 1200) +
                   callAfterOtherChange(3.0f, enemy, 1000, recorder, true) +
                   callAfterOtherChange(4.0f, enemy, 700, recorder, false) +
                   callAfterOtherChange(5.0f, enemy, 600, ally, false)
            << QStringList{"3 Recorder>Enemy 200 ", "4 Recorder>Enemy 300 ", "5 Ally>Enemy 100 "};
        // Neither property before health is ever updated: the first is one byte, the second two, which the ids
        // that follow them show.
        QTest::newRow("7-byte layout: never updated properties as wide as the walk to health needs")
            << creationWith(0.0f, enemy, 46,
                            QByteArray::fromHex("03 0100 050000") + char(healthProperty) + littleEndian<qint16>(1200)) +
                   announcedCall(3.0f, enemy, 1000, recorder) + announcedCall(4.0f, enemy, 700, recorder) +
                   announcedCall(9.0f, enemy, 0, ally)
            << QStringList{"3 Recorder>Enemy 200 ", "4 Recorder>Enemy 300 ", "9 Ally>Enemy 700 destroyed"};
    }

    void healthChangesBecomeEvents()
    {
        QFETCH(QByteArray, packets);
        // The parsed replay must still hold the second block's personal entry, so reading the
        // stream does not displace the blocks.
        const QVariantMap replay = parseBytes(realLayoutFile(packets));
        QTEST(describe(replay.value("shot_events").toList()), "events");
        QVERIFY(replay.contains("personal"));
    }

    void healthMethodIsFoundFromTheData_data()
    {
        QTest::addColumn<QByteArray>("packets");
        QTest::addColumn<int>("events");
        // Three 9-byte health calls, each with health falling and a roster vehicle as attacker;
        // alone they are enough for the method to be found.
        const QByteArray threeChanges = call(1.0f, enemy, longHealthArguments(900, 1000, recorder)) +
                                        call(2.0f, enemy, longHealthArguments(800, 900, recorder)) +
                                        call(3.0f, ally, longHealthArguments(800, 900, enemy));
        // Sends the given arguments under otherMethod. Each row below shapes these calls to differ
        // from health calls in one way.
        const auto other = [](float clock, quint32 target, const QByteArray& arguments) {
            return call(clock, target, arguments, otherMethod);
        };

        QTest::newRow("only the health method") << threeChanges << 3;
        // Four of the five calls have the 9-byte health length, but one is 8 bytes, "12345678";
        // with that, the method is not taken as health.
        QTest::newRow("a method with other argument lengths is not health")
            << threeChanges + other(1.0f, enemy, longHealthArguments(1, 2, recorder)) +
                   other(2.0f, enemy, longHealthArguments(1, 2, recorder)) +
                   other(3.0f, enemy, longHealthArguments(1, 2, recorder)) + other(4.0f, enemy, "12345678") +
                   other(5.0f, enemy, longHealthArguments(1, 2, recorder))
            << 3;
        // Old health 0 and new health 5 to 8, so health rises under every call.
        QTest::newRow("a method under which health rises is not health")
            << threeChanges + other(1.0f, ally, longHealthArguments(5, 0, recorder)) +
                   other(2.0f, ally, longHealthArguments(6, 0, recorder)) +
                   other(3.0f, ally, longHealthArguments(7, 0, recorder)) +
                   other(4.0f, ally, longHealthArguments(8, 0, recorder))
            << 3;
        // Attacker 7 is no vehicle in the roster, even though health falls as it would for a real
        // hit.
        QTest::newRow("a method whose attackers are no vehicles is not health")
            << threeChanges + other(1.0f, ally, longHealthArguments(5, 0, 7)) +
                   other(2.0f, ally, longHealthArguments(4, 0, 7)) + other(3.0f, ally, longHealthArguments(3, 0, 7)) +
                   other(4.0f, ally, longHealthArguments(2, 0, 7))
            << 3;
        // Entity 999 is no vehicle, so neither call adds an event, although the second is a
        // well-formed health call.
        QTest::newRow("calls on other entities do not count")
            << threeChanges + call(4.0f, 999, "x") + call(5.0f, 999, longHealthArguments(10, 0, recorder)) << 3;
        // Two thirds of the bytes keep the first two calls. The shot_events key is still present,
        // but with no events.
        QTest::newRow("two calls are too few") << threeChanges.left(threeChanges.size() * 2 / 3) << 0;
    }

    void healthMethodIsFoundFromTheData()
    {
        QFETCH(QByteArray, packets);
        const QVariantMap replay = parseBytes(realLayoutFile(packets));
        QVERIFY(replay.contains("shot_events"));
        QTEST(int(replay.value("shot_events").toList().size()), "events");
    }

    void brokenStreamKeepsTheRest_data()
    {
        // One health call and the end packet; each row then breaks the wrapped stream in one way.
        const QByteArray packets = call(1.0f, enemy, longHealthArguments(900, 1000, recorder)) + endOfBattle();
        const QByteArray stream = ReplayFixture::trailingStream(packets);
        QByteArray wrongKey = ReplayFixture::trailingStream(packets, QByteArray(16, 'k'));
        QByteArray overstatedSize = stream;
        // As these rows write them, the first four bytes of the stream are the inflated size and
        // the next four the compressed size. The rows set one too many, 0xFFFFFFFF, and
        // 0x7FFFFFF0.
        qToLittleEndian<quint32>(packets.size() + 1, overstatedSize.data());
        QByteArray hugeSize = stream;
        qToLittleEndian<quint32>(0xFFFFFFFF, hugeSize.data());
        QByteArray compressedBeyondEnd = stream;
        qToLittleEndian<quint32>(0x7FFFFFF0, compressedBeyondEnd.data() + 4);

        QTest::addColumn<QByteArray>("trailing");
        QTest::addColumn<QString>("warning");
        // The warnings are matched word for word, so a changed message fails its rows.
        const QString cutShort = "The battle stream after the blocks is cut short or gives sizes it cannot have";
        const QString noInflate = "The battle stream cannot be inflated";
        QTest::newRow("fewer than 8 size bytes") << stream.left(5) << cutShort;
        QTest::newRow("enciphered area cut short") << stream.chopped(1) << cutShort;
        QTest::newRow("compressed size beyond the file") << compressedBeyondEnd << cutShort;
        QTest::newRow("inflated size of 4 GiB") << hugeSize << cutShort;
        QTest::newRow("wrong key") << wrongKey << noInflate;
        QTest::newRow("inflated size differs") << overstatedSize << noInflate;
        // These two streams inflate correctly, but their packets do not end exactly at the
        // stream's end: the last packet is a byte short, or a length far beyond the data follows.
        QTest::newRow("last packet runs past the end")
            << ReplayFixture::trailingStream(packets.chopped(1))
            << "The battle stream's packets do not lead cleanly to its end; no damage events";
        QTest::newRow("length pointing far past the end")
            << ReplayFixture::trailingStream(packets + littleEndian<quint32>(0xFFFFFFF0) + QByteArray(8, '\0'))
            << "The battle stream's packets do not lead cleanly to its end; no damage events";
    }

    void brokenStreamKeepsTheRest()
    {
        QFETCH(QByteArray, trailing);
        QFETCH(QString, warning);
        // ignoreMessage also fails the row if that warning is not printed, so each row checks
        // which check caught the damage.
        QTest::ignoreMessage(QtWarningMsg, warning.toUtf8());
        const QVariantMap replay = parseBytes(ReplayFile().addJson(firstBlock).appendBytes(trailing).bytes());
        // The stream's events are dropped, while the first block's fields and the file path stay
        // in the result.
        QVERIFY(!replay.contains("shot_events"));
        QCOMPARE(replay.value("playerName").toString(), QString("Recorder"));
        QVERIFY(replay.contains("filePath"));
    }

    void vehicleIdsAreFoundWhereverTheyLie_data()
    {
        QTest::addColumn<QList<quint32>>("ids");
        QTest::newRow("close together") << QList<quint32>{10863449, 10863478, 10863460};
        QTest::newRow("spread widely") << QList<quint32>{5, 4000000000u, 123456789};
        QTest::newRow("zero and the largest id") << QList<quint32>{0, 0xFFFFFFFFu};
    }

    void vehicleIdsAreFoundWhereverTheyLie()
    {
        QFETCH(QList<quint32>, ids);
        const EntityIdSet set(QSet<quint32>(ids.cbegin(), ids.cend()));
        for (const quint32 id : ids) {
            QVERIFY(set.contains(id));
            // A neighbour of an id must not match unless it is an id too. In the last row, 0 - 1
            // wraps to 0xFFFFFFFF and 0xFFFFFFFF + 1 wraps to 0, both in the list, so the second
            // clause covers them.
            QVERIFY(!set.contains(id + 1) || ids.contains(id + 1));
            QVERIFY(!set.contains(id - 1) || ids.contains(id - 1));
        }
        // An empty set holds nothing, not even 0.
        QVERIFY(!EntityIdSet({}).contains(0));
    }

    void streamBlockHasPriority()
    {
        // The trailing stream repeats one call three times, while the battle stream block holds a
        // single 77-point hit. Only the block's event comes out, so a present block wins over the
        // trailing stream.
        const QByteArray trailing = ReplayFixture::trailingStream(
            call(1.0f, enemy, longHealthArguments(900, 1000, recorder)).repeated(3) + endOfBattle());
        const QByteArray file = ReplayFile()
                                    .addJson({{"playerID", 101}, {"vehicles", firstBlock.value("vehicles")}})
                                    .addBattleStream(ReplayFixture::damagePackets({{2.0, enemy, recorder, 77}}))
                                    .appendBytes(trailing)
                                    .bytes();
        const QVariantList events = parseBytes(file).value("shot_events").toList();
        QCOMPARE(describe(events), QStringList{"2 Recorder>Enemy 77 "});
    }
};

QTEST_GUILESS_MAIN(TestTrailingStream)
#include "tst_trailingstream.moc"
