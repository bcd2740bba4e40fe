/*
 * Tests the search for a game's replays folder. searchRoots builds the candidate roots from a list
 * of volume roots and a home folder, and findIn picks the replays folder found under them. Each
 * row builds its folders in a fresh temporary tree, and the result is compared as a cleaned
 * absolute path.
 */
#include "library/replayfolders.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestReplayFolders : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // Creates the folder with any parents and returns its cleaned path, or an empty string when
    // mkpath fails.
    QString make(const QString& relative)
    {
        const QString path = QDir(m_dir.path()).filePath(relative);
        return QDir().mkpath(path) ? QDir::cleanPath(path) : QString();
    }
    // The same path make gives, without creating anything, used for the roots and the expected
    // result.
    QString under(const QString& relative) const { return QDir::cleanPath(QDir(m_dir.path()).filePath(relative)); }

private slots:
    // Empties the tree before each row so that folders of earlier rows cannot change the result.
    void init() { QVERIFY(QDir(m_dir.path()).removeRecursively() && QDir().mkpath(m_dir.path())); }

    // Each row makes the listed folders below a fresh temporary tree, with a volume "disk" and a home "home", and
    // names the replays folder expected (empty: none).
    void findsTheGameFolder_data()
    {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing") << QStringList{"disk/Other/replays"} << QString();
        QTest::newRow("EU at the volume root")
            << QStringList{"disk/World_of_Tanks_EU/replays"} << "disk/World_of_Tanks_EU/replays";
        QTest::newRow("NA under Games, any case")
            << QStringList{"disk/games/world_of_tanks_na/replays"} << "disk/games/world_of_tanks_na/replays";
        QTest::newRow("a game folder without replays is passed over")
            << QStringList{"disk/World_of_Tanks_ASIA", "disk/World_of_Tanks_CT/replays"}
            << "disk/World_of_Tanks_CT/replays";
        // Both a Wine prefix under home and the volume hold a game folder; the one on the volume
        // is expected.
        QTest::newRow("the volume before the prefixes")
            << QStringList{"home/.wine/drive_c/Games/World_of_Tanks/replays", "disk/World_of_Tanks/replays"}
            << "disk/World_of_Tanks/replays";
        QTest::newRow("Wine") << QStringList{"home/.wine/drive_c/Games/World_of_Tanks_EU/replays"}
                              << "home/.wine/drive_c/Games/World_of_Tanks_EU/replays";
        QTest::newRow("Proton") << QStringList{"home/.steam/steam/steamapps/compatdata/1407200/pfx/drive_c/Games/"
                                               "World_of_Tanks_NA/replays"}
                                << "home/.steam/steam/steamapps/compatdata/1407200/pfx/drive_c/Games/"
                                   "World_of_Tanks_NA/replays";
        QTest::newRow("Lutris") << QStringList{"home/Games/world-of-tanks/drive_c/World_of_Tanks_EU/replays"}
                                << "home/Games/world-of-tanks/drive_c/World_of_Tanks_EU/replays";
        // A suffix after the region name makes it no game folder, so nothing is found.
        QTest::newRow("a look-alike name is not a game folder")
            << QStringList{"disk/World_of_Tanks_EU_old/replays"} << QString();
    }

    void findsTheGameFolder()
    {
        QFETCH(QStringList, folders);
        QFETCH(QString, expected);
        for (const QString& folder : folders)
            QVERIFY(!make(folder).isEmpty());
        // disk and home are made even when no row folder lies under one of them, so both roots
        // exist.
        make("disk");
        make("home");
        const QStringList roots = ReplayFolders::searchRoots({under("disk")}, under("home"));
        // An empty expected means no folder should be found, so findIn must return an empty
        // string.
        QCOMPARE(ReplayFolders::findIn(roots), expected.isEmpty() ? QString() : under(expected));
    }
};

QTEST_GUILESS_MAIN(TestReplayFolders)
#include "tst_replayfolders.moc"
