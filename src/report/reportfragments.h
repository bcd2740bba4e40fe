#pragma once

#include <QString>

// The fixed HTML fragments of the replay report, in document order. Each %N is
// filled by one QString::arg call, so a value never re-enters the template. A
// style attribute's value comes from the medium's ReportLook (report/reportlook.h).
namespace ReportFragments {

inline const QString frameOpen = QStringLiteral("<div style='%1'>");
inline const QString title = QStringLiteral("<div style='%1'><h1 style='%2'>📄 Звіт про аналіз реплею</h1></div>");
inline const QString panelOpen = QStringLiteral("<div style='%1'>");
inline const QString divClose = QStringLiteral("</div>");
inline const QString listClose = QStringLiteral("</ul>");
inline const QString notAvailable = QStringLiteral("N/A");

// General information
inline const QString generalHeading = QStringLiteral("<h2 style='%1'>Загальна інформація про бій</h2>");
inline const QString generalListOpen = QStringLiteral("<ul style='margin:0 0 8px 18px; line-height: 1.65;'>");
inline const QString playerLine = QStringLiteral("<li><b>Гравець:</b> %1</li>");
inline const QString serverLine = QStringLiteral("<li><b>Сервер:</b> %1</li>");
inline const QString mapLine = QStringLiteral("<li><b>Карта:</b> %1</li>");
inline const QString vehicleLine = QStringLiteral("<li><b>Техніка:</b> %1</li>");
inline const QString vehicleWithTier = QStringLiteral("%1 (рівень %2)");
inline const QString resultLine = QStringLiteral("<li><b>Результат бою:</b> %1</li>");
// %1 is the outcome's colour (OutcomeColours).
inline const QString victory = QStringLiteral("<span style='color:%1; font-weight:600;'>Перемога</span>");
inline const QString defeat = QStringLiteral("<span style='color:%1; font-weight:600;'>Поразка</span>");

// Player results
// The cards themselves are laid out by the medium's ReportLook.
inline const QString resultsHeading = QStringLiteral("<h2 style='%1'>Результати гравця</h2>");

// Clan and team
inline const QString noClan = QStringLiteral("Немає");
inline const QString clanTeamLine =
    QStringLiteral("<p style='margin-top:12px;'><b>Клан:</b> %1 &nbsp;&nbsp; <b>Команда:</b> %2</p>");

// The combat, economy, key-figure, behavior and recommendation sections share one heading style and one list style.
inline const QString combatHeading = QStringLiteral("<h2 style='%1'>Бойова ефективність</h2>");
inline const QString economyHeading = QStringLiteral("<h2 style='%1'>Економіка та досвід</h2>");
inline const QString keyMetricsHeading = QStringLiteral("<h2 style='%1'>Ключові метрики ефективності</h2>");
inline const QString behaviorHeading = QStringLiteral("<h2 style='%1'>Детальний аналіз ігрової поведінки</h2>");
inline const QString recommendationsHeading = QStringLiteral("<h2 style='%1'>Персональні рекомендації</h2>");
inline const QString timelineHeading = QStringLiteral("<h2 style='%1'>Хронологія бою</h2>");
inline const QString listOpen = QStringLiteral("<ul style='margin-left:18px; line-height: 1.65;'>");

// Combat efficiency
inline const QString shotsLine = QStringLiteral("<li><b>Постріли / Влучання / Пробиття:</b> %1 / %2 / %3</li>");
inline const QString potentialDamageLine = QStringLiteral("<li><b>Потенційно отримана шкода:</b> %1</li>");
inline const QString spottedLine = QStringLiteral("<li><b>Виявлено ворогів:</b> %1</li>");
inline const QString achievementsLine = QStringLiteral("<li><b>Досягнення:</b> %1</li>");
inline const QString masteryPart = QStringLiteral("Знак класності %1, ");
inline const QString firstBloodPart = QStringLiteral("\"Перша кров\", ");
inline const QString marksOnGunPart = QStringLiteral("%1 відмітк(а/и) на стволі, ");
inline const QString otherAchievementsPart = QStringLiteral("%1 інш. досягнень");

// Economy and experience
// The base experience first, named as the scoreboard and the battle table name it; the one with a premium account,
// reserves and multipliers after it.
inline const QString xpLine = QStringLiteral("<li><b>Базовий досвід:</b> %1</li>");
inline const QString bonusXpLine = QStringLiteral("<li><b>Досвід з бонусами:</b> %1</li>");
inline const QString creditsLine = QStringLiteral("<li><b>Кредити за бій (чисті):</b> %1 (%2)</li>");
inline const QString freeXpLine = QStringLiteral("<li><b>Вільний досвід:</b> %1</li>");

// Key metrics
inline const QString noMetricsNotice =
    QStringLiteral("<p style='%1'>Недостатньо даних для розрахунку ключових метрик.</p>");
inline const QString accuracyLine = QStringLiteral("<li><b>Точність стрільби:</b> %1</li>");
inline const QString penetrationLine = QStringLiteral("<li><b>Ефективність пробиття:</b> %1</li>");
inline const QString damagePerPenetrationLine = QStringLiteral("<li><b>Середня шкода за пробиття:</b> %1</li>");
inline const QString contributionLine = QStringLiteral("<li><b>Сумарний внесок (шкода + асист + блок):</b> %1</li>");

// Behavior analysis
inline const QString analysisFailedNotice =
    QStringLiteral("<p style='%1'><b>Не вдалося провести детальний аналіз...</b></p>");
inline const QString overallHeading = QStringLiteral("<h3 style='%1'>Загальна оцінка</h3>");
inline const QString gradeLine = QStringLiteral("<li><b>Оцінка ефективності:</b> %1</li>");
inline const QString behaviorLine = QStringLiteral("<li><b>Детальний опис поведінки:</b> %1</li>");
inline const QString weaknessHeading = QStringLiteral("<h3 style='%1'>Аналіз слабких місць</h3>");
inline const QString overallRatingLine = QStringLiteral("<li><b>Загальна оцінка:</b> %1</li>");
inline const QString primaryWeaknessesHeading = QStringLiteral("<li><b>Основні слабкі місця:</b></li>");
inline const QString secondaryWeaknessesHeading = QStringLiteral("<li><b>Другорядні слабкі місця:</b></li>");
inline const QString improvementAreasHeading = QStringLiteral("<li><b>Рекомендації для покращення:</b></li>");
inline const QString nestedListOpen = QStringLiteral("<ul style='margin-left: 20px;'>");
inline const QString listItem = QStringLiteral("<li>%1</li>");
inline const QString predictionHeading = QStringLiteral("<h3 style='%1'>🔮 Прогнозування продуктивності</h3>");
inline const QString winProbabilityLine = QStringLiteral("<li><b>Ймовірність перемоги:</b> %1</li>");
inline const QString expectedDamageLine = QStringLiteral("<li><b>Очікувана шкода:</b> %1</li>");
inline const QString riskLevelLine = QStringLiteral("<li><b>Рівень ризику:</b> %1</li>");
inline const QString strategyLine = QStringLiteral("<li><b>Рекомендована стратегія:</b> %1</li>");

// The battle map; the picture is a PNG data URL (%1) shown %2 CSS pixels square.
inline const QString battleMapHeading = QStringLiteral("<h2 style='%1'>Карта бою</h2>");
inline const QString battleMapPicture =
    QStringLiteral("<p><img src='data:image/png;base64,%1' width='%2' height='%2'></p>");
// Why there is no map, in plain text: the window's replay tab says it too. %1 of the last is the file's path.
inline const QString unknownArenaText = QStringLiteral("Карта бою недоступна: арену цього бою не знайдено.");
inline const QString noPositionsText = QStringLiteral("Карта бою недоступна: позиції читаються з файлу реплею.");
inline const QString replayFileGoneText = QStringLiteral("Карта бою недоступна: файлу реплею більше немає (%1).");
// One of them as the report's paragraph: %1 the style, %2 the escaped text.
inline const QString battleMapNotice = QStringLiteral("<p style='%1'>%2</p>");

// Personal recommendations
inline const QString recommendationItem = QStringLiteral("<li> %1</li>");
inline const QString noRecommendationsNotice = QStringLiteral("<p style='%1'>Рекомендації не сформовано.</p>");

// A battle without results: the line at the top, and why the sections that need the results are missing.
inline const QString partialBattleNotice =
    QStringLiteral("<p style='%1'>Бій без результатів: запис завершився до кінця бою</p>");
inline const QString partialSectionsNotice = QStringLiteral(
    "<p style='%1'><i>Бойова ефективність, економіка, оцінка поведінки та рекомендації потребують "
    "результатів бою, яких у записі немає; шкоду і знищення пораховано з самого запису, тож шкода по цілях поза "
    "полем зору гравця в них не врахована.</i></p>");

} // namespace ReportFragments
