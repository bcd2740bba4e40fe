/*
 * Turns the profile's insights and pieces of advice into HTML list items under a heading,
 * translated in the ProfileInsightTexts context. Most kinds have their wording in the switch of
 * insightItem or adviceItem, with subjects escaped and figures formatted locally. Nine advice
 * kinds without figures take their text from a fixed table, and tier XI vehicle advice comes from
 * a table of name patterns. insightsHtml and adviceHtml each collect one item per entry and wrap
 * the list with its heading.
 */
#include "report/profileinsighttexts.h"

#include "gamewords/mapnames.h"
#include "gamewords/vehicleclassnames.h"
#include "localformat/localformat.h"

#include <QStringView>

using ProfileInsights::Advice;
using ProfileInsights::Insight;

namespace {

constexpr QStringView listOpen = u"<ul style='margin:0 0 8px 18px; line-height: 1.65;'>";
constexpr QStringView listClose = u"</ul>";
// A heading over a list; the words are translated, the look is not.
constexpr QStringView headingFormat = u"<h2 style='margin:0 0 8px 0; font-size:16px; color:#9fc4ff;'>%1</h2>";

// The advice that is only words, by its kind.
struct FixedAdvice
{
    Advice::Kind kind;
    const char* text; // translated where used, in ProfileInsightTexts' context
};

// Each entry is marked with QT_TRANSLATE_NOOP in the ProfileInsightTexts context for lupdate.
// fixedAdviceText later translates it with tr, whose context must be the same for the lookup to
// find it. The texts are complete list items, markup included.
constexpr FixedAdvice fixedAdvice[] = {
    {Advice::Kind::Damage,
     QT_TRANSLATE_NOOP("ProfileInsightTexts",
                       "<li>🎯 <b>Покращте точність:</b> Працюйте над покращенням середньої шкоди за бій.</li>")},
    {Advice::Kind::Survival,
     QT_TRANSLATE_NOOP(
         "ProfileInsightTexts",
         "<li>🛡️ <b>Більше обережності:</b> Намагайтеся виживати в більшій кількості боїв.</li>")},
    {Advice::Kind::Teamwork,
     QT_TRANSLATE_NOOP(
         "ProfileInsightTexts",
         "<li>🤝 <b>Командна гра:</b> Більше взаємодії з командою для покращення результатів.</li>")},
    {Advice::Kind::Kills,
     QT_TRANSLATE_NOOP(
         "ProfileInsightTexts",
         "<li>⚔️ <b>Агресивність:</b> Більше активності в знищенні ворогів.</li>")},
    {Advice::Kind::Spotting,
     QT_TRANSLATE_NOOP(
         "ProfileInsightTexts",
         "<li>👁️ <b>Розвідка:</b> Покращте підсвічування ворогів для команди.</li>")},
    {Advice::Kind::Assistance,
     QT_TRANSLATE_NOOP(
         "ProfileInsightTexts",
         "<li>🤝 <b>Підтримка:</b> Більше уваги приділяйте підтримці союзників.</li>")},
    {Advice::Kind::Tier11Modules,
     QT_TRANSLATE_NOOP(
         "ProfileInsightTexts",
         "<li>🚀 <b>Танки 11-го рівня:</b> Використовуйте модульну систему покращень для максимальної ефективності.</li>")},
    {Advice::Kind::Tier11Elite,
     QT_TRANSLATE_NOOP(
         "ProfileInsightTexts",
         "<li>⭐ <b>Статус 'Елітний':</b> Розблокуйте всі вузли покращень для отримання ексклюзивних елементів зовнішності.</li>")},
    {Advice::Kind::Tier11Mechanics,
     QT_TRANSLATE_NOOP("ProfileInsightTexts",
                       "<li>🎯 <b>Особливі механіки:</b> Вивчіть унікальні можливості кожного танка 11-го рівня.</li>")},
};

// A hint for a tier XI vehicle whose name equals (wholeName) or contains the pattern.
struct VehicleHint
{
    QStringView pattern;
    // True compares the whole name; false looks for the pattern anywhere in it, so "Объект"
    // matches every name that contains it.
    bool wholeName;
    const char* text; // translated where used, in ProfileInsightTexts' context
};

// The order here is the order of the items when one name matches more than one pattern.
constexpr VehicleHint vehicleHintTable[] = {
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
     QT_TRANSLATE_NOOP("ProfileInsightTexts", "<li>🎯 <b>Leopard 120:</b> Покращуйте точність та далекобійність.</li>")},
};

QString wrapList(const QString& heading, const QStringList& items)
{
    // Items are joined with nothing between them, since each is a whole list item; the heading is
    // inserted as given, unescaped.
    return headingFormat.toString().arg(heading) + listOpen.toString() + items.join(QString()) + listClose.toString();
}

QString className(const QString& classTag)
{
    // The class tag is first turned into its full name and the name then escaped, so markup
    // characters in it show as text.
    return VehicleClassNames::fullName(classTag).toHtmlEscaped();
}

QString mapName(const QString& arenaTag)
{
    return MapNames::shownName(arenaTag).toHtmlEscaped();
}

QString damage(double average)
{
    // A whole number in the local format, used for average damage.
    return LocalFormat::wholeNumber(average);
}

QString winRate(double percent)
{
    // One decimal in the local format; the percent sign sits in the translated text.
    return LocalFormat::decimal(percent, 1);
}

// Every hint whose pattern the vehicle's name matches, one item each.
QString vehicleHints(const QString& vehicle)
{
    QString items;
    for (const VehicleHint& hint : vehicleHintTable) {
        // Every matching hint is appended, so the result may hold several items or, for a name no
        // pattern fits, be empty.
        if (hint.wholeName ? vehicle == hint.pattern : vehicle.contains(hint.pattern))
            items += ProfileInsightTexts::tr(hint.text);
    }
    return items;
}

QString fixedAdviceText(Advice::Kind kind)
{
    for (const FixedAdvice& entry : fixedAdvice) {
        if (entry.kind == kind)
            return ProfileInsightTexts::tr(entry.text);
    }
    // A kind without a table entry gives an empty string.
    return {};
}

} // namespace

QString ProfileInsightTexts::insightItem(const Insight& insight)
{
    // Every case returns; the return after the switch is reached only for a kind value outside
    // these cases.
    switch (insight.kind) {
    case Insight::Kind::BestClass:
        // The class subject is a tag resolved to its name; the figure is average damage.
        return tr("<li><b>Найефективніший клас:</b> %1 (середня шкода %2).</li>")
            .arg(className(insight.subject), damage(insight.figure));
    case Insight::Kind::WeakestClass:
        return tr("<li><b>Клас для покращення:</b> %1 (середня шкода %2).</li>")
            .arg(className(insight.subject), damage(insight.figure));
    case Insight::Kind::WinRateStrength:
        return tr("<li>🏆 <b>Сильна сторона:</b> Високий відсоток перемог свідчить про розуміння гри.</li>");
    case Insight::Kind::WinRateGrowth:
        return tr("<li>🔍 <b>Зона росту:</b> Варто проаналізувати причини поразок для покращення результатів.</li>");
    case Insight::Kind::SurvivalStrength:
        return tr(
            "<li>💪 <b>Сильна сторона:</b> Високий показник виживання говорить про обережну та ефективну гру.</li>");
    case Insight::Kind::HighRating:
        return tr("<li>⭐ <b>Високий рівень:</b> WN8 рейтинг показує досвідчену гру.</li>");
    case Insight::Kind::RatingGrowth:
        return tr("<li>📈 <b>Потенціал для росту:</b> Є можливості для значного покращення показників.</li>");
    case Insight::Kind::BestTier:
        // Tier subjects are shown as given, only escaped.
        return tr("<li><b>Найкращий рівень:</b> %1 (середня шкода %2).</li>")
            .arg(insight.subject.toHtmlEscaped(), damage(insight.figure));
    case Insight::Kind::WeakestTier:
        return tr("<li><b>Рівень для покращення:</b> %1 (середня шкода %2).</li>")
            .arg(insight.subject.toHtmlEscaped(), damage(insight.figure));
    case Insight::Kind::Tier11Battles:
        // %Ln takes the battle count so that translations can choose plural forms; the arg that
        // follows fills %1 with the average damage.
        return tr("<li>🚀 <b>Танки 11-го рівня:</b> %Ln боїв, середня шкода %1 - використовуйте нові можливості!</li>",
                  nullptr, insight.battles)
            .arg(damage(insight.figure));
    }
    return {};
}

QString ProfileInsightTexts::adviceItem(const Advice& advice)
{
    switch (advice.kind) {
    case Advice::Kind::ClassPractice:
        return tr("<li>🔧 <b>Практика з %1:</b> Більше часу приділіть цьому класу техніки.</li>")
            .arg(className(advice.subject));
    case Advice::Kind::TierPractice:
        return tr("<li>📈 <b>Покращення на рівні %1:</b> Працюйте над тактикою для цього рівня техніки.</li>")
            .arg(advice.subject.toHtmlEscaped());
    case Advice::Kind::StrongMapByWins:
        // Map subjects are arena tags resolved to their shown names; the figure is a win
        // percentage with one decimal.
        return tr("<li>🗺️ <b>Сильна карта:</b> %1 (перемоги: %2%) - використовуйте цю перевагу.</li>")
            .arg(mapName(advice.subject), winRate(advice.figure));
    case Advice::Kind::WeakMapByWins:
        return tr("<li>🗺️ <b>Карта для покращення:</b> %1 (перемоги: %2%) - вивчіть тактику для цієї карти.</li>")
            .arg(mapName(advice.subject), winRate(advice.figure));
    case Advice::Kind::StrongMapByDamage:
        return tr("<li>💥 <b>Висока ефективність на карті:</b> %1 (середня шкода: %2) - розвивайте цю перевагу.</li>")
            .arg(mapName(advice.subject), damage(advice.figure));
    case Advice::Kind::WeakMapByDamage:
        return tr("<li>🎯 <b>Покращення на карті:</b> %1 (середня шкода: %2) - працюйте над позиціонуванням.</li>")
            .arg(mapName(advice.subject), damage(advice.figure));
    case Advice::Kind::MoreBattles:
        return tr("<li>📊 <b>Більше даних:</b> Зіграйте більше боїв для точнішого аналізу.</li>");
    case Advice::Kind::RisingTrend:
        return tr(
            "<li>📈 <b>Позитивний тренд:</b> Останні 10 боїв показують покращення - продовжуйте в тому ж напрямку!</li>");
    case Advice::Kind::FallingTrend:
        return tr(
            "<li>⚠️ <b>Негативний тренд:</b> Останні бої гірші за загальну статистику - перегляньте підхід.</li>");
    case Advice::Kind::DamagePotential:
        return tr(
            "<li>💪 <b>Потенціал:</b> Ваш рекорд шкоди показує можливості для покращення середніх показників.</li>");
    case Advice::Kind::Experience:
        return tr("<li>⭐ <b>Досвід:</b> Працюйте над отриманням більшого досвіду за бій.</li>");
    case Advice::Kind::Credits:
        return tr("<li>💰 <b>Економіка:</b> Покращте ефективність гри для отримання більшої кількості кредитів.</li>");
    case Advice::Kind::Tier11Vehicle:
        // May be empty when the vehicle matches no pattern; adviceHtml drops such items.
        return vehicleHints(advice.subject);
    // These nine kinds have no wording in the switch and break to the table lookup below.
    case Advice::Kind::Damage:
    case Advice::Kind::Survival:
    case Advice::Kind::Teamwork:
    case Advice::Kind::Kills:
    case Advice::Kind::Spotting:
    case Advice::Kind::Assistance:
    case Advice::Kind::Tier11Modules:
    case Advice::Kind::Tier11Elite:
    case Advice::Kind::Tier11Mechanics:
        break;
    }
    // Reached only for the table-backed kinds; a kind missing from the table gives an empty
    // string.
    return fixedAdviceText(advice.kind);
}

QString ProfileInsightTexts::insightsHtml(const QList<Insight>& insights)
{
    QStringList items;
    for (const Insight& insight : insights)
        items << insightItem(insight);
    // Every insight adds an item, even an empty one, and the heading is written even for an empty
    // list.
    return wrapList(tr("Аналітичні висновки"), items);
}

QString ProfileInsightTexts::adviceHtml(const QList<Advice>& advice)
{
    QStringList items;
    for (const Advice& entry : advice) {
        // Unlike insightsHtml, empty items are skipped, which covers vehicle advice with no
        // matching hint.
        if (const QString item = adviceItem(entry); !item.isEmpty())
            items << item;
    }
    return wrapList(tr("Рекомендації для покращення"), items);
}
