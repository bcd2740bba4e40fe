#pragma once

#include "analysis/summary/battlesummary.h"
#include "replay/parsedreplay.h"
#include "storage/battledatabase.h"
#include "storage/storedbattle.h"
#include "storage/storedpathrecord.h"
#include "storage/storeproblem.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QIODevice;
class QTimer;

// The store of analysed battles: varnholt.sqlite in the application-data folder, one row of figures per battle and
// the whole parsed replay beside it. The battle list and the profile read the figures (battleSummaries); a battle's
// replay is read only when it is opened (getReplayData). Each change is durable when it returns, and announced with
// dataChanged().
//
// Any number of connections share the store, in this program (one per thread) and in others (the window and the
// command line together): only SQLite opens its files. A database that SQLite finds damaged when a program first opens
// it is kept aside as varnholt.sqlite.corrupt-<UTC date>, with its write-ahead log, and a fresh one starts; any other
// problem (the store busy, read-only, on a failing or full device, written by a newer version) leaves it as it is and
// unavailable, saying why. A store that cannot be written is opened for reading. The replays.json of earlier versions
// is imported by importLegacyStore and then renamed; neither file is ever deleted.
class DatabaseManager final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DatabaseManager)

public:
    enum class SaveResult
    {
        Saved,
        DuplicateBattle, // the same battle is stored under another file; the first stays
        Failed,
    };

    // What happened at start that the user should hear of once.
    enum class OpeningNotice
    {
        None,
        DamagedStoreKeptAside,
        StoreUnavailable, // openingProblem() says why
        ReadOnly,         // the store can be read but not written
    };

    enum class Connection
    {
        // A program's first connection: SQLite checks the whole file, and a damaged one is kept aside.
        Main,
        // A further connection of a program whose main connection is open (a background job's thread): it only
        // connects, and never moves the files.
        Worker,
    };

    struct LegacyImport
    {
        bool imported = false;
        qsizetype battles = 0;    // stored from the file
        qsizetype duplicates = 0; // the same battle twice in the file, or already stored
        qsizetype skipped = 0;    // records that are not a battle
        QString renamedTo;        // the file's new name after a successful import
        // Where a file that is not a list of battles was kept aside, so that it is not tried again; empty otherwise.
        QString keptAsideAs;
    };

    // What refreshOutdatedBattles did.
    struct SummaryRefresh
    {
        qsizetype battles = 0;    // brought up to date
        qsizetype unreadable = 0; // among them, replays that could not be read: their figures stay as they were
        bool complete = false;    // no battle is out of date any more
    };

    explicit DatabaseManager(QObject* parent = nullptr);
    explicit DatabaseManager(Connection connection, QObject* parent = nullptr);
    // The store at `filePath`, waiting for other programs as `waits` says (a test's short waits).
    DatabaseManager(Connection connection, const QString& filePath, StoreWaits waits, QObject* parent = nullptr);

    // Where the constructor opens the store: the application-data folder's store file.
    static QString defaultStorePath();
    ~DatabaseManager() override;

    QList<BattleSummary> battleSummaries() const;
    std::optional<BattleSummary> battleSummary(const QString& filePath) const;
    // The parsed replay of a stored battle; nothing when the path is not stored.
    std::optional<ParsedReplay> getReplayData(const QString& filePath) const;
    // Stores a battle (its figures, its replay and its path as the caller made them), replacing what its file path
    // held.
    SaveResult saveBattle(StoredBattle battle);
    // Stores several battles, each as saveBattle would, in one transaction: much faster than one at a time for many
    // files. Returns one result per battle, in order; all are Failed when the transaction could not be written.
    // dataChanged() is emitted once when any battle was stored.
    QList<SaveResult> saveBattles(QList<StoredBattle> battles);
    // False when the battle could not be removed (lastProblem says why) or was not stored.
    bool removeReplayData(const QString& filePath);
    // Empties the store; false when that could not be written (the caller tells the user).
    bool resetAllData();
    // Announces battles another connection stored (an import on its own thread): emits dataChanged().
    void announceChangesFromElsewhere();
    // From now on, checks every `interval` whether another connection (another program, or a thread of this one) has
    // changed the store, and announces it with dataChanged().
    void followChangesElsewhere(std::chrono::milliseconds interval);

    // Tries again to open a store that was unavailable; true when it is open now.
    bool reopen();
    bool isAvailable() const;
    bool isReadOnly() const;
    // Why the last operation failed, or why the store is unavailable; None after one that succeeded.
    StoreProblem lastProblem() const;

    OpeningNotice openingNotice() const { return m_openingNotice; }
    // Where an unusable database was kept at start (DamagedStoreKeptAside).
    QString keptAsidePath() const { return m_keptAsidePath; }
    QString storeFilePath() const { return m_filePath; }

    // The replays.json of an earlier version, not yet imported.
    bool hasLegacyStore() const;
    QString legacyStorePath() const { return m_legacyPath; }
    // Imports every record of replays.json in one transaction, then renames the file to
    // replays.json.migrated-<UTC date>. A file that is not a JSON array of records can never be imported: it is
    // renamed to replays.json.corrupt-<UTC date> (keptAsideAs). On any other failure (the file does not open, the
    // database refuses) the store is rolled back and the file left as it was, to be tried again at the next start.
    // progress(done, total) is called as records are read. The records' damage events may be in either form
    // (ShotEventWords): they are stored with codes. `make` makes each record's battle of its replay.
    LegacyImport importLegacyStore(const MakeStoredBattle& make,
                                   const std::function<void(qsizetype, qsizetype)>& progress = {});
    // Battles stored with figures an older version summarized: refreshOutdatedBattles brings them up to date.
    qsizetype outdatedBattleCount() const;
    // Summarizes the outdated battles again from their replays with `summarize`, a batch per transaction, so that what
    // is done stays done when it stops half-way and the rest follows at the next call. progress(done, total) is called
    // before the first batch and after each; returning false stops before the next. dataChanged() is emitted when any
    // battle was brought up to date.
    SummaryRefresh refreshOutdatedBattles(const SummarizeReplay& summarize,
                                          const std::function<bool(qsizetype, qsizetype)>& progress = {});
    // The stored paths of these battles (the recorder's way and the destructions), by the file paths as given; a
    // battle without one (not stored, not read for its path yet, without positions, unreadable) is absent. A stored
    // path that cannot be decoded is forgotten, so that it is read again from its file, and named in `damaged`.
    QHash<QString, StoredPath> storedPaths(const QStringList& filePaths, QStringList* damaged = nullptr);
    std::optional<StoredPath> storedPath(const QString& filePath);
    // The battles never read for their path, in the order they were stored: battles stored before paths were, and
    // replays whose stream was not read. Reading their files is the library's StoredPathReader's job.
    QStringList battlesWithoutPath() const;
    qsizetype battlesWithoutPathCount() const;
    // Writes paths read from the battles' files in one transaction; false when it could not be written.
    bool storeReadPaths(const QList<StoredPathRecord>& records);
    // Writes every stored battle as replays.json held them, an array of {"filePath", "analysisData"}, its damage
    // events in their word form (ShotEventWords), to the device; false when a battle could not be read or the device
    // refused a write. Where the bytes go, and how a failed write is undone, is the caller's.
    bool exportLegacyLayout(QIODevice& device) const;

signals:
    void dataChanged();

private:
    void openDatabase();
    bool keepDamagedDatabaseAside();
    // The new name of replays.json, renamed; empty when it could not be renamed.
    QString keepLegacyStoreAside() const;
    void announceIfChangedElsewhere();

    Connection m_connection = Connection::Main;
    StoreWaits m_waits;
    QString m_filePath;
    QString m_legacyPath;
    std::unique_ptr<BattleDatabase> m_database;
    OpeningNotice m_openingNotice = OpeningNotice::None;
    QString m_keptAsidePath;
    QTimer* m_changeTimer = nullptr;
    std::optional<qint64> m_changeCounter;
};
