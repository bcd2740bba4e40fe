#pragma once

#include "common/replayfixture.h"
#include "common/testsupport.h"
#include "library/battlestoring.h"
#include "storage/databasemanager.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QStringList>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVariantMap>

#include <functional>
#include <memory>

// The battles, files and views the tests of the analysis page's parts share.
namespace AnalysisTestData {

inline const QString instructions =
    QStringLiteral("Виберіть реплей зі списку або завантажте новий, щоб побачити результати аналізу.");
inline const QString reportTitle = QStringLiteral("📄 Звіт про аналіз реплею");
inline const QString errorTitle = QStringLiteral("Помилка");
inline const QString defaultDateTime = QStringLiteral("16.12.2026 19:05:00");

inline const QString tierTenVehicle = QStringLiteral("ussr-R45_IS-7");
inline const QString tierElevenVehicle = QStringLiteral("ussr-R124_Object_279");

inline QVariantMap battleJson(const QString& playerName, const QString& dateTime = defaultDateTime,
                              const QString& vehicle = tierTenVehicle)
{
    return {
        {"dateTime", dateTime},
        {"playerID", 7},
        {"playerName", playerName},
        {"playerVehicle", vehicle},
        {"serverName", "EU2"},
        {"mapDisplayName", "Хіммельсдорф"},
        {"common", QVariantMap{{"winnerTeam", 1}}},
        {"vehicles", QVariantMap{{"7", QVariantMap{{"name", playerName}, {"team", 1}, {"clanAbbrev", "WOLF"}}},
                                 {"8", QVariantMap{{"name", "Enemy"}, {"team", 2}, {"clanAbbrev", ""}}}}},
        {"personal", QVariantMap{{"avatar", QVariantMap{{"team", 1}}},
                                 {"12345", QVariantMap{{"accountDBID", 7},
                                                       {"damageDealt", 2345},
                                                       {"shots", 8},
                                                       {"directHits", 6},
                                                       {"piercings", 5},
                                                       {"team", 1},
                                                       {"credits", 54321}}}}},
    };
}

// Writes files into a folder of its own and stores battles in the store, for one test.
class Battles final
{
public:
    explicit Battles(DatabaseManager& store)
        : m_store(store)
    {}

    bool isValid() const { return m_dir.isValid(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    QString folder() const { return m_dir.path(); }

    QString writeFile(const QString& name, const QByteArray& bytes) const
    {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return file.fileName();
    }

    // A replay file of a whole battle, as the game writes it.
    QString writeBattle(const QString& name, const QString& playerName = QStringLiteral("Recorder"),
                        const QString& dateTime = defaultDateTime) const
    {
        const QString path = m_dir.filePath(name);
        const bool written = ReplayFixture::writeReplay(path, battleJson(playerName, dateTime),
                                                        {ReplayFixture::DamageReport{65.4, 8, 7, 350, 0x0002}});
        return written ? path : QString();
    }

    // A battle in the store whose file is not a replay: a report of it proves that no parse ran. Each is a battle of
    // its own, in an arena of its own.
    QString storeEntry(const QString& name, const QString& playerName = QStringLiteral("StoredPlayer"),
                       const QString& dateTime = defaultDateTime, const QString& vehicle = tierTenVehicle)
    {
        const QString path = writeFile(name, "not parsed: the store has its analysis");
        QVariantMap replay = battleJson(playerName, dateTime, vehicle);
        replay.insert("filePath", path);
        replay.insert("arenaUniqueID", ++m_arenas);
        BattleStoring::save(m_store, path, ParsedReplay::fromJson(replay));
        return path;
    }

private:
    DatabaseManager& m_store;
    QTemporaryDir m_dir;
    qint64 m_arenas = 0;
};

// The battles' files, in the table's order.
inline QStringList entryPaths(const QTableView* table)
{
    QStringList paths;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        paths.append(table->model()->index(row, 0).data(Qt::UserRole + 1).toString());
    return paths;
}

inline QStringList sorted(QStringList paths)
{
    paths.sort();
    return paths;
}

inline QStringList selectedPaths(const QTableView* table)
{
    QStringList paths;
    for (const QModelIndex& index : table->selectionModel()->selectedRows())
        paths.append(index.data(Qt::UserRole + 1).toString());
    return sorted(paths);
}

inline QStringList storedPaths(const DatabaseManager& store)
{
    QStringList paths;
    for (const BattleSummary& battle : store.battleSummaries())
        paths.append(battle.filePath);
    return paths;
}

inline QByteArray fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool looksLikePdfWithPages(const QString& path)
{
    const QByteArray bytes = fileContent(path);
    static const QRegularExpression pageObject(QStringLiteral("/Type\\s*/Page(?!s)"));
    return bytes.startsWith("%PDF") && QString::fromLatin1(bytes).contains(pageObject);
}

// Opens the table's context menu on a row and hands the menu to `use` while it is shown; the menu closes after.
inline void useContextMenu(QTableView* table, int row, const std::function<void(QMenu*)>& use)
{
    bool used = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || used)
            return;
        used = true;
        menu->close();
        use(menu);
    });
    poll.start();
    const QRect cell = table->visualRect(table->model()->index(row, 0));
    emit table->customContextMenuRequested(cell.center());
    QVERIFY(used);
}

inline QAction* actionOf(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// A fresh store in this test's own application-data folder, and a folder for battle files where the file dialogs
// keep their history too, so that each test starts without one. False when that folder could not be made.
inline bool openIsolatedStore(std::unique_ptr<DatabaseManager>& store, std::unique_ptr<Battles>& battles)
{
    TestSupport::isolateAppData();
    store = std::make_unique<DatabaseManager>();
    battles = std::make_unique<Battles>(*store);
    if (!battles->isValid())
        return false;
    TestSupport::isolateSettings(battles->filePath(QStringLiteral("settings")));
    return true;
}

} // namespace AnalysisTestData
