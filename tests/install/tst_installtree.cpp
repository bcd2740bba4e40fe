/*
 * Installs the build with cmake into a temporary prefix in initTestCase and checks the installed
 * tree: programs, icons, desktop entry, metainfo and the replay MIME type. Every later test reads
 * from that prefix, so it relies on initTestCase succeeding first. The two validators are external
 * programs, and their tests are skipped where the tool cannot be found.
 */
#include "version.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Exit code and the merged standard output and error of a finished program.
struct Run
{
    // -1 when the program crashed.
    int exitCode = -1;
    QByteArray output;
};

Run run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // Waits up to five minutes, long enough for a full install.
    process.waitForFinished(300000);
    // A crash gives -1 in place of an exit code.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAll()};
}

} // namespace

// Installs the build into a temporary prefix, as `cmake --install` does for a user, and checks what a Linux desktop
// reads from it.
class InstallTreeTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_prefix;

    QString installed(const QString& relative) const { return m_prefix.filePath(relative); }

    // Runs an external validator and fails with its output on a nonzero exit; QSKIP ends the test
    // as skipped when the tool is not on PATH.
    void validate(const QString& tool, const QStringList& arguments)
    {
        const QString program = QStandardPaths::findExecutable(tool);
        if (program.isEmpty())
            QSKIP(qPrintable(tool + " is not installed"));
        const Run result = run(program, arguments);
        QVERIFY2(result.exitCode == 0, result.output.constData());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_prefix.isValid());
        // The prefix is passed explicitly, so nothing is written to the system's install location.
        const Run install = run(QStringLiteral(VARNHOLT_CMAKE_COMMAND),
                                {"--install", VARNHOLT_BINARY_DIR, "--prefix", m_prefix.path()});
        QVERIFY2(install.exitCode == 0, install.output.constData());
        // The file type is looked up in the installed tree only from here on.
        qputenv("XDG_DATA_DIRS", installed("share").toUtf8());
    }

    void programsRunFromThePrefix()
    {
        QVERIFY(QFileInfo(installed("bin/Varnholt")).isExecutable());
        const Run version = run(installed("bin/varnholt-cli"), {"--version"});
        QCOMPARE(version.exitCode, 0);
        // The printed version must match the one this test was built with.
        QCOMPARE(version.output.trimmed(), QByteArray("varnholt-cli " VARNHOLT_VERSION));
    }

    void iconsInEverySize_data()
    {
        QTest::addColumn<int>("size");
        // Rows are named like 16x16.
        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
            QTest::addRow("%dx%d", size, size) << size;
    }

    void iconsInEverySize()
    {
        QFETCH(int, size);
        const QImage icon(installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/varnholt.png").arg(size)));
        // A missing or unreadable file gives a null image of size 0x0, so the size check also
        // catches absence.
        QCOMPARE(icon.size(), QSize(size, size));
        QVERIFY(icon.hasAlphaChannel());
    }

    void desktopEntryIsValid()
    {
        validate("desktop-file-validate", {installed("share/applications/varnholt.desktop")});
    }

    void metainfoIsValid()
    {
        const QStringList files = QDir(installed("share/metainfo")).entryList({"*.metainfo.xml"}, QDir::Files);
        // Exactly one metainfo file is expected, whatever its name.
        QCOMPARE(files.size(), 1);
        const QString metainfo = installed("share/metainfo/" + files.first());
        QFile file(metainfo);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The release list must carry the built version.
        QVERIFY(file.readAll().contains("<release version=\"" VARNHOLT_VERSION "\""));
        validate("appstreamcli", {"validate", "--no-net", metainfo});
    }

    // A replay is known by its name and, renamed or saved without it, by its first bytes; other files are not.
    void replayFileType_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isReplay");
        const QString replay = QStringLiteral(VARNHOLT_REPLAYS_DIR "/1-1_19_0_2-37_caucasus-NA-full.wotreplay");
        const QString other = QStringLiteral(VARNHOLT_SOURCE_DIR "/data/maps.csv");
        // The same replay, once under a .wotreplay name and once under a name that only its
        // content can identify.
        QTest::newRow("by name") << replay << "battle.wotreplay" << true;
        QTest::newRow("by content") << replay << "battle.download" << true;
        // A CSV file under the same kind of name must not be taken for a replay.
        QTest::newRow("other file") << other << "maps.download" << false;
    }

    void replayFileType()
    {
        QFETCH(QString, source);
        QFETCH(QString, name);
        QFETCH(bool, isReplay);
        const QString copy = m_prefix.filePath(name);
        // QFile::copy does not overwrite, so a copy left by an earlier run is removed first.
        QFile::remove(copy);
        QVERIFY(QFile::copy(source, copy));
        // The MIME package must be installed where XDG_DATA_DIRS now points.
        QVERIFY(QFile::exists(installed("share/mime/packages/varnholt-wotreplay.xml")));
        QCOMPARE(QMimeDatabase().mimeTypeForFile(copy).name() == QStringLiteral("application/x-wotreplay"), isReplay);
    }
};

QTEST_GUILESS_MAIN(InstallTreeTest)
#include "tst_installtree.moc"
