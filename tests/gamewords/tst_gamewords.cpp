#include "gamewords/damagecausenames.h"
#include "gamewords/damageeventnames.h"
#include "gamewords/gradenames.h"
#include "gamewords/mapnames.h"
#include "language/translators.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

class TestGameWords final : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Translators::install(Language::Ukrainian); }

    // A map kept by its tag is named from the map list in the language installed; a tag the list does not know as it
    // stands, and no tag as an unknown map.
    void namesAMapByItsTag_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("name");
        QTest::newRow("listed, Ukrainian") << Language::Ukrainian << u"06_ensk"_s << u"Енськ"_s;
        QTest::newRow("listed, English") << Language::English << u"06_ensk"_s << u"Ensk"_s;
        // The list names this event arena in neither language.
        QTest::newRow("listed without names") << Language::English << u"06_ensk_se"_s << u"06_ensk_se"_s;
        QTest::newRow("unlisted, Ukrainian") << Language::Ukrainian << u"999_new"_s << u"999_new"_s;
        QTest::newRow("unlisted, English") << Language::English << u"999_new"_s << u"999_new"_s;
        QTest::newRow("no map, Ukrainian") << Language::Ukrainian << QString() << u"Невідома мапа"_s;
        QTest::newRow("no map, English") << Language::English << QString() << u"Unknown map"_s;
    }

    void namesAMapByItsTag()
    {
        QFETCH(Language, language);
        QFETCH(QString, tag);
        QVERIFY(Translators::install(language));
        QTEST(MapNames::shownName(tag), "name");
    }

    // A replay at hand gives its own name where the list has none in the language installed.
    void namesAReplaysMap()
    {
        QCOMPARE(MapNames::shownName(u"06_ensk"_s, u"Енськ"_s), u"Енськ"_s);
        QCOMPARE(MapNames::shownName(u"999_new"_s, u"Нова"_s), u"Нова"_s);
        QVERIFY(Translators::install(Language::English));
        QCOMPARE(MapNames::shownName(u"06_ensk"_s, u"Енськ"_s), u"Ensk"_s);
        QCOMPARE(MapNames::shownName(u"999_new"_s, u"Нова"_s), u"Нова"_s);
    }

    // The grade's words: Ukrainian for the JSON whatever the language, translated for the eye, and read back from the
    // words old stores hold.
    void wordsAGrade()
    {
        QVERIFY(Translators::install(Language::English));
        QCOMPARE(gradeText(PerformanceGrade::VeryGood), u"Дуже хороший"_s);
        QCOMPARE(translatedGradeText(PerformanceGrade::VeryGood), u"Very Good"_s);
        for (int value = 0; value <= int(PerformanceGrade::DataError); ++value) {
            const auto grade = PerformanceGrade(value);
            QCOMPARE(gradeFromText(gradeText(grade)), std::optional(grade));
        }
        QCOMPARE(gradeFromText(u"Very Good"), std::nullopt);
    }

    // A cause of damage as a battle log names it; a vehicle that is its own attacker ran into the scenery.
    void namesACauseOfDamage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<DamageCause>("cause");
        QTest::addColumn<bool>("selfInflicted");
        QTest::addColumn<QString>("name");
        QTest::newRow("ramming, Ukrainian") << Language::Ukrainian << DamageCause::Ramming << false << u"Таран"_s;
        QTest::newRow("ramming, English") << Language::English << DamageCause::Ramming << false << u"Ramming"_s;
        QTest::newRow("own ramming, Ukrainian")
            << Language::Ukrainian << DamageCause::Ramming << true << u"Зіткнення"_s;
        QTest::newRow("own ramming, English") << Language::English << DamageCause::Ramming << true << u"Collision"_s;
        QTest::newRow("own fire, English") << Language::English << DamageCause::Fire << true << u"Fire"_s;
    }

    void namesACauseOfDamage()
    {
        QFETCH(Language, language);
        QFETCH(DamageCause, cause);
        QFETCH(bool, selfInflicted);
        QVERIFY(Translators::install(language));
        QTEST(damageCauseName(cause, selfInflicted), "name");
    }

    // Every critical hit of the game's mask has words of its own in each language, so that none of a damage event's
    // hits is listed blank or as another.
    void namesEveryCriticalHit_data()
    {
        QTest::addColumn<Language>("language");
        QTest::newRow("Ukrainian") << Language::Ukrainian;
        QTest::newRow("English") << Language::English;
    }

    void namesEveryCriticalHit()
    {
        QFETCH(Language, language);
        QVERIFY(Translators::install(language));
        QSet<QString> names;
        for (const CriticalHit hit : criticalHitKinds()) {
            const QString name = DamageEventNames::criticalHitName(hit);
            QVERIFY2(!name.isEmpty(), qPrintable(QString::number(int(hit))));
            names.insert(name);
        }
        QCOMPARE(names.size(), qsizetype(criticalHitKinds().size()));
    }
};

QTEST_GUILESS_MAIN(TestGameWords)
#include "tst_gamewords.moc"
