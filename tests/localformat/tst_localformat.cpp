/*
 * Checks the LocalFormat number, percent, date and time helpers against the process-wide default
 * QLocale. Each data function supplies a locale name and the expected strings for one row. The
 * matching test function makes that locale the default, calls the helpers and compares their
 * output with the row's columns. cleanup puts the C locale back after each test function, so no
 * row's locale carries into the next test.
 */
#include "localformat/localformat.h"

#include <QLocale>
#include <QTest>

namespace {

// Ukrainian groups with a no-break space.
QString ukrainian(QString text)
{
    // The parameter is a by-value copy, so replace() changes it in place and returns it. For
    // example, "12 346" comes back with U+00A0 between the groups, and the expected rows can still
    // be typed with ordinary spaces.
    return text.replace(u' ', QChar(0x00A0));
}

} // namespace

class LocalFormatTest final : public QObject
{
    Q_OBJECT

private slots:
    // Without this reset, the last row's locale would stay the default for every later test in the
    // process.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void numbers_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("whole");     // wholeNumber(12345.5)
        QTest::addColumn<QString>("small");     // wholeNumber(999.4)
        QTest::addColumn<QString>("negative");  // wholeNumber(-2.5)
        QTest::addColumn<QString>("decimal");   // decimal(1234567.25, 1)
        QTest::addColumn<QString>("percent");   // percent(200 / 3)
        QTest::addColumn<QString>("hundredth"); // percent(12.5, 2)
        // The columns carry the rounding rules. 12345.5 becomes 12,346 and -2.5 becomes -3, so
        // halves round away from zero. 200/3 is 66.666…, which percent() shows with one decimal as
        // 66.7%, so one decimal is its default. Asking for two decimals pads 12.5 to 12.50%.
        QTest::newRow("English") << "en_US"
                                 << "12,346"
                                 << "999"
                                 << "-3"
                                 << "1,234,567.3"
                                 << "66.7%"
                                 << "12.50%";
        // Only strings with a group separator go through ukrainian(). "999" has no groups, and the
        // percent strings differ from English only in the decimal comma.
        QTest::newRow("Ukrainian") << "uk_UA" << ukrainian("12 346") << "999"
                                   << "-3" << ukrainian("1 234 567,3") << "66,7%"
                                   << "12,50%";
        QTest::newRow("German") << "de_DE"
                                << "12.346"
                                << "999"
                                << "-3"
                                << "1.234.567,3"
                                << "66,7%"
                                << "12,50%";
    }

    void numbers()
    {
        QFETCH(QString, locale);
        // The helpers take no locale argument, so the row's locale reaches them only through the
        // default set here.
        QLocale::setDefault(QLocale(locale));
        QTEST(LocalFormat::wholeNumber(12345.5), "whole");
        QTEST(LocalFormat::wholeNumber(999.4), "small");
        QTEST(LocalFormat::wholeNumber(-2.5), "negative");
        QTEST(LocalFormat::decimal(1234567.25, 1), "decimal");
        QTEST(LocalFormat::percent(200.0 / 3), "percent");
        QTEST(LocalFormat::percent(12.5, 2), "hundredth");
    }

    // A figure beyond what a double holds exactly shows at that bound, and NaN as 0: never an overflowed integer such
    // as -9,223,372,036,854,775,808.
    void wholeNumbersBeyondTheirRange_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // 9,007,199,254,740,992 is 2^53. Both a huge finite value and infinity stop there rather
        // than wrapping.
        QTest::newRow("1e300") << 1e300 << "9,007,199,254,740,992";
        QTest::newRow("infinity") << qInf() << "9,007,199,254,740,992";
        QTest::newRow("minus infinity") << -qInf() << "-9,007,199,254,740,992";
        // NaN has no nearer bound, so it shows as 0.
        QTest::newRow("not a number") << qQNaN() << "0";
        // The largest odd whole number below the bound passes through unchanged, so the clamp does
        // not start early.
        QTest::newRow("2^53 - 1") << 9007199254740991.0 << "9,007,199,254,740,991";
    }

    void wholeNumbersBeyondTheirRange()
    {
        QFETCH(double, value);
        // The expected strings use English separators, so every row forces en_US whatever the
        // default was.
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        QTEST(LocalFormat::wholeNumber(value), "text");
    }

    // The full year in every language, though the languages' short dates have two digits; seconds only on request.
    void datesAndTimes_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("timeWithSeconds");
        QTest::newRow("Ukrainian") << "uk_UA"
                                   << "06.12.2026"
                                   << "19:05"
                                   << "19:05:07";
        QTest::newRow("American") << "en_US"
                                  << "12/6/2026"
                                  << "7:05 PM"
                                  << "7:05:07 PM";
        QTest::newRow("British") << "en_GB"
                                 << "06/12/2026"
                                 << "19:05"
                                 << "19:05:07";
        QTest::newRow("German") << "de_DE"
                                << "06.12.2026"
                                << "19:05"
                                << "19:05:07";
    }

    void datesAndTimes()
    {
        QFETCH(QString, locale);
        QFETCH(QString, date);
        QFETCH(QString, time);
        QLocale::setDefault(QLocale(locale));
        // The seven seconds let the rows tell the plain time from the time with seconds shown.
        const QDateTime at(QDate(2026, 12, 6), QTime(19, 5, 7));
        QCOMPARE(LocalFormat::date(at.date()), date);
        QCOMPARE(LocalFormat::time(at.time()), time);
        QTEST(LocalFormat::time(at.time(), LocalFormat::Seconds::Shown), "timeWithSeconds");
        // In every locale, dateTime() is the date and the time joined by one plain space.
        QCOMPARE(LocalFormat::dateTime(at), date + u' ' + time);
        // An invalid QDateTime gives an empty string rather than a formatted placeholder.
        QCOMPARE(LocalFormat::dateTime(QDateTime()), QString());
    }
};

QTEST_GUILESS_MAIN(LocalFormatTest)
#include "tst_localformat.moc"
