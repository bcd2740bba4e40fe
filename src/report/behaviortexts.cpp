#include "report/behaviortexts.h"

#include <algorithm>

namespace BehaviorTexts {

namespace {

template <typename Key> struct Text
{
    Key key;
    QStringView text;
};

template <typename Key, std::size_t N> std::optional<QString> find(const Text<Key> (&table)[N], Key key)
{
    const auto* found =
        std::find_if(std::begin(table), std::end(table), [key](const Text<Key>& row) { return row.key == key; });
    if (found == std::end(table))
        return std::nullopt;
    return found->text.toString();
}

constexpr Text<Weakness> weaknesses[] = {
    {Weakness::LowAggressiveness, u"Низька агресивність"},
    {Weakness::WeakDefence, u"Слабка оборона"},
    {Weakness::PoorTeamSupport, u"Погана підтримка команди"},
    {Weakness::WrongPositioning, u"Неправильне позиціонування"},
    {Weakness::NoInitiative, u"Відсутність ініціативи"},
    {Weakness::LowAccuracy, u"Низька точність стрільби"},
    {Weakness::PoorPenetration, u"Погана ефективність пробиття"},
    {Weakness::LowSurvival, u"Низька виживаність"},
};

constexpr Text<Weakness> advice[] = {
    {Weakness::LowAggressiveness, u"Практикуйте більш активну гру в наступних боях"},
    {Weakness::WeakDefence, u"Вивчайте тактики використання покриття"},
    {Weakness::PoorTeamSupport, u"Фокусуйтеся на допомозі команді"},
};

constexpr Text<PlayStyle::Approach> approaches[] = {
    {PlayStyle::Approach::Aggressive, u"Високоагресивний стиль гри з активною атакою"},
    {PlayStyle::Approach::Balanced, u"Збалансований стиль гри"},
    {PlayStyle::Approach::Cautious, u"Обережний стиль гри з акцентом на виживання"},
};
constexpr QStringView coverLine = u"Відмінне використання покриття та броні";
constexpr QStringView supportLine = u"Ефективна підтримка команди";

constexpr Text<WinPrediction::RiskLevel> riskLevels[] = {
    {WinPrediction::RiskLevel::High, u"Високий"},
    {WinPrediction::RiskLevel::Medium, u"Середній"},
    {WinPrediction::RiskLevel::Low, u"Низький"},
};

constexpr Text<WinPrediction::RiskLevel> strategies[] = {
    {WinPrediction::RiskLevel::High, u"Обережна тактика, фокус на виживанні"},
    {WinPrediction::RiskLevel::Medium, u"Збалансований підхід, активна підтримка команди"},
    {WinPrediction::RiskLevel::Low, u"Агресивна тактика, лідерство в команді"},
};

constexpr Text<Recommendation> recommendations[] = {
    {Recommendation::HitsWithoutPenetration,
     u"<b>Аналіз стрільби:</b> Ви добре влучаєте, але часто не пробиваєте. Це може означати стрільбу по занадто "
     u"броньованих цілях. Спробуйте ретельніше вицілювати вразливі зони (НЛД, люки) або завантажте більше "
     u"преміум-снарядів для критичних ситуацій."},
    {Recommendation::LowAccuracy,
     u"<b>Аналіз стрільби:</b> Ваша точність була невисокою. Не забувайте повністю зводитись, особливо на "
     u"середніх та дальніх дистанціях. Кожен промах — це втрачена шкода та потенційна загроза для вас."},
    {Recommendation::CleanPenetrations,
     u"<b>Позитивна відзнака:</b> Бездоганна реалізація пострілів. Ви чудово знаєте, куди стріляти, щоб завдати "
     u"шкоди."},
    {Recommendation::HeavyArmourUnused,
     u"<b>Аналіз виживання (Важкий танк):</b> Броня — ваш головний інструмент, але в цьому бою вона майже не "
     u"використовувалась. Намагайтеся бути на першій лінії, правильно позиціонувати корпус і приймати удари "
     u"замість менш броньованих союзників."},
    {Recommendation::EarlyDeath,
     u"<b>Аналіз ранньої агресії:</b> Схоже, ви загинули на самому початку бою, проявивши надмірну агресію. "
     u"Спробуйте на початку грати обережніше, збираючи інформацію про роз'їзд ворога, перш ніж вступати у "
     u"відкриту конфронтацію."},
    {Recommendation::ArmourMastery,
     u"<b>Позитивна відзнака:</b> Майстерне використання броні. Ви поглинули колосальну кількість шкоди, що "
     u"дозволило вашій команді діяти вільніше."},
    {Recommendation::LightScoutingWeak,
     u"<b>Аналіз командної гри (Легкий танк):</b> Ваша основна задача — розвідка. Низькі показники допомоги "
     u"свідчать про пасивну гру або неправильний вибір позицій. Вивчайте карти, щоб знати безпечні та "
     u"ефективні маршрути для підсвічування."},
    {Recommendation::MediumSupportWeak,
     u"<b>Аналіз командної гри (Середній танк):</b> Не забувайте, що СТ — це універсальні бійці. Окрім "
     u"нанесення шкоди, важливо допомагати з розвідкою та підтримкою союзників на різних флангах."},
    {Recommendation::TeamPlayPraise,
     u"<b>Позитивна відзнака:</b> Чудова командна гра! Ваша розвідка та підтримка принесли величезну користь."},
    {Recommendation::DamageWithoutKills,
     u"<b>Стратегічний аналіз:</b> Ви завдали величезну шкоду, але це не конвертувалося у фраги. Можливо, "
     u"варто було фокусувати вогонь, щоб швидше виводити з гри ключових супротивників, навіть якщо вони не є "
     u"найзручнішою ціллю для нанесення шкоди."},
    {Recommendation::FinishingMaster,
     u"<b>Позитивна відзнака:</b> Майстер добивання. Ви ефективно прибирали з гри супротивників з низьким "
     u"запасом міцності. Виведення 'стволів' з бою — це ключовий навик, що веде до перемоги."},
    {Recommendation::DamageAboveVehicleAverage,
     u"<b>Шкода вище середньої:</b> Ви завдали щонайменше в півтора раза більше шкоди, ніж у середньому завдає "
     u"гравець на цій машині. Запам'ятайте позиції й моменти, що дали таку шкоду."},
    {Recommendation::DamageBelowVehicleAverage,
     u"<b>Шкода нижче середньої:</b> Ви завдали менше половини шкоди, яку в середньому завдає гравець на цій "
     u"машині. Частіше стріляйте з другої лінії й не залишайтеся без цілі: шкода — головний внесок у бій."},
    {Recommendation::HeavyStayedBehind,
     u"<b>Аналіз позиції (Важкий танк):</b> Більшу частину бою ви провели у своїй третині карти. Важкий танк "
     u"тримає напрямок на передовій: виїжджайте разом із союзниками на ключові позиції, щоб ваша броня приймала "
     u"удари замість менш броньованих машин."},
    {Recommendation::LightNeverAdvanced,
     u"<b>Аналіз позиції (Легкий танк):</b> Ви майже не виїжджали за межі своєї третини карти. Розвідка потребує "
     u"руху вперед: займайте точки світла ближче до центру карти, щоб першими бачити ворога."},
    {Recommendation::DamageTakenEarly,
     u"<b>Аналіз ранньої фази:</b> Ви отримали першу шкоду вже в першу хвилину бою. На початку не виїжджайте на "
     u"прострілювані ділянки: спершу дізнайтеся, куди роз'їжджається ворог, і займіть безпечну позицію."},
    {Recommendation::ExcellentBattle,
     u"<b>Чудовий бій:</b> Ви продемонстрували високий клас гри. Проаналізуйте реплей, щоб закріпити "
     u"успішні дії та повторити їх у майбутньому."},
    {Recommendation::WorthyResult,
     u"<b>Гідний результат:</b> Ви зробили вагомий внесок у бій. Продовжуйте в тому ж дусі!"},
    {Recommendation::StandardBattle,
     u"<b>Стандартний бій:</b> Непоганий результат. Щоб покращити ефективність, спробуйте сфокусуватися на "
     u"одному з аспектів гри: вибір позиції, реалізація пострілів або читання мінікарти."},
    {Recommendation::DataError, u"Рекомендації не можуть бути сформовані через помилку в даних реплею."},
};

} // namespace

QString weaknessText(Weakness weakness)
{
    return find(weaknesses, weakness).value_or(QString());
}

std::optional<QString> adviceFor(Weakness weakness)
{
    return find(advice, weakness);
}

QStringList improvementAreas(const QList<Weakness>& weaknesses)
{
    QStringList areas;
    for (const Weakness weakness : weaknesses) {
        if (const std::optional<QString> text = adviceFor(weakness))
            areas.append(*text);
    }
    return areas;
}

QStringList weaknessTexts(const QList<Weakness>& weaknesses)
{
    QStringList texts;
    for (const Weakness weakness : weaknesses)
        texts.append(weaknessText(weakness));
    return texts;
}

QString playStyleText(const PlayStyle& style)
{
    QString text = find(approaches, style.approach).value_or(QString()) + u'\n';
    if (style.usesCoverAndArmour) {
        text += coverLine;
        text += u'\n';
    }
    if (style.supportsTeam) {
        text += supportLine;
        text += u'\n';
    }
    return text;
}

QString riskLevelText(WinPrediction::RiskLevel level)
{
    return find(riskLevels, level).value_or(QString());
}

QString strategyText(WinPrediction::RiskLevel level)
{
    return find(strategies, level).value_or(QString());
}

QString recommendationText(Recommendation recommendation)
{
    return find(recommendations, recommendation).value_or(QString());
}

QStringList recommendationTexts(const QList<Recommendation>& recommendations)
{
    QStringList texts;
    for (const Recommendation recommendation : recommendations)
        texts.append(recommendationText(recommendation));
    return texts;
}

} // namespace BehaviorTexts
