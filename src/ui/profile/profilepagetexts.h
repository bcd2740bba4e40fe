/*
 * Keeps the profile page's texts as static members of one class. The translatable ones are
 * functions calling tr in the ProfilePageTexts context, so each call returns the text in the
 * current language. Patterns and names that stay the same in every language are QStringLiteral
 * constants. Many are QString::arg patterns whose %1, %2 and so on are filled in by the tabs and
 * the printed profile. The %Ln texts take a count so that tr can choose the plural form.
 */
#pragma once

#include <QCoreApplication>
#include <QString>

// The captions and messages of the player profile page.
class ProfilePageTexts final
{
    // Gives the class its own tr() with ProfilePageTexts as the translation context, without
    // making it a QObject.
    Q_DECLARE_TR_FUNCTIONS(ProfilePageTexts)

public:
    static QString headerLabel() { return tr("<b>Профіль гравця:</b>"); }
    static QString calculating() { return tr("Обчислення…"); }
    static QString playerSearchPlaceholder() { return tr("Пошук гравця…"); }

    static QString overviewTab() { return tr("📊 Огляд"); }
    static QString trendsTab() { return tr("📉 Тенденції"); }
    static QString vehiclesTab() { return tr("🛡 Техніка"); }
    static QString mapsTab() { return tr("🗺 Мапи"); }
    static QString sessionsTab() { return tr("🕒 Сесії"); }
    static QString statisticsTab() { return tr("📈 Статистика"); }
    static QString analysisTab() { return tr("🔍 Аналіз"); }
    static QString heatmapTab() { return tr("🔥 Теплова карта"); }

    // The overview.
    static QString chartTitle() { return tr("Розподіл боїв за класами"); }
    // "Середній танк — 40.0%"
    static inline const QString classShare = QStringLiteral("%1 — %2");

    // The trends.
    static QString damageChartTitle() { return tr("Шкода за бій"); }
    static QString damageSeries() { return tr("Шкода"); }
    static QString movingDamageSeries() { return tr("Середня за 20 боїв"); }
    static QString winRateChartTitle() { return tr("Відсоток перемог (за 20 боїв)"); }
    static QString winRateSeries() { return tr("Перемог %"); }
    static inline const QString winRateGuide = QStringLiteral("50%");
    static QString ratingChartTitle() { return tr("WN8 та ефективність (за 20 боїв)"); }
    // Left untranslated, so the series keeps the same name in every language.
    static inline const QString wn8Series = QStringLiteral("WN8");
    static QString efficiencySeries() { return tr("Ефективність"); }
    // The tooltip of a battle on a chart: date, map, vehicle, figure.
    static inline const QString battleToolTip = QStringLiteral("%1\n%2 · %3\n%4: %5");

    // The vehicles, the maps and the sessions.
    static QString vehiclesHint() { return tr("Подвійне клацання відкриває бої на цій техніці."); }
    // tr replaces %Ln with minimumBattles in the plural form the translation defines for that
    // number; the nullptr is the empty disambiguation.
    static QString mapsHint(int minimumBattles)
    {
        return tr("▲ найкраща і ▼ найгірша мапа — серед мап, де зіграно щонайменше "
                  "%Ln боїв з результатами.",
                  nullptr, minimumBattles);
    }
    static QString earlierSessions() { return tr("Попередні сесії"); }
    static QString noSessions() { return tr("Немає сесій за цією вибіркою."); }

    // The heatmap. A choice: the map, the kind of battle and how many battles ("Прохорівка · Стандартний бій (12)").
    static inline const QString heatmapChoice = QStringLiteral("%1 · %2 (%3)");
    static QString heatmapWherePlayed() { return tr("Де грав"); }
    static QString heatmapWhereDestroyed() { return tr("Де знищено"); }
    // The battles of the choice, and as %1 those with a stored path.
    static QString heatmapCoverage(int battles) { return tr("%Ln боїв, %1 зі шляхом", nullptr, battles); }
    static QString heatmapNoBattles() { return tr("Немає боїв за цією вибіркою."); }
    static QString heatmapNoPicture()
    {
        // Begins with a full stop because the heatmap tab appends it right after the coverage
        // text, which has none of its own.
        return tr(". Немає збережених шляхів цих боїв або мапа невідома, тож карту не намальовано.");
    }
    // The player fought from both sides: the bases are told by team, not as his and the enemies'.
    static QString heatmapLegend()
    {
        // Begins with a comma for the same reason; the heatmap tab fills %1 with the number of
        // destructions.
        return tr(", знищень: %1. Бази: зелена — команди 1, червона — "
                  "команди 2; від синього до червоного — де більше часу.");
    }

    // The advice.
    static QString insightsLabel() { return tr("<b>Аналітичні висновки:</b>"); }
    static QString recommendationsLabel() { return tr("<b>Рекомендації для покращення:</b>"); }
    static QString noInsights()
    {
        // Kept as an HTML paragraph, so the label shows it as rich text.
        return tr("<p>Немає даних для відображення. Завантажте та проаналізуйте реплеї.</p>");
    }
    static QString noRecommendations() { return tr("<p>Немає даних для рекомендацій.</p>"); }

    // Export.
    static QString exportPdfButton() { return tr("Експортувати профіль (PDF)"); }
    static QString previewButton() { return tr("Друк…"); }
    static QString exportCsvButton() { return tr("Експортувати CSV…"); }
    static QString exportPdfCaption() { return tr("Зберегти профіль у PDF"); }
    static QString exportCsvCaption() { return tr("Зберегти таблицю техніки у CSV"); }
    // In the "Name (*.ext)" form that file dialogs take as a filter.
    static inline const QString pdfFilter = QStringLiteral("PDF (*.pdf)");
    static inline const QString csvFilter = QStringLiteral("CSV (*.csv)");
    // The player's name, then the day: "profile-Tanker_UA-2026-01-15.pdf".
    static inline const QString pdfFileName = QStringLiteral("profile-%1-%2.pdf");
    // Used by ProfilePdf::suggestedFileName when nothing of the name is left; %1 is the ISO day.
    static inline const QString pdfFileNameWithoutPlayer = QStringLiteral("profile-%1.pdf");
    static QString noPlayerTitle() { return tr("Немає гравця"); }
    static QString noPlayerText() { return tr("Оберіть гравця, чий профіль експортувати."); }
    static QString noPlayerToPreview() { return tr("Оберіть гравця, чий профіль надрукувати."); }
    static QString exportedTitle() { return tr("Експортовано"); }
    static QString pdfExported() { return tr("Профіль збережено у PDF: %1"); }
    static inline const QString csvFileName = QStringLiteral("vehicles-%1.csv");
    static QString exportFailedTitle() { return tr("Помилка"); }
    static QString exportFailed() { return tr("Не вдалося записати файл:\n%1"); }
};
