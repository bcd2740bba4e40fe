/*
 * Maps the analysis's judgement enums to translated sentences for the report. Each kind of text
 * has a constant table of key–text pairs: texts for low figures, texts for strong figures, advice,
 * play approaches and recommendations. One find template scans a table and translates the match in
 * the "BehaviorTexts" context at call time, so the translator installed at that moment is the one
 * used. Single lookups give an empty string or nullopt for a key with no row. The list functions
 * keep their input's order but treat misses differently: the figure and recommendation lists
 * append an empty string for each miss, while improvementAreas drops figures that have no advice.
 */
#include "report/behaviortexts.h"

#include <QCoreApplication>

#include <algorithm>

namespace BehaviorTexts {

namespace {

// One table row. The text is the untranslated source marked with QT_TRANSLATE_NOOP, so the
// translation tools collect it while find translates it later.
template <typename Key> struct Text
{
    Key key;
    const char* text;
};

// Takes the array by reference so that its size N is known to std::begin and std::end. The scan is
// linear and the first matching row wins, so a key listed twice only ever shows its first text.
// Nothing is translated when there is no match.
template <typename Key, std::size_t N> std::optional<QString> find(const Text<Key> (&table)[N], Key key)
{
    const auto* found =
        std::find_if(std::begin(table), std::end(table), [key](const Text<Key>& row) { return row.key == key; });
    if (found == std::end(table))
        return std::nullopt;
    return QCoreApplication::translate("BehaviorTexts", found->text);
}

// Eight rows, with the same keys in the same order as the strong-figure table below.
constexpr Text<JudgedFigure> weaknesses[] = {
    {JudgedFigure::Damage, QT_TRANSLATE_NOOP("BehaviorTexts", "Мало шкоди як для цієї машини")},
    {JudgedFigure::Kills, QT_TRANSLATE_NOOP("BehaviorTexts", "Мало знищених ворогів")},
    {JudgedFigure::Spotting, QT_TRANSLATE_NOOP("BehaviorTexts", "Мало виявлених ворогів")},
    {JudgedFigure::TeamSupport, QT_TRANSLATE_NOOP("BehaviorTexts", "Погана підтримка команди")},
    {JudgedFigure::Armour, QT_TRANSLATE_NOOP("BehaviorTexts", "Броня майже не приймала удари")},
    {JudgedFigure::Accuracy, QT_TRANSLATE_NOOP("BehaviorTexts", "Низька точність стрільби")},
    {JudgedFigure::Penetration, QT_TRANSLATE_NOOP("BehaviorTexts", "Погана ефективність пробиття")},
    {JudgedFigure::Survival, QT_TRANSLATE_NOOP("BehaviorTexts", "Низька виживаність")},
};

constexpr Text<JudgedFigure> strengths[] = {
    {JudgedFigure::Damage, QT_TRANSLATE_NOOP("BehaviorTexts", "Шкода значно вища за середню на цій машині")},
    {JudgedFigure::Kills, QT_TRANSLATE_NOOP("BehaviorTexts", "Багато знищених ворогів")},
    {JudgedFigure::Spotting, QT_TRANSLATE_NOOP("BehaviorTexts", "Активна розвідка")},
    {JudgedFigure::TeamSupport, QT_TRANSLATE_NOOP("BehaviorTexts", "Ефективна підтримка команди")},
    {JudgedFigure::Armour, QT_TRANSLATE_NOOP("BehaviorTexts", "Відмінне використання броні")},
    {JudgedFigure::Accuracy, QT_TRANSLATE_NOOP("BehaviorTexts", "Висока точність стрільби")},
    {JudgedFigure::Penetration, QT_TRANSLATE_NOOP("BehaviorTexts", "Бездоганне пробиття")},
    {JudgedFigure::Survival, QT_TRANSLATE_NOOP("BehaviorTexts", "Дожив до кінця бою")},
};

// Only Damage, Armour and TeamSupport have advice. Any other figure gives nullopt from adviceFor
// and is left out of improvementAreas.
constexpr Text<JudgedFigure> advice[] = {
    {JudgedFigure::Damage, QT_TRANSLATE_NOOP("BehaviorTexts", "Практикуйте більш активну гру в наступних боях")},
    {JudgedFigure::Armour, QT_TRANSLATE_NOOP("BehaviorTexts", "Вивчайте тактики використання покриття")},
    {JudgedFigure::TeamSupport, QT_TRANSLATE_NOOP("BehaviorTexts", "Фокусуйтеся на допомозі команді")},
};

// A PlayStyle approach without a row here gives an empty first line in playStyleText.
constexpr Text<PlayStyle::Approach> approaches[] = {
    {PlayStyle::Approach::Aggressive,
     QT_TRANSLATE_NOOP("BehaviorTexts", "Високоагресивний стиль гри з активною атакою")},
    {PlayStyle::Approach::Balanced, QT_TRANSLATE_NOOP("BehaviorTexts", "Збалансований стиль гри")},
    {PlayStyle::Approach::Cautious, QT_TRANSLATE_NOOP("BehaviorTexts", "Обережний стиль гри з акцентом на виживання")},
};
// These are extra lines that playStyleText adds for the two flags. supportLine has the same source
// text as the TeamSupport row of the strong-figure table, so in one context both share a single
// translation.
constexpr const char* coverLine = QT_TRANSLATE_NOOP("BehaviorTexts", "Відмінне використання покриття та броні");
constexpr const char* supportLine = QT_TRANSLATE_NOOP("BehaviorTexts", "Ефективна підтримка команди");

// Every text except DataError opens with a bold heading written in HTML markup, so these strings
// carry markup and are not plain text.
constexpr Text<Recommendation> recommendations[] = {
    {Recommendation::HitsWithoutPenetration,
     QT_TRANSLATE_NOOP(
         "BehaviorTexts",
         "<b>Аналіз стрільби:</b> Ви добре влучаєте, але часто не пробиваєте. Це може означати стрільбу по занадто "
         "броньованих цілях. Спробуйте ретельніше вицілювати вразливі зони (НЛД, люки) або завантажте більше "
         "преміум-снарядів для критичних ситуацій.")},
    {Recommendation::LowAccuracy,
     QT_TRANSLATE_NOOP(
         "BehaviorTexts",
         "<b>Аналіз стрільби:</b> Ваша точність була невисокою. Не забувайте повністю зводитись, особливо на "
         "середніх та дальніх дистанціях. Кожен промах — це втрачена шкода та потенційна загроза для вас.")},
    {Recommendation::CleanPenetrations,
     QT_TRANSLATE_NOOP(
         "BehaviorTexts",
         "<b>Позитивна відзнака:</b> Бездоганна реалізація пострілів. Ви чудово знаєте, куди стріляти, щоб завдати "
         "шкоди.")},
    {Recommendation::HeavyArmourUnused,
     QT_TRANSLATE_NOOP(
         "BehaviorTexts",
         "<b>Аналіз виживання (Важкий танк):</b> Броня — ваш головний інструмент, але в цьому бою вона майже не "
         "використовувалась. Намагайтеся бути на першій лінії, правильно позиціонувати корпус і приймати удари "
         "замість менш броньованих союзників.")},
    {Recommendation::EarlyDeath,
     QT_TRANSLATE_NOOP(
         "BehaviorTexts",
         "<b>Аналіз ранньої агресії:</b> Схоже, ви загинули на самому початку бою, проявивши надмірну агресію. "
         "Спробуйте на початку грати обережніше, збираючи інформацію про роз'їзд ворога, перш ніж вступати у "
         "відкриту конфронтацію.")},
    {Recommendation::ArmourMastery,
     QT_TRANSLATE_NOOP(
         "BehaviorTexts",
         "<b>Позитивна відзнака:</b> Майстерне використання броні. Ви поглинули колосальну кількість шкоди, що "
         "дозволило вашій команді діяти вільніше.")},
    {Recommendation::LightScoutingWeak,
     QT_TRANSLATE_NOOP(
         "BehaviorTexts",
         "<b>Аналіз командної гри (Легкий танк):</b> Ваша основна задача — розвідка. Низькі показники допомоги "
         "свідчать про пасивну гру або неправильний вибір позицій. Вивчайте карти, щоб знати безпечні та "
         "ефективні маршрути для підсвічування.")},
    {Recommendation::MediumSupportWeak,
     QT_TRANSLATE_NOOP(
         "BehaviorTexts",
         "<b>Аналіз командної гри (Середній танк):</b> Не забувайте, що СТ — це універсальні бійці. Окрім "
         "нанесення шкоди, важливо допомагати з розвідкою та підтримкою союзників на різних флангах.")},
    {Recommendation::TeamPlayPraise,
     QT_TRANSLATE_NOOP(
         "BehaviorTexts",
         "<b>Позитивна відзнака:</b> Чудова командна гра! Ваша розвідка та підтримка принесли величезну користь.")},
    {Recommendation::DamageWithoutKills,
     QT_TRANSLATE_NOOP(
         "BehaviorTexts",
         "<b>Стратегічний аналіз:</b> Ви завдали величезну шкоду, але це не конвертувалося у фраги. Можливо, "
         "варто було фокусувати вогонь, щоб швидше виводити з гри ключових супротивників, навіть якщо вони не є "
         "найзручнішою ціллю для нанесення шкоди.")},
    {Recommendation::FinishingMaster,
     QT_TRANSLATE_NOOP(
         "BehaviorTexts",
         "<b>Позитивна відзнака:</b> Майстер добивання. Ви ефективно прибирали з гри супротивників з низьким "
         "запасом міцності. Виведення 'стволів' з бою — це ключовий навик, що веде до перемоги.")},
    {Recommendation::DamageAboveVehicleAverage,
     QT_TRANSLATE_NOOP(
         "BehaviorTexts",
         "<b>Шкода вище середньої:</b> Ви завдали щонайменше в півтора раза більше шкоди, ніж у середньому завдає "
         "гравець на цій машині. Запам'ятайте позиції й моменти, що дали таку шкоду.")},
    {Recommendation::DamageBelowVehicleAverage,
     QT_TRANSLATE_NOOP(
         "BehaviorTexts",
         "<b>Шкода нижче середньої:</b> Ви завдали менше половини шкоди, яку в середньому завдає гравець на цій "
         "машині. Частіше стріляйте з другої лінії й не залишайтеся без цілі: шкода — головний внесок у бій.")},
    {Recommendation::HeavyStayedBehind,
     QT_TRANSLATE_NOOP(
         "BehaviorTexts",
         "<b>Аналіз позиції (Важкий танк):</b> Більшу частину бою ви провели у своїй третині карти. Важкий танк "
         "тримає напрямок на передовій: виїжджайте разом із союзниками на ключові позиції, щоб ваша броня приймала "
         "удари замість менш броньованих машин.")},
    {Recommendation::LightNeverAdvanced,
     QT_TRANSLATE_NOOP(
         "BehaviorTexts",
         "<b>Аналіз позиції (Легкий танк):</b> Ви майже не виїжджали за межі своєї третини карти. Розвідка потребує "
         "руху вперед: займайте точки світла ближче до центру карти, щоб першими бачити ворога.")},
    {Recommendation::DamageTakenEarly,
     QT_TRANSLATE_NOOP(
         "BehaviorTexts",
         "<b>Аналіз ранньої фази:</b> Ви отримали першу шкоду вже в першу хвилину бою. На початку не виїжджайте на "
         "прострілювані ділянки: спершу дізнайтеся, куди роз'їжджається ворог, і займіть безпечну позицію.")},
    {Recommendation::ExcellentBattle,
     QT_TRANSLATE_NOOP("BehaviorTexts",
                       "<b>Чудовий бій:</b> Ви продемонстрували високий клас гри. Проаналізуйте реплей, щоб закріпити "
                       "успішні дії та повторити їх у майбутньому.")},
    {Recommendation::WorthyResult,
     QT_TRANSLATE_NOOP("BehaviorTexts",
                       "<b>Гідний результат:</b> Ви зробили вагомий внесок у бій. Продовжуйте в тому ж дусі!")},
    {Recommendation::StandardBattle,
     QT_TRANSLATE_NOOP(
         "BehaviorTexts",
         "<b>Стандартний бій:</b> Непоганий результат. Щоб покращити ефективність, спробуйте сфокусуватися на "
         "одному з аспектів гри: вибір позиції, реалізація пострілів або читання мінікарти.")},
    {Recommendation::DataError,
     QT_TRANSLATE_NOOP("BehaviorTexts", "Рекомендації не можуть бути сформовані через помилку в даних реплею.")},
};

} // namespace

// An empty string, not nullopt, when the figure has no row; the same holds for strengthText.
QString weaknessText(JudgedFigure figure)
{
    return find(weaknesses, figure).value_or(QString());
}

QString strengthText(JudgedFigure figure)
{
    return find(strengths, figure).value_or(QString());
}

// Unlike the two text lookups, this keeps "no advice" apart from an empty text, so
// improvementAreas can skip the miss.
std::optional<QString> adviceFor(JudgedFigure figure)
{
    return find(advice, figure);
}

QStringList improvementAreas(const QList<JudgedFigure>& weakFigures)
{
    QStringList areas;
    // Figures are kept in input order, figures without advice are skipped, and a repeated figure
    // repeats its advice line. For example, [Kills, Damage, Damage] gives two copies of the Damage
    // advice.
    for (const JudgedFigure figure : weakFigures) {
        if (const std::optional<QString> text = adviceFor(figure))
            areas.append(*text);
    }
    return areas;
}

QStringList weaknessTexts(const QList<JudgedFigure>& weakFigures)
{
    QStringList texts;
    // Appends exactly one entry per figure, even an empty one, so the result's positions match the
    // input's.
    for (const JudgedFigure figure : weakFigures)
        texts.append(weaknessText(figure));
    return texts;
}

QStringList strengthTexts(const QList<JudgedFigure>& strongFigures)
{
    QStringList texts;
    // The same one-to-one rule holds here: a figure with no row still takes its place as an empty
    // string.
    for (const JudgedFigure figure : strongFigures)
        texts.append(strengthText(figure));
    return texts;
}

QString playStyleText(const PlayStyle& style)
{
    // Each line ends in a newline, the last one too. Balanced with only supportsTeam set gives the
    // balanced text, "\n", the support line and "\n". The cover line always comes before the
    // support line.
    QString text = find(approaches, style.approach).value_or(QString()) + u'\n';
    if (style.usesCoverAndArmour) {
        text += QCoreApplication::translate("BehaviorTexts", coverLine);
        text += u'\n';
    }
    if (style.supportsTeam) {
        text += QCoreApplication::translate("BehaviorTexts", supportLine);
        text += u'\n';
    }
    return text;
}

QString recommendationText(Recommendation recommendation)
{
    // An empty string for a recommendation with no row.
    return find(recommendations, recommendation).value_or(QString());
}

QStringList recommendationTexts(const QList<Recommendation>& recommendations)
{
    QStringList texts;
    // One entry per recommendation in input order, so repeated or unknown values keep their
    // positions, the unknown ones as empty strings.
    for (const Recommendation recommendation : recommendations)
        texts.append(recommendationText(recommendation));
    return texts;
}

} // namespace BehaviorTexts
