/*
 * Tests of the replay analyser page over a store that `init` opens on its own for each test. The
 * tests add entries with `storeEntry` or write replay files for the page to import. Helpers find
 * the page's child widgets by type or button text. `MessageBoxAnswers` records each message box
 * and answers it with the given buttons in turn. An import runs off the window's thread, so
 * results are awaited with QTRY or `waitUntilIdle` rather than read at once. Teardown deletes the
 * page, then the battles, then the store.
 */
#include "analysispagedriver.h"
#include "analysistestdata.h"
#include "common/messageboxanswers.h"
#include "common/testsupport.h"
#include "storage/databasemanager.h"
#include "ui/analysis/replayanalyzerpage.h"
#include "ui/analysis/reportpageview.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QSignalSpy>

#include <memory>

using namespace AnalysisPageDriver;
using namespace AnalysisTestData;

class TestReplayAnalyzerPage final : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DatabaseManager> m_store;
    std::unique_ptr<Battles> m_battles;
    std::unique_ptr<ReplayAnalyzerPage> m_page;

    // The page gets the store as a raw pointer, so the store must outlive it. This is why
    // `cleanup` resets them in reverse order.
    void createPage() { m_page = std::make_unique<ReplayAnalyzerPage>(m_store.get()); }
    QPushButton* button(const QString& text) const { return buttonOf(m_page.get(), text); }
    QTableView* table() const { return m_page->findChild<QTableView*>(); }
    QLineEdit* searchBox() const { return m_page->findChild<QLineEdit*>(); }
    ReportPageView* view() const { return m_page->findChild<ReportPageView*>(); }
    QProgressBar* progressBar() const { return m_page->findChild<QProgressBar*>(); }
    // A shown report is told apart from the instructions and status texts by the report's title.
    bool showsReport() const { return view()->plainText().contains(reportTitle); }
    QString storeEntry(const QString& name, const QString& player = QStringLiteral("StoredPlayer"),
                       const QString& dateTime = defaultDateTime) const
    {
        return m_battles->storeEntry(name, player, dateTime);
    }
    // Returns -1 if the path is not listed. Rows are looked up by path because the table's order
    // is not fixed here.
    int rowOf(const QString& path) const { return int(entryPaths(table()).indexOf(path)); }
    void choose(const QString& path) const { chooseFile(m_page.get(), path); }
    bool waitUntilIdle() const
    {
        // The select button is turned off while an import runs and back on when it ends. Returns
        // false if that does not happen within the default wait.
        return QTest::qWaitFor([this] { return button(selectText)->isEnabled(); });
    }
    void openStoredReport()
    {
        storeEntry(QStringLiteral("stored.wotreplay"));
        createPage();
        table()->selectRow(0);
        // Selecting a row opens that row's report, but the report may arrive through the event
        // loop, so the check waits for it.
        QTRY_VERIFY(showsReport());
    }

private slots:
    void init() { QVERIFY(openIsolatedStore(m_store, m_battles)); }

    void cleanup()
    {
        m_page.reset();
        m_battles.reset();
        m_store.reset();
    }

    void startsWithTheTableAndTheInstructions()
    {
        const QString path = storeEntry(QStringLiteral("stored.wotreplay"));
        createPage();
        QCOMPARE(entryPaths(table()), QStringList{path});
        QCOMPARE(view()->plainText(), instructions);
        QCOMPARE(progressBar()->value(), 0);
        // An empty progress format means no analysis status has been shown yet.
        QCOMPARE(progressBar()->format(), QString());
        QVERIFY(button(deleteText) && button(exportText) && button(csvText));
        // Nothing to export before a report is shown.
        QVERIFY(!button(exportText)->isEnabled());
        QVERIFY(!m_page->showsReport());
        // Emptying the whole store is the window menu's, never a button beside the everyday ones.
        for (const QPushButton* shown : m_page->findChildren<QPushButton*>())
            QVERIFY2(!shown->text().contains(QStringLiteral("Очистити")), qPrintable(shown->text()));
    }

    // The file goes through the import: parsed and stored on the import's thread while the page waits, then its
    // battle is listed, selected and its report shown.
    void chosenFileIsImportedOffTheWindowsThreadThenShown()
    {
        createPage();
        const QString path = m_battles->writeBattle(QStringLiteral("fresh battle.wotreplay"));
        QSignalSpy announced(m_store.get(), &DatabaseManager::dataChanged);

        choose(path);
        // The import runs; its result can only arrive through the event loop.
        QVERIFY(entryPaths(table()).isEmpty());
        QVERIFY(m_store->battleSummaries().isEmpty());
        QCOMPARE(announced.size(), 0);
        QCOMPARE(view()->plainText(), QStringLiteral("Початок аналізу файлу: fresh battle.wotreplay"));
        QCOMPARE(progressBar()->format(), QStringLiteral("📊 Аналіз файлу..."));
        // While the import runs, the buttons, the table and the search box are turned off, so no
        // second action can start.
        for (const QString& text : {selectText, deleteText, exportText})
            QVERIFY(!button(text)->isEnabled());
        QVERIFY(!table()->isEnabled());
        QVERIFY(!searchBox()->isEnabled());

        // Exactly one data change is announced, once the import's result is stored.
        QTRY_COMPARE(announced.size(), 1);
        QTRY_VERIFY(showsReport());
        QVERIFY(view()->plainText().contains(QStringLiteral("Гравець: Recorder")));
        QVERIFY(view()->plainText().contains(QStringLiteral("2,345")));
        QVERIFY(button(selectText)->isEnabled());
        QVERIFY(button(exportText)->isEnabled());
        QVERIFY(table()->isEnabled());
        QCOMPARE(progressBar()->value(), progressBar()->maximum());
        QCOMPARE(progressBar()->format(), QStringLiteral("✅ Аналіз завершено"));
        QCOMPARE(entryPaths(table()), QStringList{path});
        // The new battle ends up listed, selected and current, and the stored entry keeps the
        // chosen path.
        QCOMPARE(selectedPaths(table()), QStringList{path});
        QCOMPARE(table()->currentIndex().row(), 0);
        QCOMPARE(storedPaths(*m_store), QStringList{path});
        QCOMPARE(m_store->getReplayData(path).value().filePath, path);
    }

    void duplicateChoiceOnlyShowsBox()
    {
        const QString first = storeEntry(QStringLiteral("first.wotreplay"));
        const QString second = storeEntry(QStringLiteral("second.wotreplay"));
        createPage();
        table()->selectRow(rowOf(second));
        const MessageBoxAnswers boxes;

        // The first file is already stored, so choosing it again only shows a notice box. The
        // table, the selection, the store and the progress text stay the same.
        choose(first);
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.at(0).title, QStringLiteral("Файл вже додано"));
        QCOMPARE(sorted(entryPaths(table())), (QStringList{first, second}));
        QCOMPARE(selectedPaths(table()), QStringList{second});
        QCOMPARE(progressBar()->format(), QString());
        QCOMPARE(m_store->battleSummaries().size(), 2);
    }

    void storedRowOpensWithoutParsing()
    {
        storeEntry(QStringLiteral("stored.wotreplay"));
        createPage();
        QSignalSpy progress(progressBar(), &QProgressBar::valueChanged);

        table()->selectRow(0);
        QTRY_VERIFY(showsReport());
        QVERIFY(view()->plainText().contains(QStringLiteral("Гравець: StoredPlayer")));
        // A stored battle's report is built from the store, so the progress bar never moves.
        QCOMPARE(progress.size(), 0);
        QCOMPARE(progressBar()->format(), QString());
        QVERIFY(button(selectText)->isEnabled());

        // Return on the table reopens the selected row's report after another text has replaced
        // it.
        view()->showText(QStringLiteral("something else"));
        QTest::keyClick(table(), Qt::Key_Return);
        QTRY_VERIFY(showsReport());
    }

    // A failed analysis replaces the shown report with its status text, which has nothing to export; asked all the
    // same (a shortcut), the page says so.
    void failedAnalysisLeavesNothingToExport()
    {
        openStoredReport();
        QVERIFY(button(exportText)->isEnabled());
        const MessageBoxAnswers boxes;

        // Three bytes of text are not a replay, so the import fails. The error box and the status
        // text replace the report, and the stored entry stays.
        choose(m_battles->writeFile(QStringLiteral("broken.wotreplay"), "abc"));
        QVERIFY(waitUntilIdle());
        QTRY_COMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.at(0).title, errorTitle);
        QCOMPARE(view()->plainText(), QStringLiteral("❌ Помилка при аналізі файлу."));
        QCOMPARE(entryPaths(table()).size(), 1);
        QVERIFY(!button(exportText)->isEnabled());

        // Called directly, as a shortcut would call it, export with no report shows a notice
        // instead of printing.
        m_page->exportShownReport();
        QCOMPARE(boxes.shown().size(), 2);
        QCOMPARE(boxes.at(1).title, QStringLiteral("Немає звіту"));
    }

    void failedStoreWriteStillShowsReport()
    {
        createPage();
        // After this the store refuses writes, so saving the parsed battle fails.
        TestSupport::refuseStoreChanges(m_store->storeFilePath());
        const MessageBoxAnswers boxes;

        choose(m_battles->writeBattle(QStringLiteral("battle.wotreplay")));
        QVERIFY(waitUntilIdle());
        QTRY_COMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.at(0).title, errorTitle);
        QCOMPARE(boxes.at(0).text, QStringLiteral("Не вдалося зберегти результати аналізу: невідома помилка сховища."));
        QCOMPARE(boxes.at(0).icon, QMessageBox::Warning);
        // The report is still shown from the parsed data, but nothing is listed because nothing
        // was stored.
        QTRY_VERIFY(showsReport());
        QVERIFY(entryPaths(table()).isEmpty());
    }

    void deleteButtonDeletesTheSelectedRow()
    {
        const QString first = storeEntry(QStringLiteral("first.wotreplay"));
        const QString second = storeEntry(QStringLiteral("second.wotreplay"));
        createPage();
        table()->selectRow(rowOf(first));
        // Yes answers the delete confirmation.
        const MessageBoxAnswers boxes({QMessageBox::Yes});

        button(deleteText)->click();
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.at(0).title, QStringLiteral("Видалити реплей"));
        QCOMPARE(entryPaths(table()), QStringList{second});
    }

    // The battle whose report is shown goes with its report: nothing deleted stays on screen or can be exported or
    // printed. Deleting another battle leaves the report as it is.
    void deletingTheShownBattleTakesItsReport()
    {
        const QString shown = storeEntry(QStringLiteral("shown.wotreplay"), "Shown", "01.12.2026 10:00:00");
        const QString other = storeEntry(QStringLiteral("other.wotreplay"), "Other", "02.12.2026 10:00:00");
        createPage();
        QSignalSpy reportChanges(m_page.get(), &ReplayAnalyzerPage::reportShownChanged);
        m_page->showBattle(shown);
        QTRY_VERIFY(view()->plainText().contains(QStringLiteral("Гравець: Shown")));
        QVERIFY(button(exportText)->isEnabled());
        QCOMPARE(reportChanges.size(), 1);
        QCOMPARE(reportChanges.at(0).at(0).toBool(), true);

        // Removing another battle straight from the store leaves the shown report alone and sends
        // no report change.
        m_store->removeReplayData(other);
        QVERIFY(view()->plainText().contains(QStringLiteral("Гравець: Shown")));
        QVERIFY(button(exportText)->isEnabled());
        QCOMPARE(reportChanges.size(), 1);

        table()->selectRow(rowOf(shown));
        // Yes confirms the delete. The two Ok answers close the notice boxes from the export and
        // preview calls below.
        const MessageBoxAnswers boxes({QMessageBox::Yes, QMessageBox::Ok, QMessageBox::Ok});
        button(deleteText)->click();
        QCOMPARE(boxes.at(0).title, QStringLiteral("Видалити реплей"));
        QVERIFY(entryPaths(table()).isEmpty());
        QCOMPARE(view()->plainText(), instructions);
        QVERIFY(!m_page->showsReport());
        QVERIFY(!button(exportText)->isEnabled());
        // The second signal carries false, meaning no report is shown after the shown battle is
        // deleted.
        QCOMPARE(reportChanges.size(), 2);
        QCOMPARE(reportChanges.at(1).at(0).toBool(), false);

        // Asked all the same (a shortcut), the export and the preview find nothing to print.
        m_page->exportShownReport();
        m_page->previewShownReport();
        QCOMPARE(boxes.shown().size(), 3);
        QCOMPARE(boxes.at(1).title, QStringLiteral("Немає звіту"));
        QCOMPARE(boxes.at(2).title, QStringLiteral("Немає звіту"));
    }

    // The question counts every stored battle, those the filter hides too, and a stray Enter answers No.
    void clearingTheLibraryNamesTheBattlesAndDefaultsToNo()
    {
        for (int battle = 0; battle < 5; ++battle)
            storeEntry(QStringLiteral("battle %1.wotreplay").arg(battle), QStringLiteral("Player%1").arg(battle));
        createPage();
        table()->selectRow(0);
        QTRY_VERIFY(showsReport());
        // The filter leaves one of the five rows, but the count and the question cover all five
        // stored battles.
        m_page->showBattlesOfVehicle(QStringLiteral("Player1"));
        QCOMPARE(entryPaths(table()).size(), 1);
        QCOMPARE(m_page->storedBattleCount(), 5);
        const MessageBoxAnswers boxes({QMessageBox::No});

        m_page->clearLibrary();
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.at(0).title, QStringLiteral("Очищення бібліотеки"));
        QCOMPARE(boxes.at(0).text, QStringLiteral("З бібліотеки буде видалено 5 боїв разом з їхнім аналізом; цього не "
                                                  "можна скасувати. Файли реплеїв залишаться на диску. Очистити "
                                                  "бібліотеку?"));
        // No is the default button, so Enter alone does not clear anything.
        QCOMPARE(boxes.at(0).defaultButton, QMessageBox::No);
        // After No, the store, the filtered table and the shown report all stay as they were.
        QCOMPARE(m_store->battleSummaries().size(), 5);
        QCOMPARE(entryPaths(table()).size(), 1);
        QVERIFY(showsReport());
    }

    void clearingTheLibraryAfterYes()
    {
        const QString path = storeEntry(QStringLiteral("first.wotreplay"));
        createPage();
        table()->selectRow(0);
        // Yes confirms the clear, and Ok closes the done box that follows.
        const MessageBoxAnswers boxes({QMessageBox::Yes, QMessageBox::Ok});

        m_page->clearLibrary();
        QCOMPARE(boxes.shown().size(), 2);
        QCOMPARE(boxes.at(1).title, QStringLiteral("Готово"));
        QCOMPARE(boxes.at(1).text, QStringLiteral("Бібліотеку боїв очищено."));
        QVERIFY(entryPaths(table()).isEmpty());
        QVERIFY(m_store->battleSummaries().isEmpty());
        QCOMPARE(view()->plainText(), instructions);
        QVERIFY(!button(exportText)->isEnabled());
        // Clearing removes only stored entries; the replay file stays on disk.
        QVERIFY(QFile::exists(path));

        // An empty library has nothing to clear and asks nothing.
        m_page->clearLibrary();
        // The box count stays at two: with nothing stored, no question is asked.
        QCOMPARE(boxes.shown().size(), 2);
    }

    // The table shows what the store holds: the battles a failed reset left.
    void clearingWithFailingStoreShowsOnlyTheStoreError()
    {
        storeEntry(QStringLiteral("first.wotreplay"));
        createPage();
        // The store refuses writes, so the reset fails after Yes and only the error box follows.
        TestSupport::refuseStoreChanges(m_store->storeFilePath());
        const MessageBoxAnswers boxes({QMessageBox::Yes});

        m_page->clearLibrary();
        QCOMPARE(boxes.shown().size(), 2);
        QCOMPARE(boxes.at(1).title, errorTitle);
        QCOMPARE(boxes.at(1).text, QStringLiteral("Не вдалося скинути дані: невідома помилка сховища."));
        // The table is reloaded from the store after the failure, so it lists whatever the failed
        // reset left.
        QCOMPARE(entryPaths(table()), storedPaths(*m_store));
        QCOMPARE(view()->plainText(), instructions);
    }

    // The window stays responsive while the PDF is printed; the message comes when the file is written.
    void exportButtonPrintsTheShownReport()
    {
        openStoredReport();
        const QString target = m_battles->filePath(QStringLiteral("report.pdf"));
        // The file dialog's answer is set before the click that opens it.
        answerFileDialog(target);
        const MessageBoxAnswers boxes;

        button(exportText)->click();
        // No box right after the click: printing has not finished yet, and the done box comes
        // later.
        QVERIFY(boxes.shown().isEmpty());
        QTRY_COMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.at(0).title, QStringLiteral("Експортовано"));
        QCOMPARE(boxes.at(0).text, QStringLiteral("Звіт збережено у PDF: %1").arg(target));
        QVERIFY(looksLikePdfWithPages(target));
    }

    void contextMenuExportPrintsTheRows()
    {
        storeEntry(QStringLiteral("kept.wotreplay"), "Keeper", "01.12.2026 10:00:00");
        storeEntry(QStringLiteral("other.wotreplay"), "Other", "02.12.2026 10:00:00");
        createPage();
        table()->selectAll();
        const QString folder = m_battles->filePath(QStringLiteral("pdfs"));
        QVERIFY(QDir().mkpath(folder));
        const MessageBoxAnswers boxes;

        // The menu is opened on row 0 with both rows selected. The dialog answer is set just
        // before the action that opens the folder dialog.
        useContextMenu(table(), 0, [&](QMenu* menu) {
            answerFileDialog(folder);
            actionOf(menu, QStringLiteral("Експортувати PDF"))->trigger();
        });
        QTRY_COMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.at(0).text, QStringLiteral("Звіти збережено у PDF (2) у теці: %1").arg(folder));
        // Each PDF is named after its replay's base name, inside the chosen folder.
        QVERIFY(looksLikePdfWithPages(QDir(folder).filePath(QStringLiteral("kept.pdf"))));
        QVERIFY(looksLikePdfWithPages(QDir(folder).filePath(QStringLiteral("other.pdf"))));
    }

    // What the other page asks for: a battle shown with its row selected, a vehicle's battles through the search.
    void showsWhatIsAskedFor()
    {
        const QString first = storeEntry(QStringLiteral("first.wotreplay"), "One", "01.12.2026 10:00:00");
        const QString second = storeEntry(QStringLiteral("second.wotreplay"), "Two", "02.12.2026 10:00:00");
        createPage();

        m_page->showBattle(first);
        QTRY_VERIFY(view()->plainText().contains(QStringLiteral("Гравець: One")));
        QCOMPARE(selectedPaths(table()), QStringList{first});
        // Asking for a vehicle's battles fills the search box with its name, and that filters the
        // table to the matching battle.
        m_page->showBattlesOfVehicle(QStringLiteral("Two"));
        QCOMPARE(searchBox()->text(), QStringLiteral("Two"));
        QCOMPARE(entryPaths(table()), QStringList{second});
    }

    // The import finishes the file it started before the page goes.
    void destroyingPageDuringImport()
    {
        createPage();
        choose(m_battles->writeBattle(QStringLiteral("battle.wotreplay")));
        // The select button is off, so the import is still running when the page is reset.
        QVERIFY(!button(selectText)->isEnabled());
        m_page.reset();
        // Only one pass of the event loop follows the reset before checking that the battle was
        // stored.
        QCoreApplication::processEvents();
        QCOMPARE(m_store->battleSummaries().size(), 1);
    }
};

QTEST_MAIN(TestReplayAnalyzerPage)
#include "tst_replayanalyzerpage.moc"
