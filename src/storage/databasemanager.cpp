#include "storage/databasemanager.h"

#include "storage/battledatabase.h"
#include "storage/filepaths.h"
#include "storage/jsonvariantreader.h"
#include "storage/storefile.h"
#include "storage/storerecordkeys.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

const QString databaseFileName = u"varnholt.sqlite"_s;
const QString legacyFileName = u"replays.json"_s;
// SQLite's companions of a database in write-ahead-log mode.
const QString writeAheadLog = u"-wal"_s;
const QStringList databaseCompanions{writeAheadLog, u"-shm"_s};
// Battles summarized again per transaction: under a second of work, which a stop waits for at most.
constexpr int refreshBatchSize = 200;
// The first bytes of every SQLite database file.
const QByteArray sqliteHeader("SQLite format 3", 16);

QString utcStamp()
{
    return QDateTime::currentDateTimeUtc().toString(u"yyyyMMdd-HHmmss"_s);
}

// path + suffix + "-<UTC date>", with a counter when that name is taken already.
QString asideName(const QString& path, const QString& suffix)
{
    const QString base = path + suffix + utcStamp();
    QString candidate = base;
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

// A file that does not even start as SQLite is kept aside before SQLite opens it, which could touch its companions.
bool startsAsSqlite(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(sqliteHeader.size()) == sqliteHeader;
}

BattleSummary summaryOfFile(const QString& filePath, const ParsedReplay& replay)
{
    BattleSummary summary = summarizeBattle(replay);
    summary.filePath = filePath;
    const QFileInfo file(filePath);
    if (file.exists()) {
        summary.fileSize = file.size();
        summary.fileModified = file.lastModified().toUTC();
    }
    return summary;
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
    return DatabaseManager::SaveResult::Failed;
}

} // namespace

QString DatabaseManager::defaultStorePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(databaseFileName);
}

DatabaseManager::DatabaseManager(QObject* parent)
    : QObject(parent)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    m_filePath = defaultStorePath();
    m_legacyPath = QDir(folder).filePath(legacyFileName);
    if (!QDir().mkpath(folder))
        qDebug() << "Failed to create application data directory.";
    openDatabase();
}

DatabaseManager::~DatabaseManager() = default;

void DatabaseManager::openDatabase()
{
    const bool existed = QFileInfo::exists(m_filePath);
    // SQLite may fold in or drop the write-ahead log of a damaged database while it tries to open it; a copy taken
    // first keeps the log for the files kept aside.
    const QString logCopy = m_filePath + writeAheadLog + u".before-open"_s;
    QFile::remove(logCopy);
    if (existed && !startsAsSqlite(m_filePath)) {
        keepDamagedDatabaseAside(QString());
    } else {
        if (QFileInfo::exists(m_filePath + writeAheadLog))
            QFile::copy(m_filePath + writeAheadLog, logCopy);
        m_database = std::make_unique<BattleDatabase>(m_filePath);
        if (m_database->isOpen() || !existed) {
            QFile::remove(logCopy);
            if (!m_database->isOpen())
                m_openingNotice = OpeningNotice::StoreUnavailable;
            return;
        }
        keepDamagedDatabaseAside(logCopy);
    }
    m_database = std::make_unique<BattleDatabase>(m_filePath);
    m_openingNotice = m_database->isOpen() ? OpeningNotice::DamagedStoreKeptAside : OpeningNotice::StoreUnavailable;
}

void DatabaseManager::keepDamagedDatabaseAside(const QString& logCopy)
{
    // The connection must be closed before its files move.
    m_database.reset();
    const QString kept = asideName(m_filePath, u".corrupt-"_s);
    if (!QFile::rename(m_filePath, kept)) {
        qWarning() << "Could not keep the unusable store aside as" << kept;
        return;
    }
    qWarning() << "Unusable store kept as" << kept;
    m_keptAsidePath = kept;
    for (const QString& companion : databaseCompanions) {
        if (QFileInfo::exists(m_filePath + companion) && !QFile::rename(m_filePath + companion, kept + companion))
            qWarning() << "Could not keep" << m_filePath + companion << "aside";
    }
    if (!logCopy.isEmpty() && QFileInfo::exists(logCopy) && !QFileInfo::exists(kept + writeAheadLog))
        QFile::rename(logCopy, kept + writeAheadLog);
    QFile::remove(logCopy);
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

QHash<QString, StoredPath> DatabaseManager::storedPaths(const QStringList& filePaths) const
{
    QHash<QString, QString> givenBySpelling;
    for (const QString& filePath : filePaths)
        givenBySpelling.insert(FilePaths::fileSystemSpelling(filePath), filePath);
    const QHash<QString, StoredPath> stored = m_database->storedPaths(givenBySpelling.keys());
    QHash<QString, StoredPath> paths;
    paths.reserve(stored.size());
    for (auto path = stored.cbegin(); path != stored.cend(); ++path)
        paths.insert(givenBySpelling.value(path.key()), path.value());
    return paths;
}

std::optional<StoredPath> DatabaseManager::storedPath(const QString& filePath) const
{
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

DatabaseManager::SaveResult DatabaseManager::saveReplayData(const QString& filePath, const ParsedReplay& replay)
{
    const SaveResult result =
        saveResultOf(m_database->save(summaryOfFile(FilePaths::fileSystemSpelling(filePath), replay), replay));
    if (result == SaveResult::Saved)
        emit dataChanged();
    return result;
}

QList<DatabaseManager::SaveResult> DatabaseManager::saveReplays(const QList<std::pair<QString, ParsedReplay>>& replays)
{
    QList<std::pair<BattleSummary, ParsedReplay>> battles;
    battles.reserve(replays.size());
    for (const auto& [filePath, replay] : replays)
        battles.append({summaryOfFile(FilePaths::fileSystemSpelling(filePath), replay), replay});
    const BattleDatabase::BatchOutcome outcome = m_database->saveAll(battles);
    if (!outcome.committed)
        return QList<SaveResult>(replays.size(), SaveResult::Failed);
    QList<SaveResult> results;
    results.reserve(outcome.outcomes.size());
    for (const BattleDatabase::SaveOutcome saved : outcome.outcomes)
        results.append(saveResultOf(saved));
    if (outcome.stored > 0)
        emit dataChanged();
    return results;
}

void DatabaseManager::removeReplayData(const QString& filePath)
{
    if (m_database->remove(FilePaths::fileSystemSpelling(filePath)))
        emit dataChanged();
}

bool DatabaseManager::resetAllData()
{
    if (!m_database->removeAll()) {
        qWarning() << "Failed to reset the data.";
        return false;
    }
    emit dataChanged();
    return true;
}

QString DatabaseManager::keepLegacyStoreAside() const
{
    const QString kept = asideName(m_legacyPath, u".corrupt-"_s);
    if (!QFile::rename(m_legacyPath, kept)) {
        qWarning() << m_legacyPath << "is not a list of stored battles and could not be renamed to" << kept;
        return {};
    }
    qWarning() << m_legacyPath << "is not a list of stored battles; kept as" << kept;
    return kept;
}

bool DatabaseManager::hasLegacyStore() const
{
    return QFileInfo::exists(m_legacyPath);
}

DatabaseManager::LegacyImport
DatabaseManager::importLegacyStore(const std::function<void(qsizetype, qsizetype)>& progress)
{
    LegacyImport result;
    const LegacyRecords legacy = readLegacyRecords(m_legacyPath);
    if (!legacy.opened) {
        qWarning() << "Cannot open" << m_legacyPath << "; it stays for the next start.";
        return result;
    }
    if (!legacy.records) {
        result.keptAsideAs = keepLegacyStoreAside();
        return result;
    }
    const std::optional<QVariantList>& records = legacy.records;
    QList<std::pair<BattleSummary, ParsedReplay>> battles;
    battles.reserve(records->size());
    QSet<QString> paths;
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
            const ParsedReplay replay = ParsedReplay::fromJson(replayJson);
            battles.append({summaryOfFile(filePath, replay), replay});
        }
        if (progress)
            progress(i + 1, records->size());
    }
    const BattleDatabase::BatchOutcome outcome = m_database->saveAll(battles);
    if (!outcome.committed) {
        qWarning() << "Importing" << m_legacyPath << "failed; the store is as before and the file stays.";
        return result;
    }
    result.imported = true;
    result.battles = outcome.stored;
    result.duplicates += outcome.duplicates;
    const QString renamed = asideName(m_legacyPath, u".migrated-"_s);
    if (QFile::rename(m_legacyPath, renamed))
        result.renamedTo = renamed;
    else
        qWarning() << "Imported" << m_legacyPath << "but could not rename it to" << renamed;
    qDebug() << "Imported" << result.battles << "battles from" << m_legacyPath;
    if (outcome.stored > 0)
        emit dataChanged();
    return result;
}

qsizetype DatabaseManager::outdatedBattleCount() const
{
    return m_database->outdatedCount();
}

DatabaseManager::SummaryRefresh
DatabaseManager::refreshOutdatedBattles(const std::function<bool(qsizetype, qsizetype)>& progress)
{
    SummaryRefresh result;
    const qsizetype total = m_database->outdatedCount();
    const auto goOn = [&] { return !progress || progress(result.battles, total); };
    bool failed = false;
    while (result.battles < total && goOn()) {
        const BattleDatabase::RefreshOutcome batch = m_database->refreshOutdated(refreshBatchSize);
        failed = !batch.committed;
        // Battles removed meanwhile leave fewer to do than counted.
        if (failed || batch.battles == 0)
            break;
        result.battles += batch.battles;
        result.unreadable += batch.unreadable;
    }
    if (result.battles >= total && progress)
        progress(result.battles, total);
    result.complete = !failed && m_database->outdatedCount() == 0;
    if (result.unreadable > 0)
        qWarning() << "Battle store:" << result.unreadable
                   << "stored replays cannot be read; their battles stay as they were, unrated";
    if (result.battles > 0)
        emit dataChanged();
    return result;
}

bool DatabaseManager::exportLegacyLayout(const QString& outputPath) const
{
    QSaveFile file(outputPath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    StoreFile::AssembledWriter writer(file);
    for (const BattleSummary& summary : m_database->summaries()) {
        const std::optional<ParsedReplay> replay = m_database->replay(summary.filePath);
        const QVariantMap record{{StoreRecordKeys::filePath, summary.filePath},
                                 {StoreRecordKeys::analysisData, replay ? replay->toJson() : QVariantMap()}};
        if (!writer.add(StoreFile::serialiseRecord(record))) {
            file.cancelWriting();
            break;
        }
    }
    return writer.finish() && file.commit();
}
