#include "app/mainwindow.h"
#include "common/battlestoringsupport.h"
#include "common/messageboxanswers.h"
#include "common/replayfixture.h"
#include "common/testsupport.h"
#include "language/languagesetting.h"
#include "language/translators.h"
#include "library/followsettings.h"
#include "library/usersettings.h"
#include "replay/replayparser.h"
#include "storage/databasemanager.h"
#include "ui/analysis/replayanalyzerpage.h"
#include "ui/analysis/reportpageview.h"
#include "ui/profile/playerprofilepage.h"
#include "version.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

Q_DECLARE_METATYPE(Language)

namespace {

// The follower waits for a file to stay unchanged for two seconds, then imports it on a thread.
constexpr int battleAddedTimeout = 20000;

QPushButton* buttonOf(QWidget* widget, const QString& text)
{
    for (QPushButton* button : widget->findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

bool writeBattle(const QString& path)
{
    const QVariantMap json{
        {"arenaUniqueID", 101},
        {"playerID", 7},
        {"playerName", "Recorder"},
        {"playerVehicle", "ussr-R45_IS-7"},
        {"mapName", "05_prohorovka"},
        {"mapDisplayName", "Прохоровка"},
        {"vehicles", QVariantMap{{"7", QVariantMap{{"name", "Recorder"}, {"team", 1}}}}},
        {"personal", QVariantMap{{"12345", QVariantMap{{"accountDBID", 7}, {"damageDealt", 2345}, {"team", 1}}}}},
    };
    return ReplayFixture::writeReplay(path, json, {ReplayFixture::DamageReport{65.4, 8, 7, 350, 0x0002}});
}

// A battle of the recorder's own, with the damage dealt.
ParsedReplay storedBattle(int damage)
{
    return ParsedReplay::fromJson(
        {{"playerName", "Recorder"},
         {"playerID", 7},
         {"personal", QVariantMap{{"1", QVariantMap{{"accountDBID", 7}, {"damageDealt", damage}}}}}});
}

QStringList labelTexts(QWidget* widget)
{
    QStringList texts;
    for (QLabel* label : widget->findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

QString statusOf(MainWindow& window)
{
    return window.statusBar()->currentMessage();
}

QListWidget* navigationList(MainWindow& window)
{
    return window.findChild<QListWidget*>();
}

QStackedWidget* pageStack(MainWindow& window)
{
    return window.findChild<QStackedWidget*>();
}

void clickEntry(MainWindow& window, const QString& text)
{
    QListWidget* list = navigationList(window);
    const QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    emit list->itemClicked(items.first());
}

QAction* findAction(MainWindow& window, const QString& text)
{
    for (QAction* menu : window.menuBar()->actions()) {
        for (QAction* action : menu->menu()->actions()) {
            if (action->text() == text)
                return action;
        }
    }
    return nullptr;
}

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_config;

private slots:
    void initTestCase()
    {
        QVERIFY(m_config.isValid());
        TestSupport::isolateSettings(m_config.path());
    }

    void init()
    {
        // The texts as written, whatever language a test installed before.
        Translators::install(Language::Ukrainian);
        TestSupport::isolateAppData();
        // Each test starts from the first start's layout; no game folder of this machine is followed unless a test
        // says so.
        userSettings().clear();
        FollowSettings{}.save();
    }

    void frame()
    {
        MainWindow window;
        QCOMPARE(window.windowTitle(), QString("Varnholt"));
        // It opens within the screen and can be made as small as a 1280×720 screen leaves room for.
        const QSize available = window.screen()->availableGeometry().size();
        QVERIFY2(window.width() <= std::max(available.width(), window.minimumWidth()),
                 qPrintable(QString::number(window.width())));
        const QSize smallest = window.minimumSize().expandedTo(window.minimumSizeHint());
        QVERIFY2(smallest.width() <= 1280 && smallest.height() <= 660,
                 qPrintable(QStringLiteral("%1×%2").arg(smallest.width()).arg(smallest.height())));

        QStringList menus;
        QStringList actions;
        for (QAction* menu : window.menuBar()->actions()) {
            menus << menu->text();
            for (QAction* action : menu->menu()->actions()) {
                if (!action->isSeparator())
                    actions << action->text() + " " + action->shortcut().toString();
            }
        }
        QCOMPARE(menus, QStringList({"Файл", "Правка", "Вигляд", "Налаштування", "Довідка"}));
        QCOMPARE(actions,
                 QStringList({"Відкрити реплей… Ctrl+O", "Імпортувати папку… Ctrl+Shift+O",
                              "Експортувати у PDF… Ctrl+E", "Попередній перегляд і друк… Ctrl+P",
                              "Експортувати таблицю в CSV… Ctrl+Shift+E", "Вихід Ctrl+Q", "Пошук боїв Ctrl+F",
                              "Видалити вибрані бої Del", "Очистити бібліотеку… ", "Аналіз реплеїв Ctrl+1",
                              "Профіль гравця Ctrl+2", "Скинути розташування ", "Параметри ", "Про програму "}));
        QVERIFY(qobject_cast<QLabel*>(window.menuBar()->cornerWidget(Qt::TopLeftCorner)));

        QListWidget* list = navigationList(window);
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(0)->text(), QString("Аналіз реплеїв"));
        QCOMPARE(list->item(1)->text(), QString("Профіль гравця"));
        // Every name in full, on one line.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (int row = 0; row < list->count(); ++row) {
            const QRect shown = list->visualItemRect(list->item(row));
            QVERIFY(list->viewport()->rect().contains(shown));
            QVERIFY(shown.width() >= list->fontMetrics().horizontalAdvance(list->item(row)->text()));
        }
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(pageStack(window)->count(), 2);
        QCOMPARE(pageStack(window)->currentIndex(), 0);
    }

    // The frame reads in the language installed at start: the menus, their entries, the navigation and the settings.
    void frameSpeaksTheInstalledLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QStringList>("menus");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("settingsTitle");
        QTest::newRow("Ukrainian") << Language::Ukrainian
                                   << QStringList{"Файл", "Правка", "Вигляд", "Налаштування", "Довідка"}
                                   << QStringList{"Аналіз реплеїв", "Профіль гравця"} << "Налаштування";
        QTest::newRow("English") << Language::English << QStringList{"File", "Edit", "View", "Settings", "Help"}
                                 << QStringList{"Replay Analysis", "Player Profile"} << "Settings";
    }

    void frameSpeaksTheInstalledLanguage()
    {
        QFETCH(Language, language);
        QFETCH(QStringList, menus);
        QFETCH(QStringList, entries);
        QFETCH(QString, settingsTitle);
        QVERIFY(Translators::install(language));
        MainWindow window;
        QStringList shownMenus;
        for (QAction* menu : window.menuBar()->actions())
            shownMenus << menu->text();
        QCOMPARE(shownMenus, menus);
        QStringList shownEntries;
        for (int row = 0; row < navigationList(window)->count(); ++row)
            shownEntries << navigationList(window)->item(row)->text();
        QCOMPARE(shownEntries, entries);

        QString shownTitle;
        TestSupport::onNextModalDialog([&](QWidget* dialog) {
            shownTitle = dialog->windowTitle();
            static_cast<QDialog*>(dialog)->reject();
        });
        window.menuBar()->actions().at(3)->menu()->actions().at(0)->trigger();
        QCOMPARE(shownTitle, settingsTitle);
    }

    // The pages follow the frame: the battle table's column titles, its filters and the profile's tabs.
    void pagesSpeakTheInstalledLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QStringList>("firstColumns");
        QTest::addColumn<QString>("searchPlaceholder");
        QTest::addColumn<QStringList>("profileTabs");
        QTest::newRow("Ukrainian") << Language::Ukrainian
                                   << QStringList{"Дата", "Мапа", "Техніка", "Результат", "Режим", "Тривалість"}
                                   << "Пошук: гравець, мапа, техніка"
                                   << QStringList{"📊 Огляд",       "📉 Тенденції",     "🛡 Техніка",
                                                  "🗺 Мапи", "🔥 Теплова карта", "🕒 Сесії",
                                                  "📈 Статистика",  "🔍 Аналіз"};
        QTest::newRow("English") << Language::English
                                 << QStringList{"Date", "Map", "Vehicle", "Result", "Mode", "Length"}
                                 << "Search: player, map, vehicle"
                                 << QStringList{"📊 Overview", "📉 Trends",   "🛡 Vehicles", "🗺 Maps",
                                                "🔥 Heatmap",  "🕒 Sessions", "📈 Statistics",  "🔍 Analysis"};
    }

    void pagesSpeakTheInstalledLanguage()
    {
        QFETCH(Language, language);
        QFETCH(QStringList, firstColumns);
        QFETCH(QString, searchPlaceholder);
        QFETCH(QStringList, profileTabs);
        QVERIFY(Translators::install(language));
        MainWindow window;

        auto* page = window.findChild<ReplayAnalyzerPage*>();
        const QAbstractItemModel* table = page->findChild<QTableView*>()->model();
        QStringList shownColumns;
        for (int column = 0; column < firstColumns.size(); ++column)
            shownColumns << table->headerData(column, Qt::Horizontal).toString();
        QCOMPARE(shownColumns, firstColumns);
        QCOMPARE(page->findChild<QLineEdit*>("searchBox")->placeholderText(), searchPlaceholder);

        const auto* tabs = window.findChild<PlayerProfilePage*>()->findChild<QTabWidget*>("profileTabs");
        QStringList shownTabs;
        for (int tab = 0; tab < tabs->count(); ++tab)
            shownTabs << tabs->tabText(tab);
        QCOMPARE(shownTabs, profileTabs);
    }

    // The language is chosen in the settings and taken at the next start, which the dialog says; it offers the
    // system's language, then each language by its own name, and starts from the one stored.
    void settingsChooseTheLanguageForTheNextStart()
    {
        MainWindow window;
        QStringList offered;
        QString startedAt;
        TestSupport::onNextModalDialog([&](QWidget* dialog) {
            auto* box = dialog->findChild<QComboBox*>();
            for (int row = 0; row < box->count(); ++row)
                offered << box->itemText(row);
            startedAt = box->currentText();
            QVERIFY(labelTexts(dialog).contains("Мова / Language:"));
            QVERIFY(labelTexts(dialog).contains("Мову буде змінено після перезапуску програми."));
            box->setCurrentIndex(box->findText("English"));
            static_cast<QDialog*>(dialog)->reject();
        });
        findAction(window, "Параметри")->trigger();
        QCOMPARE(offered, QStringList({"Як у системі", "Українська", "English"}));
        QCOMPARE(startedAt, QString("Як у системі"));
        QCOMPARE(LanguageSetting::read(userSettings()), LanguageChoice::English);
        // Not before the next start.
        QCOMPARE(window.menuBar()->actions().first()->text(), QString("Файл"));

        TestSupport::onNextModalDialog([&](QWidget* dialog) {
            startedAt = dialog->findChild<QComboBox*>()->currentText();
            static_cast<QDialog*>(dialog)->reject();
        });
        findAction(window, "Параметри")->trigger();
        QCOMPARE(startedAt, QString("English"));
    }

    // The window's size, the border between table and report, the columns' widths, order and sort, and the filter
    // come back at the next start; "reset layout" brings the first start's back.
    void layoutIsRestoredAfterRestart()
    {
        struct Layout
        {
            QSize size;
            QList<int> splitter;
            int mapWidth = 0;
            int mapPlace = 0;
            int sortColumn = 0;
            Qt::SortOrder order = Qt::AscendingOrder;
            QString search;
            int classChoice = 0;
        };
        const auto layoutOf = [](MainWindow& window) {
            auto* page = window.findChild<ReplayAnalyzerPage*>();
            QHeaderView* header = page->findChild<QTableView*>()->horizontalHeader();
            return Layout{window.size(),
                          page->findChild<QSplitter*>("librarySplitter")->sizes(),
                          header->sectionSize(1),
                          header->visualIndex(1),
                          header->sortIndicatorSection(),
                          header->sortIndicatorOrder(),
                          page->findChild<QLineEdit*>("searchBox")->text(),
                          page->findChild<QComboBox*>("classBox")->currentIndex()};
        };
        Layout first;
        Layout changed;
        {
            MainWindow window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            first = layoutOf(window);
            window.resize(1100, 650);
            auto* page = window.findChild<ReplayAnalyzerPage*>();
            auto* splitter = page->findChild<QSplitter*>("librarySplitter");
            const int total = splitter->sizes().at(0) + splitter->sizes().at(1);
            splitter->setSizes({total / 4, total - total / 4});
            QHeaderView* header = page->findChild<QTableView*>()->horizontalHeader();
            header->resizeSection(1, 222);
            header->moveSection(header->visualIndex(1), 4);
            page->findChild<QTableView*>()->sortByColumn(5, Qt::AscendingOrder);
            page->findChild<QLineEdit*>("searchBox")->setText("IS-7");
            page->findChild<QComboBox*>("classBox")->setCurrentIndex(2);
            changed = layoutOf(window);
            window.close();
        }
        QCOMPARE(changed.mapWidth, 222);
        QCOMPARE(changed.mapPlace, 4);
        {
            MainWindow window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            const Layout restored = layoutOf(window);
            QCOMPARE(restored.size, changed.size);
            QCOMPARE(restored.splitter, changed.splitter);
            QCOMPARE(restored.mapWidth, 222);
            QCOMPARE(restored.mapPlace, 4);
            QCOMPARE(restored.sortColumn, 5);
            QCOMPARE(restored.order, Qt::AscendingOrder);
            QCOMPARE(restored.search, QString("IS-7"));
            QCOMPARE(restored.classChoice, 2);

            const QList<QAction*> actions = window.findChildren<QAction*>();
            const auto reset = std::find_if(actions.cbegin(), actions.cend(), [](const QAction* action) {
                return action->text() == "Скинути розташування";
            });
            QVERIFY(reset != actions.cend());
            (*reset)->trigger();
            const Layout again = layoutOf(window);
            QCOMPARE(again.size, first.size);
            QCOMPARE(again.mapWidth, first.mapWidth);
            QCOMPARE(again.mapPlace, 1);
            QCOMPARE(again.sortColumn, 0);
            QCOMPARE(again.order, Qt::DescendingOrder);
            QCOMPARE(again.search, QString());
            QCOMPARE(again.classChoice, 0);
        }
    }

    // The columns' widths kept under Ukrainian do not cut the English dates, which are longer.
    void datesFitAfterTheLanguageChanged()
    {
        {
            MainWindow window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.close();
        }
        QVERIFY(Translators::install(Language::English));
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto* table = window.findChild<ReplayAnalyzerPage*>()->findChild<QTableView*>();
        const int dateWidth = table->fontMetrics().horizontalAdvance(QStringLiteral("12/28/2026 10:58 PM"));
        QVERIFY2(table->columnWidth(0) > dateWidth, qPrintable(QString::number(table->columnWidth(0))));
    }

    // main() sets the compiled-in icon on the application; the window and its menu bar's corner show that one, read
    // from no path that only exists beside the program on one system.
    void iconIsTheApplications()
    {
        QPixmap red(32, 32);
        red.fill(Qt::red);
        QApplication::setWindowIcon(QIcon(red));
        const qint64 applicationIcon = QApplication::windowIcon().cacheKey();
        MainWindow window;
        const qint64 windowIcon = window.windowIcon().cacheKey();
        const QImage corner =
            qobject_cast<QLabel*>(window.menuBar()->cornerWidget(Qt::TopLeftCorner))->pixmap().toImage();
        QApplication::setWindowIcon(QIcon());
        QCOMPARE(windowIcon, applicationIcon);
        QVERIFY(!corner.isNull());
        QCOMPARE(corner.pixelColor(corner.width() / 2, corner.height() / 2), QColor(Qt::red));
    }

    // An entry opens the page it stands for, from the other page, whatever its text says.
    void eachEntryShowsItsPage_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text"); // given to the entry before the click; empty leaves its own
        QTest::addColumn<QString>("page");
        QTest::newRow("analysis") << 0 << QString() << "ReplayAnalyzerPage";
        QTest::newRow("profile") << 1 << QString() << "PlayerProfilePage";
        QTest::newRow("analysis, renamed") << 0 << "Інше"
                                           << "ReplayAnalyzerPage";
        QTest::newRow("profile, renamed") << 1 << "Інше"
                                          << "PlayerProfilePage";
    }

    void eachEntryShowsItsPage()
    {
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(QString, page);
        MainWindow window;
        QListWidget* list = navigationList(window);
        const auto shownPage = [&window] {
            return QString::fromLatin1(pageStack(window)->currentWidget()->metaObject()->className());
        };
        emit list->itemClicked(list->item(1 - row));
        QVERIFY(shownPage() != page);
        if (!text.isEmpty())
            list->item(row)->setText(text);
        emit list->itemClicked(list->item(row));
        QCOMPARE(shownPage(), page);
    }

    void profileEntryRecomputesOnEveryClick()
    {
        MainWindow window;
        auto* store = window.findChild<DatabaseManager*>();
        auto* players = window.findChild<QComboBox*>("playerBox");
        QVERIFY(players);
        const auto saveSilently = [store](const QString& path, const QString& player) {
            // Without the store's signal only the click can bring the new battle in.
            const QSignalBlocker blocker(store);
            BattleStoring::save(
                *store, path,
                ParsedReplay::fromJson({{"playerName", player}, {"playerID", 1}, {"personal", QVariantMap{}}}));
        };

        saveSilently("/r/a.wotreplay", "Alpha");
        clickEntry(window, "Профіль гравця");
        QCOMPARE(players->findText("Alpha") >= 0, true);

        saveSilently("/r/b.wotreplay", "Bravo");
        clickEntry(window, "Профіль гравця");
        QCOMPARE(players->findText("Bravo") >= 0, true);
    }

    // A battle or a vehicle chosen on the profile opens on the analysis page.
    void profileChoicesOpenOnTheAnalysisPage()
    {
        MainWindow window;
        auto* store = window.findChild<DatabaseManager*>();
        auto* profile = window.findChild<PlayerProfilePage*>();
        auto* stack = window.findChild<QStackedWidget*>();
        QTemporaryDir replays;
        const QString path = replays.filePath("battle.wotreplay");
        QVERIFY(writeBattle(path));
        QCOMPARE(BattleStoring::save(*store, path, ReplayParser().parseReplay(path).value()),
                 DatabaseManager::SaveResult::Saved);

        clickEntry(window, "Профіль гравця");
        emit profile->battleRequested(path);
        QCOMPARE(stack->currentIndex(), 0);
        QCOMPARE(navigationList(window)->currentRow(), 0);
        auto* report = window.findChild<ReplayAnalyzerPage*>()->findChild<ReportPageView*>();
        QTRY_VERIFY(report->plainText().contains("Recorder"));

        clickEntry(window, "Профіль гравця");
        emit profile->vehicleRequested("IS-7");
        QCOMPARE(stack->currentIndex(), 0);
        bool searched = false;
        for (QLineEdit* edit : window.findChild<ReplayAnalyzerPage*>()->findChildren<QLineEdit*>())
            searched = searched || edit->text() == "IS-7";
        QVERIFY(searched);
    }

    void exitClosesWindow()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        findAction(window, "Вихід")->trigger();
        QVERIFY(!window.isVisible());
    }

    void aboutBox()
    {
        MainWindow window;
        const MessageBoxAnswers boxes;
        findAction(window, "Про програму")->trigger();
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.at(0).title, QString("Про застосунок"));
        // The build's own version closes the text, and it is the only version named.
        QVERIFY(boxes.at(0).text.endsWith(QStringLiteral("<p>Версія: " VARNHOLT_VERSION "</p>")));
        QCOMPARE(boxes.at(0).text.count("Версія"), 1);
    }

    // Emptying the whole store is the Edit menu's, without a key; it asks, naming how many battles go in the
    // language's plural form, and a stray Enter answers No, which keeps every battle.
    void clearingTheLibraryFromTheMenu_data()
    {
        QTest::addColumn<int>("battles");
        QTest::addColumn<QString>("counted");
        QTest::newRow("one") << 1 << "1 бій";
        QTest::newRow("few") << 3 << "3 бої";
        QTest::newRow("many") << 11 << "11 боїв";
    }

    void clearingTheLibraryFromTheMenu()
    {
        QFETCH(int, battles);
        QFETCH(QString, counted);
        MainWindow window;
        auto* store = window.findChild<DatabaseManager*>();
        QMenu* editMenu = window.menuBar()->actions().at(1)->menu();
        QAction* clear = findAction(window, "Очистити бібліотеку…");
        QVERIFY(clear && editMenu->actions().contains(clear));
        QVERIFY(clear->shortcut().isEmpty());
        emit editMenu->aboutToShow();
        QVERIFY(!clear->isEnabled());

        for (int battle = 0; battle < battles; ++battle)
            BattleStoring::save(*store, QString("/r/%1.wotreplay").arg(battle), storedBattle(100 + battle));
        emit editMenu->aboutToShow();
        QVERIFY(clear->isEnabled());
        clickEntry(window, "Профіль гравця");
        const MessageBoxAnswers boxes({QMessageBox::No});
        clear->trigger();
        QCOMPARE(pageStack(window)->currentIndex(), 0);
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.at(0).title, QString("Очищення бібліотеки"));
        QVERIFY2(boxes.at(0).text.startsWith("З бібліотеки буде видалено " + counted + " разом"),
                 qPrintable(boxes.at(0).text));
        QCOMPARE(boxes.at(0).defaultButton, QMessageBox::No);
        QCOMPARE(store->battleSummaries().size(), battles);
    }

    // Export and print are there while the page shown has something to print: a report of the analysis page, which
    // goes with its battle, or the profile.
    void exportAndPrintFollowTheShownReport()
    {
        MainWindow window;
        auto* store = window.findChild<DatabaseManager*>();
        auto* page = window.findChild<ReplayAnalyzerPage*>();
        QAction* exportPdf = findAction(window, "Експортувати у PDF…");
        QAction* print = findAction(window, "Попередній перегляд і друк…");
        // Both or neither.
        const auto available = [&] { return exportPdf->isEnabled() && print->isEnabled(); };
        const auto unavailable = [&] { return !exportPdf->isEnabled() && !print->isEnabled(); };
        QVERIFY(unavailable());

        BattleStoring::save(*store, "/r/shown.wotreplay", storedBattle(1234));
        BattleStoring::save(*store, "/r/other.wotreplay", storedBattle(567));
        page->showBattle("/r/shown.wotreplay");
        QTRY_VERIFY(page->showsReport());
        QVERIFY(available());
        store->removeReplayData("/r/other.wotreplay");
        QVERIFY(available());

        clickEntry(window, "Профіль гравця");
        QVERIFY(available());
        clickEntry(window, "Аналіз реплеїв");
        QVERIFY(available());

        store->removeReplayData("/r/shown.wotreplay");
        QVERIFY(!page->showsReport());
        QVERIFY(unavailable());
        clickEntry(window, "Профіль гравця");
        QVERIFY(available());
    }

    void settingsResetAnsweredNoKeepsEverything()
    {
        MainWindow window;
        DatabaseManager* store = window.findChild<DatabaseManager*>();
        BattleStoring::save(*store, "/r/a.wotreplay", ParsedReplay::fromJson({{"personal", QVariantMap{}}}));
        const MessageBoxAnswers boxes({QMessageBox::No});
        bool dialogStillOpen = false;
        TestSupport::onNextModalDialog([&](QWidget* dialog) {
            QCOMPARE(dialog->windowTitle(), QString("Налаштування"));
            QCOMPARE(dialog->size(), dialog->sizeHint());
            buttonOf(dialog, "Скинути всі дані")->click();
            dialogStillOpen = dialog->isVisible();
            static_cast<QDialog*>(dialog)->reject();
        });
        findAction(window, "Параметри")->trigger();
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.at(0).title, QString("Скидання даних"));
        QCOMPARE(boxes.at(0).text, QString("Ви впевнені, що хочете скинути всі дані аналізу?"));
        QCOMPARE(boxes.at(0).defaultButton, QMessageBox::No);
        QVERIFY(dialogStillOpen);
        QCOMPARE(store->battleSummaries().size(), 1);
    }

    void settingsResetAnsweredYesEmptiesStore()
    {
        MainWindow window;
        DatabaseManager* store = window.findChild<DatabaseManager*>();
        BattleStoring::save(*store, "/r/a.wotreplay", ParsedReplay::fromJson({{"personal", QVariantMap{}}}));
        const MessageBoxAnswers boxes({QMessageBox::Yes, QMessageBox::Ok});
        bool closedAfterReset = false;
        TestSupport::onNextModalDialog([&](QWidget* dialog) {
            buttonOf(dialog, "Скинути всі дані")->click();
            closedAfterReset = !dialog->isVisible();
        });
        findAction(window, "Параметри")->trigger();
        QVERIFY(closedAfterReset);
        QCOMPARE(boxes.shown().size(), 2);
        QCOMPARE(boxes.at(1).title, QString("Готово"));
        QCOMPARE(boxes.at(1).text, QString("Всі дані успішно скинуто."));
        QVERIFY(store->battleSummaries().isEmpty());
    }

    void settingsFailedResetKeepsDialogOpen()
    {
        MainWindow window;
        DatabaseManager* store = window.findChild<DatabaseManager*>();
        BattleStoring::save(*store, "/r/a.wotreplay", ParsedReplay::fromJson({{"personal", QVariantMap{}}}));
        TestSupport::refuseStoreChanges(store->storeFilePath());
        const MessageBoxAnswers boxes({QMessageBox::Yes, QMessageBox::Ok});
        bool dialogStillOpen = false;
        TestSupport::onNextModalDialog([&](QWidget* dialog) {
            buttonOf(dialog, "Скинути всі дані")->click();
            dialogStillOpen = dialog->isVisible();
            static_cast<QDialog*>(dialog)->reject();
        });
        findAction(window, "Параметри")->trigger();
        QVERIFY(dialogStillOpen);
        QCOMPARE(boxes.shown().size(), 2);
        QCOMPARE(boxes.at(1).title, QString("Помилка"));
        QCOMPARE(boxes.at(1).text, QString("Не вдалося скинути дані: невідома помилка сховища."));
    }

    // The map is named from the map list in the window's language, not as the recorder's client named it.
    void battleInFollowedFolderShowsInStatusBar_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("message");
        QTest::newRow("Ukrainian") << Language::Ukrainian << "Додано бій: Прохорівка, IS-7";
        QTest::newRow("English") << Language::English << "Battle added: Prokhorovka, IS-7";
    }

    void battleInFollowedFolderShowsInStatusBar()
    {
        QFETCH(Language, language);
        QFETCH(QString, message);
        QVERIFY(Translators::install(language));
        QTemporaryDir replays;
        FollowSettings{replays.path(), true}.save();
        MainWindow window;
        QSignalSpy reloads(window.findChild<DatabaseManager*>(), &DatabaseManager::dataChanged);

        QVERIFY(writeBattle(QDir(replays.path()).filePath("20261216_1930_ussr-R45_IS-7_05_prohorovka.wotreplay")));
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(window), message, battleAddedTimeout);
        QCOMPARE(reloads.size(), 1);
    }

    // A folder chosen and adding turned on are saved and followed at once, with the dialog still open.
    void settingsFollowTheChosenFolderAtOnce()
    {
        QTemporaryDir replays;
        MainWindow window;
        QString shownFolder;
        TestSupport::onNextModalDialog([&](QWidget* dialog) {
            auto* autoAdd = dialog->findChild<QCheckBox*>();
            QCOMPARE(autoAdd->text(), QString("Автоматично додавати нові бої"));
            QVERIFY(!autoAdd->isChecked());
            QVERIFY(labelTexts(dialog).contains("не вибрано"));
            TestSupport::onNextModalDialog([&](QWidget* folderDialog) {
                auto* files = qobject_cast<QFileDialog*>(folderDialog);
                QVERIFY(files);
                files->setDirectory(replays.path());
                static_cast<QDialog*>(files)->accept(); // QFileDialog::accept, hidden behind QDialog's
            });
            buttonOf(dialog, "Вибрати…")->click();
            shownFolder = labelTexts(dialog).filter(QDir::toNativeSeparators(replays.path())).value(0);
            autoAdd->click();
            QCOMPARE(dialog->size(), dialog->sizeHint());
            QVERIFY(writeBattle(QDir(replays.path()).filePath("battle.wotreplay")));
            QTRY_VERIFY_WITH_TIMEOUT(!statusOf(window).isEmpty(), battleAddedTimeout);
            static_cast<QDialog*>(dialog)->reject();
        });
        findAction(window, "Параметри")->trigger();
        QCOMPARE(shownFolder, QDir::toNativeSeparators(replays.path()));
        QCOMPARE(FollowSettings::load([] { return QString(); }), (FollowSettings{replays.path(), true}));
        QCOMPARE(statusOf(window), QString("Додано бій: Прохорівка, IS-7"));
    }

    // The store of an earlier version comes in before the pages read the store, and its file is renamed, not deleted.
    void legacyStoreIsImportedAtStart()
    {
        const QString folder = TestSupport::isolateAppData();
        QVERIFY(QDir().mkpath(folder));
        QFile legacy(QDir(folder).filePath("replays.json"));
        QVERIFY(legacy.open(QIODevice::WriteOnly));
        legacy.write(R"([{"filePath": "/r/old.wotreplay", "analysisData": {"playerName": "Old", "playerID": 1,
                      "personal": {"1": {"accountDBID": 1, "damageDealt": 1234}}}}])");
        legacy.close();
        const MessageBoxAnswers boxes;

        MainWindow window;
        const QList<BattleSummary> battles = window.findChild<DatabaseManager*>()->battleSummaries();
        QCOMPARE(battles.size(), 1);
        QCOMPARE(battles.first().damage, 1234);
        QVERIFY(boxes.shown().isEmpty());
        QVERIFY(!legacy.exists());
        QCOMPARE(QDir(folder).entryList({"replays.json.migrated-*"}).size(), 1);
        QCOMPARE(window.findChild<QComboBox*>()->currentText(), QString("Old"));
    }

    // Battles stored by an earlier version are summarized again once the window runs, told of in the status bar, and
    // the pages read them again.
    void outdatedBattlesAreRefreshedInTheBackground()
    {
        QString storePath;
        {
            DatabaseManager store;
            storePath = store.storeFilePath();
            QCOMPARE(saveReplays(store, {{"/r/a.wotreplay", storedBattle(1234)}, {"/r/b.wotreplay", storedBattle(567)}})
                         .count(DatabaseManager::SaveResult::Saved),
                     2);
        }
        TestSupport::makeStoredBattlesOutdated(storePath);

        MainWindow window;
        auto* store = window.findChild<DatabaseManager*>();
        QSignalSpy changed(store, &DatabaseManager::dataChanged);
        QSignalSpy messages(window.statusBar(), &QStatusBar::messageChanged);
        const auto shown = [&messages] {
            QStringList texts;
            for (const QList<QVariant>& message : messages)
                texts << message.first().toString();
            return texts;
        };
        // The paths of the battles' files are read after the refresh, and say so after it.
        QTRY_VERIFY(shown().contains(QString("Збережені бої оновлено")));
        QCOMPARE(shown().first(), QString("Оновлення збережених боїв: 0 з 2"));
        QTRY_VERIFY(!changed.isEmpty());
        QCOMPARE(store->outdatedBattleCount(), 0);
        QCOMPARE(store->battleSummary("/r/a.wotreplay")->damage, 1234);
        QCOMPARE(store->battleSummary("/r/b.wotreplay")->damage, 567);
    }

    // A window closed while it refreshes stops after a whole batch: every battle stays, each batch done or not.
    void closingDuringTheRefreshKeepsWholeBatches()
    {
        constexpr qsizetype battles = 450;
        constexpr qsizetype batch = 200;
        QString storePath;
        {
            DatabaseManager store;
            storePath = store.storeFilePath();
            QList<std::pair<QString, ParsedReplay>> replays;
            for (qsizetype i = 0; i < battles; ++i)
                replays.append({QString("/r/%1.wotreplay").arg(i), storedBattle(int(1000 + i))});
            saveReplays(store, replays);
        }
        TestSupport::makeStoredBattlesOutdated(storePath);

        auto window = std::make_unique<MainWindow>();
        // Mostly while it runs; a refresh done by then must leave the same store.
        QTRY_VERIFY(!statusOf(*window).isEmpty());
        window.reset();

        DatabaseManager store;
        QCOMPARE(store.battleSummaries().size(), battles);
        const qsizetype outdated = store.outdatedBattleCount();
        QVERIFY2(outdated == 0 || (battles - outdated) % batch == 0, qPrintable(QString::number(outdated)));
        QCOMPARE(TestSupport::storedValue(storePath, "SELECT COUNT(*) FROM battles WHERE damage = 0").toLongLong(),
                 outdated);
    }

    // A replays.json that is not a list of battles is told of at the first start only, renamed beside the store.
    void legacyStoreThatIsNoListIsToldOnce()
    {
        const QString folder = TestSupport::isolateAppData();
        QVERIFY(QDir().mkpath(folder));
        QFile legacy(QDir(folder).filePath("replays.json"));
        QVERIFY(legacy.open(QIODevice::WriteOnly));
        legacy.write(R"({"not": "a list"})");
        legacy.close();
        {
            const MessageBoxAnswers boxes;
            MainWindow window;
            QCOMPARE(boxes.shown().size(), 1);
            QCOMPARE(boxes.at(0).icon, QMessageBox::Warning);
            const QStringList kept = QDir(folder).entryList({"replays.json.corrupt-*"});
            QCOMPARE(kept.size(), 1);
            QCOMPARE(
                boxes.at(0).text,
                QString("Файл %1 не є списком збережених боїв, тому бої з нього не перенесено. Його збережено як %2.")
                    .arg(QDir::toNativeSeparators(legacy.fileName()),
                         QDir::toNativeSeparators(QDir(folder).filePath(kept.first()))));
        }
        const MessageBoxAnswers boxes;
        MainWindow again;
        QVERIFY(boxes.shown().isEmpty());
    }

    void damagedStoreIsToldOnce()
    {
        const QString folder = TestSupport::isolateAppData();
        QVERIFY(QDir().mkpath(folder));
        QFile damaged(QDir(folder).filePath("varnholt.sqlite"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("not a database");
        damaged.close();
        {
            const MessageBoxAnswers boxes;
            MainWindow window;
            QCOMPARE(boxes.shown().size(), 1);
            QCOMPARE(boxes.at(0).icon, QMessageBox::Warning);
            QVERIFY(boxes.at(0).text.startsWith(QString("Сховище боїв пошкоджене")));
        }
        const MessageBoxAnswers boxes;
        MainWindow again;
        QVERIFY2(boxes.shown().isEmpty(), qPrintable(boxes.shown().isEmpty() ? QString() : boxes.at(0).text));
        QCOMPARE(QDir(folder).entryList({"varnholt.sqlite.corrupt-*"}).size(), 1);
    }
};

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
