#pragma once

#include "analysis/summary/battlesummary.h"
#include "replay/parsedreplay.h"
#include "storage/storedbattle.h"
#include "storage/storedpathrecord.h"
#include "storage/storeproblem.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

// How long the store waits for other connections that hold it.
struct StoreWaits
{
    // A statement: an import writing a batch, another program opening the store.
    std::chrono::milliseconds busy = std::chrono::seconds(10);
    // Opening as a whole, trying again while another program holds the store in a way the busy wait does not cover
    // (its first opening of a new store, a schema step).
    std::chrono::milliseconds opening = std::chrono::seconds(30);
};

// One SQLite file of stored battles: a row of figures per battle, and beside it the whole parsed replay, compressed,
// read only when that battle is opened, and the battle's stored path (the recorder's way and the destructions), which
// the replay's JSON does not hold. Each change is one transaction, durable when it returns (write-ahead log,
// full synchronisation), that takes the write lock at its start, so that any number of connections, in this process
// and in others, share the file safely. Not thread-safe: one thread uses one instance.
//
// A battle is stored once per recorder: two files are the same battle when their arena id and recording player are the
// same, or, for a battle without an arena id, when their blocks are.
class BattleDatabase final
{
public:
    enum class SaveOutcome
    {
        Stored,          // a new battle, or a file analysed again under the same path
        DuplicateBattle, // the same battle is stored already under another path; nothing changed
        Failed,
    };

    enum class Access
    {
        ReadWrite,
        ReadOnly, // nothing is written, not even the schema: an older schema leaves the store unusable
        // Read-only where SQLite cannot even keep the files it reads a shared store with (a read-only folder without
        // them): the database file is read as it stands, as nobody else could change it.
        ReadAsItStands,
    };

    enum class Check
    {
        Full,      // the first connection of a program: SQLite checks the whole file before it is used
        Connected, // a further connection of a program that has checked the file already
    };

    // Opens (creating when missing) and brings the schema up to date. Unusable (see isOpen, and problem for why) when
    // the file is not an SQLite database, fails its check, or cannot be opened or migrated; the caller decides what
    // to do with it.
    explicit BattleDatabase(const QString& filePath, Access access = Access::ReadWrite, Check check = Check::Full,
                            StoreWaits waits = {});
    ~BattleDatabase();
    BattleDatabase(const BattleDatabase&) = delete;
    BattleDatabase& operator=(const BattleDatabase&) = delete;

    bool isOpen() const { return m_open; }
    bool isReadOnly() const { return m_access != Access::ReadWrite; }
    QString filePath() const { return m_filePath; }
    // Why the store could not be opened, or why the last operation failed; None after one that succeeded.
    StoreProblem problem() const { return m_problem; }
    // A number that changes whenever another connection, in this program or another, has changed the store since the
    // last call; nothing when it cannot be read.
    std::optional<qint64> changeCounter() const;

    SaveOutcome save(const StoredBattle& battle);
    // Several battles in one transaction: all are stored, or none. Duplicates among them are skipped and counted.
    struct BatchOutcome
    {
        bool committed = false;
        int stored = 0;
        int duplicates = 0;
        QList<SaveOutcome> outcomes; // one per battle, in order; empty unless committed
    };
    BatchOutcome saveAll(const QList<StoredBattle>& battles);
    bool remove(const QString& filePath);
    bool removeAll();

    // Every stored battle's figures, in the order they were first stored.
    QList<BattleSummary> summaries() const;
    std::optional<BattleSummary> summary(const QString& filePath) const;
    // The parsed replay of a stored battle; nothing when the path is not stored or its replay cannot be read.
    std::optional<ParsedReplay> replay(const QString& filePath) const;
    qsizetype count() const;

    // Battles whose figures an older analysis made: saved before it learned what it knows now.
    qsizetype outdatedCount() const;
    struct RefreshOutcome
    {
        bool committed = false;
        int battles = 0;    // brought up to date, the unreadable among them
        int unreadable = 0; // replays that could not be read: their figures stay as they were, and are not tried again
    };
    // Summarizes the first `limit` outdated battles again from their replays and writes their figures, in one
    // transaction: all of them, or none.
    RefreshOutcome refreshOutdated(int limit, const SummarizeReplay& summarize);

    // The stored paths of these battles, by file path; a battle without one (not stored, not read yet, no positions,
    // unreadable) is absent. A stored path that cannot be decoded is forgotten, so that its battle counts as never read
    // for its path again, and named in `damaged` when given.
    QHash<QString, StoredPath> storedPaths(const QStringList& filePaths, QStringList* damaged = nullptr);
    // The battles whose path was never read (stored before paths were, or from a replay whose stream was not read),
    // in the order they were stored.
    QStringList battlesWithoutPath() const;
    qsizetype battlesWithoutPathCount() const;
    // Paths read afterwards from the battles' files, in one transaction. A battle saved meanwhile keeps the path its
    // save wrote; a record for a file no longer stored is dropped.
    bool storeReadPaths(const QList<StoredPathRecord>& records);

    // The schema version this code writes; stored in the database's user_version.
    static int schemaVersion();

private:
    bool open(Check check, std::chrono::milliseconds busyTimeout);
    bool migrate();
    bool forgetPaths(const QStringList& filePaths);
    SaveOutcome saveOne(const StoredBattle& battle);

    QString m_filePath;
    QString m_connectionName;
    Access m_access = Access::ReadWrite;
    bool m_open = false;
    mutable StoreProblem m_problem = StoreProblem::None;
};
