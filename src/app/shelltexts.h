#pragma once

#include <QString>

// Fixed texts and the style sheet of the window frame and its dialogs.
namespace ShellTexts {

inline const QString windowTitle = QStringLiteral("Varnholt");
inline const QString fileMenu = QStringLiteral("Файл");
inline const QString openAction = QStringLiteral("Відкрити реплей…");
inline const QString importFolderAction = QStringLiteral("Імпортувати папку…");
inline const QString exportReportAction = QStringLiteral("Експортувати у PDF…");
inline const QString printPreviewAction = QStringLiteral("Попередній перегляд і друк…");
inline const QString exportCsvAction = QStringLiteral("Експортувати таблицю в CSV…");
inline const QString exitAction = QStringLiteral("Вихід");
inline const QString editMenu = QStringLiteral("Правка");
inline const QString searchAction = QStringLiteral("Пошук боїв");
inline const QString deleteAction = QStringLiteral("Видалити вибрані бої");
inline const QString viewMenu = QStringLiteral("Вигляд");
inline const QString resetLayoutAction = QStringLiteral("Скинути розташування");
inline const QString settingsMenu = QStringLiteral("Налаштування");
inline const QString parametersAction = QStringLiteral("Параметри");
inline const QString helpMenu = QStringLiteral("Довідка");
inline const QString aboutAction = QStringLiteral("Про програму");
inline const QString analysisEntry = QStringLiteral("Аналіз реплеїв");
inline const QString profileEntry = QStringLiteral("Профіль гравця");

// In the status bar when a battle from the game's folder was stored: map, vehicle.
inline const QString battleAdded = QStringLiteral("Додано бій: %1, %2");
// In the status bar while the battles stored by an earlier version are summarized again: done, total.
inline const QString storedBattlesRefreshing = QStringLiteral("Оновлення збережених боїв: %1 з %2");
inline const QString storedBattlesRefreshed = QStringLiteral("Збережені бої оновлено");
inline const QString storedPathsReading = QStringLiteral("Читання шляхів збережених боїв: %1 з %2");
inline const QString storedPathsRead = QStringLiteral("Шляхи збережених боїв прочитано");

inline const QString aboutTitle = QStringLiteral("Про застосунок");
inline const QString aboutText = QStringLiteral(
    "<h2>Varnholt</h2><p>Розроблено для аналізу ігрової поведінки та надання персоналізованих рекомендацій "
    "гравцям.</p>");
// Follows the about text: the version this build was made as, from CMake. The only version the box names.
inline const QString aboutVersionLine = QStringLiteral("<p>Версія: %1</p>");

inline const QString settingsTitle = QStringLiteral("Налаштування");
inline const QString settingsLabel = QStringLiteral("Тут ви можете керувати налаштуваннями програми.");
inline const QString replayFolderLabel = QStringLiteral("Папка з реплеями гри:");
inline const QString noReplayFolder = QStringLiteral("не вибрано");
inline const QString chooseFolderButton = QStringLiteral("Вибрати…");
inline const QString chooseFolderTitle = QStringLiteral("Папка з реплеями гри");
inline const QString autoAddBox = QStringLiteral("Автоматично додавати нові бої");
inline const QString resetButton = QStringLiteral("Скинути всі дані");
inline const QString resetQuestionTitle = QStringLiteral("Скидання даних");
inline const QString resetQuestion = QStringLiteral("Ви впевнені, що хочете скинути всі дані аналізу?");
inline const QString resetDoneTitle = QStringLiteral("Готово");
inline const QString resetDone = QStringLiteral("Всі дані успішно скинуто.");

inline const QString windowStyleSheet = QStringLiteral(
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

inline const QString pageStackStyleSheet = QStringLiteral("background-color: #3a3a3a; border-radius: 5px;");

// The reset button is red, as what cannot be undone; the others keep the window's look.
inline const QString resetButtonName = QStringLiteral("resetButton");
inline const QString settingsStyleSheet = QStringLiteral(
    "QDialog { background-color: #2e2e2e; color: #e0e0e0; }"
    "QPushButton#resetButton { background-color: #e04455; border: 1px solid #c03344; border-radius: 5px; "
    "padding: 8px 15px; color: #ffffff; outline: none; }"
    "QPushButton#resetButton:hover { background-color: #f05566; }"
    "QPushButton#resetButton:pressed { background-color: #d03344; }");

} // namespace ShellTexts
