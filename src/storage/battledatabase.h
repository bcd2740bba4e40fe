#pragma once

#include "analysis/summary/battlesummary.h"
#include "replay/parsedreplay.h"
#include "storage/storedpathrecord.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One SQLite file of stored battles: a row of figures per battle, and beside it the whole parsed replay, compressed,
// read only when that battle is opened, and the battle's stored path (the recorder's way and the destructions), which
// the replay's JSON does not hold. Each change is one transaction, durable when it returns (write-ahead log,
// full synchronisation). Not thread-safe: one thread uses one instance.
class BattleDatabase final
{
public:
    enum class SaveOutcome
    {
        Stored,          // a new battle, or a file analysed again under the same path
        DuplicateBattle, // the same battle is stored already under another path; nothing changed
        Failed,
    };

    // Opens (creating when missing) and brings the schema up to date. Unusable (see isOpen) when the file is not an
    // SQLite database, fails its quick check, or cannot be opened or migrated; the caller decides what to do with it.
    explicit BattleDatabase(const QString& filePath);
    ~BattleDatabase();
    BattleDatabase(const BattleDatabase&) = delete;
    BattleDatabase& operator=(const BattleDatabase&) = delete;

    bool isOpen() const { return m_open; }
    QString filePath() const { return m_filePath; }

    SaveOutcome save(const BattleSummary& summary, const ParsedReplay& replay);
    // Several battles in one transaction: all are stored, or none. Duplicates among them are skipped and counted.
    struct BatchOutcome
    {
        bool committed = false;
        int stored = 0;
        int duplicates = 0;
        QList<SaveOutcome> outcomes; // one per battle, in order; empty unless committed
    };
    BatchOutcome saveAll(const QList<std::pair<BattleSummary, ParsedReplay>>& battles);
    bool remove(const QString& filePath);
    bool removeAll();

    // Every stored battle's figures, in the order they were first stored.
    QList<BattleSummary> summaries() const;
    std::optional<BattleSummary> summary(const QString& filePath) const;
    // The parsed replay of a stored battle; nothing when the path is not stored or its replay cannot be read.
    std::optional<ParsedReplay> replay(const QString& filePath) const;
    qsizetype count() const;

    // Battles whose figures an older summarizeBattle made: saved before it learned what it knows now.
    qsizetype outdatedCount() const;
    struct RefreshOutcome
    {
        bool committed = false;
        int battles = 0;    // brought up to date, the unreadable among them
        int unreadable = 0; // replays that could not be read: their figures stay as they were, and are not tried again
    };
    // Summarizes the first `limit` outdated battles again from their replays and writes their figures, in one
    // transaction: all of them, or none.
    RefreshOutcome refreshOutdated(int limit);

    // The stored paths of these battles, by file path; a battle without one (not stored, not read yet, no positions,
    // unreadable) is absent.
    QHash<QString, StoredPath> storedPaths(const QStringList& filePaths) const;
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
    bool open();
    bool migrate();
    SaveOutcome saveOne(const BattleSummary& summary, const ParsedReplay& replay);

    QString m_filePath;
    QString m_connectionName;
    bool m_open = false;
};
