/*
 * Checks the per-class table of ProfileStatisticsTab: one row per vehicle class, with battles,
 * wins, mean damage, mean experience and a WN8 figure. The text of each cell is read through the
 * model.
 */
#include "profiletestdata.h"
#include "ui/profile/profilestatisticstab.h"

#include <QTableView>
#include <QTest>

using namespace ProfileTestData;

namespace {

// Reads the display text of every cell, row by row, so whole rows compare as plain string lists.
QList<QStringList> rows(const QAbstractItemModel* model)
{
    QList<QStringList> result;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        result << cells;
    }
    return result;
}

} // namespace

class TestProfileStatisticsTab final : public QObject
{
    Q_OBJECT

private slots:
    // Classes named in Ukrainian, figures centred; each class with the player's WN8 in it.
    void showsEachClassFigures()
    {
        Battle heavy = withDamage(1500);
        heavy.experience = 800;
        heavy.won = true;
        Battle lightWon = withDamage(600, "ussr-R132_VNII_100LT");
        lightWon.experience = 1000;
        lightWon.won = true;
        // With 600 and 601, and 1000 and 1001, the light tank's means are 600.5 and 1000.5. The
        // expected row shows them as 601 and 1,001.
        Battle lightLost = withDamage(601, "ussr-R132_VNII_100LT");
        lightLost.experience = 1001;
        const PlayerProfile profile = profileOf({heavy, heavy, heavy, lightWon, lightLost});
        ProfileStatisticsTab tab;
        tab.showProfile(profile);
        const QAbstractItemModel* model = tab.findChild<QTableView*>("statisticsTable")->model();
        const QList<QStringList> shown = rows(model);
        QCOMPARE(shown.size(), 2);
        // The light tank's row comes first, although the heavy battles come first in the list
        // given.
        QCOMPARE(shown.at(0).mid(0, 5), QStringList({"Легкий танк", "2", "1", "601", "1,001"}));
        QCOMPARE(shown.at(1).mid(0, 5), QStringList({"Важкий танк", "3", "3", "1,500", "800"}));
        QCOMPARE(shown.at(0).at(5), QString("493"));
        QCOMPARE(shown.at(1).at(5), QString("1,021"));
        // The class-name column sets no alignment at all; only the figure columns carry
        // AlignCenter.
        QVERIFY(!model->index(0, 0).data(Qt::TextAlignmentRole).isValid());
        for (int column = 1; column < model->columnCount(); ++column)
            QCOMPARE(model->index(1, column).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));

        tab.showProfile(profileOf({}));
        // The same model object is kept and emptied, so the pointer taken above stays usable.
        QCOMPARE(model->rowCount(), 0);
    }
};

QTEST_MAIN(TestProfileStatisticsTab)
#include "tst_profilestatisticstab.moc"
