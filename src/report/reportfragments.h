#pragma once

#include <QCoreApplication>
#include <QString>

// The fixed HTML fragments of the replay report, in document order. Each %N is
// filled by one QString::arg call, so a value never re-enters the template. A
// style attribute's value comes from the medium's ReportLook (report/reportlook.h).
class ReportFragments final
{
    Q_DECLARE_TR_FUNCTIONS(ReportFragments)

public:
    static inline const QString frameOpen = QStringLiteral("<div style='%1'>");
    static QString title() { return tr("<div style='%1'><h1 style='%2'>📄 Звіт про аналіз реплею</h1></div>"); }
    static inline const QString panelOpen = QStringLiteral("<div style='%1'>");
    static inline const QString divClose = QStringLiteral("</div>");
    static inline const QString listClose = QStringLiteral("</ul>");
    static inline const QString notAvailable = QStringLiteral("N/A");

    // General information
    static QString generalHeading() { return tr("<h2 style='%1'>Загальна інформація про бій</h2>"); }
    static inline const QString generalListOpen =
        QStringLiteral("<ul style='margin:0 0 8px 18px; line-height: 1.65;'>");
    static QString playerLine() { return tr("<li><b>Гравець:</b> %1</li>"); }
    static QString serverLine() { return tr("<li><b>Сервер:</b> %1</li>"); }
    static QString dateLine() { return tr("<li><b>Дата і час бою:</b> %1</li>"); }
    static QString mapLine() { return tr("<li><b>Карта:</b> %1</li>"); }
    static QString modeLine() { return tr("<li><b>Режим:</b> %1</li>"); }
    // The kind of the arena's battle, then the kind of battle: "Стандартний бій (Випадковий бій)".
    static QString modeWithType() { return tr("%1 (%2)"); }
    static QString lengthLine() { return tr("<li><b>Тривалість бою:</b> %1</li>"); }
    // The length of what the recording holds of a battle that went on after it stopped.
    static QString recordedLength() { return tr("щонайменше %1"); }
    static QString vehicleLine() { return tr("<li><b>Техніка:</b> %1</li>"); }
    static QString vehicleWithTier() { return tr("%1 (рівень %2)"); }
    static QString resultLine() { return tr("<li><b>Результат бою:</b> %1</li>"); }
    // %1 is the outcome's colour (OutcomeColours).
    static QString victory() { return tr("<span style='color:%1; font-weight:600;'>Перемога</span>"); }
    static QString defeat() { return tr("<span style='color:%1; font-weight:600;'>Поразка</span>"); }

    // Player results
    // The cards themselves are laid out by the medium's ReportLook.
    static QString resultsHeading() { return tr("<h2 style='%1'>Результати гравця</h2>"); }

    // Clan and team
    static QString noClan() { return tr("Немає"); }
    static QString clanTeamLine()
    {
        return tr("<p style='margin-top:12px;'><b>Клан:</b> %1 &nbsp;&nbsp; <b>Команда:</b> %2</p>");
    }

    // The combat, economy, key-figure, behavior and recommendation sections share one heading style and one list style.
    static QString combatHeading() { return tr("<h2 style='%1'>Бойова ефективність</h2>"); }
    static QString economyHeading() { return tr("<h2 style='%1'>Економіка та досвід</h2>"); }
    static QString keyMetricsHeading() { return tr("<h2 style='%1'>Ключові метрики ефективності</h2>"); }
    static QString behaviorHeading() { return tr("<h2 style='%1'>Детальний аналіз ігрової поведінки</h2>"); }
    static QString recommendationsHeading() { return tr("<h2 style='%1'>Персональні рекомендації</h2>"); }
    static QString timelineHeading() { return tr("<h2 style='%1'>Хронологія бою</h2>"); }
    static inline const QString listOpen = QStringLiteral("<ul style='margin-left:18px; line-height: 1.65;'>");

    // Combat efficiency
    static QString shotsLine() { return tr("<li><b>Постріли / Влучання / Пробиття:</b> %1 / %2 / %3</li>"); }
    static QString potentialDamageLine() { return tr("<li><b>Потенційно отримана шкода:</b> %1</li>"); }
    static QString spottedLine() { return tr("<li><b>Виявлено ворогів:</b> %1</li>"); }
    static QString achievementsLine() { return tr("<li><b>Досягнення:</b> %1</li>"); }
    static QString masteryPart() { return tr("Знак класності %1, "); }
    static QString firstBloodPart() { return tr("\"Перша кров\", "); }
    static QString marksOnGunPart(int marks) { return tr("%Ln відмітк(а/и) на стволі, ", nullptr, marks); }
    static QString otherAchievementsPart(int achievements) { return tr("%Ln інш. досягнень", nullptr, achievements); }

    // Economy and experience
    // The base experience first, named as the scoreboard and the battle table name it; the one with a premium account,
    // reserves and multipliers after it.
    static QString xpLine() { return tr("<li><b>Базовий досвід:</b> %1</li>"); }
    static QString bonusXpLine() { return tr("<li><b>Досвід з бонусами:</b> %1</li>"); }
    static QString freeXpLine() { return tr("<li><b>Вільний досвід:</b> %1</li>"); }
    // The credits as a reckoning: the base credits as the experience's, what the battle earned with every bonus, each
    // cost taken off it, and what was left.
    static QString baseCreditsLine() { return tr("<li><b>Базові кредити:</b> %1</li>"); }
    static QString earnedCreditsLine() { return tr("<li><b>Зароблено кредитів:</b> %1</li>"); }
    static QString repairCostLine() { return tr("<li><b>Ремонт:</b> %1</li>"); }
    static QString ammunitionCostLine() { return tr("<li><b>Боєприпаси:</b> %1</li>"); }
    static QString consumablesCostLine() { return tr("<li><b>Спорядження:</b> %1</li>"); }
    static QString unknownCost() { return tr("невідомо"); }
    // %1 is the colour of a gain or a loss (OutcomeColours), %2 the credits.
    static QString netCreditsLine()
    {
        return tr("<li><b>Чистий результат:</b> <span style='color:%1; font-weight:600;'>%2</span></li>");
    }
    static QString unknownNetCreditsLine()
    {
        return tr("<li><b>Чистий результат:</b> невідомо, бо результати бою називають не всі витрати</li>");
    }

    // Key metrics
    static QString noMetricsNotice()
    {
        return tr("<p style='%1'>Недостатньо даних для розрахунку ключових метрик.</p>");
    }
    static QString accuracyLine() { return tr("<li><b>Точність стрільби:</b> %1</li>"); }
    static QString penetrationLine() { return tr("<li><b>Ефективність пробиття:</b> %1</li>"); }
    static QString damagePerPenetrationLine() { return tr("<li><b>Середня шкода за пробиття:</b> %1</li>"); }
    static QString contributionLine() { return tr("<li><b>Сумарний внесок (шкода + асист + блок):</b> %1</li>"); }

    // Behavior analysis
    static QString analysisFailedNotice()
    {
        return tr("<p style='%1'><b>Не вдалося провести детальний аналіз...</b></p>");
    }
    static QString overallHeading() { return tr("<h3 style='%1'>Загальна оцінка</h3>"); }
    static QString gradeLine() { return tr("<li><b>Оцінка ефективності:</b> %1</li>"); }
    static QString behaviorLine() { return tr("<li><b>Детальний опис поведінки:</b> %1</li>"); }
    static QString weaknessHeading() { return tr("<h3 style='%1'>Аналіз слабких місць</h3>"); }
    static QString overallRatingLine() { return tr("<li><b>Загальна оцінка:</b> %1</li>"); }
    static QString primaryWeaknessesHeading() { return tr("<li><b>Основні слабкі місця:</b></li>"); }
    static QString secondaryWeaknessesHeading() { return tr("<li><b>Другорядні слабкі місця:</b></li>"); }
    static QString improvementAreasHeading() { return tr("<li><b>Рекомендації для покращення:</b></li>"); }
    static QString strengthsHeading() { return tr("<li><b>Сильні сторони:</b></li>"); }
    static inline const QString nestedListOpen = QStringLiteral("<ul style='margin-left: 20px;'>");
    static inline const QString listItem = QStringLiteral("<li>%1</li>");

    // The battle map; the picture is a PNG data URL (%1) shown %2 CSS pixels square.
    static QString battleMapHeading() { return tr("<h2 style='%1'>Карта бою</h2>"); }
    static inline const QString battleMapPicture =
        QStringLiteral("<p><img src='data:image/png;base64,%1' width='%2' height='%2'></p>");
    // The same picture handed beside the HTML under the name %1.
    static inline const QString battleMapPictureNamed = QStringLiteral("<p><img src='%1' width='%2' height='%2'></p>");
    // Why there is no map, in plain text: the window's replay tab says it too. %1 of the last is the file's path.
    static QString unknownArenaText() { return tr("Карта бою недоступна: арену цього бою не знайдено."); }
    static QString noPositionsText() { return tr("Карта бою недоступна: позиції читаються з файлу реплею."); }
    static QString replayFileGoneText() { return tr("Карта бою недоступна: файлу реплею більше немає (%1)."); }
    // One of them as the report's paragraph: %1 the style, %2 the escaped text.
    static inline const QString battleMapNotice = QStringLiteral("<p style='%1'>%2</p>");

    // Personal recommendations
    static inline const QString recommendationItem = QStringLiteral("<li> %1</li>");
    static QString noRecommendationsNotice() { return tr("<p style='%1'>Рекомендації не сформовано.</p>"); }

    // A battle without results: the line at the top, and why the sections that need the results are missing.
    static QString partialBattleNotice()
    {
        return tr("<p style='%1'>Бій без результатів: запис завершився до кінця бою</p>");
    }
    static QString partialSectionsNotice()
    {
        return tr(
            "<p style='%1'><i>Бойова ефективність, економіка, оцінка поведінки та рекомендації потребують "
            "результатів бою, яких у записі немає; шкоду і знищення пораховано з самого запису, тож шкода по цілях поза "
            "полем зору гравця в них не врахована.</i></p>");
    }
};
