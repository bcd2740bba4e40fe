#include "analysispagedriver.h"
#include "common/messageboxanswers.h"
#include "common/replayfixture.h"
#include "common/testsupport.h"
#include "storage/databasemanager.h"
#include "ui/analysis/analysisprogress.h"
#include "ui/analysis/replayanalyzerpage.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableView>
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

QVariantMap battleJson(const QString& playerName, const QString& dateTime = QStringLiteral("16.12.2026 19:05:00"))
{
    return {
        {"dateTime", dateTime},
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
QVariantMap storedAnalysis(const QString& path, const QString& playerName, const QString& dateTime)
{
    QVariantMap replay = battleJson(playerName, dateTime);
    replay.insert("filePath", path);
    return replay;
}

// The battles' files, in the table's order.
QStringList entryPaths(const QTableView* table)
{
    QStringList paths;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        paths.append(table->model()->index(row, 0).data(Qt::UserRole + 1).toString());
    return paths;
}

QStringList selectedPaths(const QTableView* table)
{
    QStringList paths;
    for (const QModelIndex& index : table->selectionModel()->selectedRows())
        paths.append(index.data(Qt::UserRole + 1).toString());
    paths.sort();
    return paths;
}

QStringList sorted(QStringList paths)
{
    paths.sort();
    return paths;
}

QByteArray fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opens the table's context menu on a row and hands the menu to `use` while it is shown; the menu closes after.
void useContextMenu(QTableView* table, int row, const std::function<void(QMenu*)>& use)
{
    bool used = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || used)
            return;
        used = true;
        menu->close();
        use(menu);
    });
    poll.start();
    const QRect cell = table->visualRect(table->model()->index(row, 0));
    emit table->customContextMenuRequested(cell.center());
    QVERIFY(used);
}

QAction* actionOf(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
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
    QTableView* table() const { return m_page->findChild<QTableView*>(); }
    QLineEdit* searchBox() const { return m_page->findChild<QLineEdit*>(); }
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
    QString storeEntry(const QString& name, const QString& playerName = QStringLiteral("StoredPlayer"),
                       const QString& dateTime = QStringLiteral("16.12.2026 19:05:00"))
    {
        const QString path = writeFile(name, "not parsed: the store has its analysis");
        m_store->saveReplayData(path, ParsedReplay::fromJson(storedAnalysis(path, playerName, dateTime)));
        return path;
    }
    void selectRow(int row) const { table()->selectRow(row); }
    int rowOf(const QString& path) const { return int(entryPaths(table()).indexOf(path)); }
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
        selectRow(0);
        QVERIFY(showsReport());
        QCOMPARE(path, entryPaths(table()).value(0));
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

    // Also a battle whose file has gone: its report opens from the store.
    void startListsStoredBattlesNewestFirst()
    {
        const QString kept = storeEntry(QStringLiteral("kept.wotreplay"), "Keeper", "01.12.2026 10:00:00");
        const QString moved = storeEntry(QStringLiteral("moved.wotreplay"), "Mover", "02.12.2026 10:00:00");
        QVERIFY(QFile::remove(moved));
        createPage();

        QCOMPARE(entryPaths(table()), (QStringList{moved, kept}));
        QCOMPARE(table()->model()->index(0, 0).data().toString(), QStringLiteral("02.12.2026 10:00"));
        QCOMPARE(table()->model()->columnCount(), 9);
        QCOMPARE(table()->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(table()->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(table()->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
        QCOMPARE(searchBox()->placeholderText(), QStringLiteral("Пошук: гравець, мапа, техніка"));
        QCOMPARE(sorted(storedPaths(*m_store)), (QStringList{kept, moved}));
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
        // The task runs; its result can only arrive through the event loop. The battle is listed once stored.
        QVERIFY(entryPaths(table()).isEmpty());
        QCOMPARE(view()->toPlainText(), QStringLiteral("Початок аналізу файлу: fresh battle.wotreplay"));
        QCOMPARE(progressBar()->format(), QStringLiteral("📊 Аналіз файлу..."));
        for (const QString& text : {selectText, clearText, deleteText, exportText})
            QVERIFY(!button(text)->isEnabled());
        QVERIFY(!table()->isEnabled());
        QVERIFY(!searchBox()->isEnabled());
        QCOMPARE(m_page->findChildren<QTimer*>(timerName).size(), 1);

        QVERIFY(waitUntilIdle());
        QCOMPARE(progressBar()->value(), 100);
        QCOMPARE(progressBar()->format(), QStringLiteral("✅ Аналіз завершено"));
        QVERIFY(progress.size() >= 1);
        QCOMPARE(progress.last().first().toInt(), 100);
        for (qsizetype i = 0; i + 1 < progress.size(); ++i)
            QVERIFY(progress.at(i).first().toInt() <= AnalysisProgress::ceiling);
        QTRY_VERIFY(m_page->findChildren<QTimer*>(timerName).isEmpty());
        QVERIFY(table()->isEnabled());
        QCOMPARE(entryPaths(table()), QStringList{path});
        QCOMPARE(selectedPaths(table()), QStringList{path});
        QCOMPARE(table()->currentIndex().row(), 0);

        QVERIFY(showsReport());
        QVERIFY(view()->toPlainText().contains(QStringLiteral("Гравець: Recorder")));
        QVERIFY(view()->toPlainText().contains(QStringLiteral("2,345")));
        QCOMPARE(storedPaths(*m_store), QStringList{path});
        QCOMPARE(m_store->getReplayData(path).value().filePath, path);
    }

    void duplicateChoiceOnlyShowsBox()
    {
        const QString first = storeEntry(QStringLiteral("first.wotreplay"));
        const QString second = storeEntry(QStringLiteral("second.wotreplay"));
        createPage();
        selectRow(rowOf(second));
        const MessageBoxAnswers boxes;

        choose(first);
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.at(0).title, QStringLiteral("Файл вже додано"));
        QCOMPARE(boxes.at(0).text, QStringLiteral("Цей реплей вже є у списку."));
        QCOMPARE(boxes.at(0).icon, QMessageBox::Information);
        QCOMPARE(sorted(entryPaths(table())), (QStringList{first, second}));
        QCOMPARE(selectedPaths(table()), QStringList{second});
        QCOMPARE(progressBar()->format(), QString());
        QCOMPARE(m_store->battleSummaries().size(), 2);
    }

    void storedEntryOpensWithoutParsing()
    {
        storeEntry(QStringLiteral("stored.wotreplay"));
        createPage();
        QSignalSpy progress(progressBar(), &QProgressBar::valueChanged);

        selectRow(0);
        QVERIFY(showsReport());
        QVERIFY(view()->toPlainText().contains(QStringLiteral("Гравець: StoredPlayer")));
        QCOMPARE(progress.size(), 0);
        QCOMPARE(progressBar()->format(), QString());
        QVERIFY(m_page->findChildren<QTimer*>(timerName).isEmpty());
        QVERIFY(button(selectText)->isEnabled());
    }

    void enterOpensTheCurrentRowAgain()
    {
        storeEntry(QStringLiteral("stored.wotreplay"));
        createPage();
        selectRow(0);
        view()->setPlainText(QStringLiteral("something else"));

        QTest::keyClick(table(), Qt::Key_Return);
        QVERIFY(showsReport());
        QVERIFY(view()->toPlainText().contains(QStringLiteral("Гравець: StoredPlayer")));
    }

    void failedAnalysis_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Too short for a header: the parser returns an empty map without a path.
        QTest::newRow("header unreadable") << QByteArray("abc");
        QTest::newRow("no battle results") << ReplayFixture::ReplayFile().addJson({{"playerName", "Recorder"}}).bytes();
    }

    void failedAnalysis()
    {
        QFETCH(QByteArray, content);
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
        QVERIFY(entryPaths(table()).isEmpty());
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

        selectRow(rowOf(first));
        button(deleteText)->click();
        QCOMPARE(boxes.shown().size(), 2);
        QCOMPARE(boxes.at(1).title, QStringLiteral("Видалити реплей"));
        QCOMPARE(boxes.at(1).text, QStringLiteral("Ви дійсно хочете видалити \"🎮 first.wotreplay\" з списку?"));
        QCOMPARE(sorted(entryPaths(table())), (QStringList{first, second}));

        button(deleteText)->click();
        QCOMPARE(boxes.shown().size(), 3);
        QCOMPARE(entryPaths(table()), QStringList{second});
        QCOMPARE(storedPaths(*m_store), QStringList{second});

        // A restart does not bring the entry back.
        m_page.reset();
        m_store = std::make_unique<DatabaseManager>();
        createPage();
        QCOMPARE(entryPaths(table()), QStringList{second});
    }

    // Rows selected together go after one question; the Delete key does what the button does.
    void deleteKeyRemovesSelectedRows()
    {
        const QString first = storeEntry(QStringLiteral("first.wotreplay"), "One", "01.12.2026 10:00:00");
        const QString second = storeEntry(QStringLiteral("second.wotreplay"), "Two", "02.12.2026 10:00:00");
        const QString third = storeEntry(QStringLiteral("third.wotreplay"), "Three", "03.12.2026 10:00:00");
        createPage();
        const MessageBoxAnswers boxes({QMessageBox::No, QMessageBox::Yes});
        for (const QString& path : {first, third})
            table()->selectionModel()->select(table()->model()->index(rowOf(path), 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);

        QTest::keyClick(table(), Qt::Key_Delete);
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.at(0).title, QStringLiteral("Видалити реплей"));
        QCOMPARE(boxes.at(0).text, QStringLiteral("Ви дійсно хочете видалити вибрані бої (2) зі списку?"));
        QCOMPARE(entryPaths(table()).size(), 3);

        QTest::keyClick(table(), Qt::Key_Delete);
        QCOMPARE(boxes.shown().size(), 2);
        QCOMPARE(entryPaths(table()), QStringList{second});
        QCOMPARE(storedPaths(*m_store), QStringList{second});
    }

    void clearListAfterConfirmation()
    {
        storeEntry(QStringLiteral("first.wotreplay"));
        createPage();
        selectRow(0);
        const MessageBoxAnswers boxes({QMessageBox::No, QMessageBox::Yes, QMessageBox::Ok});

        button(clearText)->click();
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.at(0).title, QStringLiteral("Очищення списку"));
        QCOMPARE(boxes.at(0).text,
                 QStringLiteral("Ви впевнені, що хочете очистити весь список реплеїв? Дані аналізу буде видалено."));
        QCOMPARE(entryPaths(table()).size(), 1);
        QVERIFY(showsReport());

        button(clearText)->click();
        QCOMPARE(boxes.shown().size(), 3);
        QCOMPARE(boxes.at(2).title, QStringLiteral("Готово"));
        QCOMPARE(boxes.at(2).text, QStringLiteral("Список реплеїв та кеш аналізу очищено."));
        QVERIFY(entryPaths(table()).isEmpty());
        QVERIFY(m_store->battleSummaries().isEmpty());
        QCOMPARE(view()->toPlainText(), instructions);
    }

    // The table shows what the store holds: the battles a failed reset left.
    void clearingWithFailingStoreShowsOnlyTheStoreError()
    {
        const QString path = storeEntry(QStringLiteral("first.wotreplay"));
        createPage();
        breakStoreFile();
        const MessageBoxAnswers boxes({QMessageBox::Yes});

        button(clearText)->click();
        QCOMPARE(boxes.shown().size(), 2);
        QCOMPARE(boxes.at(1).title, errorTitle);
        QCOMPARE(boxes.at(1).text, QStringLiteral("Не вдалося скинути дані."));
        QCOMPARE(entryPaths(table()), storedPaths(*m_store));
        QCOMPARE(view()->toPlainText(), instructions);
    }

    // A battle stored elsewhere (an import, another window) appears; the chosen rows stay chosen.
    void tableFollowsTheStoreKeepingSelectionAndSort()
    {
        const QString older = storeEntry(QStringLiteral("older.wotreplay"), "Old", "01.12.2026 10:00:00");
        const QString newer = storeEntry(QStringLiteral("newer.wotreplay"), "New", "05.12.2026 10:00:00");
        createPage();
        table()->sortByColumn(0, Qt::AscendingOrder);
        selectRow(rowOf(newer));
        QVERIFY(showsReport());
        view()->setPlainText(QStringLiteral("untouched"));

        const QString middle = storeEntry(QStringLiteral("middle.wotreplay"), "Mid", "03.12.2026 10:00:00");
        QCOMPARE(entryPaths(table()), (QStringList{older, middle, newer}));
        QCOMPARE(selectedPaths(table()), QStringList{newer});
        QCOMPARE(table()->currentIndex().row(), 2);
        // Reloading opens no report.
        QCOMPARE(view()->toPlainText(), QStringLiteral("untouched"));
    }

    void searchBoxFiltersAsOneTypes()
    {
        const QString alpha = storeEntry(QStringLiteral("alpha.wotreplay"), "AlphaWolf");
        const QString beta = storeEntry(QStringLiteral("beta.wotreplay"), "BetaBear");
        createPage();

        QTest::keyClicks(searchBox(), QStringLiteral("bet"));
        QCOMPARE(entryPaths(table()), QStringList{beta});
        QTest::keyClicks(searchBox(), QStringLiteral("x"));
        QVERIFY(entryPaths(table()).isEmpty());
        searchBox()->clear();
        QCOMPARE(sorted(entryPaths(table())), (QStringList{alpha, beta}));
    }

    void csvButtonWritesTheShownRows()
    {
        storeEntry(QStringLiteral("alpha.wotreplay"), "AlphaWolf", "01.12.2026 10:00:00");
        storeEntry(QStringLiteral("beta.wotreplay"), "BetaBear", "02.12.2026 10:00:00");
        storeEntry(QStringLiteral("gamma.wotreplay"), "GammaBear", "03.12.2026 10:00:00");
        createPage();
        QTest::keyClicks(searchBox(), QStringLiteral("bear"));
        const QString target = m_dir->filePath(QStringLiteral("battles.csv"));
        answerFileDialog(target);
        const MessageBoxAnswers boxes;

        button(csvText)->click();
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.at(0).title, QStringLiteral("Експортовано"));
        QCOMPARE(boxes.at(0).text, QStringLiteral("Таблицю збережено у CSV: %1").arg(target));
        const QList<QByteArray> lines = fileContent(target).split('\n');
        QCOMPARE(lines.size(), 4); // header, two battles, the empty rest after the last line end
        QVERIFY(lines.at(0).startsWith("\xEF\xBB\xBF"));
        QVERIFY(lines.at(1).startsWith("03.12.2026 10:00,"));
        QVERIFY(lines.at(2).startsWith("02.12.2026 10:00,"));
    }

    void contextMenuActsOnTheRows()
    {
        const QString kept = storeEntry(QStringLiteral("kept.wotreplay"), "Keeper", "01.12.2026 10:00:00");
        const QString moved = storeEntry(QStringLiteral("moved.wotreplay"), "Mover", "02.12.2026 10:00:00");
        QVERIFY(QFile::remove(moved));
        createPage();

        for (const QString& path : {kept, moved}) {
            useContextMenu(table(), rowOf(path), [&](QMenu* menu) {
                QCOMPARE(actionOf(menu, QStringLiteral("Показати у теці"))->isEnabled(), path == kept);
                QVERIFY(actionOf(menu, QStringLiteral("Експортувати PDF")));
                QVERIFY(actionOf(menu, QStringLiteral("Видалити")));
            });
            QCOMPARE(selectedPaths(table()), QStringList{path});
        }

        // Several rows: one PDF each in the chosen folder, from the store, also for the file that has gone.
        table()->selectAll();
        const QString folder = m_dir->filePath(QStringLiteral("pdfs"));
        QVERIFY(QDir().mkpath(folder));
        const MessageBoxAnswers boxes;
        useContextMenu(table(), 0, [&](QMenu* menu) {
            answerFileDialog(folder);
            actionOf(menu, QStringLiteral("Експортувати PDF"))->trigger();
        });
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.at(0).title, QStringLiteral("Експортовано"));
        QVERIFY(looksLikePdfWithPages(QDir(folder).filePath(QStringLiteral("kept.pdf"))));
        QVERIFY(looksLikePdfWithPages(QDir(folder).filePath(QStringLiteral("moved.pdf"))));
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
        selectRow(0);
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
