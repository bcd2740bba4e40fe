/*
 * Checks how the interface language is picked and applied: Languages maps a system locale, a
 * stored choice and two-letter codes to a Language and its number and date conventions,
 * LanguageSetting keeps the choice in a settings file, and Translators::install switches the
 * default locale and Qt's own texts. The settings tests share one INI file in a temporary folder,
 * which init empties before each test. The check of Qt's button text skips itself where Qt's
 * Ukrainian catalogue is not installed.
 */
#include "language/language.h"
#include "language/languagesetting.h"
#include "language/translators.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

Q_DECLARE_METATYPE(Language)
Q_DECLARE_METATYPE(LanguageChoice)
Q_DECLARE_METATYPE(std::optional<Language>)

namespace {

// What a message box's Yes button reads, as Qt's own translations have it.
QString yesButton()
{
    // Context and source text must match the entry in Qt's catalogue exactly; translate returns
    // the source text unchanged when no installed translator has it.
    return QCoreApplication::translate("QPlatformTheme", "&Yes");
}

bool qtHasUkrainian()
{
    // Looks for Qt's base Ukrainian catalogue in Qt's translations folder; without it, installing
    // Ukrainian cannot change Qt's button text.
    return QFile::exists(QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath("qtbase_uk.qm"));
}

} // namespace

class LanguageTest final : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // Each call opens a new QSettings on the same file; returning it by value relies on C++17's
    // guaranteed elision, since QSettings cannot be copied.
    QSettings settingsFile() const { return QSettings(m_dir.filePath("settings.ini"), QSettings::IniFormat); }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Without this, storedChoice's "nothing stored" row would read a value left by an earlier
    // test, and the single-key count would see old keys.
    void init() { settingsFile().clear(); }

    void defaultFollowsTheSystemLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<Language>("expected");
        // Only a Ukrainian locale gives Ukrainian; every other one, including the C locale, falls
        // back to English.
        QTest::newRow("uk_UA") << "uk_UA" << Language::Ukrainian;
        QTest::newRow("en_US") << "en_US" << Language::English;
        QTest::newRow("de_DE") << "de_DE" << Language::English;
        QTest::newRow("ru_RU") << "ru_RU" << Language::English;
        QTest::newRow("C") << "C" << Language::English;
    }

    void defaultFollowsTheSystemLocale()
    {
        QFETCH(QString, locale);
        QFETCH(Language, expected);
        QCOMPARE(Languages::ofLocale(QLocale(locale)), expected);
        // The System choice must give the same answer as the plain locale mapping in every row.
        QCOMPARE(Languages::chosen(LanguageChoice::System, QLocale(locale)), expected);
    }

    // A language chosen in the settings wins over the system's.
    void choiceWinsOverTheSystem_data()
    {
        QTest::addColumn<LanguageChoice>("choice");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<Language>("expected");
        // Each row pairs a choice with a system of the other language, so a result taken from the
        // locale would fail.
        QTest::newRow("Ukrainian on an English system") << LanguageChoice::Ukrainian << "en_US" << Language::Ukrainian;
        QTest::newRow("English on a Ukrainian system") << LanguageChoice::English << "uk_UA" << Language::English;
    }

    void choiceWinsOverTheSystem()
    {
        QFETCH(LanguageChoice, choice);
        QFETCH(QString, locale);
        QFETCH(Language, expected);
        QCOMPARE(Languages::chosen(choice, QLocale(locale)), expected);
    }

    void codes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<std::optional<Language>>("expected");
        QTest::newRow("uk") << "uk" << std::optional(Language::Ukrainian);
        QTest::newRow("en") << "en" << std::optional(Language::English);
        // Matching is exact: capitals, a full locale name, another language and the empty string
        // all give no language.
        QTest::newRow("capitals") << "EN" << std::optional<Language>();
        QTest::newRow("a locale's name") << "uk_UA" << std::optional<Language>();
        QTest::newRow("another language") << "de" << std::optional<Language>();
        QTest::newRow("empty") << "" << std::optional<Language>();
    }

    void codes()
    {
        QFETCH(QString, code);
        QFETCH(std::optional<Language>, expected);
        QCOMPARE(Languages::fromCode(code), expected);
        if (expected)
            QCOMPARE(Languages::codeOf(*expected), code);
    }

    void storedChoice_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<LanguageChoice>("expected");
        // An absent key, an unknown code and a value that is not a code all read as System.
        QTest::newRow("nothing stored") << QVariant() << LanguageChoice::System;
        QTest::newRow("system") << QVariant("system") << LanguageChoice::System;
        QTest::newRow("uk") << QVariant("uk") << LanguageChoice::Ukrainian;
        QTest::newRow("en") << QVariant("en") << LanguageChoice::English;
        QTest::newRow("unknown language") << QVariant("fr") << LanguageChoice::System;
        QTest::newRow("a number") << QVariant(2) << LanguageChoice::System;
    }

    void storedChoice()
    {
        QFETCH(QVariant, stored);
        QFETCH(LanguageChoice, expected);
        {
            // The scope ends before read, so this object is destroyed and its value written out
            // first; the invalid QVariant row writes nothing, leaving the key absent.
            QSettings settings = settingsFile();
            if (stored.isValid())
                settings.setValue("interface/language", stored);
        }
        QCOMPARE(LanguageSetting::read(settingsFile()), expected);
    }

    // Whatever is written reads back after the settings file was closed, and one key holds it.
    void writtenChoiceReadsBack()
    {
        // System comes last, after a language: read returns System only if the stored code was
        // replaced, and the count of one key shows it was replaced by a value rather than by
        // removing the key.
        for (const LanguageChoice choice :
             {LanguageChoice::English, LanguageChoice::Ukrainian, LanguageChoice::System}) {
            {
                QSettings settings = settingsFile();
                LanguageSetting::write(settings, choice);
            }
            QCOMPARE(LanguageSetting::read(settingsFile()), choice);
            QCOMPARE(settingsFile().allKeys().size(), 1);
        }
    }

    // Numbers and dates: the system's conventions where it speaks the language, else the language's usual ones.
    void conventionsOfTheLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("expected");
        QTest::newRow("English on a British system") << Language::English << "en_GB"
                                                     << "en_GB";
        QTest::newRow("English on an American system") << Language::English << "en_US"
                                                       << "en_US";
        // This system does not speak English, so its Ukrainian conventions give way to en_US; only
        // the name, such as "en_US", is compared.
        QTest::newRow("English on a Ukrainian system") << Language::English << "uk_UA"
                                                       << "en_US";
        QTest::newRow("English on a German system") << Language::English << "de_DE"
                                                    << "en_US";
        QTest::newRow("English on C") << Language::English << "C"
                                      << "en_US";
        QTest::newRow("Ukrainian on a Ukrainian system") << Language::Ukrainian << "uk_UA"
                                                         << "uk_UA";
        QTest::newRow("Ukrainian on a British system") << Language::Ukrainian << "en_GB"
                                                       << "uk_UA";
    }

    void conventionsOfTheLanguage()
    {
        QFETCH(Language, language);
        QFETCH(QString, system);
        QFETCH(QString, expected);
        QCOMPARE(Languages::localeOf(language, QLocale(system)).name(), expected);
    }

    // Installing a language makes its conventions the default locale, which the figures are written in.
    void installingSetsTheDefaultLocale()
    {
        // The default QLocale is process-wide, so each install overrides the previous one and
        // later tests start from the last language installed here.
        Translators::install(Language::Ukrainian);
        QCOMPARE(QLocale().language(), QLocale::Ukrainian);
        Translators::install(Language::English);
        QCOMPARE(QLocale().language(), QLocale::English);
    }

    void ourEnglishIsCompiledIn()
    {
        // A path starting with ':' is a Qt resource, so the English catalogue must be compiled
        // into the test binary rather than read from disk.
        QVERIFY(QFile::exists(":/i18n/varnholt_en.qm"));
        QVERIFY(Translators::install(Language::English));
        QVERIFY(Translators::install(Language::Ukrainian));
    }

    // Qt's buttons follow the language, and a second language replaces the first rather than adding to it.
    void qtsOwnTextsFollowTheLanguage()
    {
        if (!qtHasUkrainian())
            QSKIP("Qt's translations are not installed here (Debian: qt6-translations-l10n)");
        QVERIFY(Translators::install(Language::Ukrainian));
        QCOMPARE(yesButton(), QString("Т&ак"));
        QVERIFY(Translators::install(Language::English));
        // This catches a Ukrainian Qt translator left installed: the English text must come back
        // after switching.
        QCOMPARE(yesButton(), QString("&Yes"));
    }
};

QTEST_GUILESS_MAIN(LanguageTest)
#include "tst_language.moc"
