#pragma once

#include <QCoreApplication>
#include <QString>

// Fixed texts and the style sheet of the window frame and its dialogs. A text is translated each time it is asked
// for, in the context "ShellTexts" with its Ukrainian wording as the source, so that it follows the language installed
// at start; the program's name and the style sheets are the same in every language.
class ShellTexts final
{
    Q_DECLARE_TR_FUNCTIONS(ShellTexts)

public:
    static inline const QString windowTitle = QStringLiteral("Varnholt");
    static QString fileMenu() { return tr("Файл"); }
    static QString openAction() { return tr("Відкрити реплей…"); }
    static QString importFolderAction() { return tr("Імпортувати папку…"); }
    static QString exportReportAction() { return tr("Експортувати у PDF…"); }
    static QString printPreviewAction() { return tr("Попередній перегляд і друк…"); }
    static QString exportCsvAction() { return tr("Експортувати таблицю в CSV…"); }
    static QString exitAction() { return tr("Вихід"); }
    static QString editMenu() { return tr("Правка"); }
    static QString searchAction() { return tr("Пошук боїв"); }
    static QString deleteAction() { return tr("Видалити вибрані бої"); }
    static QString clearLibraryAction() { return tr("Очистити бібліотеку…"); }
    static QString viewMenu() { return tr("Вигляд"); }
    static QString resetLayoutAction() { return tr("Скинути розташування"); }
    static QString settingsMenu() { return tr("Налаштування"); }
    static QString parametersAction() { return tr("Параметри"); }
    static QString helpMenu() { return tr("Довідка"); }
    static QString aboutAction() { return tr("Про програму"); }
    static QString analysisEntry() { return tr("Аналіз реплеїв"); }
    static QString profileEntry() { return tr("Профіль гравця"); }

    // In the status bar when a battle from the game's folder was stored: map, vehicle.
    static QString battleAdded() { return tr("Додано бій: %1, %2"); }
    // A finished battle that could not be stored: the file's name, why.
    static QString battleNotAdded() { return tr("Бій не додано: %1 — %2"); }
    // In the status bar while the battles stored by an earlier version are summarized again: done, total.
    static QString storedBattlesRefreshing() { return tr("Оновлення збережених боїв: %1 з %2"); }
    static QString storedBattlesRefreshed() { return tr("Збережені бої оновлено"); }
    static QString storedPathsReading() { return tr("Читання шляхів збережених боїв: %1 з %2"); }
    static QString storedPathsRead() { return tr("Шляхи збережених боїв прочитано"); }

    static QString aboutTitle() { return tr("Про застосунок"); }
    static QString aboutText()
    {
        return tr(
            "<h2>Varnholt</h2><p>Розроблено для аналізу ігрової поведінки та надання персоналізованих рекомендацій "
            "гравцям.</p>");
    }
    // Follows the about text: the version this build was made as, from CMake. The only version the box names.
    static QString aboutVersionLine() { return tr("<p>Версія: %1</p>"); }

    static QString settingsTitle() { return tr("Налаштування"); }
    static QString settingsLabel() { return tr("Тут ви можете керувати налаштуваннями програми."); }
    static QString replayFolderLabel() { return tr("Папка з реплеями гри:"); }
    static QString noReplayFolder() { return tr("не вибрано"); }
    static QString chooseFolderButton() { return tr("Вибрати…"); }
    static QString chooseFolderTitle() { return tr("Папка з реплеями гри"); }
    static QString autoAddBox() { return tr("Автоматично додавати нові бої"); }
    static QString resetButton() { return tr("Скинути всі дані"); }
    static QString resetQuestionTitle() { return tr("Скидання даних"); }
    static QString resetQuestion() { return tr("Ви впевнені, що хочете скинути всі дані аналізу?"); }
    static QString resetDoneTitle() { return tr("Готово"); }
    static QString resetDone() { return tr("Всі дані успішно скинуто."); }

    // In both languages at once, so that whoever does not read the one shown still finds where to change it.
    static inline const QString languageLabel = QStringLiteral("Мова / Language:");
    static QString systemLanguage() { return tr("Як у системі"); }
    // Each language is named in itself, as whoever looks for it reads it.
    static inline const QString ukrainianLanguage = QStringLiteral("Українська");
    static inline const QString englishLanguage = QStringLiteral("English");
    static QString languageAfterRestart() { return tr("Мову буде змінено після перезапуску програми."); }

    static inline const QString windowStyleSheet = QStringLiteral(
        "QMainWindow { background-color: #2e2e2e; }"
        "QWidget { background-color: #2e2e2e; color: #e0e0e0; font-family: 'Segoe UI', 'Helvetica', sans-serif; "
        "outline: none; }"
        "QMenuBar { background-color: #1a1a1a; color: #ffffff; border-bottom: 2px solid #5577aa; }"
        "QMenuBar::item { padding: 5px 10px; background-color: transparent; }"
        "QMenuBar::item:selected { background-color: #5a5a5a; }"
        "QMenu { background-color: #1a1a1a; border: 1px solid #4a4a4a; }"
        "QMenu::item { padding: 5px 20px; color: #e0e0e0; }"
        "QMenu::item:selected { background-color: #5a5a5a; }"
        "QListWidget { background-color: #3a3a3a; border: none; outline: none; }"
        "QListWidget::item { padding: 10px 15px; border-bottom: 1px solid #4a4a4a; outline: none; }"
        "QListWidget::item:selected { background-color: #5a5a5a; color: #ffffff; }"
        "QListWidget::item:hover { background-color: #4c4c4c; }"
        "QListWidget#navigation { background-color: #2e2e2e; }"
        "QListWidget#navigation::item { padding: 6px 18px; border: none; border-bottom: 2px solid transparent; "
        "border-radius: 0px; }"
        "QListWidget#navigation::item:selected { background-color: #3a3a3a; border-bottom: 2px solid #5577aa; }"
        "QPushButton { background-color: #5577aa; border: 1px solid #45679a; border-radius: 5px; padding: 8px 15px; "
        "color: #ffffff; outline: none; }"
        "QPushButton:hover { background-color: #6688bb; }"
        "QPushButton:pressed { background-color: #4a6a9a; }");

    static inline const QString pageStackStyleSheet = QStringLiteral("background-color: #3a3a3a; border-radius: 5px;");

    // The reset button is red, as what cannot be undone; the others keep the window's look.
    static inline const QString resetButtonName = QStringLiteral("resetButton");
    static inline const QString settingsStyleSheet = QStringLiteral(
        "QDialog { background-color: #2e2e2e; color: #e0e0e0; }"
        "QPushButton#resetButton { background-color: #e04455; border: 1px solid #c03344; border-radius: 5px; "
        "padding: 8px 15px; color: #ffffff; outline: none; }"
        "QPushButton#resetButton:hover { background-color: #f05566; }"
        "QPushButton#resetButton:pressed { background-color: #d03344; }");
};
