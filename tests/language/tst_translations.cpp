#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

const QString translationsFolder = QStringLiteral(VARNHOLT_SOURCE_DIR "/translations");

// One message of a .ts file: where it is, and what is wrong with its translation, if anything.
struct Message
{
    QString context;
    QString source;
    QString type;
    QStringList translations;
    bool numerus = false;
};

QString problemOf(const Message& message)
{
    if (!message.type.isEmpty())
        return message.type;
    if (message.translations.isEmpty())
        return QStringLiteral("no translation");
    for (const QString& translation : message.translations) {
        if (translation.isEmpty())
            return message.numerus ? QStringLiteral("a plural form empty") : QStringLiteral("empty");
    }
    return {};
}

// A translation's text, or its plural forms.
void readTranslation(QXmlStreamReader& xml, Message& message)
{
    message.type = xml.attributes().value(QStringLiteral("type")).toString();
    if (!message.numerus) {
        message.translations << xml.readElementText(QXmlStreamReader::IncludeChildElements);
        return;
    }
    while (xml.readNextStartElement()) {
        if (xml.name() == QStringLiteral("numerusform"))
            message.translations << xml.readElementText();
        else
            xml.skipCurrentElement();
    }
}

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
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QStringLiteral("name"))
            context = xml.readElementText();
        else if (xml.name() == QStringLiteral("message")) {
            const Message message = readMessage(xml, context);
            const QString problem = problemOf(message);
            if (!problem.isEmpty())
                problems << QStringLiteral("%1: \"%2\" (%3)").arg(message.context, message.source, problem);
        }
    }
    if (xml.hasError())
        problems << QStringLiteral("unreadable: %1").arg(xml.errorString());
    return problems;
}

QString tsFile(const QString& messages)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                          "<TS version=\"2.1\" language=\"en\" sourcelanguage=\"uk\">\n"
                          "<context>\n<name>Texts</name>\n%1\n</context>\n</TS>\n")
        .arg(messages);
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TranslationsTest final : public QObject
{
    Q_OBJECT

private slots:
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

    void checkRefusesABrokenFile()
    {
        const QStringList problems = untranslatedMessages("<TS><context><name>Texts</name>");
        QCOMPARE(problems.size(), 1);
        QVERIFY(problems.first().startsWith("unreadable"));
    }

    // One row per translation of translations/, English the first.
    void everyTextOfTheSourcesIsTranslated_data()
    {
        QTest::addColumn<QString>("fileName");
        const QStringList files = QDir(translationsFolder).entryList({"*.ts"}, QDir::Files, QDir::Name);
        QVERIFY(files.contains("varnholt_en.ts"));
        for (const QString& file : files)
            QTest::newRow(qPrintable(file)) << file;
    }

    // lupdate brings a copy of the file up to date with the sources: a text of theirs that the file lacks comes in
    // unfinished, one the file has but they no longer do is marked vanished.
    void everyTextOfTheSourcesIsTranslated()
    {
        QFETCH(QString, fileName);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString copy = dir.filePath(fileName);
        QVERIFY(QFile::copy(QDir(translationsFolder).filePath(fileName), copy));
        QProcess lupdate;
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        lupdate.start(QStringLiteral(VARNHOLT_LUPDATE_PATH),
                      {QStringLiteral(VARNHOLT_SOURCE_DIR "/src"), "-extensions", "cpp,h", "-locations", "none",
                       "-source-language", "uk", "-ts", copy});
        QVERIFY(lupdate.waitForFinished(300000));
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
                 lupdate.readAll().constData());

        const QStringList problems = untranslatedMessages(readAll(copy));
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("Not translated in translations/%1 (make translations, "
                                                               "then translate in Qt Linguist):\n%2")
                                                    .arg(fileName, problems.join('\n'))));
    }
};

QTEST_GUILESS_MAIN(TranslationsTest)
#include "tst_translations.moc"
