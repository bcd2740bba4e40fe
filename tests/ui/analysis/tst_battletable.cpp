/*
 * Tests the battle library table on its own. Each test opens an isolated store, writes entries
 * through the Battles helper, builds a BattleTable over the store, and then checks its rows,
 * selection, signals, filters, deletion and CSV export. Entries stored after the table exists are
 * picked up too, since the table follows the store. cleanup destroys the table first, then the
 * helper, then the store.
 */
#include "analysispagedriver.h"
#include "analysistestdata.h"
#include "common/messageboxanswers.h"
#include "common/testsupport.h"
#include "library/battletablemodel.h"
#include "storage/databasemanager.h"
#include "ui/analysis/battletable.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

using namespace AnalysisTestData;

class TestBattleTable final : public QObject
{
    Q_OBJECT

private:
    // Held through pointers so init can make fresh ones for every test and cleanup can release
    // them in a set order.
    std::unique_ptr<DatabaseManager> m_store;
    std::unique_ptr<Battles> m_battles;
    std::unique_ptr<BattleTable> m_table;

    // Replaces any earlier table. Tests call it after storing the entries they expect to see at
    // start.
    void createTable() { m_table = std::make_unique<BattleTable>(m_store.get()); }
    // Looked up on each call rather than kept, because createTable can replace the widget it
    // belongs to.
    QTableView* view() const { return m_table->findChild<QTableView*>(); }
    QLineEdit* searchBox() const { return m_table->findChild<QLineEdit*>(QStringLiteral("searchBox")); }
    // Stores an entry through Battles and returns its file path. Player and date have defaults, so
    // a test only passes what it checks.
    QString storeEntry(const QString& name, const QString& player = QStringLiteral("StoredPlayer"),
                       const QString& dateTime = defaultDateTime) const
    {
        return m_battles->storeEntry(name, player, dateTime);
    }
    // Row of a path in the current display order, or -1 when it is filtered out or absent. indexOf
    // returns qsizetype, hence the cast to int.
    int rowOf(const QString& path) const { return int(entryPaths(view()).indexOf(path)); }

private slots:
    // Dates as the Ukrainian interface writes them.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine)); }

    // Fails the test at once if the isolated store cannot be opened.
    void init() { QVERIFY(openIsolatedStore(m_store, m_battles)); }

    void cleanup()
    {
        // The table goes first, because it was built over the store; the store is released last.
        m_table.reset();
        m_battles.reset();
        m_store.reset();
    }

    // Also a battle whose file has gone: the store still has it.
    void listsStoredBattlesNewestFirst()
    {
        // The two entries are stored with dates a day apart, which fixes their order in the list.
        const QString kept = storeEntry(QStringLiteral("kept.wotreplay"), "Keeper", "01.12.2026 10:00:00");
        const QString moved = storeEntry(QStringLiteral("moved.wotreplay"), "Mover", "02.12.2026 10:00:00");
        // Only the file is removed. Its store entry stays and must still be listed.
        QVERIFY(QFile::remove(moved));
        createTable();

        // Newest first: moved, stored with the later date, comes before kept, even though its file
        // has gone.
        QCOMPARE(entryPaths(view()), (QStringList{moved, kept}));
        // The date column drops the seconds, in the default locale set in initTestCase.
        QCOMPARE(view()->model()->index(0, 0).data().toString(), QStringLiteral("02.12.2026 10:00"));
        QCOMPARE(view()->model()->columnCount(), BattleColumns::Count);
        QCOMPARE(view()->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(view()->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(view()->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
        QCOMPARE(searchBox()->placeholderText(), QStringLiteral("Пошук: гравець, мапа, техніка"));
        QVERIFY(selectedPaths(view()).isEmpty());
    }

    // An empty library says how to fill it; with the game's folder known, how many replays it holds, and one click
    // asks to import them all. The first battle stored brings the table back.
    void emptyLibraryOffersTheGameFolder()
    {
        createTable();
        const auto* text = m_table->findChild<QLabel*>(QStringLiteral("emptyLibraryText"));
        auto* importAll = m_table->findChild<QPushButton*>(QStringLiteral("importGameFolderButton"));
        QVERIFY(text && importAll);
        // While nothing is stored, the hint text takes the view's place. The import button stays
        // hidden while no game folder is known.
        QVERIFY(text->isVisibleTo(m_table.get()));
        QVERIFY(!view()->isVisibleTo(m_table.get()));
        QVERIFY(text->text().contains(QStringLiteral("Ctrl+O")));
        QVERIFY(importAll->isHidden());

        // Replays by their first bytes are counted; the recording in progress, other files and those that only bear a
        // replay's name are not.
        const QString folder = m_battles->filePath(QStringLiteral("game-replays"));
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/older")));
        const QByteArray replay = ReplayFixture::ReplayFile().declareBlockCount(1).bytes();
        // Only the first two files count: each has the replay extension and starts with replay
        // bytes. temp.wotreplay, the recording in progress, is left out despite its bytes. The
        // text file has the wrong extension, and the last two do not start as replays.
        const QList<std::pair<QString, QByteArray>> files{
            {QStringLiteral("a.wotreplay"), replay},
            {QStringLiteral("older/b.wotreplay"), replay},
            {QStringLiteral("temp.wotreplay"), replay},
            {QStringLiteral("notes.txt"), replay},
            {QStringLiteral("empty.wotreplay"), QByteArray()},
            {QStringLiteral("older/renamed.wotreplay"), QByteArray("PK\x03\x04 notes")},
        };
        for (const auto& [name, bytes] : files) {
            QFile file(folder + QLatin1Char('/') + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Comparing the written size catches a short write that would change the count.
            QCOMPARE(file.write(bytes), bytes.size());
        }
        m_table->setDefaultFolder(folder);
        // The button appears only once counting is done, not when setDefaultFolder returns, hence
        // the polling wait.
        QTRY_VERIFY(!importAll->isHidden());
        QVERIFY2(text->text().endsWith(QStringLiteral("є реплеїв: 2.")), qPrintable(text->text()));
        // The button label carries the same count of two.
        QCOMPARE(importAll->text(), QStringLiteral("📥 Імпортувати всі (2)"));
        QSignalSpy requested(m_table.get(), &BattleTable::importRequested);
        importAll->click();
        QCOMPARE(requested.size(), 1);
        // The signal carries the folder itself, not the files counted in it.
        QCOMPARE(requested.first().first().toString(), folder);

        // Stored after the table exists and with no reload call. The table must notice it and
        // bring the view back.
        storeEntry(QStringLiteral("stored.wotreplay"));
        QTRY_VERIFY(view()->isVisibleTo(m_table.get()));
        QVERIFY(!text->isVisibleTo(m_table.get()));
    }

    // A row made current announces its battle; Enter on it announces it again.
    void choosingARowAnnouncesItsBattle()
    {
        const QString path = storeEntry(QStringLiteral("stored.wotreplay"));
        createTable();
        QSignalSpy chosen(m_table.get(), &BattleTable::battleChosen);

        // selectRow also makes the row current, and that emits battleChosen once.
        view()->selectRow(0);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.last().first().toString(), path);
        // Return on the current row emits again with the same path, though the selection did not
        // change.
        QTest::keyClick(view(), Qt::Key_Return);
        QCOMPARE(chosen.size(), 2);
        QCOMPARE(chosen.last().first().toString(), path);
    }

    void selectingABattleAnnouncesNothing()
    {
        const QString first = storeEntry(QStringLiteral("first.wotreplay"), "One", "01.12.2026 10:00:00");
        const QString second = storeEntry(QStringLiteral("second.wotreplay"), "Two", "02.12.2026 10:00:00");
        createTable();
        QSignalSpy chosen(m_table.get(), &BattleTable::battleChosen);

        // selectBattle selects the path's row and makes it current without emitting battleChosen.
        // A second call replaces the selection instead of adding to it.
        m_table->selectBattle(first);
        QCOMPARE(selectedPaths(view()), QStringList{first});
        QCOMPARE(view()->currentIndex().row(), rowOf(first));
        QCOMPARE(m_table->selectedFilePaths(), QStringList{first});
        m_table->selectBattle(second);
        QCOMPARE(selectedPaths(view()), QStringList{second});
        QCOMPARE(chosen.size(), 0);
    }

    void deleteAsksFirst()
    {
        const QString first = storeEntry(QStringLiteral("first.wotreplay"));
        const QString second = storeEntry(QStringLiteral("second.wotreplay"));
        createTable();
        // The answers are used in order: Ok for the nothing-selected notice, No for the first
        // question, Yes for the second.
        const MessageBoxAnswers boxes({QMessageBox::Ok, QMessageBox::No, QMessageBox::Yes});

        // With nothing selected, the table only tells the user to pick a replay and asks nothing.
        m_table->deleteSelected();
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.at(0).title, QStringLiteral("Нічого не вибрано"));
        QCOMPARE(boxes.at(0).text, QStringLiteral("Оберіть реплей у списку, щоб його видалити."));

        view()->selectRow(rowOf(first));
        m_table->deleteSelected();
        QCOMPARE(boxes.shown().size(), 2);
        QCOMPARE(boxes.at(1).title, QStringLiteral("Видалити реплей"));
        // The question names the file with its game icon. After No, both rows remain.
        QCOMPARE(boxes.at(1).text, QStringLiteral("Ви дійсно хочете видалити \"🎮 first.wotreplay\" з списку?"));
        QCOMPARE(sorted(entryPaths(view())), (QStringList{first, second}));

        // The selection survived the declined question, so this call asks again, and Yes removes
        // the row from both the view and the store.
        m_table->deleteSelected();
        QCOMPARE(boxes.shown().size(), 3);
        QCOMPARE(entryPaths(view()), QStringList{second});
        QCOMPARE(storedPaths(*m_store), QStringList{second});

        // A restart does not bring the entry back.
        m_table.reset();
        // A new DatabaseManager over the same application data acts as the restart.
        m_store = std::make_unique<DatabaseManager>();
        createTable();
        QCOMPARE(entryPaths(view()), QStringList{second});
    }

    // Rows selected together go after one question; the Delete key does what the button does.
    // A store that refuses the removal keeps the battle in the table and says why; one that another program removed
    // already is no failure.
    void refusedDeleteSaysWhy()
    {
        storeEntry(QStringLiteral("first.wotreplay"));
        const QString gone = storeEntry(QStringLiteral("gone.wotreplay"));
        createTable();
        // A separate worker connection removes gone behind the table's back, while the table still
        // lists it.
        QVERIFY(DatabaseManager(DatabaseManager::Connection::Worker).removeReplayData(gone));
        {
            const MessageBoxAnswers boxes({QMessageBox::Yes});
            view()->selectAll();
            m_table->deleteSelected();
            // Both rows go after one question, and the entry that was already gone raises no error
            // box, so only one box shows.
            QCOMPARE(boxes.shown().size(), 1);
            QCOMPARE(storedPaths(*m_store), QStringList());
        }

        const QString kept = storeEntry(QStringLiteral("kept.wotreplay"));
        // From here on the store rejects changes. reload then lists kept before the deletion is
        // tried.
        TestSupport::refuseStoreChanges(m_store->storeFilePath());
        m_table->reload();
        // Yes answers the question and Ok the error box that follows, so two boxes appear in all.
        const MessageBoxAnswers refused({QMessageBox::Yes, QMessageBox::Ok});
        view()->selectAll();
        m_table->deleteSelected();
        QCOMPARE(refused.shown().size(), 2);
        QCOMPARE(refused.at(1).text, QStringLiteral("Не вдалося видалити бої зі сховища: невідома помилка сховища."));
        // The row the store refused to remove stays listed.
        QCOMPARE(entryPaths(view()), QStringList{kept});
    }

    void deleteKeyRemovesSelectedRows()
    {
        const QString first = storeEntry(QStringLiteral("first.wotreplay"), "One", "01.12.2026 10:00:00");
        const QString second = storeEntry(QStringLiteral("second.wotreplay"), "Two", "02.12.2026 10:00:00");
        const QString third = storeEntry(QStringLiteral("third.wotreplay"), "Three", "03.12.2026 10:00:00");
        createTable();
        const MessageBoxAnswers boxes({QMessageBox::No, QMessageBox::Yes});
        // Select with Rows adds each row to the selection instead of replacing it, leaving first
        // and third selected.
        for (const QString& path : {first, third})
            view()->selectionModel()->select(view()->model()->index(rowOf(path), 0),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);

        // The Delete key asks the button's question, counting the two selected battles. No keeps
        // all three rows.
        QTest::keyClick(view(), Qt::Key_Delete);
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.at(0).title, QStringLiteral("Видалити реплей"));
        QCOMPARE(boxes.at(0).text, QStringLiteral("Ви дійсно хочете видалити вибрані бої (2) зі списку?"));
        QCOMPARE(entryPaths(view()).size(), 3);

        // The selection is unchanged, so the second press deletes both rows and leaves only
        // second.
        QTest::keyClick(view(), Qt::Key_Delete);
        QCOMPARE(boxes.shown().size(), 2);
        QCOMPARE(entryPaths(view()), QStringList{second});
        QCOMPARE(storedPaths(*m_store), QStringList{second});
    }

    // A battle stored elsewhere (an import, another window) appears; the chosen rows stay chosen.
    void followsTheStoreKeepingSelectionAndSort()
    {
        const QString older = storeEntry(QStringLiteral("older.wotreplay"), "Old", "01.12.2026 10:00:00");
        const QString newer = storeEntry(QStringLiteral("newer.wotreplay"), "New", "05.12.2026 10:00:00");
        createTable();
        // Sorted ascending by date, newer is last: row 1 before the new entry arrives, row 2
        // after.
        view()->sortByColumn(0, Qt::AscendingOrder);
        view()->selectRow(rowOf(newer));
        QSignalSpy chosen(m_table.get(), &BattleTable::battleChosen);

        // Stored after the table is built. The table lists it in the current sort, between the
        // other two, without losing the selection.
        const QString middle = storeEntry(QStringLiteral("middle.wotreplay"), "Mid", "03.12.2026 10:00:00");
        QCOMPARE(entryPaths(view()), (QStringList{older, middle, newer}));
        QCOMPARE(selectedPaths(view()), QStringList{newer});
        QCOMPARE(view()->currentIndex().row(), 2);
        // Reloading chooses no battle.
        QCOMPARE(chosen.size(), 0);
    }

    void searchBoxFiltersAsOneTypes()
    {
        const QString alpha = storeEntry(QStringLiteral("alpha.wotreplay"), "AlphaWolf");
        const QString beta = storeEntry(QStringLiteral("beta.wotreplay"), "BetaBear");
        createTable();

        // keyClicks types one character at a time, and the filter follows each key. bet matches
        // BetaBear regardless of case.
        QTest::keyClicks(searchBox(), QStringLiteral("bet"));
        QCOMPARE(entryPaths(view()), QStringList{beta});
        // keyClicks appends, so the box now reads betx and nothing matches.
        QTest::keyClicks(searchBox(), QStringLiteral("x"));
        QVERIFY(entryPaths(view()).isEmpty());
        searchBox()->clear();
        QCOMPARE(sorted(entryPaths(view())), (QStringList{alpha, beta}));
        // setSearchText writes into the box as well, and filters as typing would.
        m_table->setSearchText(QStringLiteral("alpha"));
        QCOMPARE(searchBox()->text(), QStringLiteral("alpha"));
        QCOMPARE(entryPaths(view()), QStringList{alpha});
    }

    // The tier range reaches XI: the newest vehicles' battles can be shown alone, or left out.
    void tierElevenBattlesCanBeFiltered()
    {
        // Stored through Battles directly, because storeEntry here takes no vehicle.
        const QString eleven =
            m_battles->storeEntry(QStringLiteral("eleven.wotreplay"), "Eleven", defaultDateTime, tierElevenVehicle);
        const QString ten = storeEntry(QStringLiteral("ten.wotreplay"), "Ten");
        createTable();
        auto* lowest = m_table->findChild<QComboBox*>(QStringLiteral("lowestTierBox"));
        auto* highest = m_table->findChild<QComboBox*>(QStringLiteral("highestTierBox"));
        // The highest-tier box starts at XI, so both battles show at first.
        QCOMPARE(highest->currentText(), QStringLiteral("XI"));
        QCOMPARE(sorted(entryPaths(view())), sorted({eleven, ten}));

        // Lowest set to XI leaves only the tier XI battle.
        lowest->setCurrentIndex(lowest->findText(QStringLiteral("XI")));
        QCOMPARE(entryPaths(view()), QStringList{eleven});
        // Lowest goes back to X before highest drops to X, so the lower bound is never above the
        // upper one. An X to X range leaves only the tier X battle.
        lowest->setCurrentIndex(lowest->findText(QStringLiteral("X")));
        highest->setCurrentIndex(highest->findText(QStringLiteral("X")));
        QCOMPARE(entryPaths(view()), QStringList{ten});
    }

    void csvButtonWritesTheShownRows()
    {
        storeEntry(QStringLiteral("alpha.wotreplay"), "AlphaWolf", "01.12.2026 10:00:00");
        storeEntry(QStringLiteral("beta.wotreplay"), "BetaBear", "02.12.2026 10:00:00");
        storeEntry(QStringLiteral("gamma.wotreplay"), "GammaBear", "03.12.2026 10:00:00");
        createTable();
        // Filters to the two Bear players, matched regardless of case. The export writes only the
        // shown rows.
        QTest::keyClicks(searchBox(), QStringLiteral("bear"));
        const QString target = m_battles->filePath(QStringLiteral("battles.csv"));
        // The save dialog is answered with target before the click opens it.
        AnalysisPageDriver::answerFileDialog(target);
        const MessageBoxAnswers boxes;

        AnalysisPageDriver::buttonOf(m_table.get(), AnalysisPageDriver::csvText)->click();
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.at(0).title, QStringLiteral("Експортовано"));
        QCOMPARE(boxes.at(0).text, QStringLiteral("Таблицю збережено у CSV: %1").arg(target));
        const QList<QByteArray> lines = fileContent(target).split('\n');
        QCOMPARE(lines.size(), 4); // header, two battles, the empty rest after the last line end
        QVERIFY(lines.at(0).startsWith("\xEF\xBB\xBF"));
        // Rows follow the table's order, newest first: gamma, then beta. alpha is filtered out.
        QVERIFY(lines.at(1).startsWith("03.12.2026 10:00,"));
        QVERIFY(lines.at(2).startsWith("02.12.2026 10:00,"));
    }

    // The message says why the file was not written: here its folder is a file.
    void csvThatCannotBeWrittenSaysWhy()
    {
        storeEntry(QStringLiteral("alpha.wotreplay"), "AlphaWolf", "01.12.2026 10:00:00");
        createTable();
        // writeFile creates a plain file, and target is placed beneath it as if it were a folder.
        const QString target = m_battles->writeFile(QStringLiteral("not a folder"), "a file") + "/battles.csv";
        AnalysisPageDriver::answerFileDialog(target);
        const MessageBoxAnswers boxes;

        AnalysisPageDriver::buttonOf(m_table.get(), AnalysisPageDriver::csvText)->click();
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.at(0).title, QStringLiteral("Помилка"));
        // The second line of the message gives the reason: no such folder.
        QCOMPARE(boxes.at(0).text,
                 QStringLiteral("Не вдалося зберегти таблицю у CSV: %1\nТакої папки немає.").arg(target));
        QCOMPARE(boxes.at(0).icon, QMessageBox::Critical);
    }

    void contextMenuActsOnTheRows()
    {
        const QString kept = storeEntry(QStringLiteral("kept.wotreplay"), "Keeper", "01.12.2026 10:00:00");
        const QString moved = storeEntry(QStringLiteral("moved.wotreplay"), "Mover", "02.12.2026 10:00:00");
        QVERIFY(QFile::remove(moved));
        createTable();

        for (const QString& path : {kept, moved}) {
            // useContextMenu opens the menu on a row and runs the check against it. Show in folder
            // is enabled only for the row whose file still exists.
            useContextMenu(view(), rowOf(path), [&](QMenu* menu) {
                QCOMPARE(actionOf(menu, QStringLiteral("Показати у теці"))->isEnabled(), path == kept);
                QVERIFY(actionOf(menu, QStringLiteral("Експортувати PDF")));
                QVERIFY(actionOf(menu, QStringLiteral("Видалити")));
            });
            // Opening the menu on a row leaves that row alone selected.
            QCOMPARE(selectedPaths(view()), QStringList{path});
        }

        // Several rows: their reports are asked for, also that of the file that has gone.
        view()->selectAll();
        QSignalSpy requested(m_table.get(), &BattleTable::pdfExportRequested);
        useContextMenu(view(), 0, [&](QMenu* menu) { actionOf(menu, QStringLiteral("Експортувати PDF"))->trigger(); });
        QCOMPARE(requested.size(), 1);
        QCOMPARE(sorted(requested.first().first().toStringList()), sorted({kept, moved}));

        const MessageBoxAnswers boxes({QMessageBox::Yes});
        // Delete from the menu asks once for all the selected rows, and Yes empties the view.
        useContextMenu(view(), 0, [&](QMenu* menu) { actionOf(menu, QStringLiteral("Видалити"))->trigger(); });
        QCOMPARE(boxes.shown().size(), 1);
        QVERIFY(entryPaths(view()).isEmpty());
    }
};

// QTEST_MAIN creates the application object and runs each private slot as a test.
QTEST_MAIN(TestBattleTable)
#include "tst_battletable.moc"
