#include "analysis/recommender/recommendationrules.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

bool gradeIsOneOf(const RecommendationInputs& in, PerformanceGrade first, PerformanceGrade second)
{
    return in.grade == first || in.grade == second;
}

bool isClass(const RecommendationInputs& in, VehicleClass vehicleClass)
{
    return in.vehicleClass == vehicleClass;
}

bool averageGrade(const RecommendationInputs& in)
{
    return gradeIsOneOf(in, PerformanceGrade::Average, PerformanceGrade::BelowAverage);
}

bool goodGrade(const RecommendationInputs& in)
{
    return gradeIsOneOf(in, PerformanceGrade::Good, PerformanceGrade::Decent);
}

bool topGrade(const RecommendationInputs& in)
{
    return gradeIsOneOf(in, PerformanceGrade::Reference, PerformanceGrade::VeryGood);
}

constexpr std::array rules = {
    RecommendationRule{
        u"S1",
        [](const RecommendationInputs& in) { return in.accuracy > 80 && in.penetration < 75; },
        u"<b>Аналіз стрільби:</b> Ви добре влучаєте, але часто не пробиваєте. Це може означати стрільбу по занадто "
        u"броньованих цілях. Спробуйте ретельніше вицілювати вразливі зони (НЛД, люки) або завантажте більше "
        u"преміум-снарядів для критичних ситуацій.",
    },
    RecommendationRule{
        u"S2",
        [](const RecommendationInputs& in) { return in.accuracy < 75 && in.damage > 1000; },
        u"<b>Аналіз стрільби:</b> Ваша точність була невисокою. Не забувайте повністю зводитись, особливо на "
        u"середніх та дальніх дистанціях. Кожен промах — це втрачена шкода та потенційна загроза для вас.",
    },
    RecommendationRule{
        u"S3",
        [](const RecommendationInputs& in) { return in.penetration > 90 && in.damage > 2000; },
        u"<b>Позитивна відзнака:</b> Бездоганна реалізація пострілів. Ви чудово знаєте, куди стріляти, щоб завдати "
        u"шкоди.",
    },
    RecommendationRule{
        u"A1",
        [](const RecommendationInputs& in) {
            return isClass(in, VehicleClass::Heavy) && in.blocked < in.damage && in.blocked < 1000 && averageGrade(in);
        },
        u"<b>Аналіз виживання (Важкий танк):</b> Броня — ваш головний інструмент, але в цьому бою вона майже не "
        u"використовувалась. Намагайтеся бути на першій лінії, правильно позиціонувати корпус і приймати удари "
        u"замість менш броньованих союзників.",
    },
    RecommendationRule{
        u"A2",
        [](const RecommendationInputs& in) {
            return in.grade == PerformanceGrade::Terrible && in.damage < 500 && in.spotted > 0;
        },
        u"<b>Аналіз ранньої агресії:</b> Схоже, ви загинули на самому початку бою, проявивши надмірну агресію. "
        u"Спробуйте на початку грати обережніше, збираючи інформацію про роз'їзд ворога, перш ніж вступати у "
        u"відкриту конфронтацію.",
    },
    RecommendationRule{
        u"A3",
        [](const RecommendationInputs& in) { return in.blocked > 1.5 * in.damage && in.blocked > 3000; },
        u"<b>Позитивна відзнака:</b> Майстерне використання броні. Ви поглинули колосальну кількість шкоди, що "
        u"дозволило вашій команді діяти вільніше.",
    },
    RecommendationRule{
        u"T1",
        [](const RecommendationInputs& in) {
            return isClass(in, VehicleClass::Light) && in.assisted < 1000 &&
                   gradeIsOneOf(in, PerformanceGrade::Poor, PerformanceGrade::Terrible);
        },
        u"<b>Аналіз командної гри (Легкий танк):</b> Ваша основна задача — розвідка. Низькі показники допомоги "
        u"свідчать про пасивну гру або неправильний вибір позицій. Вивчайте карти, щоб знати безпечні та "
        u"ефективні маршрути для підсвічування.",
    },
    RecommendationRule{
        u"T2",
        [](const RecommendationInputs& in) {
            return isClass(in, VehicleClass::Medium) && in.assisted < 500 && averageGrade(in);
        },
        u"<b>Аналіз командної гри (Середній танк):</b> Не забувайте, що СТ — це універсальні бійці. Окрім "
        u"нанесення шкоди, важливо допомагати з розвідкою та підтримкою союзників на різних флангах.",
    },
    RecommendationRule{
        u"T3",
        [](const RecommendationInputs& in) { return in.assisted > in.damage && in.assisted > 3000; },
        u"<b>Позитивна відзнака:</b> Чудова командна гра! Ваша розвідка та підтримка принесли величезну користь.",
    },
    RecommendationRule{
        u"K1",
        [](const RecommendationInputs& in) { return topGrade(in) && in.kills <= 1; },
        u"<b>Стратегічний аналіз:</b> Ви завдали величезну шкоду, але це не конвертувалося у фраги. Можливо, "
        u"варто було фокусувати вогонь, щоб швидше виводити з гри ключових супротивників, навіть якщо вони не є "
        u"найзручнішою ціллю для нанесення шкоди.",
    },
    RecommendationRule{
        u"K2",
        [](const RecommendationInputs& in) { return in.kills >= 3 && in.damage < 2000 && goodGrade(in); },
        u"<b>Позитивна відзнака:</b> Майстер добивання. Ви ефективно прибирали з гри супротивників з низьким "
        u"запасом міцності. Виведення 'стволів' з бою — це ключовий навик, що веде до перемоги.",
    },
};

} // namespace

std::span<const RecommendationRule> recommendationRules()
{
    return rules;
}

QString generalRemark(std::optional<PerformanceGrade> grade)
{
    RecommendationInputs gradeOnly;
    gradeOnly.grade = grade;
    if (topGrade(gradeOnly))
        return u"<b>Чудовий бій:</b> Ви продемонстрували високий клас гри. Проаналізуйте реплей, щоб закріпити "
               u"успішні дії та повторити їх у майбутньому."_s;
    if (goodGrade(gradeOnly))
        return u"<b>Гідний результат:</b> Ви зробили вагомий внесок у бій. Продовжуйте в тому ж дусі!"_s;
    return u"<b>Стандартний бій:</b> Непоганий результат. Щоб покращити ефективність, спробуйте сфокусуватися на "
           u"одному з аспектів гри: вибір позиції, реалізація пострілів або читання мінікарти."_s;
}

QString dataErrorRemark()
{
    return u"Рекомендації не можуть бути сформовані через помилку в даних реплею."_s;
}
