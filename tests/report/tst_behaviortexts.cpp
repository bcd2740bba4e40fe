/*
 * Checks that BehaviorTexts turns analysis results into the report's sentences. A play style
 * becomes lines of text, a list of judged figures becomes their texts and advice, and each
 * recommendation becomes a text opening with its bold lead. Expected strings are the Ukrainian
 * texts, except in speaksTheInstalledLanguage, which installs a translator per row. Cleanup
 * installs Ukrainian again after every test function, so later cases read the texts as written.
 */
#include "analysis/behavior/behaviordescription.h"
#include "language/translators.h"
#include "report/behaviortexts.h"

#include <QTest>

// Registers the two enums so they can serve as test-data columns and be held in a QVariant.
Q_DECLARE_METATYPE(JudgedFigure)
Q_DECLARE_METATYPE(Recommendation)

using namespace Qt::StringLiterals;

class TestBehaviorTexts final : public QObject
{
    Q_OBJECT

private slots:
    void playStyleText_data();
    void playStyleText();
    void weaknessesAndAdvice_data();
    void weaknessesAndAdvice();
    void strengths();
    void recommendationLeads_data();
    void recommendationLeads();
    void speaksTheInstalledLanguage_data();
    void speaksTheInstalledLanguage();
    void cleanup();
};

void TestBehaviorTexts::playStyleText_data()
{
    // Approach is passed as an int and cast back in the test, keeping the column type plain.
    QTest::addColumn<int>("approach");
    QTest::addColumn<bool>("cover");
    QTest::addColumn<bool>("support");
    QTest::addColumn<QString>("description");

    QTest::newRow("balanced") << int(PlayStyle::Approach::Balanced) << false << false << u"Збалансований стиль гри\n"_s;
    QTest::newRow("aggressive") << int(PlayStyle::Approach::Aggressive) << false << false
                                << u"Високоагресивний стиль гри з активною атакою\n"_s;
    // Lines come in a fixed order: approach, then cover use, then team support. Each ends with a
    // newline, so a full description ends in one too.
    QTest::newRow("three lines") << int(PlayStyle::Approach::Balanced) << true << true
                                 << u"Збалансований стиль гри\nВідмінне використання покриття та броні\n"
                                    u"Ефективна підтримка команди\n"_s;
    // A false cover flag drops only its own line.
    QTest::newRow("support without armour") << int(PlayStyle::Approach::Cautious) << false << true
                                            << u"Обережний стиль гри з акцентом на виживання\n"
                                               u"Ефективна підтримка команди\n"_s;
}

void TestBehaviorTexts::playStyleText()
{
    QFETCH(int, approach);
    QFETCH(bool, cover);
    QFETCH(bool, support);
    QFETCH(QString, description);
    // The braced initialiser fills the approach, the cover flag and then the support flag, in that
    // order.
    QCOMPARE(BehaviorTexts::playStyleText({PlayStyle::Approach(approach), cover, support}), description);
}

void TestBehaviorTexts::weaknessesAndAdvice_data()
{
    QTest::addColumn<QList<JudgedFigure>>("weaknesses");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("advice");

    using enum JudgedFigure;
    QTest::newRow("none") << QList<JudgedFigure>() << QStringList() << QStringList();
    QTest::newRow("armour") << QList<JudgedFigure>{Armour} << QStringList{u"Броня майже не приймала удари"_s}
                            << QStringList{u"Вивчайте тактики використання покриття"_s};
    // Kills and Spotting have texts but no advice, so the advice list can be shorter than the
    // texts.
    QTest::newRow("kills and spotting bring no advice")
        << QList<JudgedFigure>{Kills, Spotting} << QStringList{u"Мало знищених ворогів"_s, u"Мало виявлених ворогів"_s}
        << QStringList();
    // Both lists keep the order of the input figures.
    QTest::newRow("damage, support and armour have advice, in their order")
        << QList<JudgedFigure>{Damage, TeamSupport, Armour}
        << QStringList{u"Мало шкоди як для цієї машини"_s, u"Погана підтримка команди"_s,
                       u"Броня майже не приймала удари"_s}
        << QStringList{u"Практикуйте більш активну гру в наступних боях"_s, u"Фокусуйтеся на допомозі команді"_s,
                       u"Вивчайте тактики використання покриття"_s};
    // Accuracy, Penetration and Survival likewise bring no advice.
    QTest::newRow("shooting and survival")
        << QList<JudgedFigure>{Accuracy, Penetration, Survival}
        << QStringList{u"Низька точність стрільби"_s, u"Погана ефективність пробиття"_s, u"Низька виживаність"_s}
        << QStringList();
}

void TestBehaviorTexts::weaknessesAndAdvice()
{
    QFETCH(QList<JudgedFigure>, weaknesses);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, advice);
    QCOMPARE(BehaviorTexts::weaknessTexts(weaknesses), texts);
    QCOMPARE(BehaviorTexts::improvementAreas(weaknesses), advice);
}

// Every figure has words for both verdicts, and the two differ.
void TestBehaviorTexts::strengths()
{
    // Walks every enum value from Damage through Survival, so Damage and Survival must stay the
    // first and last figures with no gaps between.
    for (int figure = int(JudgedFigure::Damage); figure <= int(JudgedFigure::Survival); ++figure) {
        const QString strength = BehaviorTexts::strengthText(JudgedFigure(figure));
        QVERIFY(!strength.isEmpty());
        QVERIFY(strength != BehaviorTexts::weaknessText(JudgedFigure(figure)));
    }
    // strengthTexts keeps the order of the input figures.
    QCOMPARE(BehaviorTexts::strengthTexts({JudgedFigure::Accuracy, JudgedFigure::Survival}),
             (QStringList{u"Висока точність стрільби"_s, u"Дожив до кінця бою"_s}));
}

void TestBehaviorTexts::recommendationLeads_data()
{
    QTest::addColumn<Recommendation>("remark");
    QTest::addColumn<QString>("lead");

    const QString shooting = u"<b>Аналіз стрільби:</b> "_s;
    const QString praise = u"<b>Позитивна відзнака:</b> "_s;
    // Each lead is checked as a prefix only; the rest of each text is not pinned.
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
    // Leads tied to a vehicle class name that class in brackets.
    QTest::newRow("light never advanced")
        << Recommendation::LightNeverAdvanced << u"<b>Аналіз позиції (Легкий танк):</b> "_s;
    QTest::newRow("damage taken early") << Recommendation::DamageTakenEarly << u"<b>Аналіз ранньої фази:</b> "_s;
    QTest::newRow("excellent") << Recommendation::ExcellentBattle << u"<b>Чудовий бій:</b> "_s;
    QTest::newRow("worthy") << Recommendation::WorthyResult << u"<b>Гідний результат:</b> "_s;
    QTest::newRow("standard") << Recommendation::StandardBattle << u"<b>Стандартний бій:</b> "_s;
    // DataError has no bold lead: its whole text is this sentence, matched as a prefix.
    QTest::newRow("data error, plain") << Recommendation::DataError
                                       << u"Рекомендації не можуть бути сформовані через помилку в даних реплею."_s;
}

void TestBehaviorTexts::recommendationLeads()
{
    QFETCH(Recommendation, remark);
    QFETCH(QString, lead);
    const QString text = BehaviorTexts::recommendationText(remark);
    // The full text is printed when the prefix does not match.
    QVERIFY2(text.startsWith(lead), qPrintable(text));
}

void TestBehaviorTexts::speaksTheInstalledLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("weakness");
    QTest::addColumn<QString>("playStyle");
    QTest::addColumn<QString>("lead");

    QTest::newRow("Ukrainian") << Language::Ukrainian << u"Низька точність стрільби"_s
                               << u"Обережний стиль гри з акцентом на виживання\nЕфективна підтримка команди\n"_s
                               << u"<b>Аналіз стрільби:</b> "_s;
    QTest::newRow("English") << Language::English << u"Low shooting accuracy"_s
                             << u"Cautious play style focused on survival\nEffective team support\n"_s
                             << u"<b>Shooting:</b> "_s;
}

void TestBehaviorTexts::speaksTheInstalledLanguage()
{
    QFETCH(Language, language);
    QFETCH(QString, weakness);
    QFETCH(QString, playStyle);
    QFETCH(QString, lead);
    QVERIFY(Translators::install(language));
    QCOMPARE(BehaviorTexts::weaknessText(JudgedFigure::Accuracy), weakness);
    PlayStyle style;
    style.approach = PlayStyle::Approach::Cautious;
    style.supportsTeam = true;
    QCOMPARE(BehaviorTexts::playStyleText(style), playStyle);
    // Only the lead is compared, so the rest of the translated remark may change freely.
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
