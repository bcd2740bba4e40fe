/*
 * Drives ReportPdfExport against an isolated store, with a fresh parent window for each test. Each
 * test answers the file dialog ahead of time through AnalysisPageDriver, records message boxes
 * with MessageBoxAnswers and waits on the finished signal. Printing runs on the pool, so the
 * result flag and the message only arrive through the event loop. The tests cover one replay, a
 * cancelled dialog, a path that cannot be created, and stored battles exported one at a time or
 * into a folder.
 */
#include "analysispagedriver.h"
#include "analysistestdata.h"
#include "common/messageboxanswers.h"
#include "common/testsupport.h"
#include "storage/databasemanager.h"
#include "ui/analysis/reportpdfexport.h"

#include <QFileDialog>
#include <QSignalSpy>
#include <QWidget>

#include <memory>

using namespace AnalysisTestData;

class TestReportPdfExport final : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DatabaseManager> m_store;
    std::unique_ptr<Battles> m_battles;
    std::unique_ptr<QWidget> m_window;
    // Created with the window as its second constructor argument and never deleted here; cleanup
    // resets only the window, the battles and the store.
    ReportPdfExport* m_export = nullptr;

private slots:
    void init()
    {
        // Fills both the store and the battles; if it fails, the test stops before it runs.
        QVERIFY(openIsolatedStore(m_store, m_battles));
        m_window = std::make_unique<QWidget>();
        m_export = new ReportPdfExport(m_store.get(), m_window.get());
    }

    void cleanup()
    {
        // The window goes first, so the exporter made under it is gone before the store it was
        // given.
        m_window.reset();
        m_battles.reset();
        m_store.reset();
    }

    // The file is printed on the thread pool: the answer arrives through the event loop, the message after it.
    void printsAReplayOffTheWindowsThread()
    {
        const QString target = m_battles->filePath(QStringLiteral("report.pdf"));
        // The answer is set before the export starts, because exportReplay asks for the target
        // during the call itself.
        AnalysisPageDriver::answerFileDialog(target);
        const MessageBoxAnswers boxes;
        QSignalSpy finished(m_export, &ReportPdfExport::finished);

        m_export->exportReplay(ParsedReplay::fromJson(battleJson(QStringLiteral("Recorder"))));
        // Right after the call the print is still running, with no signal and no box yet, so the
        // work has left the calling thread.
        QVERIFY(m_export->isRunning());
        QVERIFY(finished.isEmpty());
        QVERIFY(boxes.shown().isEmpty());
        QTRY_COMPARE(finished.size(), 1);
        // The signal's first argument is the success flag.
        QCOMPARE(finished.first().first().toBool(), true);
        QVERIFY(!m_export->isRunning());
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.at(0).title, QStringLiteral("Експортовано"));
        QCOMPARE(boxes.at(0).text, QStringLiteral("Звіт збережено у PDF: %1").arg(target));
        QCOMPARE(boxes.at(0).icon, QMessageBox::Information);
        QVERIFY(looksLikePdfWithPages(target));
    }

    void cancelledDialogWritesNothing()
    {
        const QStringList before = QDir(m_battles->folder()).entryList(QDir::Files);
        // An empty answer stands for a cancelled dialog, so the export never starts and isRunning
        // is already false without waiting.
        AnalysisPageDriver::answerFileDialog(QString());
        const MessageBoxAnswers boxes;

        m_export->exportReplay(ParsedReplay::fromJson(battleJson(QStringLiteral("Recorder"))));
        QVERIFY(!m_export->isRunning());
        QVERIFY(boxes.shown().isEmpty());
        // The folder's listing is unchanged, so no partial file was written.
        QCOMPARE(QDir(m_battles->folder()).entryList(QDir::Files), before);
    }

    void unwritablePathShowsError()
    {
        // A path below a regular file cannot be created, also for root.
        const QString blocker = m_battles->writeFile(QStringLiteral("stored.wotreplay"), "a file");
        // The target's parent is a regular file, so the folder can never be created.
        const QString target = blocker + QStringLiteral("/report.pdf");
        AnalysisPageDriver::answerFileDialog(target);
        const MessageBoxAnswers boxes;
        QSignalSpy finished(m_export, &ReportPdfExport::finished);

        m_export->exportReplay(ParsedReplay::fromJson(battleJson(QStringLiteral("Recorder"))));
        QTRY_COMPARE(finished.size(), 1);
        // A failed write reports false, shows a single critical box and leaves no file behind.
        QCOMPARE(finished.first().first().toBool(), false);
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.at(0).title, errorTitle);
        QCOMPARE(boxes.at(0).text,
                 QStringLiteral("Не вдалося зберегти звіт у PDF: %1\nТакої папки немає.").arg(target));
        QCOMPARE(boxes.at(0).icon, QMessageBox::Critical);
        QVERIFY(!QFile::exists(target));
    }

    // One stored battle: the dialog offers a file named after its replay in the default folder.
    void oneStoredReportIsNamedAfterItsReplay()
    {
        const QString path = m_battles->storeEntry(QStringLiteral("kept.wotreplay"));
        const QString folder = m_battles->filePath(QStringLiteral("reports"));
        QVERIFY(QDir().mkpath(folder));
        m_export->setDefaultFolder(folder);
        QString offered;
        // Reads the file the dialog preselects and then accepts it, so the suggested name itself
        // is checked rather than a preset answer.
        TestSupport::onNextModalDialog([&offered](QWidget* widget) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            if (!dialog)
                return;
            offered = dialog->selectedFiles().value(0);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        const MessageBoxAnswers boxes;
        QSignalSpy finished(m_export, &ReportPdfExport::finished);

        m_export->exportStored({path});
        // The replay's suffix is replaced by .pdf inside the default folder.
        const QString expected = QDir(folder).filePath(QStringLiteral("kept.pdf"));
        QCOMPARE(offered, expected);
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(boxes.at(0).text, QStringLiteral("Звіт збережено у PDF: %1").arg(expected));
        QVERIFY(looksLikePdfWithPages(expected));
    }

    // Several: one PDF each in the chosen folder, read from the store, also for a file that has gone.
    void severalStoredReportsGoIntoAFolder()
    {
        const QString kept = m_battles->storeEntry(QStringLiteral("kept.wotreplay"), "Keeper");
        const QString moved = m_battles->storeEntry(QStringLiteral("moved.wotreplay"), "Mover");
        // The replay file is removed while its store entry stays, so this PDF can only come from
        // the stored data.
        QVERIFY(QFile::remove(moved));
        const QString folder = m_battles->filePath(QStringLiteral("pdfs"));
        QVERIFY(QDir().mkpath(folder));
        // With more than one battle the dialog is answered with a folder, not a file.
        AnalysisPageDriver::answerFileDialog(folder);
        const MessageBoxAnswers boxes;
        QSignalSpy finished(m_export, &ReportPdfExport::finished);

        m_export->exportStored({kept, moved});
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), true);
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.at(0).title, QStringLiteral("Експортовано"));
        // The single message counts both PDFs, including the one whose replay file is gone.
        QCOMPARE(boxes.at(0).text, QStringLiteral("Звіти збережено у PDF (2) у теці: %1").arg(folder));
        QVERIFY(looksLikePdfWithPages(QDir(folder).filePath(QStringLiteral("kept.pdf"))));
        QVERIFY(looksLikePdfWithPages(QDir(folder).filePath(QStringLiteral("moved.pdf"))));
    }
};

QTEST_MAIN(TestReportPdfExport)
#include "tst_reportpdfexport.moc"
