#include "gamewords/gradenames.h"
#include "gamewords/mapnames.h"
#include "language/translators.h"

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
};

QTEST_GUILESS_MAIN(TestGameWords)
#include "tst_gamewords.moc"
