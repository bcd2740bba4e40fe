/*
 * Checks that ProfileSessionsTab splits a profile's battles into the latest session and the
 * earlier ones, fills a caption and two tables found by object name, and empties them all again
 * for a profile without battles.
 */
#include "profiletestdata.h"
#include "ui/profile/profilesessionstab.h"

#include <QLabel>
#include <QTableView>
#include <QTest>

using namespace ProfileTestData;

namespace {

int rowCount(const ProfileSessionsTab& tab, const QString& tableName)
{
    return tab.findChild<QTableView*>(tableName)->model()->rowCount();
}

QString caption(const ProfileSessionsTab& tab)
{
    return tab.findChild<QLabel*>("sessionCaption")->text();
}

} // namespace

class TestProfileSessionsTab final : public QObject
{
    Q_OBJECT

private slots:
    // Today's two battles are the latest sitting; the three before it are a sitting each.
    void showsTheLatestSessionBesideTheEarlierOnes()
    {
        ProfileSessionsTab tab;
        // Before any profile is shown, the caption already holds the no-session text.
        QCOMPARE(caption(tab), QString("Немає сесій за цією вибіркою."));
        tab.showProfile(profileOf(fiveBattles()));
        QVERIFY(caption(tab).startsWith("Остання сесія: "));
        const QAbstractItemModel* latest = tab.findChild<QTableView*>("latestSessionTable")->model();
        // Column 1 of the latest session's single row holds 2, its two battles.
        QCOMPARE(latest->index(0, 1).data().toString(), QString("2"));
        QCOMPARE(latest->index(0, 2).data().toString(), QString("5"));
        QCOMPARE(rowCount(tab, "earlierSessionsTable"), 3);

        // Showing an empty profile clears both tables and restores the caption, so nothing of the
        // earlier profile stays.
        tab.showProfile(profileOf({}));
        QCOMPARE(caption(tab), QString("Немає сесій за цією вибіркою."));
        QCOMPARE(rowCount(tab, "latestSessionTable"), 0);
        QCOMPARE(rowCount(tab, "earlierSessionsTable"), 0);
    }
};

QTEST_MAIN(TestProfileSessionsTab)
#include "tst_profilesessionstab.moc"
