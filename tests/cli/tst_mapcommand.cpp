/*
 * Runs the command-line program's map subcommand as a child process and checks what it leaves
 * behind. A real replay gives a 1024 by 1024 PNG, and two clocks give frames that differ. Input it
 * cannot draw gives exit code 1 with a message and no file, and malformed arguments give exit code
 * 2 with the usage line. All slots write into one temporary folder that lives as long as the test
 * object.
 */
#include "common/replayfixture.h"
#include "common/testsupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

using CliResult = TestSupport::ProgramRun;

// Prepends the subcommand, so callers pass only what follows "map".
CliResult runMap(const QStringList& arguments)
{
    return TestSupport::runWithoutDisplay(QStringLiteral(VARNHOLT_CLI_PATH), QStringList{"map"} + arguments);
}

// A bare file name: slots that need the replay join it to VARNHOLT_REPLAYS_DIR, while the usage
// rows pass it as it stands.
const QString fullReplay = QStringLiteral("1-1_19_0_2-37_caucasus-NA-full.wotreplay");

} // namespace

class TestMapCommand final : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    // A failure here stops the test case before any slot tries to start the program.
    void initTestCase() { QVERIFY(QFile::exists(QStringLiteral(VARNHOLT_CLI_PATH))); }

    void writesASquarePng()
    {
        const QString output = m_dir.filePath(QStringLiteral("map.png"));
        const CliResult result =
            runMap({QDir(QStringLiteral(VARNHOLT_REPLAYS_DIR)).filePath(fullReplay), "--png", output});
        QCOMPARE(result.exitCode, 0);
        QImage map;
        QVERIFY(map.load(output, "PNG"));
        QCOMPARE(map.size(), QSize(1024, 1024));
    }

    // A frame shows the battle at its clock: the start and the middle of a battle differ.
    void drawsTheMinimapAtAClock()
    {
        const QString replay = QDir(QStringLiteral(VARNHOLT_REPLAYS_DIR)).filePath(fullReplay);
        QList<QImage> frames;
        for (const QString& seconds : {QStringLiteral("0"), QStringLiteral("240.5")}) {
            // The clock is part of the name, giving frame-0.png and frame-240.5.png, so the second
            // run cannot overwrite the first.
            const QString output = m_dir.filePath(QStringLiteral("frame-%1.png").arg(seconds));
            const CliResult result = runMap({replay, "--png", output, "--at", seconds});
            QCOMPARE(result.exitCode, 0);
            QImage frame;
            QVERIFY(frame.load(output, "PNG"));
            QCOMPARE(frame.size(), QSize(1024, 1024));
            frames.append(frame);
        }
        // Both frames passed the size check, so this compares the pixels of two images of equal
        // size.
        QVERIFY(frames.at(0) != frames.at(1));
    }

    void refusesWhatItCannotDraw_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a replay") << QByteArray("abc") << QStringLiteral("it is not a replay");
        QTest::newRow("unknown arena") << ReplayFixture::ReplayFile()
                                              .addJson({{"mapName", "nowhere"},
                                                        {"gameplayID", "ctf"},
                                                        {"clientVersionFromXml", "1.19.0.2"}})
                                              .bytes()
                                       << QStringLiteral("the arena of this battle is unknown");
    }

    void refusesWhatItCannotDraw()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const QString replay = ReplayFixture::writeNewFile(m_dir.path(), bytes);
        // An empty path means the fixture could not write the file, which would otherwise look
        // like a refusal.
        QVERIFY(!replay.isEmpty());
        const QString output = m_dir.filePath(QStringLiteral("refused.png"));
        const CliResult result = runMap({replay, "--png", output});
        QCOMPARE(result.exitCode, 1);
        // Checks containment, not equality, so other text may surround the message; on failure the
        // whole error output is printed.
        QVERIFY2(result.errors.contains(message), qPrintable(result.errors));
        // Every row uses the same output name, so a file left by one row would also fail the next
        // one.
        QVERIFY(!QFile::exists(output));
    }

    void wrongArgumentsShowTheUsage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("nothing") << QStringList{};
        QTest::newRow("no output") << QStringList{fullReplay, "--png"};
        QTest::newRow("other option") << QStringList{fullReplay, "--pdf", "map.pdf"};
        QTest::newRow("clock missing") << QStringList{fullReplay, "--png", "map.png", "--at"};
        QTest::newRow("clock not a number") << QStringList{fullReplay, "--png", "map.png", "--at", "soon"};
        // A negative clock counts as a usage error with exit code 2, not as a refusal with exit
        // code 1.
        QTest::newRow("clock negative") << QStringList{fullReplay, "--png", "map.png", "--at", "-5"};
        QTest::newRow("other option after the output") << QStringList{fullReplay, "--png", "map.png", "--to", "5"};
    }

    void wrongArgumentsShowTheUsage()
    {
        QFETCH(QStringList, arguments);
        const CliResult result = runMap(arguments);
        // Exit code 2 stays apart from the 1 of refusesWhatItCannotDraw, so argument mistakes and
        // unreadable input can be told apart.
        QCOMPARE(result.exitCode, 2);
        QVERIFY(result.errors.contains(QStringLiteral("usage: varnholt-cli map FILE --png OUT")));
    }
};

QTEST_MAIN(TestMapCommand)
#include "tst_mapcommand.moc"
