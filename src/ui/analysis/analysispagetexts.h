/*
 * Holds the analysis page's user-visible texts, along with the style sheet and the fixed strings
 * that are not translated. Methods return text through tr(), which Q_DECLARE_TR_FUNCTIONS gives
 * the class, so each call looks up the current translation. The static inline QStringLiteral
 * members, such as file filters, file names, formats and styles, stay the same in every language.
 * Placeholders %1, %2 and so on are for the caller to fill, and %Ln texts take a count that
 * chooses the plural form.
 */
#pragma once

#include <QCoreApplication>
#include <QString>

// Fixed texts and the style sheet of the replay analysis page.
class AnalysisPageTexts final
{
    // Supplies a static tr() whose translation context is AnalysisPageTexts, with no need for
    // QObject.
    Q_DECLARE_TR_FUNCTIONS(AnalysisPageTexts)

public:
    static QString selectButton() { return tr("📁 Вибрати реплей..."); }
    static QString importButton() { return tr("📥 Імпортувати папку…"); }
    static QString deleteButton() { return tr("🗑️ Видалити вибраний"); }
    static QString exportButton() { return tr("📤 Експортувати як PDF"); }
    static QString supportedFilesLabel() { return tr("<i>Підтримуються файли: <b>.wotreplay</b></i>"); }
    // Style for the supported-files label, kept out of translation.
    static inline const QString supportedFilesStyle = QStringLiteral("color:#9fb5df; font-size:12px;");
    static inline const QString columnTitleStyle = QStringLiteral("font-weight:600; font-size:15px;");
    static QString replayListTitle() { return tr("📂 Список реплеїв:"); }
    static QString reportTitle() { return tr("📊 Результати аналізу:"); }
    static QString instructions()
    {
        return tr("Виберіть реплей зі списку або завантажте новий, щоб побачити результати аналізу.");
    }
    // A list row: an emoji prefix, and %1 for the caller to fill.
    static inline const QString listEntry = QStringLiteral("🎮 %1");

    static QString openCaption() { return tr("Вибрати реплей"); }
    // A file dialog filter: a description, then the pattern in parentheses.
    static inline const QString openFilter = QStringLiteral("World of Tanks Replays (*.wotreplay)");
    static QString duplicateTitle() { return tr("Файл вже додано"); }
    static QString duplicateText() { return tr("Цей реплей вже є у списку."); }

    static QString progressRunning() { return tr("📊 Аналіз файлу..."); }
    static QString progressDone() { return tr("✅ Аналіз завершено"); }
    // %1 is for the caller to fill.
    static QString analysisStarted() { return tr("Початок аналізу файлу: %1"); }

    static QString errorTitle() { return tr("Помилка"); }
    static QString analysisFailed() { return tr("❌ Помилка при аналізі файлу."); }
    // %1 why, from the import's failure.
    static QString storeWriteFailed() { return tr("Не вдалося зберегти результати аналізу: %1."); }
    static QString storedBattleTitle() { return tr("Бій уже збережено"); }
    static QString storedBattleText()
    {
        return tr("Цей бій уже є в бібліотеці з іншого файлу реплею; збережено перший файл.");
    }

    static QString nothingSelectedTitle() { return tr("Нічого не вибрано"); }
    static QString nothingSelectedText() { return tr("Оберіть реплей у списку, щоб його видалити."); }
    static QString deleteTitle() { return tr("Видалити реплей"); }
    // %1 is a single item's name, which the text quotes.
    static QString deleteQuestion() { return tr("Ви дійсно хочете видалити \"%1\" з списку?"); }
    // %1 is the number of selected battles.
    static QString deleteManyQuestion() { return tr("Ви дійсно хочете видалити вибрані бої (%1) зі списку?"); }
    // %1 why, from StoreProblemTexts.
    static QString deleteFailed() { return tr("Не вдалося видалити бої зі сховища: %1."); }

    // Emptying the whole store, asked from the window's menu: the count is every stored battle, not the rows shown.
    static QString clearTitle() { return tr("Очищення бібліотеки"); }
    // tr() with n = battles replaces %Ln with the locale's form of the count and chooses the
    // plural form from it. For example, 5 picks the form for five.
    static QString clearQuestion(int battles)
    {
        return tr("З бібліотеки буде видалено %Ln боїв разом з їхнім аналізом; цього не можна скасувати. Файли "
                  "реплеїв залишаться на диску. Очистити бібліотеку?",
                  nullptr, battles);
    }
    static QString clearedTitle() { return tr("Готово"); }
    static QString clearedText() { return tr("Бібліотеку боїв очищено."); }

    static QString noReportTitle() { return tr("Немає звіту"); }
    static QString noReportText() { return tr("Спочатку виконайте аналіз реплею, щоб експортувати звіт у PDF."); }
    static QString noReportToPreview()
    {
        return tr("Спочатку виберіть бій у списку, щоб переглянути його звіт перед друком.");
    }
    static QString exportCaption() { return tr("Експорт в PDF"); }
    // Begins with a slash, so appending it to a folder path with no trailing slash gives a path
    // inside that folder.
    static inline const QString exportFileName = QStringLiteral("/replay_report.pdf");
    static inline const QString exportFilter = QStringLiteral("PDF files (*.pdf)");
    static QString exportedTitle() { return tr("Експортовано"); }
    // %1 is for the caller to fill.
    static QString exportedText() { return tr("Звіт збережено у PDF: %1"); }

    // One sheet for the whole page; the ReportPageView selector matches widgets of that class by
    // its name. The disabled button and menu item rules use a muted grey for controls that cannot
    // be used.
    static inline const QString pageStyleSheet = QStringLiteral(
        "QWidget { background-color: #171717; color: #e6eef6; font-family: 'Segoe UI', 'Roboto', sans-serif; "
        "font-size: 13px; }"
        "QLabel { color: #dfe8f8; }"
        "QPushButton { background-color: #252525; color: #e6eef6; border: 1px solid #333; border-radius: 8px; "
        "padding: 5px 12px; min-height: 26px; }"
        "QPushButton:hover { background-color: #313131; }"
        "QPushButton:disabled { background-color: #1a1a1a; color: #777; }"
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
        "ReportPageView { background-color: #161616; border: 1px solid #2f2f2f; border-radius: 8px; padding: 0px; "
        "color: #e6eef6; }"
        "QScrollBar:vertical { background: #1b1b1b; width: 10px; }");

    // Importing a folder
    static QString importCaption() { return tr("Імпортувати папку з реплеями"); }
    // Shown before the number of files is known.
    static QString importStarting() { return tr("Пошук реплеїв…"); }
    static QString importCancel() { return tr("Скасувати"); }
    // The files done, of all of them, and as %2:%3 the minutes and seconds left.
    static QString importProgress(int files)
    {
        // Only %Ln takes the count given here; %1, %2 and %3 are left for the caller's arg()
        // calls, which fill the lowest numbered placeholder first.
        return tr("Імпорт: %1 з %Ln файлів, залишилось ≈ %2:%3", nullptr, files);
    }
    static QString importDoneTitle() { return tr("Імпорт завершено"); }
    static QString importCancelledTitle() { return tr("Імпорт скасовано"); }
    static QString importSummary()
    {
        // Four counts, one per line, filled in order by the caller.
        return tr("Імпортовано: %1\nПропущено (уже збережені): %2\nБез результатів бою: %3\nЗ помилками: %4");
    }
    // Two parts joined by a dash, for the caller to fill; not translated.
    static inline const QString importFailure = QStringLiteral("%1 — %2");

    // Context menu of the battle table
    static QString showInFolderAction() { return tr("Показати у теці"); }
    static QString exportPdfAction() { return tr("Експортувати PDF"); }
    static QString deleteAction() { return tr("Видалити"); }
    static QString pdfFolderCaption() { return tr("Тека для звітів PDF"); }
    // Not translated.
    static inline const QString pdfSuffix = QStringLiteral(".pdf");
    // %1 is for the caller to fill.
    static QString pdfsExportedText() { return tr("Звіти збережено у PDF (%1) у теці: %2"); }

    // Exporting the table as CSV
    static QString csvButton() { return tr("Експортувати CSV…"); }

    // The table's place while the library is empty.
    static QString emptyLibrary()
    {
        return tr(
            "Бібліотека боїв порожня. Відкрийте реплей (Ctrl+O), імпортуйте папку (Ctrl+Shift+O) або перетягніть файли у "
            "вікно.");
    }
    static QString emptyLibraryCounting() { return tr("Бібліотека боїв порожня. Шукаю реплеї в папці гри…"); }
    // The game's replays folder, the replays in it.
    static QString emptyLibraryWithReplays() { return tr("Бібліотека боїв порожня. У папці гри %1 є реплеїв: %2."); }
    // %1 is the count the caller fills.
    static QString importGameFolderButton() { return tr("📥 Імпортувати всі (%1)"); }
    static QString csvCaption() { return tr("Експорт таблиці в CSV"); }
    // Begins with a slash, so appending it to a folder path with no trailing slash gives a path
    // inside that folder.
    static inline const QString csvFileName = QStringLiteral("/battles.csv");
    static inline const QString csvFilter = QStringLiteral("CSV (*.csv)");
    // %1 is for the caller to fill.
    static QString csvExportedText() { return tr("Таблицю збережено у CSV: %1"); }
    // %1 is for the caller to fill.
    static QString csvFailedText() { return tr("Не вдалося зберегти таблицю у CSV: %1"); }
};
