#include "analysispagedriver.h"
#include "common/messageboxanswers.h"
#include "common/replayfixture.h"
#include "common/testsupport.h"
#include "storage/databasemanager.h"
#include "ui/analysis/analysisprogress.h"
#include "ui/analysis/replayanalyzerpage.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <memory>

using ReplayFixture::DamageReport;
using namespace AnalysisPageDriver;

namespace {

const QString instructions =
    QStringLiteral("Виберіть реплей зі списку або завантажте новий, щоб побачити результати аналізу.");
const QString reportTitle = QStringLiteral("📄 Звіт про аналіз реплею");
const QString timerName = QStringLiteral("replayProgressTimer");
const QString errorTitle = QStringLiteral("Помилка");

QVariantMap battleJson(const QString& playerName)
{
    return {
        {"playerID", 7},
        {"playerName", playerName},
        {"playerVehicle", "ussr-R45_IS-7"},
        {"serverName", "EU2"},
        {"mapDisplayName", "Хіммельсдорф"},
        {"common", QVariantMap{{"winnerTeam", 1}}},
        {"vehicles", QVariantMap{{"7", QVariantMap{{"name", playerName}, {"team", 1}, {"clanAbbrev", "WOLF"}}},
                                 {"8", QVariantMap{{"name", "Enemy"}, {"team", 2}, {"clanAbbrev", ""}}}}},
        {"personal", QVariantMap{{"avatar", QVariantMap{{"team", 1}}},
                                 {"12345", QVariantMap{{"accountDBID", 7},
                                                       {"damageDealt", 2345},
                                                       {"shots", 8},
                                                       {"directHits", 6},
                                                       {"piercings", 5},
                                                       {"team", 1},
                                                       {"credits", 54321}}}}},
    };
}

// A stored analysis that is not what parsing the file would give, so a report of it proves no parse ran.
QVariantMap storedAnalysis(const QString& path)
{
    QVariantMap replay = battleJson(QStringLiteral("StoredPlayer"));
    replay.insert("filePath", path);
    return replay;
}

QStringList entryPaths(const QListWidget* list)
{
    QStringList paths;
    for (int row = 0; row < list->count(); ++row)
        paths.append(list->item(row)->data(Qt::UserRole).toString());
    return paths;
}

QStringList storedPaths(const DatabaseManager& store)
{
    QStringList paths;
    for (const BattleSummary& battle : store.battleSummaries())
        paths.append(battle.filePath);
    return paths;
}

bool looksLikePdfWithPages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    static const QRegularExpression pageObject(QStringLiteral("/Type\\s*/Page(?!s)"));
    return bytes.startsWith("%PDF") && QString::fromLatin1(bytes).contains(pageObject);
}

} // namespace

class TestReplayAnalyzerPage final : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DatabaseManager> m_store;
    std::unique_ptr<ReplayAnalyzerPage> m_page;

    void createPage() { m_page = std::make_unique<ReplayAnalyzerPage>(m_store.get()); }
    QPushButton* button(const QString& text) const { return buttonOf(m_page.get(), text); }
    QListWidget* list() const { return m_page->findChild<QListWidget*>(); }
    QTextEdit* view() const { return m_page->findChild<QTextEdit*>(); }
    QProgressBar* progressBar() const { return m_page->findChild<QProgressBar*>(); }
    bool showsReport() const { return view()->toPlainText().contains(reportTitle); }

    QString writeFile(const QString& name, const QByteArray& bytes) const
    {
        QFile file(m_dir->filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return file.fileName();
    }
    QString writeBattle(const QString& name, const QString& playerName = QStringLiteral("Recorder")) const
    {
        const QString path = m_dir->filePath(name);
        const bool written =
            ReplayFixture::writeReplay(path, battleJson(playerName), {DamageReport{65.4, 8, 7, 350, 0x0002}});
        return written ? path : QString();
    }
    QString storeEntry(const QString& name)
    {
        const QString path = writeFile(name, "not parsed: the store has its analysis");
        m_store->saveReplayData(path, storedAnalysis(path));
        return path;
    }
    void choose(const QString& path) const { chooseFile(m_page.get(), path); }
    bool waitUntilIdle() const
    {
        return QTest::qWaitFor([this] { return button(selectText)->isEnabled(); });
    }
    // The store's file replaced by a folder: every later write fails, also for root.
    void breakStoreFile() const { TestSupport::refuseStoreChanges(m_store->storeFilePath()); }
    void openStoredReport()
    {
        const QString path = storeEntry(QStringLiteral("stored.wotreplay"));
        createPage();
        emit list()->itemClicked(list()->item(0));
        QVERIFY(showsReport());
        QCOMPARE(path, entryPaths(list()).value(0));
    }

private slots:
    void init()
    {
        TestSupport::isolateAppData();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_store = std::make_unique<DatabaseManager>();
    }

    void cleanup()
    {
        m_page.reset();
        if (m_store)
            QDir(m_store->storeFilePath()).removeRecursively();
        m_store.reset();
        m_dir.reset();
    }

    void progressStep_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("extra");
        QTest::addColumn<int>("next");
        QTest::newRow("start, no extra") << 0 << 0 << 3;
        QTest::newRow("start, largest extra") << 0 << 7 << 10;
        QTest::newRow("stops at the ceiling") << 85 << 7 << 90;
        QTest::newRow("reaches the ceiling exactly") << 80 << 7 << 90;
        QTest::newRow("waits at the ceiling") << 90 << 0 << 90;
        QTest::newRow("never lowers a higher value") << 100 << 7 << 100;
    }

    void progressStep()
    {
        QFETCH(int, current);
        QFETCH(int, extra);
        QFETCH(int, next);
        QCOMPARE(AnalysisProgress::nextValue(current, extra), next);
    }

    void startListsStoredReplaysWhoseFilesExist()
    {
        const QString kept = storeEntry(QStringLiteral("kept.wotreplay"));
        const QString moved = storeEntry(QStringLiteral("moved.wotreplay"));
        QVERIFY(QFile::remove(moved));
        createPage();

        QCOMPARE(entryPaths(list()), QStringList{kept});
        QCOMPARE(list()->item(0)->text(), QStringLiteral("🎮 kept.wotreplay"));
        QCOMPARE(storedPaths(*m_store), (QStringList{kept, moved}));
        QCOMPARE(view()->toPlainText(), instructions);
        QVERIFY(view()->isReadOnly());
        QCOMPARE(progressBar()->value(), 0);
        QCOMPARE(progressBar()->format(), QString());
        QCOMPARE(button(clearText)->objectName(), QStringLiteral("danger"));
        QVERIFY(button(deleteText) && button(exportText));
    }

    void analysesChosenFileInBackground()
    {
        createPage();
        const QString path = writeBattle(QStringLiteral("fresh battle.wotreplay"));
        QSignalSpy progress(progressBar(), &QProgressBar::valueChanged);

        choose(path);
        // The task runs; its result can only arrive through the event loop.
        QCOMPARE(entryPaths(list()), QStringList{path});
        QCOMPARE(list()->currentItem(), list()->item(0));
        QCOMPARE(view()->toPlainText(), QStringLiteral("Початок аналізу файлу: fresh battle.wotreplay"));
        QCOMPARE(progressBar()->format(), QStringLiteral("📊 Аналіз файлу..."));
        for (const QString& text : {selectText, clearText, deleteText, exportText})
            QVERIFY(!button(text)->isEnabled());
        QVERIFY(!list()->isEnabled());
        QCOMPARE(m_page->findChildren<QTimer*>(timerName).size(), 1);

        QVERIFY(waitUntilIdle());
        QCOMPARE(progressBar()->value(), 100);
        QCOMPARE(progressBar()->format(), QStringLiteral("✅ Аналіз завершено"));
        QVERIFY(progress.size() >= 1);
        QCOMPARE(progress.last().first().toInt(), 100);
        for (qsizetype i = 0; i + 1 < progress.size(); ++i)
            QVERIFY(progress.at(i).first().toInt() <= AnalysisProgress::ceiling);
        QTRY_VERIFY(m_page->findChildren<QTimer*>(timerName).isEmpty());
        QVERIFY(list()->isEnabled());

        QVERIFY(showsReport());
        QVERIFY(view()->toPlainText().contains(QStringLiteral("Гравець: Recorder")));
        QVERIFY(view()->toPlainText().contains(QStringLiteral("2,345")));
        QCOMPARE(storedPaths(*m_store), QStringList{path});
        QCOMPARE(m_store->getReplayData(path).value("filePath").toString(), path);
    }

    void duplicateChoiceOnlyShowsBox()
    {
        const QString first = storeEntry(QStringLiteral("first.wotreplay"));
        const QString second = storeEntry(QStringLiteral("second.wotreplay"));
        createPage();
        list()->setCurrentRow(1);
        const MessageBoxAnswers boxes;

        choose(first);
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.at(0).title, QStringLiteral("Файл вже додано"));
        QCOMPARE(boxes.at(0).text, QStringLiteral("Цей реплей вже є у списку."));
        QCOMPARE(boxes.at(0).icon, QMessageBox::Information);
        QCOMPARE(entryPaths(list()), (QStringList{first, second}));
        QCOMPARE(list()->currentRow(), 1);
        QCOMPARE(view()->toPlainText(), instructions);
    }

    void storedEntryOpensWithoutParsing()
    {
        storeEntry(QStringLiteral("stored.wotreplay"));
        createPage();
        QSignalSpy progress(progressBar(), &QProgressBar::valueChanged);

        emit list()->itemClicked(list()->item(0));
        QVERIFY(showsReport());
        QVERIFY(view()->toPlainText().contains(QStringLiteral("Гравець: StoredPlayer")));
        QCOMPARE(progress.size(), 0);
        QCOMPARE(progressBar()->format(), QString());
        QVERIFY(m_page->findChildren<QTimer*>(timerName).isEmpty());
        QVERIFY(button(selectText)->isEnabled());
    }

    void failedAnalysis_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("entryStays");
        // Too short for a header: the parser returns an empty map without a path.
        QTest::newRow("header unreadable") << QByteArray("abc") << true;
        QTest::newRow("no battle results")
            << ReplayFixture::ReplayFile().addJson({{"playerName", "Recorder"}}).bytes() << false;
    }

    void failedAnalysis()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, entryStays);
        createPage();
        const QString path = writeFile(QStringLiteral("broken.wotreplay"), content);
        const MessageBoxAnswers boxes;

        choose(path);
        QVERIFY(waitUntilIdle());
        QTRY_COMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.at(0).title, errorTitle);
        QCOMPARE(boxes.at(0).text, QStringLiteral("Не вдалося розібрати файл реплею. Можливо, файл пошкоджено або має "
                                                  "непідтримуваний формат."));
        QCOMPARE(boxes.at(0).icon, QMessageBox::Critical);
        QCOMPARE(view()->toPlainText(), QStringLiteral("❌ Помилка при аналізі файлу."));
        QCOMPARE(entryPaths(list()), entryStays ? QStringList{path} : QStringList());
        QVERIFY(m_store->battleSummaries().isEmpty());
        QCOMPARE(progressBar()->value(), 100);
    }

    void staleProgressTimerIsReplaced()
    {
        createPage();
        auto* stale = new QTimer(m_page.get());
        stale->setObjectName(timerName);
        stale->start(100000);

        choose(writeBattle(QStringLiteral("battle.wotreplay")));
        const QList<QTimer*> timers = m_page->findChildren<QTimer*>(timerName);
        QCOMPARE(timers.size(), 1);
        QVERIFY(timers.first() != stale);
        QVERIFY(timers.first()->isActive());
        QVERIFY(!stale->isActive());
        QVERIFY(waitUntilIdle());
    }

    void deleteEntry()
    {
        const QString first = storeEntry(QStringLiteral("first.wotreplay"));
        const QString second = storeEntry(QStringLiteral("second.wotreplay"));
        createPage();
        const MessageBoxAnswers boxes({QMessageBox::Ok, QMessageBox::No, QMessageBox::Yes});

        button(deleteText)->click();
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.at(0).title, QStringLiteral("Нічого не вибрано"));
        QCOMPARE(boxes.at(0).text, QStringLiteral("Оберіть реплей у списку, щоб його видалити."));

        list()->setCurrentRow(0);
        button(deleteText)->click();
        QCOMPARE(boxes.shown().size(), 2);
        QCOMPARE(boxes.at(1).title, QStringLiteral("Видалити реплей"));
        QCOMPARE(boxes.at(1).text, QStringLiteral("Ви дійсно хочете видалити \"🎮 first.wotreplay\" з списку?"));
        QCOMPARE(entryPaths(list()), (QStringList{first, second}));

        button(deleteText)->click();
        QCOMPARE(boxes.shown().size(), 3);
        QCOMPARE(entryPaths(list()), QStringList{second});
        QCOMPARE(storedPaths(*m_store), QStringList{second});

        // A restart does not bring the entry back.
        m_page.reset();
        m_store = std::make_unique<DatabaseManager>();
        createPage();
        QCOMPARE(entryPaths(list()), QStringList{second});
    }

    void clearListAfterConfirmation()
    {
        storeEntry(QStringLiteral("first.wotreplay"));
        createPage();
        emit list()->itemClicked(list()->item(0));
        const MessageBoxAnswers boxes({QMessageBox::No, QMessageBox::Yes, QMessageBox::Ok});

        button(clearText)->click();
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.at(0).title, QStringLiteral("Очищення списку"));
        QCOMPARE(boxes.at(0).text,
                 QStringLiteral("Ви впевнені, що хочете очистити весь список реплеїв? Дані аналізу буде видалено."));
        QCOMPARE(list()->count(), 1);
        QVERIFY(showsReport());

        button(clearText)->click();
        QCOMPARE(boxes.shown().size(), 3);
        QCOMPARE(boxes.at(2).title, QStringLiteral("Готово"));
        QCOMPARE(boxes.at(2).text, QStringLiteral("Список реплеїв та кеш аналізу очищено."));
        QCOMPARE(list()->count(), 0);
        QVERIFY(m_store->battleSummaries().isEmpty());
        QCOMPARE(view()->toPlainText(), instructions);
    }

    void clearingWithFailingStoreShowsOnlyTheStoreError()
    {
        storeEntry(QStringLiteral("first.wotreplay"));
        createPage();
        breakStoreFile();
        const MessageBoxAnswers boxes({QMessageBox::Yes});

        button(clearText)->click();
        QCOMPARE(boxes.shown().size(), 2);
        QCOMPARE(boxes.at(1).title, errorTitle);
        QCOMPARE(boxes.at(1).text, QStringLiteral("Не вдалося скинути дані."));
        QCOMPARE(list()->count(), 0);
        QCOMPARE(view()->toPlainText(), instructions);
    }

    void failedStoreWriteStillShowsReport()
    {
        createPage();
        breakStoreFile();
        const MessageBoxAnswers boxes;

        choose(writeBattle(QStringLiteral("battle.wotreplay")));
        QVERIFY(waitUntilIdle());
        QTRY_COMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.at(0).title, errorTitle);
        QCOMPARE(boxes.at(0).text, QStringLiteral("Не вдалося зберегти результати аналізу."));
        QCOMPARE(boxes.at(0).icon, QMessageBox::Warning);
        QVERIFY(showsReport());
    }

    void exportNeedsReport()
    {
        storeEntry(QStringLiteral("stored.wotreplay"));
        createPage();
        const MessageBoxAnswers boxes;

        button(exportText)->click();
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.at(0).title, QStringLiteral("Немає звіту"));
        QCOMPARE(boxes.at(0).text, QStringLiteral("Спочатку виконайте аналіз реплею, щоб експортувати звіт у PDF."));

        // A failed analysis replaces the shown report with its status text.
        emit list()->itemClicked(list()->item(0));
        QVERIFY(showsReport());
        choose(writeFile(QStringLiteral("broken.wotreplay"), "abc"));
        QVERIFY(waitUntilIdle());
        QTRY_COMPARE(boxes.shown().size(), 2);

        button(exportText)->click();
        QCOMPARE(boxes.shown().size(), 3);
        QCOMPARE(boxes.at(2).title, QStringLiteral("Немає звіту"));
    }

    void exportWritesPdf()
    {
        openStoredReport();
        const QString target = m_dir->filePath(QStringLiteral("report.pdf"));
        answerFileDialog(target);
        const MessageBoxAnswers boxes;

        button(exportText)->click();
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.at(0).title, QStringLiteral("Експортовано"));
        QCOMPARE(boxes.at(0).text, QStringLiteral("Звіт збережено у PDF: %1").arg(target));
        QVERIFY(looksLikePdfWithPages(target));
    }

    void cancelledExportWritesNothing()
    {
        openStoredReport();
        const QStringList before = QDir(m_dir->path()).entryList(QDir::Files);
        answerFileDialog(QString());
        const MessageBoxAnswers boxes;

        button(exportText)->click();
        QVERIFY(boxes.shown().isEmpty());
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), before);
    }

    void exportToUnwritablePathShowsError()
    {
        openStoredReport();
        // A path below a regular file cannot be created, also for root.
        const QString target = m_dir->filePath(QStringLiteral("stored.wotreplay/report.pdf"));
        answerFileDialog(target);
        const MessageBoxAnswers boxes;

        button(exportText)->click();
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.at(0).title, errorTitle);
        QCOMPARE(boxes.at(0).text, QStringLiteral("Не вдалося зберегти звіт у PDF: %1").arg(target));
        QCOMPARE(boxes.at(0).icon, QMessageBox::Critical);
        QVERIFY(!QFile::exists(target));
    }

    void destroyingPageDuringAnalysis()
    {
        createPage();
        choose(writeBattle(QStringLiteral("battle.wotreplay")));
        QVERIFY(!button(selectText)->isEnabled());
        m_page.reset();
        QCoreApplication::processEvents();
        QCOMPARE(m_store->battleSummaries().size(), 0);
    }
};

QTEST_MAIN(TestReplayAnalyzerPage)
#include "tst_replayanalyzerpage.moc"
