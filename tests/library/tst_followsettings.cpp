/*
 * Tests how FollowSettings picks the folder to follow and whether to follow it: a saved choice
 * wins over the folder search, which runs only when nothing was saved. Settings are redirected
 * into a temporary directory once, and init empties it before each test, so every row starts with
 * nothing saved. The search is passed to load as a callback, which lets the test supply the found
 * folder and record whether load called it.
 */
#include "common/testsupport.h"
#include "library/followsettings.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

// Lets std::optional<FollowSettings> be a data column, so a row can say that nothing was saved.
Q_DECLARE_METATYPE(std::optional<FollowSettings>)

namespace {

const QString foundFolder = QStringLiteral("/home/player/Games/World_of_Tanks_EU/replays");
const QString chosenFolder = QStringLiteral("/mnt/share/replays");

} // namespace

class FollowSettingsTest : public QObject
{
    Q_OBJECT

private:
    // Holds the settings files for the whole test case, and is removed with the test object.
    QTemporaryDir m_config;

private slots:
    void initTestCase()
    {
        QVERIFY(m_config.isValid());
        TestSupport::isolateSettings(m_config.path());
    }

    void init()
    {
        // Removing and making the folder again keeps saved settings from carrying into the next
        // row.
        QVERIFY(QDir(m_config.path()).removeRecursively());
        QVERIFY(QDir().mkpath(m_config.path()));
    }

    void load_data()
    {
        QTest::addColumn<std::optional<FollowSettings>>("saved");
        QTest::addColumn<QString>("found");
        QTest::addColumn<FollowSettings>("expected");
        QTest::addColumn<bool>("searches");
        // Nothing saved: the found folder is taken and following is turned on.
        QTest::newRow("first start, game found")
            << std::optional<FollowSettings>() << foundFolder << FollowSettings{foundFolder, true} << true;
        // Nothing saved and nothing found: default FollowSettings, with the search still called.
        QTest::newRow("first start, no game")
            << std::optional<FollowSettings>() << QString() << FollowSettings{} << true;
        QTest::newRow("saved off wins") << std::optional(FollowSettings{foundFolder, false}) << foundFolder
                                        << FollowSettings{foundFolder, false} << false;
        QTest::newRow("saved folder wins") << std::optional(FollowSettings{chosenFolder, true}) << foundFolder
                                           << FollowSettings{chosenFolder, true} << false;
        // A folder the player cleared is not found again behind their back.
        QTest::newRow("saved without folder") << std::optional(FollowSettings{QString(), false}) << foundFolder
                                              << FollowSettings{QString(), false} << false;
    }

    void load()
    {
        QFETCH(std::optional<FollowSettings>, saved);
        QFETCH(QString, found);
        QFETCH(bool, searches);
        // Only rows with saved settings write them, so the other rows load from an empty store.
        if (saved)
            saved->save();
        bool searched = false;
        // The lambda stands for the folder search; searched tells whether load called it.
        const FollowSettings loaded = FollowSettings::load([&] {
            searched = true;
            return found;
        });
        QTEST(loaded, "expected");
        QCOMPARE(searched, searches);
    }

    // The point of setPath for every test that touches settings: nothing lands in the user's own configuration.
    void savesUnderTheSettingsPath()
    {
        FollowSettings{chosenFolder, true}.save();
        // Passes if save wrote anything at all under the temporary path.
        QVERIFY(!QDir(m_config.path()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(FollowSettingsTest)
#include "tst_followsettings.moc"
