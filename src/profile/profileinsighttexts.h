#pragma once

#include "profile/playerstats.h"

#include <QStringView>

// The fixed HTML fragments and thresholds of the profile's conclusions and
// recommendations. "%1"/"%2" are filled with QString::arg.
namespace ProfileInsightTexts {

inline constexpr QStringView listOpen = u"<ul style='margin:0 0 8px 18px; line-height: 1.65;'>";
inline constexpr QStringView listClose = u"</ul>";

// Conclusions.
inline constexpr QStringView insightsHeading =
    u"<h2 style='margin:0 0 8px 0; font-size:16px; color:#9fc4ff;'>Аналітичні висновки</h2>";
inline constexpr QStringView bestClass = u"<li><b>Найефективніший клас:</b> %1 (середня шкода %2).</li>";
inline constexpr QStringView worstClass = u"<li><b>Клас для покращення:</b> %1 (середня шкода %2).</li>";
inline constexpr QStringView winStrength =
    u"<li>🏆 <b>Сильна сторона:</b> Високий відсоток перемог свідчить про розуміння гри.</li>";
inline constexpr QStringView winGrowth =
    u"<li>🔍 <b>Зона росту:</b> Варто проаналізувати причини поразок для покращення результатів.</li>";
inline constexpr QStringView survivalStrength =
    u"<li>💪 <b>Сильна сторона:</b> Високий показник виживання говорить про обережну та ефективну гру.</li>";
inline constexpr QStringView highScore = u"<li>⭐ <b>Високий рівень:</b> WN8 рейтинг показує досвідчену гру.</li>";
inline constexpr QStringView scoreGrowth =
    u"<li>📈 <b>Потенціал для росту:</b> Є можливості для значного покращення показників.</li>";
inline constexpr QStringView bestTier = u"<li><b>Найкращий рівень:</b> %1 (середня шкода %2).</li>";
inline constexpr QStringView worstTier = u"<li><b>Рівень для покращення:</b> %1 (середня шкода %2).</li>";
inline constexpr QStringView tier11Activity =
    u"<li>🚀 <b>Танки 11-го рівня:</b> %1 боїв, середня шкода %2 - використовуйте нові можливості!</li>";

inline constexpr double winStrengthAbove = 55.0;
inline constexpr double winGrowthBelow = 45.0;
inline constexpr double survivalStrengthAbove = 40.0;
// WN8 bands as stat sites draw them: good or better is praised, below average invites growth.
inline constexpr Wn8Band highScoreFrom = Wn8Band::Good;
inline constexpr Wn8Band scoreGrowthBelow = Wn8Band::Average;
// Growth remarks on win rate and score need more battles than this.
inline constexpr int growthRemarkBattlesAbove = 10;

// Recommendations.
inline constexpr QStringView recommendationsHeading =
    u"<h2 style='margin:0 0 8px 0; font-size:16px; color:#9fc4ff;'>Рекомендації для покращення</h2>";

// A remark given when a per-battle average is below its threshold.
struct AverageRule
{
    double (*total)(const PlayerStats&);
    double threshold;
    QStringView text;
};

inline constexpr AverageRule averageRules[] = {
    {[](const PlayerStats& s) { return s.totalDamage; }, 1000.0,
     u"<li>🎯 <b>Покращте точність:</b> Працюйте над покращенням середньої шкоди за бій.</li>"},
    {[](const PlayerStats& s) { return s.survived * 100.0; }, 30.0,
     u"<li>🛡️ <b>Більше обережності:</b> Намагайтеся виживати в більшій кількості боїв.</li>"},
    {[](const PlayerStats& s) { return s.wins * 100.0; }, 50.0,
     u"<li>🤝 <b>Командна гра:</b> Більше взаємодії з командою для покращення результатів.</li>"},
    {[](const PlayerStats& s) { return s.totalKills; }, 0.5,
     u"<li>⚔️ <b>Агресивність:</b> Більше активності в знищенні ворогів.</li>"},
    {[](const PlayerStats& s) { return s.totalSpotted; }, 0.3,
     u"<li>👁️ <b>Розвідка:</b> Покращте підсвічування ворогів для команди.</li>"},
    {[](const PlayerStats& s) { return s.totalAssisted; }, 200.0,
     u"<li>🤝 <b>Підтримка:</b> Більше уваги приділяйте підтримці союзників.</li>"},
};

inline constexpr QStringView classPractice =
    u"<li>🔧 <b>Практика з %1:</b> Більше часу приділіть цьому класу техніки.</li>";
inline constexpr QStringView tierPractice =
    u"<li>📈 <b>Покращення на рівні %1:</b> Працюйте над тактикою для цього рівня техніки.</li>";
inline constexpr QStringView strongMap =
    u"<li>🗺️ <b>Сильна карта:</b> %1 (перемоги: %2%) - використовуйте цю перевагу.</li>";
inline constexpr QStringView weakMap =
    u"<li>🗺️ <b>Карта для покращення:</b> %1 (перемоги: %2%) - вивчіть тактику для цієї карти.</li>";
inline constexpr QStringView strongDamageMap =
    u"<li>💥 <b>Висока ефективність на карті:</b> %1 (середня шкода: %2) - розвивайте цю перевагу.</li>";
inline constexpr QStringView weakDamageMap =
    u"<li>🎯 <b>Покращення на карті:</b> %1 (середня шкода: %2) - працюйте над позиціонуванням.</li>";
inline constexpr QStringView moreData = u"<li>📊 <b>Більше даних:</b> Зіграйте більше боїв для точнішого аналізу.</li>";
inline constexpr QStringView positiveTrend =
    u"<li>📈 <b>Позитивний тренд:</b> Останні 10 боїв показують покращення - продовжуйте в тому ж напрямку!</li>";
inline constexpr QStringView negativeTrend =
    u"<li>⚠️ <b>Негативний тренд:</b> Останні бої гірші за загальну статистику - перегляньте підхід.</li>";
inline constexpr QStringView damagePotential =
    u"<li>💪 <b>Потенціал:</b> Ваш рекорд шкоди показує можливості для покращення середніх показників.</li>";
inline constexpr QStringView experience = u"<li>⭐ <b>Досвід:</b> Працюйте над отриманням більшого досвіду за бій.</li>";
inline constexpr QStringView economy =
    u"<li>💰 <b>Економіка:</b> Покращте ефективність гри для отримання більшої кількості кредитів.</li>";
inline constexpr QStringView tier11Advice[] = {
    u"<li>🚀 <b>Танки 11-го рівня:</b> Використовуйте модульну систему покращень для максимальної ефективності.</li>",
    u"<li>⭐ <b>Статус 'Елітний':</b> Розблокуйте всі вузли покращень для отримання ексклюзивних елементів зовнішності.</li>",
    u"<li>🎯 <b>Особливі механіки:</b> Вивчіть унікальні можливості кожного танка 11-го рівня.</li>",
};

inline constexpr int trendBattlesFrom = 50;
inline constexpr qsizetype trendWindow = 10;
inline constexpr double trendMargin = 10.0;
inline constexpr double experienceBelow = 500.0;
inline constexpr double creditsBelow = 20000.0;
inline constexpr QStringView tier11Key = u"11";

// A hint for a listed vehicle whose name equals (wholeName) or contains the pattern.
struct VehicleHint
{
    QStringView pattern;
    bool wholeName;
    QStringView text;
};

inline constexpr VehicleHint vehicleHints[] = {
    {u"Taschenratte", true,
     u"<li>🛡️ <b>Taschenratte:</b> Використовуйте систему додаткового озброєння для контролю позицій.</li>"},
    {u"Black Rock", true, u"<li>🏆 <b>Black Rock:</b> Нагорода за кампанію - використовуйте її переваги!</li>"},
    {u"Объект", false, u"<li>⚡ <b>Объект 432У:</b> Розвивайте мобільність та точність стрільби.</li>"},
    {u"Leopard", false, u"<li>🎯 <b>Leopard 120:</b> Покращуйте точність та далекобійність.</li>"},
};

} // namespace ProfileInsightTexts
