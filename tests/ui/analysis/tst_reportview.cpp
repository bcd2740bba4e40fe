/*
 * Exercises ReportView, which shows a battle's report beside a replay tab, against an isolated
 * store. Battles are opened on the background pool, so each test starts a choice, checks that the
 * old text is still shown, then lets pool work and queued results arrive before reading the page.
 * Tests cover which report wins when choices or status texts overlap, and how a report follows its
 * stored battle when the store removes it. They also cover PDF export, preview and batch export,
 * with dialogs and message boxes answered through the test helpers. init and cleanup give each
 * test its own store and view.
 */
#include "analysispagedriver.h"
#include "analysistestdata.h"
#include "background/backgroundpool.h"
#include "common/messageboxanswers.h"
#include "common/testsupport.h"
#include "library/battlestoring.h"
#include "replay/replayparser.h"
#include "storage/databasemanager.h"
#include "ui/analysis/minimapreplayview.h"
#include "ui/analysis/reportpageview.h"
#include "ui/analysis/reportview.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QThreadPool>

#include <memory>

using namespace AnalysisTestData;

class TestReportView final : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DatabaseManager> m_store;
    std::unique_ptr<Battles> m_battles;
    std::unique_ptr<ReportView> m_view;

    // Reads what the page shows as plain text, a report or a status alike, from the ReportPageView
    // inside the view.
    QString text() const { return m_view->findChild<ReportPageView*>()->plainText(); }
    // True when the report title from the test data is in that text; the instructions and the
    // statuses used here never contain it.
    bool showsReport() const { return text().contains(reportTitle); }
    // Lets the battles being opened on the thread pool arrive, one after the other.
    static void finishReading()
    {
        // Repeated because the events processed after one wait may start further pool work, which
        // the next round lets finish.
        for (int round = 0; round < 3; ++round) {
            BackgroundPool::instance()->waitForDone();
            QCoreApplication::processEvents();
        }
    }

private slots:
    void init()
    {
        QVERIFY(openIsolatedStore(m_store, m_battles));
        // A new view on each test's own store, so no chosen battle or status carries over between
        // tests.
        m_view = std::make_unique<ReportView>(m_store.get());
    }

    void cleanup()
    {
        // The view goes before the store it was built on.
        m_view.reset();
        m_battles.reset();
        m_store.reset();
    }

    void startsWithTheInstructions()
    {
        // Before any choice, the page shows the instructions and reports no report.
        QCOMPARE(text(), instructions);
        QVERIFY(!m_view->showsReport());
    }

    // The report comes once ready, off the window's thread; what was shown stays until then.
    void storedBattleShowsOnceReady()
    {
        const QString path = m_battles->storeEntry(QStringLiteral("stored.wotreplay"));
        QSignalSpy completed(m_view.get(), &ReportView::reportCompleted);
        // A known stored path is accepted at once, but the instructions stay until the reading on
        // the pool has finished.
        QVERIFY(m_view->showStoredBattle(path));
        QCOMPARE(text(), instructions);
        finishReading();
        // Exactly one completion for one choice.
        QCOMPARE(completed.size(), 1);
        QVERIFY(m_view->showsReport());
        QVERIFY(showsReport());
        QVERIFY(text().contains(QStringLiteral("Гравець: StoredPlayer")));

        m_view->showStatus(QStringLiteral("something else"));
        QVERIFY(!m_view->showsReport());
        // A path the store does not hold is refused with false and leaves the current status
        // untouched.
        QVERIFY(!m_view->showStoredBattle(m_battles->filePath(QStringLiteral("unknown.wotreplay"))));
        QCOMPARE(text(), QStringLiteral("something else"));
    }

    // The store keeps no positions: the stored battle's report comes with its map from the file, drawn once; the report
    // of a battle whose file is gone says so.
    void storedBattleGetsItsMapFromTheFile()
    {
        const QString path = m_battles->filePath(QStringLiteral("caucasus.wotreplay"));
        // A real replay is copied in, so the file holds the positions that the store does not.
        QVERIFY(QFile::copy(QDir(QStringLiteral(VARNHOLT_REPLAYS_DIR))
                                .filePath(QStringLiteral("1-1_19_0_2-37_caucasus-NA-full.wotreplay")),
                            path));
        std::optional<ParsedReplay> replay = ReplayParser().parseReplay(path);
        QVERIFY(replay);
        QCOMPARE(BattleStoring::save(*m_store, path, *replay), DatabaseManager::SaveResult::Saved);

        const QString positionsNotice = QStringLiteral("позиції читаються з файлу реплею");
        QSignalSpy completed(m_view.get(), &ReportView::reportCompleted);
        QVERIFY(m_view->showStoredBattle(path));
        finishReading();
        QCOMPARE(completed.size(), 1);
        // Once complete, the notice about positions being read is gone and the report's HTML
        // carries an image.
        QVERIFY(!text().contains(positionsNotice));
        QVERIFY(m_view->findChild<ReportPageView*>()->html().contains(QStringLiteral("<img")));

        QVERIFY(QFile::remove(path));
        // Still accepted after the file is removed, because the store still holds the battle; the
        // report then says the file is gone.
        QVERIFY(m_view->showStoredBattle(path));
        finishReading();
        QVERIFY(text().contains(QStringLiteral("файлу реплею більше немає")));
    }

    // The replay tab beside the report plays the battle once its positions are read, and says what the report's map
    // section says while there is no map.
    void replayTabFollowsTheBattlesMap()
    {
        const QTabWidget* tabs = m_view->findChild<QTabWidget*>();
        // Two tabs: the report first, the replay second.
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Звіт"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Повтор бою"));
        const MinimapReplayView* replay = m_view->findChild<MinimapReplayView*>();
        // Joins the text of every label in the replay view, so the check does not depend on which
        // label holds the message.
        const auto notice = [replay] {
            QStringList texts;
            for (const QLabel* label : replay->findChildren<QLabel*>())
                texts.append(label->text());
            return texts.join(QLatin1Char('\n'));
        };

        const QString path = m_battles->filePath(QStringLiteral("caucasus.wotreplay"));
        QVERIFY(QFile::copy(QDir(QStringLiteral(VARNHOLT_REPLAYS_DIR))
                                .filePath(QStringLiteral("1-1_19_0_2-37_caucasus-NA-full.wotreplay")),
                            path));
        std::optional<ParsedReplay> parsed = ReplayParser().parseReplay(path);
        QVERIFY(parsed);
        QCOMPARE(BattleStoring::save(*m_store, path, *parsed), DatabaseManager::SaveResult::Saved);

        QVERIFY(m_view->showStoredBattle(path));
        finishReading();
        // The replay plays and the first vehicle of its frame is the recorder's.
        QVERIFY(replay->showsBattle());
        QVERIFY(replay->frame().vehicles.constFirst().recorder);

        QVERIFY(QFile::remove(path));
        QVERIFY(m_view->showStoredBattle(path));
        finishReading();
        // Without the file the replay view has no battle and shows the same missing-file text as
        // the report.
        QVERIFY(!replay->showsBattle());
        QVERIFY(notice().contains(QStringLiteral("файлу реплею більше немає")));
    }

    // A file the store does not hold is read off the window's thread: its report arrives through the event loop.
    void fileIsReadOffTheWindowsThread()
    {
        const QString path = m_battles->writeBattle(QStringLiteral("fresh.wotreplay"));
        // Shows nothing new yet; the report arrives later through the event loop, hence
        // QTRY_VERIFY.
        m_view->showBattleOfFile(path);
        QCOMPARE(text(), instructions);
        QTRY_VERIFY(showsReport());
        QVERIFY(text().contains(QStringLiteral("Гравець: Recorder")));
        // Reading a file this way does not add it to the store.
        QVERIFY(m_store->battleSummaries().isEmpty());

        // Three bytes cannot be parsed as a replay, so the page shows the parse error and has no
        // report.
        m_view->showBattleOfFile(m_battles->writeFile(QStringLiteral("broken.wotreplay"), "abc"));
        QTRY_COMPARE(text(), QStringLiteral("❌ Помилка при аналізі файлу."));
        QVERIFY(!m_view->showsReport());
    }

    // The battle chosen last is the one shown, however quickly the choices came: those between are never shown.
    void laterChoiceWinsOverBattlesBeingOpened()
    {
        const QString first = m_battles->storeEntry(QStringLiteral("first.wotreplay"), "FirstPlayer");
        const QString between = m_battles->storeEntry(QStringLiteral("between.wotreplay"), "BetweenPlayer");
        const QString stored = m_battles->storeEntry(QStringLiteral("stored.wotreplay"));
        QSignalSpy completed(m_view.get(), &ReportView::reportCompleted);
        // Four choices are made before any of them finishes reading; only the last one completes,
        // so the count is one.
        m_view->showBattleOfFile(m_battles->writeBattle(QStringLiteral("fresh.wotreplay")));
        QVERIFY(m_view->showStoredBattle(first));
        QVERIFY(m_view->showStoredBattle(between));
        QVERIFY(m_view->showStoredBattle(stored));
        finishReading();
        QCOMPARE(completed.size(), 1);
        QVERIFY(text().contains(QStringLiteral("Гравець: StoredPlayer")));
    }

    // A status said while a battle is opened stays: the battle came too late.
    void statusWinsOverABattleBeingOpened()
    {
        QVERIFY(m_view->showStoredBattle(m_battles->storeEntry(QStringLiteral("stored.wotreplay"))));
        // The status comes after the reading starts and before its result arrives, so the result
        // is dropped.
        m_view->showStatus(QStringLiteral("importing"));
        finishReading();
        QCOMPARE(text(), QStringLiteral("importing"));
        QVERIFY(!m_view->showsReport());
    }

    // A stored battle's report goes with the battle, whoever removed it; a file's report is no battle of the store
    // and stays whatever the store does.
    void reportGoesWithItsStoredBattle()
    {
        const QString shown = m_battles->storeEntry(QStringLiteral("shown.wotreplay"));
        const QString other = m_battles->storeEntry(QStringLiteral("other.wotreplay"));
        // Emitted when the page starts or stops showing a report; the argument says which.
        QSignalSpy changes(m_view.get(), &ReportView::reportShownChanged);
        QVERIFY(m_view->showStoredBattle(shown));
        finishReading();
        QCOMPARE(changes.size(), 1);
        // The same report again is no change.
        QVERIFY(m_view->showStoredBattle(shown));
        finishReading();
        QCOMPARE(changes.size(), 1);

        // Removing a battle that is not shown leaves the report in place.
        m_store->removeReplayData(other);
        QVERIFY(m_view->showsReport());
        // Removing the shown battle brings back the instructions and emits false.
        m_store->removeReplayData(shown);
        QCOMPARE(text(), instructions);
        QVERIFY(!m_view->showsReport());
        QCOMPARE(changes.size(), 2);
        QCOMPARE(changes.last().first().toBool(), false);

        const QString fresh = m_battles->writeBattle(QStringLiteral("fresh.wotreplay"));
        m_view->showBattleOfFile(fresh);
        QTRY_VERIFY(showsReport());
        // A stored entry is added so that the reset has something to remove; the file's report
        // still stays.
        m_battles->storeEntry(QStringLiteral("later.wotreplay"));
        QVERIFY(m_store->resetAllData());
        QVERIFY(m_view->showsReport());
        QVERIFY(text().contains(QStringLiteral("Гравець: Recorder")));
    }

    void exportNeedsReport()
    {
        const QString path = m_battles->storeEntry(QStringLiteral("stored.wotreplay"));
        const MessageBoxAnswers boxes;

        // Nothing shown yet, so the export is refused with a box and no dialog.
        m_view->exportShownReport();
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.at(0).title, QStringLiteral("Немає звіту"));
        QCOMPARE(boxes.at(0).text, QStringLiteral("Спочатку виконайте аналіз реплею, щоб експортувати звіт у PDF."));

        // A status text in the report's place leaves nothing to export.
        QVERIFY(m_view->showStoredBattle(path));
        finishReading();
        // A status replacing the report leaves nothing to export, so the second attempt gives a
        // second box.
        m_view->showStatus(QStringLiteral("❌ Помилка при аналізі файлу."));
        m_view->exportShownReport();
        QCOMPARE(boxes.shown().size(), 2);
        QCOMPARE(boxes.at(1).title, QStringLiteral("Немає звіту"));
    }

    // The report shown is printed, in its paper look, off the window's thread.
    void exportsTheShownReport()
    {
        QVERIFY(m_view->showStoredBattle(m_battles->storeEntry(QStringLiteral("stored.wotreplay"))));
        finishReading();
        const QString target = m_battles->filePath(QStringLiteral("report.pdf"));
        AnalysisPageDriver::answerFileDialog(target);
        const MessageBoxAnswers boxes;
        QSignalSpy finished(m_view.get(), &ReportView::pdfExportFinished);

        m_view->exportShownReport();
        // No signal right after the call: the print runs on the pool.
        QVERIFY(finished.isEmpty());
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), true);
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.at(0).text, QStringLiteral("Звіт збережено у PDF: %1").arg(target));
        QVERIFY(looksLikePdfWithPages(target));
    }

    // The preview shows the report's paper pages, as many as its PDF has; without a report it says so.
    void previewShowsTheReportsPages()
    {
        const MessageBoxAnswers boxes;
        m_view->previewShownReport();
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.at(0).title, QStringLiteral("Немає звіту"));
        QVERIFY(!m_view->findChild<QPrintPreviewDialog*>());

        QVERIFY(m_view->showStoredBattle(m_battles->storeEntry(QStringLiteral("stored.wotreplay"))));
        finishReading();
        const QString target = m_battles->filePath(QStringLiteral("report.pdf"));
        AnalysisPageDriver::answerFileDialog(target);
        QSignalSpy finished(m_view.get(), &ReportView::pdfExportFinished);
        m_view->exportShownReport();
        QTRY_COMPARE(finished.size(), 1);
        // Counts page objects in the PDF; the lookahead skips the /Pages tree node.
        static const QRegularExpression pageObject(QStringLiteral("/Type\\s*/Page(?!s)"));
        const qsizetype pdfPages = QString::fromLatin1(fileContent(target)).count(pageObject);
        QVERIFY(pdfPages >= 1);

        m_view->previewShownReport();
        auto* dialog = m_view->findChild<QPrintPreviewDialog*>();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        auto* preview = dialog->findChild<QPrintPreviewWidget*>();
        QVERIFY(preview);
        QTRY_VERIFY(preview->pageCount() > 0);
        // The preview has as many pages as the exported PDF and uses A4 paper.
        QCOMPARE(preview->pageCount(), pdfPages);
        QCOMPARE(dialog->printer()->pageLayout().pageSize().id(), QPageSize::A4);
        dialog->close();
    }

    void exportsStoredReports()
    {
        const QString first = m_battles->storeEntry(QStringLiteral("first.wotreplay"));
        const QString second = m_battles->storeEntry(QStringLiteral("second.wotreplay"), "Other");
        const QString folder = m_battles->filePath(QStringLiteral("pdfs"));
        QVERIFY(QDir().mkpath(folder));
        AnalysisPageDriver::answerFileDialog(folder);
        const MessageBoxAnswers boxes;
        QSignalSpy finished(m_view.get(), &ReportView::pdfExportFinished);

        m_view->exportStoredReports({first, second});
        QTRY_COMPARE(finished.size(), 1);
        QVERIFY(looksLikePdfWithPages(QDir(folder).filePath(QStringLiteral("first.pdf"))));
        QVERIFY(looksLikePdfWithPages(QDir(folder).filePath(QStringLiteral("second.pdf"))));
        // A batch export reads from the store and leaves the page on its instructions.
        QCOMPARE(text(), instructions);
    }
};

QTEST_MAIN(TestReportView)
#include "tst_reportview.moc"
