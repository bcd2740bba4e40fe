#include "analysis/behavior/behaviordescription.h"
#include "common/samplebattles.h"
#include "language/translators.h"
#include "report/behaviortexts.h"

#include <QTest>

Q_DECLARE_METATYPE(BehaviorProfile)
Q_DECLARE_METATYPE(Weakness)
Q_DECLARE_METATYPE(Recommendation)
Q_DECLARE_METATYPE(WinPrediction::RiskLevel)

using namespace Qt::StringLiterals;
using SampleBattles::profileWith;

class TestBehaviorTexts final : public QObject
{
    Q_OBJECT

private slots:
    void playStyleText_data();
    void playStyleText();
    void weaknessesAndAdvice_data();
    void weaknessesAndAdvice();
    void riskLevels_data();
    void riskLevels();
    void recommendationLeads_data();
    void recommendationLeads();
    void speaksTheInstalledLanguage_data();
    void speaksTheInstalledLanguage();
    void cleanup();
};

void TestBehaviorTexts::playStyleText_data()
{
    QTest::addColumn<BehaviorProfile>("profile");
    QTest::addColumn<QString>("description");

    const QString balanced = u"Збалансований стиль гри\n"_s;
    QTest::newRow("aggressiveness 70 is balanced") << profileWith(70, 0, 0) << balanced;
    QTest::newRow("aggressiveness 30 is balanced") << profileWith(30, 70, 70) << balanced;
    QTest::newRow("aggressiveness 70.01")
        << profileWith(70.01, 0, 0) << u"Високоагресивний стиль гри з активною атакою\n"_s;
    QTest::newRow("aggressiveness 29.99")
        << profileWith(29.99, 0, 0) << u"Обережний стиль гри з акцентом на виживання\n"_s;
    QTest::newRow("three lines") << profileWith(50, 71, 71)
                                 << u"Збалансований стиль гри\nВідмінне використання покриття та броні\n"
                                    u"Ефективна підтримка команди\n"_s;
    QTest::newRow("support without defence")
        << profileWith(50, 70, 71) << u"Збалансований стиль гри\nЕфективна підтримка команди\n"_s;
}

void TestBehaviorTexts::playStyleText()
{
    QFETCH(BehaviorProfile, profile);
    QFETCH(QString, description);
    QCOMPARE(BehaviorTexts::playStyleText(describeProfile(profile)), description);
}

void TestBehaviorTexts::weaknessesAndAdvice_data()
{
    QTest::addColumn<QList<Weakness>>("weaknesses");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("advice");

    QTest::newRow("none") << QList<Weakness>() << QStringList() << QStringList();
    QTest::newRow("weak defence") << QList<Weakness>{Weakness::WeakDefence} << QStringList{u"Слабка оборона"_s}
                                  << QStringList{u"Вивчайте тактики використання покриття"_s};
    QTest::newRow("positioning and initiative bring no advice")
        << QList<Weakness>{Weakness::WrongPositioning, Weakness::NoInitiative}
        << QStringList{u"Неправильне позиціонування"_s, u"Відсутність ініціативи"_s} << QStringList();
    QTest::newRow("all five of play style")
        << QList<Weakness>{Weakness::LowAggressiveness, Weakness::WeakDefence, Weakness::PoorTeamSupport,
                           Weakness::WrongPositioning, Weakness::NoInitiative}
        << QStringList{u"Низька агресивність"_s, u"Слабка оборона"_s, u"Погана підтримка команди"_s,
                       u"Неправильне позиціонування"_s, u"Відсутність ініціативи"_s}
        << QStringList{u"Практикуйте більш активну гру в наступних боях"_s, u"Вивчайте тактики використання покриття"_s,
                       u"Фокусуйтеся на допомозі команді"_s};
    QTest::newRow("shooting and survival")
        << QList<Weakness>{Weakness::LowAccuracy, Weakness::PoorPenetration, Weakness::LowSurvival}
        << QStringList{u"Низька точність стрільби"_s, u"Погана ефективність пробиття"_s, u"Низька виживаність"_s}
        << QStringList();
}

void TestBehaviorTexts::weaknessesAndAdvice()
{
    QFETCH(QList<Weakness>, weaknesses);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, advice);
    QCOMPARE(BehaviorTexts::weaknessTexts(weaknesses), texts);
    QCOMPARE(BehaviorTexts::improvementAreas(weaknesses), advice);
}

void TestBehaviorTexts::riskLevels_data()
{
    QTest::addColumn<WinPrediction::RiskLevel>("level");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("strategy");

    QTest::newRow("high") << WinPrediction::RiskLevel::High << u"Високий"_s
                          << u"Обережна тактика, фокус на виживанні"_s;
    QTest::newRow("medium") << WinPrediction::RiskLevel::Medium << u"Середній"_s
                            << u"Збалансований підхід, активна підтримка команди"_s;
    QTest::newRow("low") << WinPrediction::RiskLevel::Low << u"Низький"_s
                         << u"Агресивна тактика, лідерство в команді"_s;
}

void TestBehaviorTexts::riskLevels()
{
    QFETCH(WinPrediction::RiskLevel, level);
    QFETCH(QString, text);
    QFETCH(QString, strategy);
    QCOMPARE(BehaviorTexts::riskLevelText(level), text);
    QCOMPARE(BehaviorTexts::strategyText(level), strategy);
}

void TestBehaviorTexts::recommendationLeads_data()
{
    QTest::addColumn<Recommendation>("remark");
    QTest::addColumn<QString>("lead");

    const QString shooting = u"<b>Аналіз стрільби:</b> "_s;
    const QString praise = u"<b>Позитивна відзнака:</b> "_s;
    QTest::newRow("hits without penetration") << Recommendation::HitsWithoutPenetration << shooting;
    QTest::newRow("low accuracy") << Recommendation::LowAccuracy << shooting;
    QTest::newRow("clean penetrations") << Recommendation::CleanPenetrations << praise;
    QTest::newRow("heavy armour unused") << Recommendation::HeavyArmourUnused
                                         << u"<b>Аналіз виживання (Важкий танк):</b> "_s;
    QTest::newRow("early death") << Recommendation::EarlyDeath << u"<b>Аналіз ранньої агресії:</b> "_s;
    QTest::newRow("armour mastery") << Recommendation::ArmourMastery << praise;
    QTest::newRow("light scouting") << Recommendation::LightScoutingWeak
                                    << u"<b>Аналіз командної гри (Легкий танк):</b> "_s;
    QTest::newRow("medium support") << Recommendation::MediumSupportWeak
                                    << u"<b>Аналіз командної гри (Середній танк):</b> "_s;
    QTest::newRow("team play") << Recommendation::TeamPlayPraise << praise;
    QTest::newRow("damage without kills") << Recommendation::DamageWithoutKills << u"<b>Стратегічний аналіз:</b> "_s;
    QTest::newRow("finishing") << Recommendation::FinishingMaster << praise;
    QTest::newRow("heavy stayed behind") << Recommendation::HeavyStayedBehind
                                         << u"<b>Аналіз позиції (Важкий танк):</b> "_s;
    QTest::newRow("light never advanced")
        << Recommendation::LightNeverAdvanced << u"<b>Аналіз позиції (Легкий танк):</b> "_s;
    QTest::newRow("damage taken early") << Recommendation::DamageTakenEarly << u"<b>Аналіз ранньої фази:</b> "_s;
    QTest::newRow("excellent") << Recommendation::ExcellentBattle << u"<b>Чудовий бій:</b> "_s;
    QTest::newRow("worthy") << Recommendation::WorthyResult << u"<b>Гідний результат:</b> "_s;
    QTest::newRow("standard") << Recommendation::StandardBattle << u"<b>Стандартний бій:</b> "_s;
    QTest::newRow("data error, plain") << Recommendation::DataError
                                       << u"Рекомендації не можуть бути сформовані через помилку в даних реплею."_s;
}

void TestBehaviorTexts::recommendationLeads()
{
    QFETCH(Recommendation, remark);
    QFETCH(QString, lead);
    const QString text = BehaviorTexts::recommendationText(remark);
    QVERIFY2(text.startsWith(lead), qPrintable(text));
}

void TestBehaviorTexts::speaksTheInstalledLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("weakness");
    QTest::addColumn<QString>("playStyle");
    QTest::addColumn<QString>("risk");
    QTest::addColumn<QString>("lead");

    QTest::newRow("Ukrainian") << Language::Ukrainian << u"Слабка оборона"_s
                               << u"Обережний стиль гри з акцентом на виживання\nЕфективна підтримка команди\n"_s
                               << u"Високий"_s << u"<b>Аналіз стрільби:</b> "_s;
    QTest::newRow("English") << Language::English << u"Weak defence"_s
                             << u"Cautious play style focused on survival\nEffective team support\n"_s << u"High"_s
                             << u"<b>Shooting:</b> "_s;
}

void TestBehaviorTexts::speaksTheInstalledLanguage()
{
    QFETCH(Language, language);
    QFETCH(QString, weakness);
    QFETCH(QString, playStyle);
    QFETCH(QString, risk);
    QFETCH(QString, lead);
    QVERIFY(Translators::install(language));
    QCOMPARE(BehaviorTexts::weaknessText(Weakness::WeakDefence), weakness);
    PlayStyle style;
    style.approach = PlayStyle::Approach::Cautious;
    style.supportsTeam = true;
    QCOMPARE(BehaviorTexts::playStyleText(style), playStyle);
    QCOMPARE(BehaviorTexts::riskLevelText(WinPrediction::RiskLevel::High), risk);
    const QString remark = BehaviorTexts::recommendationText(Recommendation::LowAccuracy);
    QVERIFY2(remark.startsWith(lead), qPrintable(remark));
}

void TestBehaviorTexts::cleanup()
{
    // The other tests read the texts as written.
    Translators::install(Language::Ukrainian);
}

QTEST_GUILESS_MAIN(TestBehaviorTexts)
#include "tst_behaviortexts.moc"
