#include "analysis/metrics/metricscalculator.h"
#include "analysis/rating/battlerating.h"
#include "replay/replayparser.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

ParsedReplay parsedReplay(const QString& name)
{
    return ReplayParser().parseReplay(QDir(QStringLiteral(VARNHOLT_REPLAYS_DIR)).filePath(name)).value();
}

// The rows of data/wn8-expected.csv by vehicle id, read here on their own rather than through the program's table.
QHash<quint32, ExpectedValues> expectedRows()
{
    QFile file(QStringLiteral(VARNHOLT_SOURCE_DIR "/data/wn8-expected.csv"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QHash<quint32, ExpectedValues> rows;
    file.readLine(); // the header
    while (!file.atEnd()) {
        const QList<QByteArray> cells = file.readLine().trimmed().split(',');
        if (cells.size() == 7)
            rows.insert(cells[0].toUInt(), {cells[2].toDouble(), cells[3].toDouble(), cells[4].toDouble(),
                                            cells[5].toDouble(), cells[6].toDouble()});
    }
    return rows;
}

// One entry of the results' "vehicles" as the file has it: a map, or a list holding one.
QVariantMap resultEntry(const QVariant& value)
{
    return value.typeId() == QMetaType::QVariantList ? value.toList().value(0).toMap() : value.toMap();
}

} // namespace

class TestBattleRating final : public QObject
{
    Q_OBJECT

private slots:
    // Every player of every shared battle with results, from the file's own keys and the table's own rows: damage,
    // spots, kills and dropped capture points for WN8 (the win term as for an average win rate), capture points and
    // the tier for EFF.
    void everyPlayerAgreesWithTheFormula_data()
    {
        QTest::addColumn<QString>("file");
        const QStringList files = QDir(QStringLiteral(VARNHOLT_REPLAYS_DIR)).entryList({u"*-full.wotreplay"_s});
        QVERIFY(files.size() >= 9);
        for (const QString& file : files)
            QTest::newRow(qPrintable(file)) << file;
    }

    void everyPlayerAgreesWithTheFormula()
    {
        QFETCH(QString, file);
        const QHash<quint32, ExpectedValues> rows = expectedRows();
        QVERIFY(!rows.isEmpty());
        const ParsedReplay replay = parsedReplay(file);
        const QVariantMap entries = replay.toJson().value(u"vehicles"_s).toMap();
        const QList<PlayerRating> players = playerRatings(replay);
        QVERIFY(players.size() >= 14);
        int recorders = 0;
        for (const PlayerRating& player : players) {
            const QVariantMap entry = resultEntry(entries.value(QString::number(player.entityId)));
            const quint32 id = entry.value(u"typeCompDescr"_s).toUInt();
            QVERIFY2(rows.contains(id), qPrintable(player.name));
            QVERIFY(player.rating && !player.rating->fromClassAverage);
            Wn8Sums sums;
            sums.addBattle(entry.value(u"damageDealt"_s).toDouble(), entry.value(u"spotted"_s).toDouble(),
                           entry.value(u"kills"_s).toDouble(), entry.value(u"droppedCapturePoints"_s).toDouble(), false,
                           rows.value(id));
            QCOMPARE(player.rating->wn8, battleWn8(sums));
            const EfficiencyInputs inputs{entry.value(u"damageDealt"_s).toDouble(),
                                          entry.value(u"kills"_s).toDouble(),
                                          entry.value(u"spotted"_s).toDouble(),
                                          entry.value(u"capturePoints"_s).toDouble(),
                                          entry.value(u"droppedCapturePoints"_s).toDouble(),
                                          double(player.vehicle.tier)};
            QCOMPARE(player.rating->efficiency, efficiency(inputs));
            QVERIFY(player.vehicle.tier >= 1 && player.vehicle.tier <= 11);
            if (player.recorder) {
                ++recorders;
                const std::optional<BattleMetrics> metrics = calculateMetrics(replay);
                QVERIFY(metrics);
                const std::optional<BattleRating> recorder = rateRecorder(*metrics);
                QVERIFY(recorder);
                QCOMPARE(recorder->wn8, player.rating->wn8);
                QCOMPARE(recorder->expected.damage, rows.value(id).damage);
            }
        }
        QCOMPARE(recorders, 1);
    }

    // The 1.19 M103 battle by hand: 3,175 damage, 2 spots, 3 kills, 16 capture points against 1,523.418, 1.075,
    // 0.848 and 0.731; rDAMAGEc = 2.3899 caps rFRAGc at 2.5899; WN8 4,745.5, EFF 3,007.1.
    void theM103BattleByHand()
    {
        const QList<PlayerRating> players = playerRatings(parsedReplay(u"1-1_19_0_2-37_caucasus-NA-full.wotreplay"_s));
        const auto recorder =
            std::find_if(players.cbegin(), players.cend(), [](const PlayerRating& player) { return player.recorder; });
        QVERIFY(recorder != players.cend() && recorder->rating);
        QCOMPARE(qRound(recorder->rating->wn8 * 10), 47455);
        QCOMPARE(qRound(recorder->rating->efficiency * 10), 30071);
        QCOMPARE(recorder->rating->wn8Band(), Wn8Band::SuperUnicum);
        QCOMPARE(recorder->rating->efficiencyBand(), EfficiencyBand::Unicum);
    }

    void noResultsNoPlayers()
    {
        QVERIFY(playerRatings(parsedReplay(u"1-1_18_1_1-115_sweden-NA.wotreplay"_s)).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestBattleRating)
#include "tst_battlerating.moc"
