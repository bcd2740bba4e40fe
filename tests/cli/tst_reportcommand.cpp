/*
 * Runs the report subcommand as a child process and checks its HTML and PDF output, its language
 * option and its failures. Reference reports are built in this process after initTestCase installs
 * the Ukrainian translators, so equality holds only while both sides use the same language and
 * notation. A refused replay or an unwritable output must give exit code 1, an exact English
 * message and no file. Malformed arguments must give exit code 2 and the usage line. All outputs
 * go into one temporary folder shared by the slots.
 */
#include "common/testsupport.h"
#include "language/translators.h"
#include "replay/replayparser.h"
#include "report/replayreport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

using CliResult = TestSupport::ProgramRun;

// The system's language is Ukrainian, so that a report without --lang reads as the window builds it.
CliResult runReport(const QStringList& arguments)
{
    return TestSupport::runWithoutDisplay(QStringLiteral(VARNHOLT_CLI_PATH), QStringList{"report"} + arguments,
                                          {{QStringLiteral("LC_ALL"), QStringLiteral("uk_UA.UTF-8")}});
}

QString realReplay(const QString& name)
{
    return QDir(QStringLiteral(VARNHOLT_REPLAYS_DIR)).filePath(name);
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // An unreadable output yields an empty array, so the comparisons that follow fail instead of
    // the test stopping on an error.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QString fullReplay = QStringLiteral("1-1_19_0_2-37_caucasus-NA-full.wotreplay");
const QString replayWithoutResults = QStringLiteral("1-1_18_1_1-115_sweden-NA.wotreplay");

} // namespace

class TestReportCommand final : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    // The reports built here to compare with are built in Ukrainian, as the window on a Ukrainian system builds them:
    // with its plural forms installed and its figures' notation.
    void initTestCase()
    {
        QVERIFY(QFile::exists(QStringLiteral(VARNHOLT_CLI_PATH)));
        // Without this the in-process reports would not be Ukrainian, and the equality checks in
        // htmlIsTheReportString and languageIsTaken would fail.
        QVERIFY(Translators::install(Language::Ukrainian));
    }

    void htmlIsTheReportString()
    {
        const QString replay = realReplay(fullReplay);
        const QString output = m_dir.filePath(QStringLiteral("report.html"));
        const CliResult result = runReport({replay, "--html", output});
        QCOMPARE(result.exitCode, 0);

        const QString expected = ReplayReport::buildHtml(ReplayParser().parseReplay(replay).value());
        // Shows that the reference itself is Ukrainian, so the equality below checks the child's
        // default language and not only its layout.
        QVERIFY(expected.contains(QStringLiteral("<li><b>Гравець:</b> _Dacite</li>")));
        // Compares the whole decoded file, so any difference in markup, wording or notation fails.
        QCOMPARE(QString::fromUtf8(readAll(output)), expected);
    }

    // --lang stands anywhere; Ukrainian is the report as the window builds it.
    void languageIsTaken_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("ukrainian");
        QTest::newRow("uk last") << QStringList{"--html", "report-uk.html", "--lang", "uk"} << true;
        QTest::newRow("en first") << QStringList{"--lang", "en", "--html", "report-en.html"} << false;
    }

    void languageIsTaken()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, ukrainian);
        const QString replay = realReplay(fullReplay);
        // Each row holds a bare output name, which is swapped for a path in the temporary folder.
        const QString output = m_dir.filePath(arguments.at(arguments.indexOf("--html") + 1));
        arguments.replace(arguments.indexOf("--html") + 1, output);
        // For "en first" the list becomes --lang, en, FILE, --html, OUT; for "uk last" it becomes
        // FILE, --html, OUT, --lang, uk.
        arguments.insert(arguments.first() == "--lang" ? 2 : 0, replay);
        const CliResult result = runReport(arguments);
        QCOMPARE(result.exitCode, 0);
        const QString html = QString::fromUtf8(readAll(output));
        QVERIFY(html.contains(QStringLiteral("_Dacite")));
        // The player's name is not translated, so both rows check it; only the Ukrainian row has
        // an in-process reference to compare as a whole.
        if (ukrainian)
            QCOMPARE(html, ReplayReport::buildHtml(ReplayParser().parseReplay(replay).value()));
    }

    // The same battle in either language: the words are the language's, the figures the same in its notation.
    void reportReadsInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("notShown");
        QTest::addColumn<QString>("damageCard");
        QTest::addColumn<QString>("accuracy");
        const QStringList english{"Battle Overview", "Damage dealt",       "Combat Performance",
                                  "Battle Timeline", "Against Each Enemy", "Compared with the Average Player"};
        const QStringList ukrainian{"Загальна інформація про бій", "Нанесено шкоди",
                                    "Бойова ефективність",         "Хронологія бою",
                                    "Бій проти кожного ворога",    "Порівняння з середнім гравцем"};
        QTest::newRow("en") << "en" << english << ukrainian << ">3,175</div>"
                            << "</b> 85.71%";
        // In Ukrainian the thousands are grouped with a no-break space and decimals use a comma,
        // unlike 3,175 and 85.71% in English.
        QTest::newRow("uk") << "uk" << ukrainian << english << ">3\u00A0175</div>"
                            << "</b> 85,71%";
    }

    void reportReadsInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, notShown);
        const QString output = m_dir.filePath(QStringLiteral("report-%1.html").arg(language));
        // The language is always given, so the Ukrainian locale set by runReport does not decide
        // the English row.
        QCOMPARE(runReport({realReplay(fullReplay), "--html", output, "--lang", language}).exitCode, 0);
        const QString html = QString::fromUtf8(readAll(output));
        for (const QString& text : shown)
            QVERIFY2(html.contains(text), qPrintable(text));
        for (const QString& text : notShown)
            QVERIFY2(!html.contains(text), qPrintable(text));
        QFETCH(QString, damageCard);
        QFETCH(QString, accuracy);
        QVERIFY2(html.contains(damageCard), qPrintable(damageCard));
        QVERIFY2(html.contains(accuracy), qPrintable(accuracy));
    }

    void pdfHasPages()
    {
        const QString output = m_dir.filePath(QStringLiteral("report.pdf"));
        const CliResult result = runReport({realReplay(fullReplay), "--pdf", output});
        QCOMPARE(result.exitCode, 0);
        const QByteArray pdf = readAll(output);
        QVERIFY(pdf.startsWith("%PDF"));
        // Latin-1 maps each byte to one character, so binary streams survive the conversion; the
        // lookahead keeps /Type /Pages, the page tree, from matching.
        QVERIFY(QString::fromLatin1(pdf).contains(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
    }

    // Emoji are pictures on paper too; the battle map is the one drawn at twice the shown size.
    void pdfHoldsTheBattleMap()
    {
        const QString output = m_dir.filePath(QStringLiteral("map.pdf"));
        QCOMPARE(runReport({realReplay(fullReplay), "--pdf", output}).exitCode, 0);
        static const QRegularExpression image(
            QStringLiteral("/Subtype\\s*/Image\\s*/Width\\s*(\\d+)\\s*/Height\\s*(\\d+)"));
        QStringList sizes;
        // Each image dictionary adds one WidthxHeight entry, and a failure prints every size
        // found.
        for (const QRegularExpressionMatch& match : image.globalMatch(QString::fromLatin1(readAll(output))))
            sizes.append(match.captured(1) + QLatin1Char('x') + match.captured(2));
        QVERIFY2(sizes.contains(QStringLiteral("1200x1200")), qPrintable(sizes.join(QLatin1Char(' '))));
    }

    // The command line's own messages are English on a Ukrainian system, and with the report's language chosen.
    void refusedReplayWritesNothing_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("html") << QStringList{"--html"};
        QTest::newRow("pdf") << QStringList{"--pdf"};
        QTest::newRow("html in Ukrainian") << QStringList{"--lang", "uk", "--html"};
    }

    void refusedReplayWritesNothing()
    {
        QFETCH(QStringList, options);
        // Yields refused--html or refused--pdf; the first and third rows share a name, so a file
        // left by one would fail the other.
        const QString output = m_dir.filePath(QStringLiteral("refused") + options.last());
        const QString broken = m_dir.filePath(QStringLiteral("broken.wotreplay"));
        QFile file(broken);
        // Three bytes that are not a replay; close flushes them before the child reads the file.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("abc") == 3);
        file.close();
        const CliResult result = runReport(QStringList{broken} + options + QStringList{output});
        QCOMPARE(result.exitCode, 1);
        // Compares exactly: the whole error output is this single English line, despite the
        // Ukrainian locale and, in one row, --lang uk.
        QCOMPARE(result.errors, QStringLiteral("varnholt-cli: cannot read %1: it is not a replay\n").arg(broken));
        QVERIFY(!QFile::exists(output));
    }

    void battleWithoutResultsGivesPartialReport()
    {
        const QString output = m_dir.filePath(QStringLiteral("partial.html"));
        const CliResult result = runReport({realReplay(replayWithoutResults), "--html", output});
        QCOMPARE(result.exitCode, 0);
        const QString html = QString::fromUtf8(readAll(output));
        // No --lang is given, so the Ukrainian notice and the no-break-space grouping come from
        // the system locale.
        QVERIFY(html.contains(QStringLiteral("Бій без результатів: запис завершився до кінця бою")));
        QVERIFY(html.contains(QStringLiteral("4\u00A0208")));
    }

    void unwritableOutputFails_data()
    {
        QTest::addColumn<QString>("option");
        QTest::newRow("html") << "--html";
        QTest::newRow("pdf") << "--pdf";
    }

    void unwritableOutputFails()
    {
        QFETCH(QString, option);
        // Below a regular file nothing can be created, also for root.
        const QString output = realReplay(fullReplay) + QStringLiteral("/report");
        // --lang uk checks that the write error also stays in English.
        const CliResult result = runReport({realReplay(fullReplay), option, output, "--lang", "uk"});
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.errors, QStringLiteral("varnholt-cli: cannot write %1: there is no such folder\n").arg(output));
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no arguments") << QStringList{};
        QTest::newRow("no output") << QStringList{realReplay(fullReplay), "--html"};
        QTest::newRow("unknown option") << QStringList{realReplay(fullReplay), "--svg", "out.svg"};
        // Only one of --html and --pdf may be given, as the usage line's alternative shows.
        QTest::newRow("two outputs") << QStringList{realReplay(fullReplay), "--html", "a.html", "--pdf", "a.pdf"};
        QTest::newRow("unknown language") << QStringList{realReplay(fullReplay), "--html", "a.html", "--lang", "de"};
        QTest::newRow("language without its code") << QStringList{realReplay(fullReplay), "--html", "a.html", "--lang"};
        // --lang must not be taken as the output name, so the output counts as missing.
        QTest::newRow("language in place of the output")
            << QStringList{realReplay(fullReplay), "--html", "--lang", "en"};
    }

    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        const CliResult result = runReport(arguments);
        QCOMPARE(result.exitCode, 2);
        QVERIFY(result.errors.contains(QStringLiteral("usage: varnholt-cli report FILE (--html OUT | --pdf OUT)")));
    }
};

QTEST_MAIN(TestReportCommand)
#include "tst_reportcommand.moc"
