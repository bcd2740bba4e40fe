#pragma once

#include "report/reporttexts.h"

#include <QString>

// Fixed texts and the style sheet of the replay analysis page.
namespace AnalysisPageTexts {

// The texts the command-line reader shares.
using ReportTexts::exportFailedText;
using ReportTexts::unusableReplay;

inline const QString selectButton = QStringLiteral("📁 Вибрати реплей...");
inline const QString importButton = QStringLiteral("📥 Імпортувати папку…");
inline const QString clearButton = QStringLiteral("🧹 Очистити список");
inline const QString deleteButton = QStringLiteral("🗑️ Видалити вибраний");
inline const QString exportButton = QStringLiteral("📤 Експортувати як PDF");
inline const QString dangerObjectName = QStringLiteral("danger");
inline const QString supportedFilesLabel = QStringLiteral("<i>Підтримуються файли: <b>.wotreplay</b></i>");
inline const QString supportedFilesStyle = QStringLiteral("color:#9fb5df; font-size:12px;");
inline const QString columnTitleStyle = QStringLiteral("font-weight:600; font-size:15px;");
inline const QString replayListTitle = QStringLiteral("📂 Список реплеїв:");
inline const QString reportTitle = QStringLiteral("📊 Результати аналізу:");
inline const QString instructions =
    QStringLiteral("Виберіть реплей зі списку або завантажте новий, щоб побачити результати аналізу.");
inline const QString listEntry = QStringLiteral("🎮 %1");

inline const QString openCaption = QStringLiteral("Вибрати реплей");
inline const QString openFilter = QStringLiteral("World of Tanks Replays (*.wotreplay)");
inline const QString duplicateTitle = QStringLiteral("Файл вже додано");
inline const QString duplicateText = QStringLiteral("Цей реплей вже є у списку.");

inline const QString progressRunning = QStringLiteral("📊 Аналіз файлу...");
inline const QString progressDone = QStringLiteral("✅ Аналіз завершено");
inline const QString analysisStarted = QStringLiteral("Початок аналізу файлу: %1");

inline const QString errorTitle = QStringLiteral("Помилка");
inline const QString analysisFailed = QStringLiteral("❌ Помилка при аналізі файлу.");
inline const QString storeWriteFailed = QStringLiteral("Не вдалося зберегти результати аналізу.");
inline const QString storedBattleTitle = QStringLiteral("Бій уже збережено");
inline const QString storedBattleText =
    QStringLiteral("Цей бій уже є в бібліотеці з іншого файлу реплею; збережено перший файл.");

inline const QString nothingSelectedTitle = QStringLiteral("Нічого не вибрано");
inline const QString nothingSelectedText = QStringLiteral("Оберіть реплей у списку, щоб його видалити.");
inline const QString deleteTitle = QStringLiteral("Видалити реплей");
inline const QString deleteQuestion = QStringLiteral("Ви дійсно хочете видалити \"%1\" з списку?");
inline const QString deleteManyQuestion = QStringLiteral("Ви дійсно хочете видалити вибрані бої (%1) зі списку?");

inline const QString clearTitle = QStringLiteral("Очищення списку");
inline const QString clearQuestion =
    QStringLiteral("Ви впевнені, що хочете очистити весь список реплеїв? Дані аналізу буде видалено.");
inline const QString clearedTitle = QStringLiteral("Готово");
inline const QString clearedText = QStringLiteral("Список реплеїв та кеш аналізу очищено.");

inline const QString noReportTitle = QStringLiteral("Немає звіту");
inline const QString noReportText = QStringLiteral("Спочатку виконайте аналіз реплею, щоб експортувати звіт у PDF.");
inline const QString noReportToPreview =
    QStringLiteral("Спочатку виберіть бій у списку, щоб переглянути його звіт перед друком.");
inline const QString exportCaption = QStringLiteral("Експорт в PDF");
inline const QString exportFileName = QStringLiteral("/replay_report.pdf");
inline const QString exportFilter = QStringLiteral("PDF files (*.pdf)");
inline const QString exportedTitle = QStringLiteral("Експортовано");
inline const QString exportedText = QStringLiteral("Звіт збережено у PDF: %1");

inline const QString pageStyleSheet = QStringLiteral(
    "QWidget { background-color: #171717; color: #e6eef6; font-family: 'Segoe UI', 'Roboto', sans-serif; "
    "font-size: 13px; }"
    "QLabel { color: #dfe8f8; }"
    "QPushButton { background-color: #252525; color: #e6eef6; border: 1px solid #333; border-radius: 8px; "
    "padding: 5px 12px; min-height: 26px; }"
    "QPushButton:hover { background-color: #313131; }"
    "QPushButton:disabled { background-color: #1a1a1a; color: #777; }"
    "QPushButton#danger { background-color: #4b1f1f; border: 1px solid #662222; }"
    "QPushButton#danger:hover { background-color: #632727; }"
    "QProgressBar { background-color: #222; color: #e6eef6; border-radius: 6px; height: 14px; font-size: 11px; "
    "text-align: center; }"
    "QProgressBar::chunk { background-color: #4fa8ff; border-radius: 6px; }"
    "QTableView { background-color: #1f1f1f; alternate-background-color: #242424; border: 1px solid #303030; "
    "border-radius: 8px; selection-background-color: #3a7bd5; selection-color: white; }"
    "QHeaderView::section { background-color: #262626; color: #cfd9ea; border: none; "
    "border-bottom: 1px solid #333; padding: 6px 8px; }"
    "QLineEdit, QComboBox { background-color: #1f1f1f; border: 1px solid #333; border-radius: 6px; "
    "padding: 5px 8px; min-height: 24px; }"
    "QMenu { background-color: #252525; border: 1px solid #333; }"
    "QMenu::item:selected { background-color: #3a7bd5; }"
    "QMenu::item:disabled { color: #777; }"
    "QTextEdit { background-color: #161616; border: 1px solid #2f2f2f; border-radius: 8px; padding: 0px; "
    "color: #e6eef6; }"
    "QScrollBar:vertical { background: #1b1b1b; width: 10px; }");

// Importing a folder
inline const QString importCaption = QStringLiteral("Імпортувати папку з реплеями");
inline const QString importStarting = QStringLiteral("Пошук реплеїв…");
inline const QString importCancel = QStringLiteral("Скасувати");
inline const QString importProgress = QStringLiteral("Імпорт: %1 з %2 файлів, залишилось ≈ %3:%4");
inline const QString importDoneTitle = QStringLiteral("Імпорт завершено");
inline const QString importCancelledTitle = QStringLiteral("Імпорт скасовано");
inline const QString importSummary =
    QStringLiteral("Імпортовано: %1\nПропущено (уже збережені): %2\nБез результатів бою: %3\nЗ помилками: %4");
inline const QString importFailure = QStringLiteral("%1 — %2");

// Context menu of the battle table
inline const QString showInFolderAction = QStringLiteral("Показати у теці");
inline const QString exportPdfAction = QStringLiteral("Експортувати PDF");
inline const QString deleteAction = QStringLiteral("Видалити");
inline const QString pdfFolderCaption = QStringLiteral("Тека для звітів PDF");
inline const QString pdfSuffix = QStringLiteral(".pdf");
inline const QString pdfsExportedText = QStringLiteral("Звіти збережено у PDF (%1) у теці: %2");

// Exporting the table as CSV
inline const QString csvButton = QStringLiteral("Експортувати CSV…");

// The table's place while the library is empty.
inline const QString emptyLibrary = QStringLiteral(
    "Бібліотека боїв порожня. Відкрийте реплей (Ctrl+O), імпортуйте папку (Ctrl+Shift+O) або перетягніть файли у "
    "вікно.");
inline const QString emptyLibraryCounting = QStringLiteral("Бібліотека боїв порожня. Шукаю реплеї в папці гри…");
// The game's replays folder, the replays in it.
inline const QString emptyLibraryWithReplays = QStringLiteral("Бібліотека боїв порожня. У папці гри %1 є реплеїв: %2.");
inline const QString importGameFolderButton = QStringLiteral("📥 Імпортувати всі (%1)");
inline const QString csvCaption = QStringLiteral("Експорт таблиці в CSV");
inline const QString csvFileName = QStringLiteral("/battles.csv");
inline const QString csvFilter = QStringLiteral("CSV (*.csv)");
inline const QString csvExportedText = QStringLiteral("Таблицю збережено у CSV: %1");
inline const QString csvFailedText = QStringLiteral("Не вдалося зберегти таблицю у CSV: %1");

} // namespace AnalysisPageTexts
