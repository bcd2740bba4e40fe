#include "analysis/summary/damagehistory.h"

#include <QTest>

namespace {

BattleSummary battle(const QString& player, const QString& vehicle, int damage, quint64 arenaId,
                     BattleResult result = BattleResult::Win)
{
    BattleSummary summary;
    summary.playerName = player;
    summary.vehicleTag = vehicle;
    summary.damage = damage;
    summary.arenaUniqueId = arenaId;
    summary.result = result;
    return summary;
}

const QString tanker = QStringLiteral("Tanker");
const QString m103 = QStringLiteral("usa:A66_M103");

} // namespace

class TestDamageHistory final : public QObject
{
    Q_OBJECT

private slots:
    // Only the player's battles with results in the same vehicle count, the compared battle left out.
    void ownBattlesInTheVehicle()
    {
        const QList<BattleSummary> battles{
            battle(tanker, m103, 1000, 1),
            battle(tanker, m103, 3000, 2),
            battle(tanker, m103, 9000, 3),                          // the battle compared
            battle(tanker, m103, 7000, 4, BattleResult::Partial),   // no results
            battle(tanker, QStringLiteral("usa:A21_T14"), 5000, 5), // another vehicle
            battle(QStringLiteral("Other"), m103, 5000, 6),         // another player
        };
        const std::optional<DamageHistory> history = damageHistory(battles, tanker, m103, 3);
        QVERIFY(history);
        QCOMPARE(history->battles, 2);
        QCOMPARE(history->averageDamage, 2000.0);
        QCOMPARE(history->standardDeviation, 1000.0);
    }

    void noBattleNoHistory()
    {
        QVERIFY(!damageHistory({battle(tanker, m103, 1000, 1)}, tanker, m103, 1));
        QVERIFY(!damageHistory({}, tanker, m103, 0));
    }
};

QTEST_GUILESS_MAIN(TestDamageHistory)
#include "tst_damagehistory.moc"
