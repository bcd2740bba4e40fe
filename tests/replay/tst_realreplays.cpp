/*
 * Parses every .wotreplay file in the replays folder and requires a player name and damage events.
 * Files named "-full" must also carry battle results with the recorder, a player id and vehicles,
 * and the damage received summed over the events must equal the results' figure. A second table
 * fixes the dealt and received totals of chosen files.
 */
#include "replay/replayparser.h"

#include <QDir>
#include <QTest>

namespace {

QDir replaysFolder()
{
    return QDir(QStringLiteral(VARNHOLT_REPLAYS_DIR));
}

struct RecorderDamage
{
    int dealt = 0;
    int received = 0;
};

// The recording player's damage summed over the stream's events; the events name vehicles by player name.
RecorderDamage recorderDamage(const ParsedReplay& replay)
{
    // A replay without events sums to zero on both sides; an event where the recorder hits himself
    // counts on both.
    RecorderDamage damage;
    for (const ShotEvent& event : replay.shotEvents.value_or(QList<ShotEvent>())) {
        // Events from an unknown vehicle carry an empty name, which never matches the non-empty
        // playerName the tests require.
        if (event.attackerName == replay.playerName)
            damage.dealt += event.damage;
        if (event.targetName == replay.playerName)
            damage.received += event.damage;
    }
    return damage;
}

// "damageReceived" of the battle results: "personal" holds it directly in old versions, later in the entry of the
// player's vehicle type beside "avatar".
std::optional<int> resultsDamageReceived(const ParsedReplay& replay)
{
    const QVariantMap personal = replay.blocks.value("personal").toMap();
    if (personal.contains("damageReceived"))
        return personal.value("damageReceived").toInt();
    // Newer layout: the first nested map in key order holding "damageReceived" wins; values that
    // are not maps convert to empty maps and are skipped.
    for (const QVariant& entry : personal) {
        const QVariantMap vehicle = entry.toMap();
        if (vehicle.contains("damageReceived"))
            return vehicle.value("damageReceived").toInt();
    }
    return std::nullopt;
}

} // namespace

class TestRealReplays final : public QObject
{
    Q_OBJECT

private slots:
    void everyFileParses_data()
    {
        QTest::addColumn<QString>("path");
        // Sorted by name so the row order is stable; an empty folder fails here instead of running
        // no rows.
        const QStringList files = replaysFolder().entryList({"*.wotreplay"}, QDir::Files, QDir::Name);
        QVERIFY(!files.isEmpty());
        for (const QString& name : files)
            QTest::newRow(qPrintable(name)) << replaysFolder().filePath(name);
    }

    void everyFileParses()
    {
        QFETCH(QString, path);
        const ParsedReplay replay = ReplayParser().parseReplay(path).value();
        QCOMPARE(replay.filePath, path);
        QVERIFY(!replay.playerName.isEmpty());
        QVERIFY(!replay.shotEvents.value().isEmpty());
        if (path.endsWith("-full.wotreplay")) {
            QVERIFY(replay.results && replay.results->recorder);
            QVERIFY(replay.playerId);
            QVERIFY(!replay.vehicles.isEmpty());
            // A missing figure becomes -1 so it fails instead of passing against a zero sum.
            QCOMPARE(recorderDamage(replay).received, resultsDamageReceived(replay).value_or(-1));
        }
    }

    void recorderDamageMatchesTheResults_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("dealt");
        QTest::addColumn<int>("received");
        // Row names give the version and packet layout; the numbers are each file's expected
        // totals.
        QTest::newRow("0.9.8.1, 7-byte layout, 42-byte creation header") << "1-0_9_8_1-06_ensk-EU-full" << 892 << 830;
        QTest::newRow("0.9.12.0, 7-byte layout, never updated property before health")
            << "1-0_9_12_0-36_fishing_bay-ASIA-full" << 3435 << 1380;
        QTest::newRow("0.9.15.1, 7-byte layout") << "1-0_9_15_1-10_hills-EU-full" << 6946 << 1293;
        QTest::newRow("1.0.0.2, 7-byte layout") << "1-1_0_0_2-04_himmelsdorf-NA-full" << 4604 << 1082;
        QTest::newRow("1.6.0.7, 7-byte layout, non-finite numbers in the results")
            << "1-1_6_0_7-95_lost_city_ctf-EU-full" << 1121 << 0;
        QTest::newRow("1.9.1.2, 7-byte layout") << "1-1_9_1_2-13_erlenberg-EU-full" << 4294 << 1308;
        QTest::newRow("1.11.1.0, 9-byte layout") << "1-1_11_1_0-114_czech-NA-full" << 5977 << 2970;
        QTest::newRow("1.14.1.2, 9-byte layout") << "1-1_14_1_2-29_el_hallouf-EU-full" << 6555 << 2189;
        QTest::newRow("1.19.0.2, 9-byte layout") << "1-1_19_0_2-37_caucasus-NA-full" << 3175 << 1737;
    }

    void recorderDamageMatchesTheResults()
    {
        QFETCH(QString, file);
        const QString path = replaysFolder().filePath(file + ".wotreplay");
        // Checked first so a missing file reports its path rather than failing inside value().
        QVERIFY2(QFile::exists(path), qPrintable(path));
        const RecorderDamage damage = recorderDamage(ReplayParser().parseReplay(path).value());
        QTEST(damage.dealt, "dealt");
        QTEST(damage.received, "received");
    }
};

QTEST_GUILESS_MAIN(TestRealReplays)
#include "tst_realreplays.moc"
