/*
 * Checks the project's Qt Linguist .ts files with a streaming XML pass that lists each message
 * whose translation is unfinished, vanished, obsolete, empty, missing or short of plural forms for
 * the file's language. Fixture tests feed that pass hand-built files. Others first run the build's
 * lupdate over a temporary source folder, so the pass also sees texts the sources added or
 * dropped. The last test copies each file from translations/, updates the copy from src/ and fails
 * listing every untranslated message, leaving the files in the tree unchanged.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// VARNHOLT_SOURCE_DIR is a string literal from the build, joined to the suffix by literal
// concatenation.
const QString translationsFolder = QStringLiteral(VARNHOLT_SOURCE_DIR "/translations");
const QString sourcesFolder = QStringLiteral(VARNHOLT_SOURCE_DIR "/src");
// The texts are written in it: its file holds only the plural forms of the texts with a count.
const QString sourceLanguage = QStringLiteral("uk");

// How many plural forms a language has, as Qt counts them; a language not named here is not counted.
int pluralFormsOf(QStringView language)
{
    // Keeps what comes before the first underscore: "uk_UA" gives "uk"; with no underscore indexOf
    // is -1 and left(-1) keeps the whole view, so "uk" stays "uk".
    const QStringView code = language.left(language.indexOf(u'_'));
    if (code == u"uk")
        return 3;
    if (code == u"en")
        return 2;
    // Zero switches off problemOf's count check, so other languages are judged only on type,
    // missing and empty forms.
    return 0;
}

// One message of a .ts file: where it is, and what is wrong with its translation, if anything.
struct Message
{
    QString context;
    QString source;
    // The translation element's type attribute as read; empty means the translation is final.
    QString type;
    // One entry for a plain message, and one per numerusform element for a numerus message.
    QStringList translations;
    // Set from numerus="yes"; decides how readTranslation reads the text and whether problemOf
    // counts forms.
    bool numerus = false;
};

// Returns the first problem in a fixed order, or an empty string. The type attribute wins even
// over a drafted text, so an unfinished translation reading "File" is still reported as
// unfinished.
QString problemOf(const Message& message, int pluralForms)
{
    if (!message.type.isEmpty())
        return message.type;
    if (message.translations.isEmpty())
        return QStringLiteral("no translation");
    for (const QString& translation : message.translations) {
        if (translation.isEmpty())
            return message.numerus ? QStringLiteral("a plural form empty") : QStringLiteral("empty");
    }
    // Checked last, once every form is non-empty: an English file (2 forms) with three forms gives
    // "3 of 2 plural forms".
    if (message.numerus && pluralForms > 0 && message.translations.size() != pluralForms)
        return QStringLiteral("%1 of %2 plural forms").arg(message.translations.size()).arg(pluralForms);
    return {};
}

// A translation's text, or its plural forms.
void readTranslation(QXmlStreamReader& xml, Message& message)
{
    // Read while the reader is still on the start tag, because readElementText moves it past the
    // element.
    message.type = xml.attributes().value(QStringLiteral("type")).toString();
    if (!message.numerus) {
        // IncludeChildElements keeps reading through markup inside the translation instead of
        // raising an error.
        message.translations << xml.readElementText(QXmlStreamReader::IncludeChildElements);
        return;
    }
    // Consumes children up to the translation's end tag, which leaves readMessage's loop on the
    // next sibling.
    while (xml.readNextStartElement()) {
        if (xml.name() == QStringLiteral("numerusform"))
            message.translations << xml.readElementText();
        else
            xml.skipCurrentElement();
    }
}

// Expects the reader on a message start tag and returns with it on that message's end tag, with
// every child consumed.
Message readMessage(QXmlStreamReader& xml, const QString& context)
{
    Message message;
    message.context = context;
    message.numerus = xml.attributes().value(QStringLiteral("numerus")) == QStringLiteral("yes");
    while (xml.readNextStartElement()) {
        if (xml.name() == QStringLiteral("source"))
            message.source = xml.readElementText();
        else if (xml.name() == QStringLiteral("translation"))
            readTranslation(xml, message);
        else
            xml.skipCurrentElement();
    }
    return message;
}

// Every message of a .ts file that is not translated in full, as "context: source (why)"; an unreadable file is one
// such line. A message lupdate found new is "unfinished", one whose text left the sources "vanished" or "obsolete".
QStringList untranslatedMessages(const QByteArray& tsFile)
{
    QStringList problems;
    QXmlStreamReader xml(tsFile);
    // Any <name> element sets the context for the messages after it, which in the .ts layout is
    // the enclosing context's name.
    QString context;
    int pluralForms = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // The TS element's language attribute sets the plural count for the messages that follow;
        // a file without one keeps 0 and skips the count check.
        if (xml.name() == QStringLiteral("TS"))
            pluralForms = pluralFormsOf(xml.attributes().value(QStringLiteral("language")));
        else if (xml.name() == QStringLiteral("name"))
            context = xml.readElementText();
        else if (xml.name() == QStringLiteral("message")) {
            const Message message = readMessage(xml, context);
            const QString problem = problemOf(message, pluralForms);
            if (!problem.isEmpty())
                problems << QStringLiteral("%1: \"%2\" (%3)").arg(message.context, message.source, problem);
        }
    }
    // atEnd is also true after a parse error, so the loop stops there; problems found before it
    // stay, followed by one line for the error.
    if (xml.hasError())
        problems << QStringLiteral("unreadable: %1").arg(xml.errorString());
    return problems;
}

// Wraps messages in one context named Texts; the default language "en" applies the two-form rule.
QString tsFile(const QString& messages, const QString& language = QStringLiteral("en"))
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                          "<TS version=\"2.1\" language=\"%1\" sourcelanguage=\"uk\">\n"
                          "<context>\n<name>Texts</name>\n%2\n</context>\n</TS>\n")
        .arg(language, messages);
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write(const QString& path, const QString& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

// The source language's file ("varnholt_uk.ts") takes only the texts with a count, as the build's lupdate gives it.
bool holdsPluralsOnly(const QString& tsPath)
{
    // completeBaseName drops only the last suffix: "varnholt_uk.ts" gives "varnholt_uk", which
    // ends in "_uk", while "texts_en.ts" gives "texts_en", which does not.
    return QFileInfo(tsPath).completeBaseName().endsWith(u'_' + sourceLanguage);
}

// Brings the .ts file up to date with the sources of a folder, as `make translations` does: a text of theirs that the
// file lacks comes in unfinished, one the file has but they no longer do is marked vanished. Empty when lupdate ran.
QString updateFromSources(const QString& sources, const QString& tsPath)
{
    // Only .cpp and .h files are scanned, and no source locations are written into the file.
    QStringList arguments{sources, "-extensions", "cpp,h", "-locations", "none", "-source-language", sourceLanguage};
    // With -pluralonly, lupdate adds only texts with a count, so the Ukrainian file is never asked
    // for plain texts, which are already written in Ukrainian.
    if (holdsPluralsOnly(tsPath))
        arguments << "-pluralonly";
    arguments << "-ts" << tsPath;
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(VARNHOLT_LUPDATE_PATH), arguments);
    // Waits up to 300000 ms, five minutes, for a scan of the whole src tree; a timeout returns a
    // message, never the empty success value.
    if (!lupdate.waitForFinished(300000))
        return QStringLiteral("lupdate did not finish");
    const QString output = QString::fromLocal8Bit(lupdate.readAll());
    // The merged output is returned only on failure, so QVERIFY2 prints lupdate's own complaint; a
    // crash fails even when its exit code reads 0.
    return lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0 ? QString() : output;
}

// Two texts as the sources write them: one plain, one with a count.
const QString fixtureSource =
    QStringLiteral("#include <QCoreApplication>\n"
                   "class Texts\n"
                   "{\n"
                   "    Q_DECLARE_TR_FUNCTIONS(Texts)\n"
                   "public:\n"
                   "    static QString file() { return tr(\"Файл\"); }\n"
                   "    static QString battles(int n) { return tr(\"%n боїв\", nullptr, n); }\n"
                   "};\n");
// These give the file contents for the two fixture texts: fileMessage and englishBattles complete
// an English file, and ukrainianBattles gives the Ukrainian one all three forms.
const QString fileMessage = QStringLiteral("<message><source>Файл</source><translation>File</translation></message>");
const QString englishBattles = QStringLiteral("<message numerus=\"yes\"><source>%n боїв</source><translation>"
                                              "<numerusform>%n battle</numerusform>"
                                              "<numerusform>%n battles</numerusform></translation></message>");
const QString ukrainianBattles = QStringLiteral("<message numerus=\"yes\"><source>%n боїв</source><translation>"
                                                "<numerusform>%n бій</numerusform><numerusform>%n бої</numerusform>"
                                                "<numerusform>%n боїв</numerusform></translation></message>");

} // namespace

class TranslationsTest final : public QObject
{
    Q_OBJECT

private slots:
    // Each row is one context's messages; the expected lines are exactly what untranslatedMessages
    // formats, in document order.
    void checkFindsWhatIsNotTranslated_data()
    {
        QTest::addColumn<QString>("messages");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("translated") << "<message><source>Файл</source><translation>File</translation></message>"
                                    << QStringList{};
        QTest::newRow("unfinished")
            << "<message><source>Файл</source><translation type=\"unfinished\"></translation></message>"
            << QStringList{"Texts: \"Файл\" (unfinished)"};
        QTest::newRow("unfinished with a draft")
            << "<message><source>Файл</source><translation type=\"unfinished\">File</translation></message>"
            << QStringList{"Texts: \"Файл\" (unfinished)"};
        QTest::newRow("vanished")
            << "<message><source>Файл</source><translation type=\"vanished\">File</translation></message>"
            << QStringList{"Texts: \"Файл\" (vanished)"};
        QTest::newRow("obsolete")
            << "<message><source>Файл</source><translation type=\"obsolete\">File</translation></message>"
            << QStringList{"Texts: \"Файл\" (obsolete)"};
        QTest::newRow("empty") << "<message><source>Файл</source><translation></translation></message>"
                               << QStringList{"Texts: \"Файл\" (empty)"};
        QTest::newRow("no translation element")
            << "<message><source>Файл</source></message>" << QStringList{"Texts: \"Файл\" (no translation)"};
        QTest::newRow("plural forms") << "<message numerus=\"yes\"><source>%n боїв</source><translation>"
                                         "<numerusform>%n battle</numerusform><numerusform>%n battles</numerusform>"
                                         "</translation></message>"
                                      << QStringList{};
        QTest::newRow("a plural form empty") << "<message numerus=\"yes\"><source>%n боїв</source><translation>"
                                                "<numerusform>%n battle</numerusform><numerusform></numerusform>"
                                                "</translation></message>"
                                             << QStringList{"Texts: \"%n боїв\" (a plural form empty)"};
        // Only the failing message is listed; the translated one before it adds nothing.
        QTest::newRow("only the bad among good")
            << "<message><source>Так</source><translation>Yes</translation></message>"
               "<message><source>Ні</source><translation type=\"unfinished\"></translation></message>"
            << QStringList{"Texts: \"Ні\" (unfinished)"};
    }

    void checkFindsWhatIsNotTranslated()
    {
        QFETCH(QString, messages);
        QFETCH(QStringList, expected);
        QCOMPARE(untranslatedMessages(tsFile(messages).toUtf8()), expected);
    }

    // A text with a count has as many plural forms as its file's language: English one and other, Ukrainian one, few
    // and many.
    void checkCountsThePluralFormsOfTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("forms");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("English") << "en" << QStringList{"%n battle", "%n battles"} << QStringList{};
        QTest::newRow("English with three") << "en" << QStringList{"%n battle", "%n battles", "%n battles"}
                                            << QStringList{"Texts: \"%n боїв\" (3 of 2 plural forms)"};
        QTest::newRow("Ukrainian") << "uk_UA" << QStringList{"%n бій", "%n бої", "%n боїв"} << QStringList{};
        QTest::newRow("Ukrainian with two")
            << "uk_UA" << QStringList{"%n бій", "%n боїв"} << QStringList{"Texts: \"%n боїв\" (2 of 3 plural forms)"};
        // Without a region the code still counts three forms, so one form falls two short.
        QTest::newRow("Ukrainian by its code alone")
            << "uk" << QStringList{"%n бій"} << QStringList{"Texts: \"%n боїв\" (1 of 3 plural forms)"};
    }

    void checkCountsThePluralFormsOfTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, forms);
        QFETCH(QStringList, expected);
        // Builds one numerus message from the row's forms, so only their count and the file's
        // language vary.
        QString message = QStringLiteral("<message numerus=\"yes\"><source>%n боїв</source><translation>");
        for (const QString& form : forms)
            message += QStringLiteral("<numerusform>%1</numerusform>").arg(form);
        message += QStringLiteral("</translation></message>");
        QCOMPARE(untranslatedMessages(tsFile(message, language).toUtf8()), expected);
    }

    // The check after lupdate, over sources of two texts, one with a count: English needs both, the Ukrainian file
    // only the one with a count, in all three forms.
    void checkFindsWhatTheSourcesAddToAFile_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("messages");
        QTest::addColumn<QStringList>("expected");
        // The file name decides -pluralonly: "_uk" files take only the counted text, while "_en"
        // files take both.
        QTest::newRow("English complete") << "texts_en.ts"
                                          << "en" << fileMessage + englishBattles << QStringList{};
        QTest::newRow("English text missing") << "texts_en.ts"
                                              << "en" << englishBattles << QStringList{"Texts: \"Файл\" (unfinished)"};
        QTest::newRow("English plural missing")
            << "texts_en.ts"
            << "en" << fileMessage << QStringList{"Texts: \"%n боїв\" (unfinished)"};
        QTest::newRow("Ukrainian complete without the plain text") << "texts_uk.ts"
                                                                   << "uk_UA" << ukrainianBattles << QStringList{};
        // Starting from an empty context, lupdate adds the counted text as unfinished and, because
        // of -pluralonly, never adds the plain one.
        QTest::newRow("Ukrainian plural missing")
            << "texts_uk.ts"
            << "uk_UA" << QString() << QStringList{"Texts: \"%n боїв\" (unfinished)"};
    }

    void checkFindsWhatTheSourcesAddToAFile()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, language);
        QFETCH(QString, messages);
        QFETCH(QStringList, expected);
        // A fresh folder per row, so one row's updated file never feeds the next.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The .ts file sits beside src, outside the folder lupdate scans.
        QVERIFY(QDir(dir.path()).mkdir("src"));
        QVERIFY(write(dir.filePath("src/texts.h"), fixtureSource));
        const QString ts = dir.filePath(fileName);
        QVERIFY(write(ts, tsFile(messages, language)));
        const QString failure = updateFromSources(dir.filePath("src"), ts);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        // The check reads the file as lupdate left it, so texts it added show as unfinished and
        // complete ones pass.
        QCOMPARE(untranslatedMessages(readAll(ts)), expected);
    }

    void checkRefusesABrokenFile()
    {
        // Cut off on purpose: context and TS never close, which the reader reports as a premature
        // end of the document.
        const QStringList problems = untranslatedMessages("<TS><context><name>Texts</name>");
        QCOMPARE(problems.size(), 1);
        QVERIFY(problems.first().startsWith("unreadable"));
    }

    // One row per translation of translations/: English, and Ukrainian's plural forms.
    void everyTextOfTheSourcesIsTranslated_data()
    {
        QTest::addColumn<QString>("fileName");
        // Sorted by name for a stable row order; requiring both known files keeps a missing or
        // moved folder from passing with no rows.
        const QStringList files = QDir(translationsFolder).entryList({"*.ts"}, QDir::Files, QDir::Name);
        QVERIFY(files.contains("varnholt_en.ts"));
        QVERIFY(files.contains("varnholt_uk.ts"));
        for (const QString& file : files)
            QTest::newRow(qPrintable(file)) << file;
    }

    // A copy of the file brought up to date with the sources.
    void everyTextOfTheSourcesIsTranslated()
    {
        QFETCH(QString, fileName);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString copy = dir.filePath(fileName);
        // Works on a copy, so the update never rewrites the file in the tree.
        QVERIFY(QFile::copy(QDir(translationsFolder).filePath(fileName), copy));
        const QString failure = updateFromSources(sourcesFolder, copy);
        // A failed lupdate stops the test here with its output, before any list of problems can be
        // reported.
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        const QStringList problems = untranslatedMessages(readAll(copy));
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("Not translated in translations/%1 (make translations, "
                                                               "then translate in Qt Linguist):\n%2")
                                                    .arg(fileName, problems.join('\n'))));
    }
};

QTEST_GUILESS_MAIN(TranslationsTest)
#include "tst_translations.moc"
