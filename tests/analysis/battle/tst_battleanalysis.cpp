#include "analysis/battle/battleanalysis.h"
#include "analysis/summary/summarizebattle.h"
#include "replay/replayparser.h"

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

ParsedReplay parsedReplay(const QString& name)
{
    return ReplayParser().parseReplay(QDir(QStringLiteral(VARNHOLT_REPLAYS_DIR)).filePath(name)).value();
}

QStringList realReplays()
{
    return QDir(QStringLiteral(VARNHOLT_REPLAYS_DIR)).entryList({u"*.wotreplay"_s}, QDir::Files, QDir::Name);
}

} // namespace

// One record of a battle that the report, the command line and the store's figures all read: its parts must tell the
// same battle.
class TestBattleAnalysis : public QObject
{
    Q_OBJECT

private slots:
    void partsAgree_data()
    {
        QTest::addColumn<QString>("file");
        for (const QString& file : realReplays())
            QTest::newRow(qPrintable(file)) << file;
    }

    // The grade beside the rating, the recorder among the rated players, the summary's figures from the same record.
    void partsAgree()
    {
        QFETCH(QString, file);
        const ParsedReplay replay = parsedReplay(file);
        const BattleAnalysis analysis = analyzeBattle(replay);
        QCOMPARE(analysis.facts.filePath, replay.filePath);
        QCOMPARE(analysis.facts.mapTag, replay.mapTag);
        const BattleSummary summary = summarizeBattle(replay, analysis);
        if (analysis.recorded) {
            QVERIFY(!analysis.metrics);
            QVERIFY(analysis.players.isEmpty());
            QCOMPARE(summary.result, BattleResult::Partial);
            QCOMPARE(summary.damage, analysis.recorded->figures.damageDealt);
            return;
        }
        QVERIFY(analysis.metrics);
        QVERIFY(analysis.behavior);
        QVERIFY(!analysis.recommendations.isEmpty());
        const auto recorder = std::find_if(analysis.players.cbegin(), analysis.players.cend(),
                                           [](const PlayerRating& player) { return player.recorder; });
        QVERIFY(recorder != analysis.players.cend());
        QCOMPARE(recorder->figures.damage, analysis.metrics->damage);
        QCOMPARE(analysis.rating.has_value(), summary.wn8.has_value());
        if (analysis.rating) {
            QCOMPARE(*summary.wn8, analysis.rating->wn8);
            QCOMPARE(recorder->rating.value().wn8, analysis.rating->wn8);
        }
        QCOMPARE(summary.grade, std::optional(analysis.behavior->grade));
        QCOMPARE(summary.damage, qRound(analysis.metrics->damage));
        QCOMPARE(analysis.behavior->positions.has_value(), analysis.positions.has_value());
    }

    // The player's own history reaches the judgement of his damage; without it the vehicle's average stands in.
    void historyReachesTheJudgement()
    {
        const ParsedReplay replay = parsedReplay(u"1-1_19_0_2-37_caucasus-NA-full.wotreplay"_s);
        const BattleAnalysis alone = analyzeBattle(replay);
        QVERIFY(alone.behavior);
        const DamageHistory history{12, 321.0, 40.0};
        const BattleAnalysis withHistory = analyzeBattle(replay, {history});
        QVERIFY(withHistory.behavior->history);
        QCOMPARE(withHistory.behavior->history->averageDamage, 321.0);
        QVERIFY(!alone.behavior->history || alone.behavior->history->averageDamage != 321.0);
    }

    // A replay with nothing in it gives a record with nothing in it, not a crash.
    void emptyReplay()
    {
        const BattleAnalysis analysis = analyzeBattle(ParsedReplay());
        QVERIFY(!analysis.metrics);
        QVERIFY(!analysis.behavior);
        QVERIFY(analysis.players.isEmpty());
        QVERIFY(analysis.recommendations.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestBattleAnalysis)
#include "tst_battleanalysis.moc"
