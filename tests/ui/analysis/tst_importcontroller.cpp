/*
 * Tests ImportController with a real store and a progress bar inside a throwaway window. Each test
 * starts an import by file, by opened files or by folder, then checks the controller's signals,
 * the bar, the message boxes and what the store ends up holding. init makes the bar and the
 * controller children of the window, so cleanup's reset of the window destroys both before the
 * helper and the store go. Parsing and storing run on the import's own thread, so results arrive
 * later and the tests wait with QTRY.
 */
#include "analysistestdata.h"
#include "common/messageboxanswers.h"
#include "common/testsupport.h"
#include "library/importrunner.h"
#include "storage/databasemanager.h"
#include "ui/analysis/importcontroller.h"

#include <QProgressBar>
#include <QSignalSpy>
#include <QThread>
#include <QWidget>

#include <memory>

using namespace AnalysisTestData;

class TestImportController final : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DatabaseManager> m_store;
    std::unique_ptr<Battles> m_battles;
    std::unique_ptr<QWidget> m_window;
    // Both are owned by m_window and destroyed with it. The tests never delete them.
    QProgressBar* m_bar = nullptr;
    ImportController* m_import = nullptr;

private slots:
    void init()
    {
        QVERIFY(openIsolatedStore(m_store, m_battles));
        m_window = std::make_unique<QWidget>();
        m_bar = new QProgressBar(m_window.get());
        // The controller gets the store it writes to, the bar it drives, and the window as its
        // parent.
        m_import = new ImportController(m_store.get(), m_bar, m_window.get());
    }

    void cleanup()
    {
        m_window.reset();
        m_battles.reset();
        m_store.reset();
    }

    // The file is parsed and stored by the import's own thread, whose progress the bar shows; then the battle is
    // handed on to be shown.
    void singleFileIsImportedOffTheWindowsThread()
    {
        const QString path = m_battles->writeBattle(QStringLiteral("fresh battle.wotreplay"));
        // The spies come before importFile, because some signals fire before it returns.
        QSignalSpy busy(m_import, &ImportController::busyChanged);
        QSignalSpy status(m_import, &ImportController::statusChanged);
        QSignalSpy stored(m_import, &ImportController::battleStored);
        QSignalSpy barValues(m_bar, &QProgressBar::valueChanged);
        QList<QThread*> progressThreads;
        // The runner is found among the window's descendants. The direct connection runs the
        // lambda on the emitting thread, so recording currentThread shows where the progress was
        // reported.
        connect(
            m_window->findChild<ImportRunner*>(), &ImportRunner::progressed, m_window.get(),
            [&progressThreads] { progressThreads << QThread::currentThread(); }, Qt::DirectConnection);
        const MessageBoxAnswers boxes;

        m_import->importFile(path);
        // On return the import is running, with busy true, the opening status naming the file, and
        // the bar reset to zero under its analysis format.
        QVERIFY(m_import->isRunning());
        QCOMPARE(busy.size(), 1);
        QCOMPARE(busy.first().first().toBool(), true);
        QCOMPARE(status.size(), 1);
        QCOMPARE(status.first().first().toString(), QStringLiteral("Початок аналізу файлу: fresh battle.wotreplay"));
        QCOMPARE(m_bar->format(), QStringLiteral("📊 Аналіз файлу..."));
        QCOMPARE(m_bar->value(), 0);

        QTRY_COMPARE(stored.size(), 1);
        QCOMPARE(stored.first().first().toString(), path);
        QCOMPARE(storedPaths(*m_store), QStringList{path});
        QCOMPARE(progressThreads.size(), 1);
        // Exactly one progress report, and it came from a thread other than the test's.
        QVERIFY(progressThreads.first() != QThread::currentThread());
        // The runner's own count: one file of one.
        QCOMPARE(m_bar->maximum(), 1);
        QCOMPARE(barValues.last().first().toInt(), 1);
        // The bar ends on its finished format, and busy goes back to false.
        QCOMPARE(m_bar->format(), QStringLiteral("✅ Аналіз завершено"));
        QCOMPARE(busy.last().first().toBool(), false);
        QVERIFY(!m_import->isRunning());
        QVERIFY(boxes.shown().isEmpty());
    }

    void storedFileIsOnlyPointedOut()
    {
        const QString path = m_battles->storeEntry(QStringLiteral("stored.wotreplay"));
        QSignalSpy busy(m_import, &ImportController::busyChanged);
        const QString barFormat = m_bar->format();
        const MessageBoxAnswers boxes;

        // A path already stored is turned away at once. No import starts, busy never changes, the
        // bar keeps its format, and only an information box appears.
        m_import->importFile(path);
        QVERIFY(!m_import->isRunning());
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.at(0).title, QStringLiteral("Файл вже додано"));
        QCOMPARE(boxes.at(0).text, QStringLiteral("Цей реплей вже є у списку."));
        QCOMPARE(boxes.at(0).icon, QMessageBox::Information);
        QCOMPARE(busy.size(), 0);
        QCOMPARE(m_bar->format(), barFormat);
    }

    void fileWithoutABattleIsRefused_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Too short for a header: the parser returns an empty map without a path.
        QTest::newRow("header unreadable") << QByteArray("abc");
        // A replay whose JSON holds only a player name and no battle results.
        QTest::newRow("no battle results") << ReplayFixture::ReplayFile().addJson({{"playerName", "Recorder"}}).bytes();
    }

    void fileWithoutABattleIsRefused()
    {
        QFETCH(QByteArray, content);
        const QString path = m_battles->writeFile(QStringLiteral("broken.wotreplay"), content);
        QSignalSpy status(m_import, &ImportController::statusChanged);
        QSignalSpy stored(m_import, &ImportController::battleStored);
        QSignalSpy notStored(m_import, &ImportController::battleNotStored);
        const MessageBoxAnswers boxes;

        m_import->importFile(path);
        // The error box appears only after the import's thread fails, hence the polling wait.
        QTRY_COMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.at(0).title, errorTitle);
        QCOMPARE(boxes.at(0).text, QStringLiteral("Не вдалося розібрати файл реплею. Можливо, файл пошкоджено або має "
                                                  "непідтримуваний формат."));
        QCOMPARE(boxes.at(0).icon, QMessageBox::Critical);
        QCOMPARE(status.last().first().toString(), QStringLiteral("❌ Помилка при аналізі файлу."));
        // Neither stored nor notStored fires, so nothing is handed on to be shown.
        QVERIFY(stored.isEmpty());
        QVERIFY(notStored.isEmpty());
        QVERIFY(m_store->battleSummaries().isEmpty());
        // Even on failure, the bar ends filled to its maximum.
        QCOMPARE(m_bar->value(), m_bar->maximum());
    }

    // The store refuses: the battle is still to be shown, from its file.
    void refusedBattleIsShownFromItsFile()
    {
        // From here on, changes to the store file are refused.
        TestSupport::refuseStoreChanges(m_store->storeFilePath());
        const QString path = m_battles->writeBattle(QStringLiteral("battle.wotreplay"));
        QSignalSpy notStored(m_import, &ImportController::battleNotStored);
        const MessageBoxAnswers boxes;

        m_import->importFile(path);
        QTRY_COMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.at(0).title, errorTitle);
        QCOMPARE(boxes.at(0).text, QStringLiteral("Не вдалося зберегти результати аналізу: невідома помилка сховища."));
        QCOMPARE(boxes.at(0).icon, QMessageBox::Warning);
        // battleNotStored carries the path, so the battle can still be shown from its file.
        QCOMPARE(notStored.size(), 1);
        QCOMPARE(notStored.first().first().toString(), path);
    }

    // The same battle under another name: the store keeps its first file, the new one is shown from itself.
    void sameBattleFromAnotherFileIsPointedOut()
    {
        QVariantMap battle = battleJson(QStringLiteral("Recorder"));
        // A fixed arenaUniqueID makes both files the same battle. The copy has the same bytes
        // under another name.
        battle.insert(QStringLiteral("arenaUniqueID"), 4242);
        const QString first = m_battles->filePath(QStringLiteral("first.wotreplay"));
        QVERIFY(ReplayFixture::writeReplay(first, battle, {}));
        const QString copy = m_battles->filePath(QStringLiteral("copy.wotreplay"));
        QVERIFY(QFile::copy(first, copy));
        QSignalSpy stored(m_import, &ImportController::battleStored);
        QSignalSpy notStored(m_import, &ImportController::battleNotStored);
        m_import->importFile(first);
        QTRY_COMPARE(stored.size(), 1);
        // Made after the first import has stored its battle, so only boxes caused by the copy are
        // counted.
        const MessageBoxAnswers boxes;

        m_import->importFile(copy);
        QTRY_COMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.at(0).title, QStringLiteral("Бій уже збережено"));
        QCOMPARE(boxes.at(0).text,
                 QStringLiteral("Цей бій уже є в бібліотеці з іншого файлу реплею; збережено перший файл."));
        QCOMPARE(notStored.size(), 1);
        QCOMPARE(notStored.first().first().toString(), copy);
        // stored stays at one. The copy is handed on only through battleNotStored, and the store
        // keeps only the first path.
        QCOMPARE(stored.size(), 1);
        QCOMPARE(storedPaths(*m_store), QStringList{first});
    }

    // Files handed to the program: stored, and the last one shown without a summary.
    void openedFilesShowTheLast()
    {
        const QString first = m_battles->writeBattle(QStringLiteral("first.wotreplay"), "One");
        const QString last = m_battles->writeBattle(QStringLiteral("last.wotreplay"), "Two", "17.12.2026 19:05:00");
        QSignalSpy stored(m_import, &ImportController::battleStored);
        QSignalSpy changed(m_store.get(), &DatabaseManager::dataChanged);
        const MessageBoxAnswers boxes;

        m_import->openReplays({first, last});
        // Only the last file is announced as stored, though both reach the store, and no summary
        // box follows.
        QTRY_COMPARE(stored.size(), 1);
        QCOMPARE(stored.first().first().toString(), last);
        QVERIFY(boxes.shown().isEmpty());
        QVERIFY(changed.size() >= 1);
        QCOMPARE(sorted(storedPaths(*m_store)), sorted({first, last}));
    }

    // A replay cut short fails; a file that only bears a replay's name is no replay and in no count.
    void folderImportSumsUp()
    {
        m_battles->writeBattle(QStringLiteral("battle.wotreplay"));
        m_battles->writeFile(QStringLiteral("broken.wotreplay"),
                             ReplayFixture::ReplayFile().declareBlockCount(1).bytes());
        m_battles->writeFile(QStringLiteral("empty.wotreplay"), QByteArray());
        QSignalSpy stored(m_import, &ImportController::battleStored);
        const MessageBoxAnswers boxes;

        // The summary comes to two although there are three files, because the empty file counts
        // nowhere. stored stays empty: a folder import does not announce its battles one by one.
        m_import->importReplays({m_battles->folder()});
        QTRY_COMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.at(0).title, QStringLiteral("Імпорт завершено"));
        QCOMPARE(boxes.at(0).text,
                 QStringLiteral("Імпортовано: 1\nПропущено (уже збережені): 0\nБез результатів бою: 0\n"
                                "З помилками: 1"));
        QVERIFY(stored.isEmpty());
        QCOMPARE(m_store->battleSummaries().size(), 1);
    }

    // The import finishes the file it started, then the controller goes.
    void destroyingTheWindowWaitsForTheImport()
    {
        m_import->importFile(m_battles->writeBattle(QStringLiteral("battle.wotreplay")));
        QVERIFY(m_import->isRunning());
        // The window is destroyed, taking the controller with it, while the import is running. The
        // battle still reaches the store, so destruction waits for the file in hand.
        m_window.reset();
        // Delivers any events left by the finished import before the store is checked.
        QCoreApplication::processEvents();
        QCOMPARE(m_store->battleSummaries().size(), 1);
    }
};

// QTEST_MAIN creates the application object the window needs and runs each private slot as a test.
QTEST_MAIN(TestImportController)
#include "tst_importcontroller.moc"
