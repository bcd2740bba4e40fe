/*
 * Keeps one BattleDatabase connection open and puts the application's rules around it. Before each
 * call that names a battle, paths are put in the file system's spelling, and dataChanged() is
 * emitted only after a write that changed something. openDatabase builds m_database and falls back
 * to reading when the store cannot be written. For the main connection it also moves a damaged
 * file aside. It runs again from reopen, and every other method dereferences m_database. Other
 * jobs here poll the store's change counter for writes made elsewhere, import and export the
 * legacy replays.json layout, and re-summarize outdated battles in batches.
 */
#include "storage/databasemanager.h"

#include "storage/battledatabase.h"
#include "storage/filepaths.h"
#include "storage/jsonvariantreader.h"
#include "storage/shoteventwords.h"
#include "storage/storefile.h"
#include "storage/storelog.h"
#include "storage/storerecordkeys.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QStandardPaths>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Joined to the application-data folder in defaultStorePath. The legacy file is looked for in the
// same folder as whichever store file the constructor was given.
const QString databaseFileName = u"varnholt.sqlite"_s;
const QString legacyFileName = u"replays.json"_s;
// SQLite's companions of a database in write-ahead-log mode.
const QStringList databaseCompanions{u"-wal"_s, u"-shm"_s};
// Battles summarized again per transaction: under a second of work, which a stop waits for at most.
constexpr int refreshBatchSize = 200;

// The stamp is UTC and has one-second resolution, so two renames in the same second share it;
// asideName adds a counter for that.
QString utcStamp()
{
    return QDateTime::currentDateTimeUtc().toString(u"yyyyMMdd-HHmmss"_s);
}

// path + suffix + "-<UTC date>", with a counter when that name is taken already.
QString asideName(const QString& path, const QString& suffix)
{
    const QString base = path + suffix + utcStamp();
    QString candidate = base;
    // When base is taken, this tries base-2, base-3 and so on until a name is free, so an earlier
    // kept file is never overwritten.
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = base + u"-%1"_s.arg(n);
    return candidate;
}

// What reading a replays.json gave: a file that could not be opened may open next time, while one that is not a JSON
// array never becomes one.
struct LegacyRecords
{
    bool opened = false;
    std::optional<QVariantList> records; // nothing when the file is not a JSON array
};

// opened is false only when the file cannot be opened, so the caller leaves it for the next start.
// readJsonArray is tried first; when it gives nothing, QJsonDocument decides, so a file is
// reported as not an array only when both readers reject it.
LegacyRecords readLegacyRecords(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (std::optional<QVariantList> records = readJsonArray(bytes))
        return {true, std::move(records)};
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isArray())
        return {true, std::nullopt};
    return {true, document.array().toVariantList()};
}

// A store file that this program may not write is opened for reading. Asked of the file system, without opening the
// file: on POSIX systems closing any handle on the database drops every lock SQLite holds on it in this process.
BattleDatabase::Access accessTo(const QString& path)
{
    const QFileInfo file(path);
    // A missing file gets ReadWrite so that opening can create it.
    return file.exists() && !file.isWritable() ? BattleDatabase::Access::ReadOnly : BattleDatabase::Access::ReadWrite;
}

// The store names a battle by its file's path as the file system spells it.
StoredBattle spelledAsStored(StoredBattle battle)
{
    // Saves use the same spelling that every lookup here applies, so a later summary or replay
    // call with another spelling of the path still finds the battle.
    battle.summary.filePath = FilePaths::fileSystemSpelling(battle.summary.filePath);
    return battle;
}

DatabaseManager::SaveResult saveResultOf(BattleDatabase::SaveOutcome outcome)
{
    switch (outcome) {
    case BattleDatabase::SaveOutcome::Stored:
        return DatabaseManager::SaveResult::Saved;
    case BattleDatabase::SaveOutcome::DuplicateBattle:
        return DatabaseManager::SaveResult::DuplicateBattle;
    case BattleDatabase::SaveOutcome::Failed:
        break;
    }
    // Reached for Failed, and for any value outside the enum.
    return DatabaseManager::SaveResult::Failed;
}

} // namespace

QString DatabaseManager::defaultStorePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(databaseFileName);
}

DatabaseManager::DatabaseManager(QObject* parent)
    : DatabaseManager(Connection::Main, parent)
{}

DatabaseManager::DatabaseManager(Connection connection, QObject* parent)
    : DatabaseManager(connection, defaultStorePath(), {}, parent)
{}

DatabaseManager::DatabaseManager(Connection connection, const QString& filePath, StoreWaits waits, QObject* parent)
    : QObject(parent)
    , m_connection(connection)
    , m_waits(waits)
    , m_filePath(filePath)
{
    // The folder is created even though only a warning follows if that fails; openDatabase still
    // runs, and its failure shows up in the opening notice.
    const QString folder = QFileInfo(filePath).path();
    m_legacyPath = QDir(folder).filePath(legacyFileName);
    if (!QDir().mkpath(folder))
        qCWarning(storeLog) << "Cannot create the application data folder" << folder;
    openDatabase();
}

DatabaseManager::~DatabaseManager() = default;

void DatabaseManager::openDatabase()
{
    m_database.reset();
    m_keptAsidePath.clear();
    // Read before opening because a read-write open creates a missing file, which would make every
    // new store look as if it had existed.
    const bool existed = QFileInfo::exists(m_filePath);
    const BattleDatabase::Check check =
        m_connection == Connection::Main ? BattleDatabase::Check::Full : BattleDatabase::Check::Connected;
    BattleDatabase::Access access = accessTo(m_filePath);
    m_database = std::make_unique<BattleDatabase>(m_filePath, access, check, m_waits);
    // The file may be writable while its folder or device is not; and a read-only folder may not even hold the
    // files SQLite shares a store through.
    for (const BattleDatabase::Access readOnly :
         {BattleDatabase::Access::ReadOnly, BattleDatabase::Access::ReadAsItStands}) {
        // Read-only retries are made only for a file that existed and failed as ReadOnly or
        // CannotOpen. Starting from ReadWrite, the first pass retries as ReadOnly and the second
        // as ReadAsItStands. Starting from ReadOnly, the first pass skips and the second tries
        // ReadAsItStands.
        const StoreProblem problem = m_database->problem();
        if (m_database->isOpen() || !existed || access == BattleDatabase::Access::ReadAsItStands ||
            (problem != StoreProblem::ReadOnly && problem != StoreProblem::CannotOpen))
            break;
        if (access == readOnly)
            continue;
        access = readOnly;
        m_database = std::make_unique<BattleDatabase>(m_filePath, access, check, m_waits);
    }
    if (m_database->isOpen()) {
        m_openingNotice = m_database->isReadOnly() ? OpeningNotice::ReadOnly : OpeningNotice::None;
        return;
    }
    m_openingNotice = OpeningNotice::StoreUnavailable;
    // Only the main connection moves a file, and only one that existed and was reported Damaged.
    // Workers, and every other problem, leave the file as it is and unavailable.
    if (m_database->problem() != StoreProblem::Damaged || m_connection != Connection::Main || !existed)
        return;
    const bool keptAside = keepDamagedDatabaseAside();
    // Reopened with the access the last attempt used. When the rename failed, this opens the same
    // file again.
    m_database = std::make_unique<BattleDatabase>(m_filePath, access, check, m_waits);
    if (!keptAside)
        return;
    if (m_database->isOpen())
        m_openingNotice = OpeningNotice::DamagedStoreKeptAside;
}

bool DatabaseManager::keepDamagedDatabaseAside()
{
    // The connection must be closed before its files move.
    m_database.reset();
    const QString kept = asideName(m_filePath, u".corrupt-"_s);
    if (!QFile::rename(m_filePath, kept)) {
        qCWarning(storeLog) << "Could not keep the damaged store aside as" << kept;
        return false;
    }
    qCWarning(storeLog) << "Damaged store kept as" << kept;
    // The companion files are renamed to the kept name plus their own suffix, so they stay paired
    // with the kept database. A companion that cannot be moved is only logged, and the result
    // stays true.
    m_keptAsidePath = kept;
    for (const QString& companion : databaseCompanions) {
        if (QFileInfo::exists(m_filePath + companion) && !QFile::rename(m_filePath + companion, kept + companion))
            qCWarning(storeLog) << "Could not keep" << m_filePath + companion << "aside";
    }
    return true;
}

bool DatabaseManager::reopen()
{
    // An open store is never replaced, so a working connection is not dropped. dataChanged() is
    // emitted only when the store becomes available here.
    if (isAvailable())
        return true;
    openDatabase();
    if (isAvailable())
        emit dataChanged();
    return isAvailable();
}

bool DatabaseManager::isAvailable() const
{
    return m_database && m_database->isOpen();
}

bool DatabaseManager::isReadOnly() const
{
    return m_database && m_database->isReadOnly();
}

StoreProblem DatabaseManager::lastProblem() const
{
    // Other stands for a manager that holds no connection.
    return m_database ? m_database->problem() : StoreProblem::Other;
}

void DatabaseManager::announceChangesFromElsewhere()
{
    // When polling is on, this takes the new counter as the baseline, so the next poll does not
    // announce the same change a second time.
    if (m_changeTimer)
        m_changeCounter = m_database->changeCounter();
    emit dataChanged();
}

void DatabaseManager::followChangesElsewhere(std::chrono::milliseconds interval)
{
    // The timer is made once. A later call keeps it and restarts it with the new interval, and it
    // re-reads the baseline so changes made before the call are not announced.
    if (!m_changeTimer) {
        m_changeTimer = new QTimer(this);
        connect(m_changeTimer, &QTimer::timeout, this, &DatabaseManager::announceIfChangedElsewhere);
    }
    m_changeCounter = m_database->changeCounter();
    m_changeTimer->start(interval);
}

void DatabaseManager::announceIfChangedElsewhere()
{
    const std::optional<qint64> counter = m_database->changeCounter();
    // An unreadable counter leaves the baseline as it was, so a change is still caught at the next
    // readable poll.
    if (!counter)
        return;
    // With no baseline yet, the first readable value only becomes the baseline. Example: no
    // baseline, then 7 announces nothing; 7 then 9 emits dataChanged().
    const bool changed = m_changeCounter && *counter != *m_changeCounter;
    m_changeCounter = counter;
    if (changed)
        emit dataChanged();
}

QList<BattleSummary> DatabaseManager::battleSummaries() const
{
    return m_database->summaries();
}

std::optional<BattleSummary> DatabaseManager::battleSummary(const QString& filePath) const
{
    return m_database->summary(FilePaths::fileSystemSpelling(filePath));
}

std::optional<ParsedReplay> DatabaseManager::getReplayData(const QString& filePath) const
{
    return m_database->replay(FilePaths::fileSystemSpelling(filePath));
}

QHash<QString, StoredPath> DatabaseManager::storedPaths(const QStringList& filePaths, QStringList* damaged)
{
    // Two given spellings of one file collapse into one key, and the one given last wins. Results
    // and damaged names come back under that spelling.
    QHash<QString, QString> givenBySpelling;
    for (const QString& filePath : filePaths)
        givenBySpelling.insert(FilePaths::fileSystemSpelling(filePath), filePath);
    QStringList undecodable;
    const QHash<QString, StoredPath> stored = m_database->storedPaths(givenBySpelling.keys(), &undecodable);
    if (damaged) {
        damaged->clear();
        for (const QString& filePath : std::as_const(undecodable))
            damaged->append(givenBySpelling.value(filePath));
    }
    QHash<QString, StoredPath> paths;
    paths.reserve(stored.size());
    for (auto path = stored.cbegin(); path != stored.cend(); ++path)
        paths.insert(givenBySpelling.value(path.key()), path.value());
    return paths;
}

std::optional<StoredPath> DatabaseManager::storedPath(const QString& filePath)
{
    // At most one entry can come back, so the first entry is the answer.
    const QHash<QString, StoredPath> paths = storedPaths({filePath});
    if (paths.isEmpty())
        return std::nullopt;
    return paths.cbegin().value();
}

QStringList DatabaseManager::battlesWithoutPath() const
{
    return m_database->battlesWithoutPath();
}

qsizetype DatabaseManager::battlesWithoutPathCount() const
{
    return m_database->battlesWithoutPathCount();
}

bool DatabaseManager::storeReadPaths(const QList<StoredPathRecord>& records)
{
    return m_database->storeReadPaths(records);
}

DatabaseManager::SaveResult DatabaseManager::saveBattle(StoredBattle battle)
{
    const SaveResult result = saveResultOf(m_database->save(spelledAsStored(std::move(battle))));
    // A DuplicateBattle or a failure changes nothing, so nothing is announced.
    if (result == SaveResult::Saved)
        emit dataChanged();
    return result;
}

QList<DatabaseManager::SaveResult> DatabaseManager::saveBattles(QList<StoredBattle> battles)
{
    for (StoredBattle& battle : battles)
        battle = spelledAsStored(std::move(battle));
    const BattleDatabase::BatchOutcome outcome = m_database->saveAll(battles);
    if (!outcome.committed)
        return QList<SaveResult>(battles.size(), SaveResult::Failed);
    QList<SaveResult> results;
    results.reserve(outcome.outcomes.size());
    for (const BattleDatabase::SaveOutcome saved : outcome.outcomes)
        results.append(saveResultOf(saved));
    if (outcome.stored > 0)
        emit dataChanged();
    return results;
}

bool DatabaseManager::removeReplayData(const QString& filePath)
{
    if (!m_database->remove(FilePaths::fileSystemSpelling(filePath)))
        return false;
    emit dataChanged();
    return true;
}

bool DatabaseManager::resetAllData()
{
    if (!m_database->removeAll()) {
        qCWarning(storeLog) << "Cannot empty the store";
        return false;
    }
    emit dataChanged();
    return true;
}

QString DatabaseManager::keepLegacyStoreAside() const
{
    const QString kept = asideName(m_legacyPath, u".corrupt-"_s);
    if (!QFile::rename(m_legacyPath, kept)) {
        qCWarning(storeLog) << m_legacyPath << "is not a list of stored battles and could not be renamed to" << kept;
        return {};
    }
    qCWarning(storeLog) << m_legacyPath << "is not a list of stored battles; kept as" << kept;
    return kept;
}

bool DatabaseManager::hasLegacyStore() const
{
    return QFileInfo::exists(m_legacyPath);
}

DatabaseManager::LegacyImport
DatabaseManager::importLegacyStore(const MakeStoredBattle& make,
                                   const std::function<void(qsizetype, qsizetype)>& progress)
{
    LegacyImport result;
    const LegacyRecords legacy = readLegacyRecords(m_legacyPath);
    if (!legacy.opened) {
        qCWarning(storeLog) << "Cannot open" << m_legacyPath << "; it stays for the next start.";
        return result;
    }
    if (!legacy.records) {
        result.keptAsideAs = keepLegacyStoreAside();
        return result;
    }
    const std::optional<QVariantList>& records = legacy.records;
    QList<StoredBattle> battles;
    battles.reserve(records->size());
    QSet<QString> paths;
    // Progress counts every record, including skipped ones. Example with three records (a battle,
    // the same path again, and one without analysisData): one battle is queued, with one duplicate
    // and one skip.
    for (qsizetype i = 0; i < records->size(); ++i) {
        const QVariantMap record = records->at(i).toMap();
        const QString filePath = FilePaths::fileSystemSpelling(record.value(StoreRecordKeys::filePath).toString());
        const QVariantMap replayJson = record.value(StoreRecordKeys::analysisData).toMap();
        if (filePath.isEmpty() || replayJson.isEmpty())
            ++result.skipped;
        else if (paths.contains(filePath) || m_database->summary(filePath))
            ++result.duplicates; // a path stored since keeps its newer analysis
        else {
            paths.insert(filePath);
            // Damage events may be in either form in the file; coded converts them to codes before
            // the replay is parsed.
            const ParsedReplay replay = ParsedReplay::fromJson(ShotEventWords::coded(replayJson));
            battles.append(make(filePath, replay));
        }
        if (progress)
            progress(i + 1, records->size());
    }
    // All queued battles go in one transaction. Duplicates that saveAll finds by battle identity
    // are added to those found by path.
    const BattleDatabase::BatchOutcome outcome = m_database->saveAll(battles);
    if (!outcome.committed) {
        qCWarning(storeLog) << "Importing" << m_legacyPath << "failed; the store is as before and the file stays.";
        return result;
    }
    result.imported = true;
    result.battles = outcome.stored;
    result.duplicates += outcome.duplicates;
    const QString renamed = asideName(m_legacyPath, u".migrated-"_s);
    if (QFile::rename(m_legacyPath, renamed))
        result.renamedTo = renamed;
    else
        qCWarning(storeLog) << "Imported" << m_legacyPath << "but could not rename it to" << renamed;
    qCDebug(storeLog) << "Imported" << result.battles << "battles from" << m_legacyPath;
    if (outcome.stored > 0)
        emit dataChanged();
    return result;
}

qsizetype DatabaseManager::outdatedBattleCount() const
{
    return m_database->outdatedCount();
}

DatabaseManager::SummaryRefresh
DatabaseManager::refreshOutdatedBattles(const SummarizeReplay& summarize,
                                        const std::function<bool(qsizetype, qsizetype)>& progress)
{
    SummaryRefresh result;
    const qsizetype total = m_database->outdatedCount();
    // progress is asked before each batch, so it gets (0, total) before the first one.
    const auto goOn = [&] { return !progress || progress(result.battles, total); };
    bool failed = false;
    // Example with 450 outdated battles: batches of 200, 200 and 50. After the third, the loop
    // ends without asking progress, so the call below reports (450, 450). With 0 outdated battles,
    // only (0, 0) is reported.
    while (result.battles < total && goOn()) {
        const BattleDatabase::RefreshOutcome batch = m_database->refreshOutdated(refreshBatchSize, summarize);
        failed = !batch.committed;
        // Battles removed meanwhile leave fewer to do than counted.
        if (failed || batch.battles == 0)
            break;
        result.battles += batch.battles;
        result.unreadable += batch.unreadable;
    }
    if (result.battles >= total && progress)
        progress(result.battles, total);
    // Counted again because other connections may have stored or removed battles during the loop.
    // Unreadable battles are counted as done, so they do not keep this false.
    result.complete = !failed && m_database->outdatedCount() == 0;
    if (result.unreadable > 0)
        qCWarning(storeLog) << "Battle store:" << result.unreadable
                            << "stored replays cannot be read; their battles stay as they were, unrated";
    if (result.battles > 0)
        emit dataChanged();
    return result;
}

bool DatabaseManager::exportLegacyLayout(QIODevice& device) const
{
    StoreFile::AssembledWriter writer(device);
    const QList<BattleSummary> summaries = m_database->summaries();
    // An empty list cannot be told apart from a failed read. problem() is None only after a read
    // that succeeded, so it is checked after each read.
    if (m_database->problem() != StoreProblem::None)
        return false;
    for (const BattleSummary& summary : summaries) {
        const std::optional<ParsedReplay> replay = m_database->replay(summary.filePath);
        if (m_database->problem() != StoreProblem::None)
            return false;
        const QVariantMap record{
            {StoreRecordKeys::filePath, summary.filePath},
            {StoreRecordKeys::analysisData, replay ? ShotEventWords::worded(replay->toJson()) : QVariantMap()}};
        if (!writer.add(StoreFile::serialiseRecord(record)))
            return false;
    }
    return writer.finish();
}
