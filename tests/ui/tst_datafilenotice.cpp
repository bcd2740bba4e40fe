/*
 * Checks DataFileNotice, which turns a list of rejected game-data files into a warning text and
 * shows it over a window once the files are read. The text has a first line, then one line per
 * file. The first test writes faulty files into an isolated application-data folder and reads the
 * shown box through MessageBoxAnswers. The other tests give DataFileNotice::text hand-made
 * problems and check the wording for each kind.
 */
#include "common/messageboxanswers.h"
#include "common/testsupport.h"
#include "gamedata/gamedatalimits.h"
#include "ui/datafilenotice.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A short write fails the test inside the helper.
    QCOMPARE(file.write(bytes), bytes.size());
}

RejectedDataFile rejected(DataProblem::Kind kind, int line)
{
    DataProblem problem;
    problem.kind = kind;
    problem.line = line;
    problem.expected = u"map,id,name,name_uk,first_version,last_version"_s;
    // 40 MiB, shown as 40,0 МБ in the too-large row.
    problem.fileBytes = 40 * 1024 * 1024;
    return {u"/data/maps.csv"_s, problem};
}

} // namespace

Q_DECLARE_METATYPE(RejectedDataFile)

class TestDataFileNotice final : public QObject
{
    Q_OBJECT

private slots:
    // Sets Ukrainian number formats, so the expected texts use a decimal comma and a no-break
    // space in 20 000.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine)); }

    // The user's files in the application-data folder, read for the first time in this process: the window warns of
    // each one ignored, with its line and why, in a box that does not block it.
    void warnsOfTheIgnoredFilesOnceRead()
    {
        const QString folder = TestSupport::isolateAppData();
        QVERIFY(QDir().mkpath(folder));
        const QString expected = QDir(folder).filePath(u"wn8-expected.csv"_s);
        // Row 3 of this file has 1e-300 in exp_damage, outside the 20 to 20 000 that the notice
        // names.
        writeFile(expected, "type_comp_descr,tag,exp_damage,exp_spot,exp_frag,exp_def,exp_win_rate\n"
                            "1,ussr:R04_T-34,500,1.4,1,1.2,55\n"
                            "11777,ussr:R80_KV1,1e-300,0.9,1.2,1.1,55\n");
        const QString maps = QDir(folder).filePath(u"maps.csv"_s);
        {
            QFile file(maps);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // One byte over GameDataLimits::largestFileBytes, so the file is turned away as too
            // large rather than parsed.
            QVERIFY(file.resize(GameDataLimits::largestFileBytes + 1));
        }
        // Each ignored file also logs a warning starting with "Ignoring", and the test fails if
        // either warning is not logged.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Ignoring .*maps\\.csv"_s));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Ignoring .*wn8-expected\\.csv"_s));
        QWidget window;
        window.show();
        const MessageBoxAnswers boxes;

        DataFileNotice::showWhenRead(&window);
        // The box doesn't block, so the test waits for it to be recorded instead of expecting it
        // at once.
        QTRY_COMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.at(0).icon, QMessageBox::Warning);
        QCOMPARE(boxes.at(0).title, u"Власні дані гри не враховано"_s);
        const QStringList lines = boxes.at(0).text.split(u'\n');
        // A first line comes first, then maps.csv before wn8-expected.csv.
        QCOMPARE(lines.size(), 3);
        // Only the start of this line is checked, with the path in native separators.
        QVERIFY2(lines.at(1).startsWith(QDir::toNativeSeparators(maps) + u": файл має 2,0 МБ"_s),
                 qPrintable(lines.at(1)));
        QCOMPARE(lines.at(2), QDir::toNativeSeparators(expected) +
                                  u", рядок 3: у стовпці exp_damage стоїть «1e-300», а має бути число від 20 до "
                                  u"20\u00A0000."_s);
    }

    // Every kind of problem names the file, and the line where there is one.
    void eachProblemNamesItsFileAndLine_data()
    {
        QTest::addColumn<RejectedDataFile>("file");
        QTest::addColumn<QString>("line");
        QTest::newRow("unreadable") << rejected(DataProblem::Kind::Unreadable, 0)
                                    << u"/data/maps.csv: файл не вдалося прочитати."_s;
        QTest::newRow("too large") << rejected(DataProblem::Kind::TooLarge, 0)
                                   << u"/data/maps.csv: файл має 40,0 МБ, а жодному файлу даних гри не треба більше "
                                      u"ніж 2,0 МБ, тож його не прочитано."_s;
        QTest::newRow("header") << rejected(DataProblem::Kind::WrongHeader, 1)
                                << u"/data/maps.csv, рядок 1: заголовок має бути "
                                   u"«map,id,name,name_uk,first_version,last_version»."_s;
        QTest::newRow("fields") << rejected(DataProblem::Kind::MalformedLine, 7)
                                << u"/data/maps.csv, рядок 7: у рядку не стільки полів, скільки стовпців у "
                                   u"заголовку, або лапки не на місці."_s;
        // A bad value with no bounds set gets the wording without a range, unlike exp_damage in
        // the first test.
        RejectedDataFile version = rejected(DataProblem::Kind::BadValue, 4);
        version.problem.columnName = u"first_version"_s;
        version.problem.found = u"latest"_s;
        QTest::newRow("value without bounds")
            << version << u"/data/maps.csv, рядок 4: у стовпці first_version стоїть «latest», чого там бути не може."_s;
    }

    void eachProblemNamesItsFileAndLine()
    {
        QFETCH(RejectedDataFile, file);
        // One file gives the first line plus its own line.
        const QStringList lines = DataFileNotice::text({file}).split(u'\n');
        QCOMPARE(lines.size(), 2);
        QTEST(lines.at(1), "line");
    }

    // With no file there is no text at all, not even the first line.
    void nothingToTellOfNoFile() { QCOMPARE(DataFileNotice::text({}), QString()); }
};

QTEST_MAIN(TestDataFileNotice)
#include "tst_datafilenotice.moc"
