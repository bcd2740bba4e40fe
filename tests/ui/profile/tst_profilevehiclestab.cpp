/*
 * Checks the vehicles table of ProfileVehiclesTab. Its model must pass QAbstractItemModelTester
 * while sorted, and numeric columns must sort by value. A double click on a row emits
 * vehicleRequested with that vehicle's name, and exportCsv writes the rows in the view's current
 * order. The result of exportCsv is used both as a bool and for its problem field.
 */
#include "profiletestdata.h"
#include "ui/profile/profilevehiclestab.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace ProfileTestData;

namespace {

QTableView* table(const ProfileVehiclesTab& tab)
{
    return tab.findChild<QTableView*>("vehiclesTable");
}

QStringList column(const ProfileVehiclesTab& tab, int index)
{
    const QAbstractItemModel* model = table(tab)->model();
    QStringList cells;
    for (int row = 0; row < model->rowCount(); ++row)
        cells << model->index(row, index).data().toString();
    return cells;
}

} // namespace

class TestProfileVehiclesTab final : public QObject
{
    Q_OBJECT

private slots:
    void sortsVehiclesByTheirFigures()
    {
        ProfileVehiclesTab tab;
        tab.showProfile(profileOf({withDamage(900, "ussr-R40_T-54"), withDamage(10000, "ussr-R45_IS-7"),
                                   withDamage(1200, "ussr-R132_VNII_100LT")}));
        QTableView* view = table(tab);
        // The tester watches the model through the sort below and fails the test on any
        // inconsistency in its signals or indexes.
        QAbstractItemModelTester tester(view->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        view->sortByColumn(5, Qt::AscendingOrder);
        // Sorting by text would give 1,200, 10,000, 900; this order shows the sort goes by the
        // number behind the formatted text.
        QCOMPARE(column(tab, 5), QStringList({"900", "1,200", "10,000"}));
        QCOMPARE(view->horizontalHeader()->count(), 11);
        // The rows keep that sort: T-54, VNII-100LT and IS-7 give medium, light and heavy in that
        // order.
        QCOMPARE(column(tab, 2), QStringList({"Середній танк", "Легкий танк", "Важкий танк"}));
    }

    void doubleClickOnAVehicleAsksForItsBattles()
    {
        ProfileVehiclesTab tab;
        tab.showProfile(profileOf(
            {withDamage(900, "ussr-R40_T-54"), withDamage(1000, "ussr-R40_T-54"), withDamage(1200, "ussr-R45_IS-7")}));
        // The widget is sized and shown so that the cell's rectangle lies inside the viewport and
        // real mouse events reach it.
        tab.resize(1200, 900);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        QTableView* view = table(tab);
        QSignalSpy requested(&tab, &ProfileVehiclesTab::vehicleRequested);
        // The centre of row 1, column 4, in viewport coordinates.
        const QPoint second = view->visualRect(view->model()->index(1, 4)).center();
        // A double click is a click and a second press on the same row.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, second);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, second);
        // The click and the double click together give only one signal.
        QCOMPARE(requested.size(), 1);
        QCOMPARE(requested.first().first().toString(), QString("IS-7"));
    }

    // The CSV holds the rows in the order the view shows them.
    void exportsTheTableAsShown()
    {
        ProfileVehiclesTab tab;
        tab.showProfile(profileOf(fiveBattles()));
        // Sorting by name first gives an order that can be checked against the view.
        table(tab)->sortByColumn(0, Qt::AscendingOrder);
        QTemporaryDir folder;
        QVERIFY(tab.exportCsv(folder.filePath("vehicles.csv")));
        QFile csv(folder.filePath("vehicles.csv"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        // Lines end in CRLF; SkipEmptyParts drops the empty piece after the last line break.
        const QStringList lines = QString::fromUtf8(csv.readAll()).split("\r\n", Qt::SkipEmptyParts);
        // One header line and four vehicle rows come from the five battles.
        QCOMPARE(lines.size(), 1 + 4);
        const QStringList names = column(tab, 0);
        for (int row = 0; row < names.size(); ++row)
            QVERIFY2(lines.at(row + 1).startsWith(names.at(row)), qPrintable(lines.at(row + 1)));
        // Exporting into a folder that doesn't exist reports FolderMissing.
        QCOMPARE(tab.exportCsv(folder.filePath("missing/vehicles.csv")).problem,
                 WholeFile::WriteProblem::FolderMissing);
    }
};

QTEST_MAIN(TestProfileVehiclesTab)
#include "tst_profilevehiclestab.moc"
