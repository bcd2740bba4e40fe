#include "replay/replayblocks.h"
#include "replay/replayparser.h"
#include "replay/vehiclepositions.h"
#include "replay/vehicleroster.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QtEndian>

#include <algorithm>

namespace {

constexpr quint32 positionPacket = 10;
constexpr quint32 firstVehicle = 100;
constexpr quint32 secondVehicle = 101;
constexpr quint32 attachedVehicle = firstVehicle; // a turret or flag riding on the first vehicle
constexpr quint32 notAVehicle = 999;

enum class Layout
{
    Short,
    Long
};

struct Position
{
    quint32 entityId = 0;
    float clock = 0;
    float x = 0;
    float height = 0;
    float z = 0;
    float yaw = 0;
    quint32 attachedTo = 0;
};

void appendUInt(QByteArray& bytes, quint32 value)
{
    char field[4];
    qToLittleEndian(value, field);
    bytes.append(field, 4);
}

void appendFloat(QByteArray& bytes, float value)
{
    char field[4];
    qToLittleEndian(value, field);
    bytes.append(field, 4);
}

QByteArray packet(quint32 type, float clock, const QByteArray& payload)
{
    QByteArray bytes;
    appendUInt(bytes, quint32(payload.size()));
    appendUInt(bytes, type);
    appendFloat(bytes, clock);
    return bytes + payload;
}

// The 45-byte payload, or the 49-byte one with its space id after the entity.
QByteArray positionPayload(Layout layout, const Position& position)
{
    QByteArray payload;
    appendUInt(payload, position.entityId);
    if (layout == Layout::Long)
        appendUInt(payload, 7); // the space id
    appendUInt(payload, position.attachedTo);
    for (const float coordinate : {position.x, position.height, position.z})
        appendFloat(payload, coordinate);
    for (const float error : {0.5f, 0.5f, 0.5f})
        appendFloat(payload, error);
    for (const float angle : {position.yaw, 0.1f, 0.0f})
        appendFloat(payload, angle);
    payload.append('\x01'); // the last flag byte
    return payload;
}

QByteArray positionPacketOf(Layout layout, const Position& position)
{
    return packet(positionPacket, position.clock, positionPayload(layout, position));
}

const QSet<quint32> vehicles{firstVehicle, secondVehicle};

QByteArray streamOf(Layout layout, const QList<Position>& positions)
{
    QByteArray stream;
    for (const Position& position : positions)
        stream += positionPacketOf(layout, position);
    return stream;
}

QDir replaysFolder()
{
    return QDir(QStringLiteral(VARNHOLT_REPLAYS_DIR));
}

// The recorder's entity: block 0's "vehicles" entry that bears the recorder's name.
std::optional<quint32> recorderEntity(const QString& path, const QString& playerName)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const std::optional<ReplayBlocks> blocks = readReplayBlocks(file);
    if (!blocks)
        return std::nullopt;
    const VehicleRoster roster(blocks->firstBlockVehicles);
    for (const quint32 entityId : roster.entityIds()) {
        if (roster.nameOf(entityId) == playerName)
            return entityId;
    }
    return std::nullopt;
}

float lastClock(const VehiclePositions& positions)
{
    float last = 0;
    for (const QList<PositionSample>& samples : positions.byEntity)
        last = std::max(last, samples.constLast().clock);
    return last;
}

} // namespace

class TestVehiclePositions final : public QObject
{
    Q_OBJECT

private slots:
    void readsTheLayoutTheStreamUses_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::newRow("45 bytes") << Layout::Short;
        QTest::newRow("49 bytes") << Layout::Long;
    }

    void readsTheLayoutTheStreamUses()
    {
        QFETCH(Layout, layout);
        QByteArray stream = streamOf(layout, {{firstVehicle, 0.0f, 10.0f, 50.0f, -20.0f, 1.5f},
                                              {secondVehicle, 0.05f, -300.0f, 40.0f, 250.0f, -3.0f},
                                              {notAVehicle, 0.07f, 1.0f, 2.0f, 3.0f, 0.0f},
                                              {firstVehicle, 0.1f, 11.0f, 50.5f, -19.0f, 1.6f},
                                              {firstVehicle + 900, 0.1f, 11.0f, 50.5f, -19.0f, 1.6f, attachedVehicle},
                                              {firstVehicle, 0.2f, 12.0f, 51.0f, -18.0f, 1.7f}});
        stream += packet(positionPacket, 0.25f, QByteArray("short", 5));
        stream += packet(5, 0.3f, QByteArray(45, '\0'));

        const VehiclePositions positions = readVehiclePositions(stream, vehicles);

        QCOMPARE(positions.sampleCount(), 4);
        QCOMPARE(positions.byEntity.keys().size(), 2);
        const QList<PositionSample> first = positions.byEntity.value(firstVehicle);
        QCOMPARE(first.size(), 3);
        QCOMPARE(first.at(1).clock, 0.1f);
        QCOMPARE(first.at(1).x, 11.0f);
        QCOMPARE(first.at(1).height, 50.5f);
        QCOMPARE(first.at(1).z, -19.0f);
        QCOMPARE(first.at(1).yaw, 1.6f);
        const QList<PositionSample> second = positions.byEntity.value(secondVehicle);
        QCOMPARE(second.size(), 1);
        QCOMPARE(second.first().x, -300.0f);
        QCOMPARE(second.first().z, 250.0f);
    }

    void readsNothingWithoutAFittingLayout_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::newRow("no packets") << QByteArray();
        QTest::newRow("only other entities") << streamOf(Layout::Short, {{notAVehicle, 0.0f, 1.0f, 2.0f, 3.0f}});
        QTest::newRow("only attached entities")
            << streamOf(Layout::Long, {{firstVehicle, 0.0f, 1.0f, 2.0f, 3.0f, 0.0f, secondVehicle}});
        QTest::newRow("coordinates beyond any arena")
            << streamOf(Layout::Short, {{firstVehicle, 0.0f, 90000.0f, 2.0f, 3.0f}});
        QTest::newRow("coordinates not numbers")
            << streamOf(Layout::Long, {{firstVehicle, 0.0f, std::numeric_limits<float>::quiet_NaN(), 2.0f, 3.0f}});
        QTest::newRow("payloads of neither size") << packet(positionPacket, 0.0f, QByteArray(47, '\0'));
        QTest::newRow("both layouts equally") << streamOf(Layout::Short, {{firstVehicle, 0.0f, 1.0f, 2.0f, 3.0f}}) +
                                                     streamOf(Layout::Long, {{secondVehicle, 0.0f, 1.0f, 2.0f, 3.0f}});
    }

    void readsNothingWithoutAFittingLayout()
    {
        QFETCH(QByteArray, stream);
        QCOMPARE(readVehiclePositions(stream, vehicles).sampleCount(), 0);
    }

    // The layout that fits most packets is read; the few packets of the other size are left out.
    void prefersTheLayoutMostPacketsFit()
    {
        QByteArray stream = streamOf(Layout::Long, {{firstVehicle, 0.0f, 1.0f, 2.0f, 3.0f},
                                                    {firstVehicle, 0.1f, 1.5f, 2.0f, 3.0f},
                                                    {firstVehicle, 0.2f, 2.0f, 2.0f, 3.0f}});
        stream += streamOf(Layout::Short, {{secondVehicle, 0.3f, 1.0f, 2.0f, 3.0f}});
        const VehiclePositions positions = readVehiclePositions(stream, vehicles);
        QCOMPARE(positions.sampleCount(), 3);
        QVERIFY(!positions.byEntity.contains(secondVehicle));
    }

    void leavesOutAnImpossibleJump()
    {
        const QByteArray stream = streamOf(Layout::Short, {{firstVehicle, 0.0f, 0.0f, 0.0f, 0.0f},
                                                           {firstVehicle, 0.1f, 900.0f, 0.0f, 900.0f},
                                                           {firstVehicle, 0.2f, 1.0f, 0.0f, 1.0f},
                                                           {firstVehicle, 30.0f, 800.0f, 0.0f, 900.0f}});
        const QList<PositionSample> samples = readVehiclePositions(stream, vehicles).byEntity.value(firstVehicle);
        QCOMPARE(samples.size(), 3);
        QCOMPARE(samples.at(1).clock, 0.2f);
        QCOMPARE(samples.at(2).x, 800.0f);
    }

    void tellsWhereAVehicleWasAtATime_data()
    {
        QTest::addColumn<float>("clock");
        QTest::addColumn<std::optional<float>>("x");
        QTest::newRow("before the first sample") << 0.5f << std::optional<float>();
        QTest::newRow("at a sample") << 1.0f << std::optional<float>(10.0f);
        QTest::newRow("between samples") << 1.9f << std::optional<float>(10.0f);
        QTest::newRow("after the last sample") << 60.0f << std::optional<float>(12.0f);
    }

    void tellsWhereAVehicleWasAtATime()
    {
        QFETCH(float, clock);
        QFETCH(std::optional<float>, x);
        VehiclePositions positions;
        positions.byEntity.insert(firstVehicle, {{1.0f, 10.0f, 0.0f, 0.0f, 0.0f}, {2.0f, 12.0f, 0.0f, 0.0f, 0.0f}});
        const std::optional<PositionSample> sample = positions.at(firstVehicle, clock);
        QCOMPARE(sample.has_value(), x.has_value());
        if (sample)
            QCOMPARE(sample->x, *x);
        QVERIFY(!positions.at(secondVehicle, clock));
    }

    void recorderMovesThroughTheWholeRecording_data()
    {
        QTest::addColumn<QString>("path");
        const QStringList files = replaysFolder().entryList({"*.wotreplay"}, QDir::Files, QDir::Name);
        QVERIFY(!files.isEmpty());
        for (const QString& name : files)
            QTest::newRow(qPrintable(name)) << replaysFolder().filePath(name);
    }

    void recorderMovesThroughTheWholeRecording()
    {
        QFETCH(QString, path);
        const ReplayParser parser;
        const std::optional<ParsedReplay> replay = parser.parseReplay(path);
        QVERIFY(replay && replay->positions);
        const std::optional<quint32> recorder = recorderEntity(path, replay->playerName);
        QVERIFY(recorder);
        const QList<PositionSample> samples = replay->positions->byEntity.value(*recorder);
        QVERIFY(!samples.isEmpty());
        QCOMPARE_LE(samples.first().clock, 0.5f);
        QCOMPARE_GE(samples.last().clock, 0.95f * lastClock(*replay->positions));
        // About ten a second; fewer while the vehicle stands still (4.3 over the lost_city battle).
        const double perSecond = samples.size() / double(samples.last().clock - samples.first().clock);
        QCOMPARE_GE(perSecond, 4.0);
        QCOMPARE_LE(perSecond, 12.0);
        QVERIFY(std::is_sorted(samples.cbegin(), samples.cend(),
                               [](const auto& left, const auto& right) { return left.clock < right.clock; }));
    }

    // The arenas' squares as the game's arena definitions give them.
    void everyPositionLiesInTheArena_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRectF>("arena"); // x from the left, z from the top
        QTest::newRow("ensk") << "1-0_9_8_1-06_ensk-EU-full.wotreplay" << QRectF(-300, -300, 600, 600);
        QTest::newRow("hills") << "1-0_9_15_1-10_hills-EU-full.wotreplay" << QRectF(-400, -400, 800, 800);
        QTest::newRow("himmelsdorf") << "1-1_0_0_2-04_himmelsdorf-NA-full.wotreplay" << QRectF(-300, -300, 700, 700);
        QTest::newRow("caucasus") << "1-1_19_0_2-37_caucasus-NA-full.wotreplay" << QRectF(-500, -500, 1000, 1000);
    }

    void everyPositionLiesInTheArena()
    {
        QFETCH(QString, name);
        QFETCH(QRectF, arena);
        const ReplayParser parser;
        const std::optional<ParsedReplay> replay = parser.parseReplay(replaysFolder().filePath(name));
        QVERIFY(replay && replay->positions);
        QVERIFY(replay->positions->byEntity.size() > 1);
        const QRectF reach = arena.adjusted(-1, -1, 1, 1);
        for (auto it = replay->positions->byEntity.cbegin(); it != replay->positions->byEntity.cend(); ++it) {
            for (const PositionSample& sample : it.value()) {
                if (!reach.contains(sample.x, sample.z))
                    QFAIL(qPrintable(QStringLiteral("entity %1 at %2 s: %3, %4")
                                         .arg(it.key())
                                         .arg(sample.clock)
                                         .arg(sample.x)
                                         .arg(sample.z)));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestVehiclePositions)
#include "tst_vehiclepositions.moc"
