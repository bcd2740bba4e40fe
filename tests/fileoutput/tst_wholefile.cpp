#include "fileoutput/wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTemporaryDir>
#include <QTest>

using WholeFile::WriteProblem;

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Writes half its content, then gives up, as a PDF writer or an encoder that fails part-way would.
bool giveUpHalfWay(QIODevice& device)
{
    device.write(QByteArray(64 * 1024, 'x'));
    return false;
}

} // namespace

class TestWholeFile final : public QObject
{
    Q_OBJECT

private slots:
    void writesAndReplacesTheFileWhole()
    {
        QTemporaryDir folder;
        const QString target = folder.filePath("table.csv");
        QVERIFY(WholeFile::write(target, QByteArray("first")));
        QCOMPARE(contentOf(target), QByteArray("first"));
        QVERIFY(WholeFile::write(target, QByteArray("second, longer")));
        QCOMPARE(contentOf(target), QByteArray("second, longer"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"table.csv"});
    }

    // Nothing half-written, and the file that was there stays as it was.
    void aWriterThatGivesUpLeavesTheTargetAlone_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::newRow("a file there before") << true;
        QTest::newRow("no file there") << false;
    }

    void aWriterThatGivesUpLeavesTheTargetAlone()
    {
        QFETCH(bool, existing);
        QTemporaryDir folder;
        const QString target = folder.filePath("report.pdf");
        if (existing)
            QVERIFY(writeFile(target, "the report of yesterday"));

        const WholeFile::WriteResult result = WholeFile::write(target, giveUpHalfWay);
        QVERIFY(!result);
        QCOMPARE(result.problem, WriteProblem::Failed);
        QVERIFY2(result.detail.isEmpty(), qPrintable(result.detail)); // the system reported nothing
        QCOMPARE(QFile::exists(target), existing);
        if (existing)
            QCOMPARE(contentOf(target), QByteArray("the report of yesterday"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), existing ? 1 : 0);
    }

    void problemsSayWhy_data()
    {
        QTest::addColumn<QString>("place"); // under the test's folder
        QTest::addColumn<WholeFile::WriteProblem>("problem");
        QTest::newRow("missing folder") << "missing/out.csv" << WriteProblem::FolderMissing;
        // Below a regular file nothing can be created, also for root.
        QTest::newRow("below a file") << "file/out.csv" << WriteProblem::FolderMissing;
        QTest::newRow("a folder") << "folder" << WriteProblem::IsFolder;
    }

    void problemsSayWhy()
    {
        QFETCH(QString, place);
        QTemporaryDir folder;
        QVERIFY(writeFile(folder.filePath("file"), "a file"));
        QVERIFY(QDir(folder.path()).mkdir("folder"));
        const WholeFile::WriteResult result = WholeFile::write(folder.filePath(place), QByteArray("content"));
        QTEST(result.problem, "problem");
        QCOMPARE(contentOf(folder.filePath("file")), QByteArray("a file"));
    }

    void aReadOnlyFolderIsNotPermitted()
    {
        QTemporaryDir folder;
        const QString locked = folder.filePath("locked");
        QVERIFY(QDir(folder.path()).mkdir("locked"));
        QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
        if (QFileInfo(locked).isWritable()) {
            QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("permissions do not bind this user (root)");
        }
        const WholeFile::WriteResult result = WholeFile::write(QDir(locked).filePath("out.csv"), QByteArray("x"));
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(result.problem, WriteProblem::NotPermitted);
    }

    // A device is written directly: renaming a temporary file over /dev/full would replace the device (root may), and
    // the write would seem to succeed.
    void aFullDeviceIsAFullDisk()
    {
        const QString device = QStringLiteral("/dev/full");
        if (!QFileInfo::exists(device))
            QSKIP("no /dev/full here");
        const WholeFile::WriteResult result = WholeFile::write(device, QByteArray(100 * 1024, 'x'));
        QCOMPARE(result.problem, WriteProblem::DiskFull);
        QVERIFY(!result.detail.isEmpty());
        QVERIFY(QFileInfo::exists(device) && !QFileInfo(device).isFile());
    }
};

QTEST_GUILESS_MAIN(TestWholeFile)
#include "tst_wholefile.moc"
