/*
 * Checks that the maps table marks its best map with an up arrow and its worst with a down arrow,
 * in different colours, and empties for a profile without battles.
 */
#include "profiletestdata.h"
#include "ui/profile/profilemapstab.h"

#include <QBrush>
#include <QTableView>
#include <QTest>

using namespace ProfileTestData;

class TestProfileMapsTab final : public QObject
{
    Q_OBJECT

private slots:
    void marksTheBestAndWorstMaps()
    {
        QList<Battle> battles;
        // Five won battles on the default map and five lost on Mines, so each map reaches the five
        // battles its tooltip names as the least for a mark.
        for (int i = 0; i < 5; ++i) {
            Battle won = withDamage(1000);
            won.won = true;
            battles << won;
            Battle lost = withDamage(1000);
            lost.map = "Mines";
            battles << lost;
        }
        ProfileMapsTab tab;
        tab.showProfile(profileOf(battles));
        const QAbstractItemModel* model = tab.findChild<QTableView*>("mapsTable")->model();
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->index(0, 0).data().toString(), QString("▲ Himmelsdorf"));
        QCOMPARE(model->index(1, 0).data().toString(), QString("▼ Mines"));
        QVERIFY(model->index(0, 0).data(Qt::ToolTipRole).toString().contains("щонайменше 5 боїв"));
        QVERIFY(model->index(0, 0).data(Qt::ForegroundRole).value<QBrush>().color() !=
                model->index(1, 0).data(Qt::ForegroundRole).value<QBrush>().color());

        // The same model is read again, so the tab refills its model in place.
        tab.showProfile(profileOf({}));
        QCOMPARE(model->rowCount(), 0);
    }
};

QTEST_MAIN(TestProfileMapsTab)
#include "tst_profilemapstab.moc"
