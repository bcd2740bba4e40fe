#pragma once

#include <QString>

// The captions and messages of the player profile page.
namespace ProfilePageTexts {

inline const QString headerLabel = QStringLiteral("<b>Профіль гравця:</b>");
inline const QString calculating = QStringLiteral("Обчислення…");
inline const QString playerSearchPlaceholder = QStringLiteral("Пошук гравця…");

inline const QString overviewTab = QStringLiteral("📊 Огляд");
inline const QString trendsTab = QStringLiteral("📉 Тенденції");
inline const QString vehiclesTab = QStringLiteral("🛡 Техніка");
inline const QString mapsTab = QStringLiteral("🗺 Мапи");
inline const QString sessionsTab = QStringLiteral("🕒 Сесії");
inline const QString statisticsTab = QStringLiteral("📈 Статистика");
inline const QString analysisTab = QStringLiteral("🔍 Аналіз");
inline const QString heatmapTab = QStringLiteral("🔥 Теплова карта");

// The overview.
inline const QString chartTitle = QStringLiteral("Розподіл боїв за класами");
// "Середній танк — 40.0%"
inline const QString classShare = QStringLiteral("%1 — %2");

// The trends.
inline const QString damageChartTitle = QStringLiteral("Шкода за бій");
inline const QString damageSeries = QStringLiteral("Шкода");
inline const QString movingDamageSeries = QStringLiteral("Середня за 20 боїв");
inline const QString winRateChartTitle = QStringLiteral("Відсоток перемог (за 20 боїв)");
inline const QString winRateSeries = QStringLiteral("Перемог %");
inline const QString winRateGuide = QStringLiteral("50%");
inline const QString ratingChartTitle = QStringLiteral("WN8 та ефективність (за 20 боїв)");
inline const QString wn8Series = QStringLiteral("WN8");
inline const QString efficiencySeries = QStringLiteral("Ефективність");
inline const QString dateAxisFormat = QStringLiteral("dd.MM.yy");
// The tooltip of a battle on a chart: date, map, vehicle, figure.
inline const QString battleToolTip = QStringLiteral("%1\n%2 · %3\n%4: %5");
inline const QString battleDateFormat = QStringLiteral("dd.MM.yyyy HH:mm");

// The vehicles, the maps and the sessions.
inline const QString vehiclesHint = QStringLiteral("Подвійне клацання відкриває бої на цій техніці.");
inline const QString mapsHint = QStringLiteral("▲ найкраща і ▼ найгірша мапа — серед мап, де зіграно щонайменше "
                                               "%1 боїв з результатами.");
inline const QString earlierSessions = QStringLiteral("Попередні сесії");
inline const QString noSessions = QStringLiteral("Немає сесій за цією вибіркою.");

// The heatmap. A choice: the map, the kind of battle and how many battles ("Прохорівка · Стандартний бій (12)").
inline const QString heatmapChoice = QStringLiteral("%1 · %2 (%3)");
inline const QString heatmapWherePlayed = QStringLiteral("Де грав");
inline const QString heatmapWhereDestroyed = QStringLiteral("Де знищено");
inline const QString heatmapCoverage = QStringLiteral("%1 боїв, %2 зі шляхом");
inline const QString heatmapNoBattles = QStringLiteral("Немає боїв за цією вибіркою.");
inline const QString heatmapNoPicture =
    QStringLiteral(". Немає збережених шляхів цих боїв або мапа невідома, тож карту не намальовано.");
// The player fought from both sides: the bases are told by team, not as his and the enemies'.
inline const QString heatmapLegend = QStringLiteral(", знищень: %1. Бази: зелена — команди 1, червона — "
                                                    "команди 2; від синього до червоного — де більше часу.");

// The advice.
inline const QString insightsLabel = QStringLiteral("<b>Аналітичні висновки:</b>");
inline const QString recommendationsLabel = QStringLiteral("<b>Рекомендації для покращення:</b>");
inline const QString noInsights =
    QStringLiteral("<p>Немає даних для відображення. Завантажте та проаналізуйте реплеї.</p>");
inline const QString noRecommendations = QStringLiteral("<p>Немає даних для рекомендацій.</p>");

// Export.
inline const QString exportPdfButton = QStringLiteral("Експортувати профіль (PDF)");
inline const QString previewButton = QStringLiteral("Друк…");
inline const QString exportCsvButton = QStringLiteral("Експортувати CSV…");
inline const QString exportPdfCaption = QStringLiteral("Зберегти профіль у PDF");
inline const QString exportCsvCaption = QStringLiteral("Зберегти таблицю техніки у CSV");
inline const QString pdfFilter = QStringLiteral("PDF (*.pdf)");
inline const QString csvFilter = QStringLiteral("CSV (*.csv)");
// The player's name, then the day: "profile-Tanker_UA-2026-01-15.pdf".
inline const QString pdfFileName = QStringLiteral("profile-%1-%2.pdf");
inline const QString pdfFileNameWithoutPlayer = QStringLiteral("profile-%1.pdf");
inline const QString noPlayerTitle = QStringLiteral("Немає гравця");
inline const QString noPlayerText = QStringLiteral("Оберіть гравця, чий профіль експортувати.");
inline const QString noPlayerToPreview = QStringLiteral("Оберіть гравця, чий профіль надрукувати.");
inline const QString exportedTitle = QStringLiteral("Експортовано");
inline const QString pdfExported = QStringLiteral("Профіль збережено у PDF: %1");
inline const QString csvFileName = QStringLiteral("vehicles-%1.csv");
inline const QString exportFailedTitle = QStringLiteral("Помилка");
inline const QString exportFailed = QStringLiteral("Не вдалося записати файл:\n%1");

} // namespace ProfilePageTexts
