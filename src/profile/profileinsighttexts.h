#pragma once

#include "analysis/behavior/figurejudgements.h"
#include "profile/playerstats.h"

#include <QCoreApplication>
#include <QString>
#include <QStringView>

// The fixed HTML fragments and thresholds of the profile's conclusions and
// recommendations. "%1"/"%2" are filled with QString::arg. A remark is translated each
// time it is asked for, in the context "ProfileInsightTexts".
class ProfileInsightTexts final
{
    Q_DECLARE_TR_FUNCTIONS(ProfileInsightTexts)

public:
    static constexpr QStringView listOpen = u"<ul style='margin:0 0 8px 18px; line-height: 1.65;'>";
    static constexpr QStringView listClose = u"</ul>";

    // A heading over a list; the words are translated, the look is not.
    static constexpr QStringView headingFormat =
        u"<h2 style='margin:0 0 8px 0; font-size:16px; color:#9fc4ff;'>%1</h2>";

    // Conclusions.
    static QString insightsHeading() { return tr("Аналітичні висновки"); }
    static QString bestClass() { return tr("<li><b>Найефективніший клас:</b> %1 (середня шкода %2).</li>"); }
    static QString worstClass() { return tr("<li><b>Клас для покращення:</b> %1 (середня шкода %2).</li>"); }
    static QString winStrength()
    {
        return tr("<li>🏆 <b>Сильна сторона:</b> Високий відсоток перемог свідчить про розуміння гри.</li>");
    }
    static QString winGrowth()
    {
        return tr("<li>🔍 <b>Зона росту:</b> Варто проаналізувати причини поразок для покращення результатів.</li>");
    }
    static QString survivalStrength()
    {
        return tr(
            "<li>💪 <b>Сильна сторона:</b> Високий показник виживання говорить про обережну та ефективну гру.</li>");
    }
    static QString highScore() { return tr("<li>⭐ <b>Високий рівень:</b> WN8 рейтинг показує досвідчену гру.</li>"); }
    static QString scoreGrowth()
    {
        return tr("<li>📈 <b>Потенціал для росту:</b> Є можливості для значного покращення показників.</li>");
    }
    static QString bestTier() { return tr("<li><b>Найкращий рівень:</b> %1 (середня шкода %2).</li>"); }
    static QString worstTier() { return tr("<li><b>Рівень для покращення:</b> %1 (середня шкода %2).</li>"); }
    // The battles in tier XI tanks, and as %1 their average damage.
    static QString tier11Activity(int battles)
    {
        return tr("<li>🚀 <b>Танки 11-го рівня:</b> %Ln боїв, середня шкода %1 - використовуйте нові можливості!</li>",
                  nullptr, battles);
    }

    static constexpr double winStrengthAbove = 55.0;
    static constexpr double winGrowthBelow = 45.0;
    // WN8 bands as stat sites draw them: good or better is praised, below average invites growth.
    static constexpr Wn8Band highScoreFrom = Wn8Band::Good;
    static constexpr Wn8Band scoreGrowthBelow = Wn8Band::Average;
    // Growth remarks on win rate and score need more battles than this.
    static constexpr int growthRemarkBattlesAbove = 10;

    // Recommendations.
    static QString recommendationsHeading() { return tr("Рекомендації для покращення"); }

    // A remark given when a per-battle average is below its threshold.
    struct AverageRule
    {
        double (*total)(const PlayerStats&);
        double threshold;
        const char* text; // translated where used, in this class's context
    };

    static constexpr AverageRule averageRules[] = {
        {[](const PlayerStats& s) { return s.totalDamage; }, 1000.0,
         QT_TRANSLATE_NOOP("ProfileInsightTexts",
                           "<li>🎯 <b>Покращте точність:</b> Працюйте над покращенням середньої шкоди за бій.</li>")},
        {[](const PlayerStats& s) { return s.survived * 100.0; },
         FigureJudgements::thresholdOf(JudgedFigure::Survival).weakBelow,
         QT_TRANSLATE_NOOP(
             "ProfileInsightTexts",
             "<li>🛡️ <b>Більше обережності:</b> Намагайтеся виживати в більшій кількості боїв.</li>")},
        {[](const PlayerStats& s) { return s.wins * 100.0; }, 50.0,
         QT_TRANSLATE_NOOP(
             "ProfileInsightTexts",
             "<li>🤝 <b>Командна гра:</b> Більше взаємодії з командою для покращення результатів.</li>")},
        {[](const PlayerStats& s) { return s.totalKills; }, 0.5,
         QT_TRANSLATE_NOOP(
             "ProfileInsightTexts",
             "<li>⚔️ <b>Агресивність:</b> Більше активності в знищенні ворогів.</li>")},
        {[](const PlayerStats& s) { return s.totalSpotted; }, 0.3,
         QT_TRANSLATE_NOOP(
             "ProfileInsightTexts",
             "<li>👁️ <b>Розвідка:</b> Покращте підсвічування ворогів для команди.</li>")},
        {[](const PlayerStats& s) { return s.totalAssisted; }, 200.0,
         QT_TRANSLATE_NOOP(
             "ProfileInsightTexts",
             "<li>🤝 <b>Підтримка:</b> Більше уваги приділяйте підтримці союзників.</li>")},
    };

    static QString classPractice()
    {
        return tr("<li>🔧 <b>Практика з %1:</b> Більше часу приділіть цьому класу техніки.</li>");
    }
    static QString tierPractice()
    {
        return tr("<li>📈 <b>Покращення на рівні %1:</b> Працюйте над тактикою для цього рівня техніки.</li>");
    }
    static QString strongMap()
    {
        return tr(
            "<li>🗺️ <b>Сильна карта:</b> %1 (перемоги: %2%) - використовуйте цю перевагу.</li>");
    }
    static QString weakMap()
    {
        return tr(
            "<li>🗺️ <b>Карта для покращення:</b> %1 (перемоги: %2%) - вивчіть тактику для цієї карти.</li>");
    }
    static QString strongDamageMap()
    {
        return tr("<li>💥 <b>Висока ефективність на карті:</b> %1 (середня шкода: %2) - розвивайте цю перевагу.</li>");
    }
    static QString weakDamageMap()
    {
        return tr("<li>🎯 <b>Покращення на карті:</b> %1 (середня шкода: %2) - працюйте над позиціонуванням.</li>");
    }
    static QString moreData()
    {
        return tr("<li>📊 <b>Більше даних:</b> Зіграйте більше боїв для точнішого аналізу.</li>");
    }
    static QString positiveTrend()
    {
        return tr(
            "<li>📈 <b>Позитивний тренд:</b> Останні 10 боїв показують покращення - продовжуйте в тому ж напрямку!</li>");
    }
    static QString negativeTrend()
    {
        return tr(
            "<li>⚠️ <b>Негативний тренд:</b> Останні бої гірші за загальну статистику - перегляньте підхід.</li>");
    }
    static QString damagePotential()
    {
        return tr(
            "<li>💪 <b>Потенціал:</b> Ваш рекорд шкоди показує можливості для покращення середніх показників.</li>");
    }
    static QString experience()
    {
        return tr("<li>⭐ <b>Досвід:</b> Працюйте над отриманням більшого досвіду за бій.</li>");
    }
    static QString economy()
    {
        return tr("<li>💰 <b>Економіка:</b> Покращте ефективність гри для отримання більшої кількості кредитів.</li>");
    }
    static constexpr const char* tier11Advice[] = {
        QT_TRANSLATE_NOOP(
            "ProfileInsightTexts",
            "<li>🚀 <b>Танки 11-го рівня:</b> Використовуйте модульну систему покращень для максимальної ефективності.</li>"),
        QT_TRANSLATE_NOOP(
            "ProfileInsightTexts",
            "<li>⭐ <b>Статус 'Елітний':</b> Розблокуйте всі вузли покращень для отримання ексклюзивних елементів зовнішності.</li>"),
        QT_TRANSLATE_NOOP(
            "ProfileInsightTexts",
            "<li>🎯 <b>Особливі механіки:</b> Вивчіть унікальні можливості кожного танка 11-го рівня.</li>"),
    };

    static constexpr int trendBattlesFrom = 50;
    static constexpr qsizetype trendWindow = 10;
    static constexpr double trendMargin = 10.0;
    static constexpr double experienceBelow = 500.0;
    static constexpr double creditsBelow = 20000.0;
    static constexpr QStringView tier11Key = u"11";

    // A hint for a listed vehicle whose name equals (wholeName) or contains the pattern.
    struct VehicleHint
    {
        QStringView pattern;
        bool wholeName;
        const char* text; // translated where used, in this class's context
    };

    static constexpr VehicleHint vehicleHints[] = {
        {u"Taschenratte", true,
         QT_TRANSLATE_NOOP(
             "ProfileInsightTexts",
             "<li>🛡️ <b>Taschenratte:</b> Використовуйте систему додаткового озброєння для контролю позицій.</li>")},
        {u"Black Rock", true,
         QT_TRANSLATE_NOOP("ProfileInsightTexts",
                           "<li>🏆 <b>Black Rock:</b> Нагорода за кампанію - використовуйте її переваги!</li>")},
        {u"Объект", false,
         QT_TRANSLATE_NOOP("ProfileInsightTexts",
                           "<li>⚡ <b>Объект 432У:</b> Розвивайте мобільність та точність стрільби.</li>")},
        {u"Leopard", false,
         QT_TRANSLATE_NOOP("ProfileInsightTexts",
                           "<li>🎯 <b>Leopard 120:</b> Покращуйте точність та далекобійність.</li>")},
    };
};
