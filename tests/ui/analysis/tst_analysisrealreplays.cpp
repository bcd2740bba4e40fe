/*
 * Runs the replay analysis page end to end on real replay files. Each test builds its own store
 * and page, feeds in a file, a folder or opened files through the page's entry points, then checks
 * the report text, the library table and the store. MessageBoxAnswers records every message box,
 * so a test can require that none appeared, or exactly the expected one. Waits are capped at sixty
 * seconds because parsing and building the report happen off the window's thread.
 */
#include "analysispagedriver.h"
#include "common/messageboxanswers.h"
#include "common/replayfixture.h"
#include "common/testsupport.h"
#include "library/battletablemodel.h"
#include "storage/databasemanager.h"
#include "ui/analysis/replayanalyzerpage.h"
#include "ui/analysis/reportpageview.h"
#include "ui/analysis/reportview.h"

#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Joins a file name onto the folder named by VARNHOLT_REPLAYS_DIR, which must expand to a string
// literal for QStringLiteral to accept it. Whether the file exists is checked by the callers.
QString replayPath(const QString& name)
{
    return QDir(QStringLiteral(VARNHOLT_REPLAYS_DIR)).filePath(name);
}

// Chooses the file through the page's file dialog and waits for the analysis to end.
// Until the import has ended and the battle's report, made off the window's thread, is shown.
bool analyseThroughPage(ReplayAnalyzerPage& page, const QString& path)
{
    // The spy is made before the file is chosen, so a reportCompleted emitted quickly is still
    // caught. findChild takes the page's first ReportView.
    QSignalSpy completed(page.findChild<ReportView*>(), &ReportView::reportCompleted);
    AnalysisPageDriver::chooseFile(&page, path);
    const QPushButton* button = AnalysisPageDriver::buttonOf(&page, AnalysisPageDriver::selectText);
    // Both must hold together: the select button enabled again and at least one reportCompleted
    // seen. qWaitFor keeps processing events meanwhile and returns false after sixty seconds,
    // which the callers turn into a failure.
    return QTest::qWaitFor([&] { return button->isEnabled() && !completed.isEmpty(); }, 60000);
}

} // namespace

class TestAnalysisRealReplays final : public QObject
{
    Q_OBJECT

private slots:
    // Each test starts on fresh application data. The counts of one stored battle below rely on
    // that.
    void init() { TestSupport::isolateAppData(); }

    // Each row gives a replay with full battle results, the damage figure as both the report and
    // the table print it (with a group separator), and the text expected after the clan label.
    void battleResultsGiveFullReport_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("damageCard");
        QTest::addColumn<QString>("clan");
        QTest::newRow("0.9.15.1 hills") << "1-0_9_15_1-10_hills-EU-full.wotreplay"
                                        << "6,946"
                                        << "Немає";
        QTest::newRow("1.0.0.2 himmelsdorf") << "1-1_0_0_2-04_himmelsdorf-NA-full.wotreplay"
                                             << "4,604"
                                             << "GIMP";
        QTest::newRow("1.9.1.2 erlenberg") << "1-1_9_1_2-13_erlenberg-EU-full.wotreplay"
                                           << "4,294"
                                           << "Немає";
        QTest::newRow("1.11.1.0 czech") << "1-1_11_1_0-114_czech-NA-full.wotreplay"
                                        << "5,977"
                                        << "Немає";
        QTest::newRow("1.14.1.2 el hallouf") << "1-1_14_1_2-29_el_hallouf-EU-full.wotreplay"
                                             << "6,555"
                                             << "HCSV";
        QTest::newRow("1.19.0.2 caucasus") << "1-1_19_0_2-37_caucasus-NA-full.wotreplay"
                                           << "3,175"
                                           << "CZ4R";
    }

    void battleResultsGiveFullReport()
    {
        QFETCH(QString, file);
        QFETCH(QString, damageCard);
        QFETCH(QString, clan);
        const QString path = replayPath(file);
        // The path goes into the failure message, so an absent data file is told apart from a
        // failed analysis.
        QVERIFY2(QFile::exists(path), qPrintable(path));
        DatabaseManager store;
        ReplayAnalyzerPage page(&store);
        // Made before the import so that any box shown during it is recorded. This test expects
        // none.
        const MessageBoxAnswers boxes;

        QVERIFY(analyseThroughPage(page, path));
        QVERIFY(boxes.shown().isEmpty());
        const QString report = page.findChild<ReportPageView*>()->plainText();
        // Every heading of a full report must be present. QVERIFY2 prints the missing heading
        // itself as the failure message.
        for (const char* section :
             {"📄 Звіт про аналіз реплею", "Загальна інформація про бій", "Результати гравця",
              "Клан:", "Бойова ефективність", "Економіка та досвід", "Ключові метрики ефективності",
              "Детальний аналіз ігрової поведінки", "Персональні рекомендації", "Хронологія бою"})
            QVERIFY2(report.contains(QString::fromUtf8(section)), section);
        // The damage card prints its label, a line break, then the figure. The same figure must
        // appear in the table's Damage column below.
        QVERIFY(report.contains(QStringLiteral("Нанесено шкоди:\n") + damageCard));
        QVERIFY(report.contains(QStringLiteral("Клан: ") + clan));
        // This sentence appears when there is too little data for the key metrics, and full
        // results must not lead to it.
        QVERIFY(!report.contains(QStringLiteral("Недостатньо даних для розрахунку ключових метрик.")));
        QCOMPARE(store.battleSummaries().size(), 1);
        // The entry looked up by path must record that very path.
        QCOMPARE(store.getReplayData(path).value().filePath, path);
        const QTableView* table = page.findChild<QTableView*>();
        QCOMPARE(table->model()->rowCount(), 1);
        // The new battle is both listed and selected in the table.
        QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(table->model()->index(0, BattleColumns::Damage).data().toString(), damageCard);
    }

    // The recorder left before the end: the report is built from the recording and the battle is stored, marked.
    void battleWithoutResultsGivesPartialReport()
    {
        const QString path = replayPath(QStringLiteral("1-1_18_1_1-115_sweden-NA.wotreplay"));
        QVERIFY2(QFile::exists(path), qPrintable(path));
        DatabaseManager store;
        ReplayAnalyzerPage page(&store);
        const MessageBoxAnswers boxes;

        QVERIFY(analyseThroughPage(page, path));
        QVERIFY(boxes.shown().isEmpty());
        const QString report = page.findChild<ReportPageView*>()->plainText();
        // The banner says the battle has no results because the recording ended before the battle
        // did. Damage dealt and received, kills and the vehicle are still read from the recording.
        QVERIFY(report.contains(QStringLiteral("Бій без результатів: запис завершився до кінця бою")));
        QVERIFY(report.contains(QStringLiteral("Нанесено шкоди:\n4,208")));
        QVERIFY(report.contains(QStringLiteral("Отримано шкоди:\n3,010")));
        QVERIFY(report.contains(QStringLiteral("Знищено:\n2")));
        QVERIFY(report.contains(QStringLiteral("Техніка: 60TP (рівень X)")));
        QVERIFY(report.contains(QStringLiteral("Хронологія бою")));
        // Sections that need battle results, team composition among them, must be left out of a
        // partial report.
        for (const char* section : {"Економіка та досвід", "Ключові метрики ефективності",
                                    "Детальний аналіз ігрової поведінки", "Персональні рекомендації", "Склад команд"})
            QVERIFY2(!report.contains(QString::fromUtf8(section)), section);
        const QAbstractItemModel* rows = page.findChild<QTableView*>()->model();
        QCOMPARE(rows->rowCount(), 1);
        // The vehicle column joins name, tier and class with middle dots. The result column marks
        // the missing results, and XP shows a dash.
        QCOMPARE(rows->index(0, BattleColumns::Vehicle).data().toString(), QStringLiteral("60TP · X · ТТ"));
        QCOMPARE(rows->index(0, BattleColumns::Result).data().toString(), QStringLiteral("⏱ Без результатів"));
        QCOMPARE(rows->index(0, BattleColumns::Damage).data().toString(), QStringLiteral("4,208"));
        QCOMPARE(rows->index(0, BattleColumns::Xp).data().toString(), QStringLiteral("—"));
        const QList<BattleSummary> battles = store.battleSummaries();
        QCOMPARE(battles.size(), 1);
        // The store keeps the battle as Partial, with damage as a plain integer rather than the
        // formatted text.
        QCOMPARE(battles.first().result, BattleResult::Partial);
        QCOMPARE(battles.first().damage, 4208);
    }

    // A folder goes in on a thread of its own; the window hears of it, lists the battles and sums up what happened.
    void folderImportListsTheBattlesAndSumsUp()
    {
        QTemporaryDir folder;
        // The replays go into a subfolder, so the import must walk nested folders to find them.
        QVERIFY(QDir().mkpath(folder.filePath("nested")));
        for (const char* name : {"1-1_19_0_2-37_caucasus-NA-full.wotreplay", "1-1_18_1_1-115_sweden-NA.wotreplay"})
            QVERIFY(
                QFile::copy(replayPath(QString::fromUtf8(name)), folder.filePath(QStringLiteral("nested/") + name)));
        // A replay cut short, which the summary counts among the files with errors.
        QVERIFY(ReplayFixture::ReplayFile().declareBlockCount(1).write(folder.filePath("broken.wotreplay")));
        // An empty file with the replay extension. The summary counts it nowhere: 1 imported + 0
        // skipped + 1 without results + 1 with errors = 3 of the 4 files.
        QFile empty(folder.filePath("empty.wotreplay"));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        DatabaseManager store;
        ReplayAnalyzerPage page(&store);
        // Made before the import starts. Only a lower bound on its count is checked.
        QSignalSpy changed(&store, &DatabaseManager::dataChanged);
        const MessageBoxAnswers boxes;

        page.importReplays({folder.path()});
        // The summary box marks the end of the import, so the test waits on the box count.
        QTRY_COMPARE_WITH_TIMEOUT(boxes.shown().size(), 1, 60000);
        QCOMPARE(boxes.at(0).title, QStringLiteral("Імпорт завершено"));
        QCOMPARE(boxes.at(0).text,
                 QStringLiteral("Імпортовано: 1\nПропущено (уже збережені): 0\nБез результатів бою: 1\n"
                                "З помилками: 1"));
        QVERIFY(changed.count() >= 1);
        // The full battle and the partial one are both stored. So the library holds two battles,
        // while the summary lists only one as imported.
        QCOMPARE(store.battleSummaries().size(), 2);
        QCOMPARE(page.findChild<QTableView*>()->model()->rowCount(), 2);
    }

    // As a file manager opens a replay: it is stored and its report shown, without a summary.
    void openedFileShowsItsReport()
    {
        DatabaseManager store;
        ReplayAnalyzerPage page(&store);
        const MessageBoxAnswers boxes;
        // Opened files arrive as a list, the way a file manager hands them over.
        page.openReplays({replayPath(QStringLiteral("1-1_19_0_2-37_caucasus-NA-full.wotreplay"))});
        // No completion spy is set up here, so the wait polls the report text for the expected
        // damage figure.
        QTRY_VERIFY_WITH_TIMEOUT(
            page.findChild<ReportPageView*>()->plainText().contains(QStringLiteral("Нанесено шкоди:\n3,175")), 60000);
        // Unlike a folder import, opening files shows no summary box.
        QVERIFY(boxes.shown().isEmpty());
        QCOMPARE(store.battleSummaries().size(), 1);
        QCOMPARE(page.findChild<QTableView*>()->selectionModel()->selectedRows().size(), 1);
    }
};

// QTEST_MAIN creates the application object the widgets need and runs every private slot as a
// test. The moc include supplies the Q_OBJECT code for a class declared in a .cpp file.
QTEST_MAIN(TestAnalysisRealReplays)
#include "tst_analysisrealreplays.moc"
