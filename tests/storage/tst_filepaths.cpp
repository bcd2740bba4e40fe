/*
 * Checks FilePaths against the platform's rule for letter case. key must give equal results for
 * two spellings exactly when the file system treats them as one file. fileSystemSpelling must
 * return the spelling found on disk where case is ignored, and the typed path elsewhere.
 * ignoresCase, read from FilePaths::caseSensitivity, sets the expected answer in each row, so one
 * table serves both kinds of platform.
 */
#include "storage/filepaths.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Paths name files as the file system compares names: one file under every spelling of its case on Windows, distinct
// files elsewhere.
class FilePathsTest : public QObject
{
    Q_OBJECT

    static constexpr bool ignoresCase = FilePaths::caseSensitivity == Qt::CaseInsensitive;

private slots:
    void comparison_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("same");
        QTest::newRow("identical") << "C:/Games/a.wotreplay"
                                   << "C:/Games/a.wotreplay" << true;
        // Counts as the same file only where case is ignored; the Cyrillic row checks case folding
        // beyond ASCII.
        QTest::newRow("case differs") << "C:/Games/a.wotreplay"
                                      << "c:/games/A.WOTREPLAY" << ignoresCase;
        QTest::newRow("Cyrillic case differs") << "/home/Бій.wotreplay"
                                               << "/home/бій.wotreplay" << ignoresCase;
        QTest::newRow("other file") << "C:/Games/a.wotreplay"
                                    << "C:/Games/b.wotreplay" << false;
    }

    void comparison()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, same);
        QCOMPARE(FilePaths::key(first) == FilePaths::key(second), same);
    }

    void spellingFollowsTheFileSystem()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString real = folder.filePath("Battle.wotreplay");
        QFile file(real);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString typed = folder.filePath("bATTLE.wotreplay");
        // Where case is ignored, the typed spelling becomes the name the file was created with.
        QCOMPARE(FilePaths::fileSystemSpelling(typed), ignoresCase ? real : typed);
        // Where case is ignored, an existing file gives its canonical path.
        QCOMPARE(FilePaths::fileSystemSpelling(real), ignoresCase ? QFileInfo(real).canonicalFilePath() : real);
        const QString gone = folder.filePath("gone.wotreplay");
        // A path with no file behind it comes back unchanged.
        QCOMPARE(FilePaths::fileSystemSpelling(gone), gone);
    }
};

QTEST_GUILESS_MAIN(FilePathsTest)
#include "tst_filepaths.moc"
