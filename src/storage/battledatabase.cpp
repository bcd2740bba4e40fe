#include "storage/battledatabase.h"

#include "analysis/battle/analysisversion.h"
#include "analysis/behavior/performancegrade.h"
#include "gamedata/gamereferencedata.h"
#include "gamewords/gradenames.h"
#include "replay/replaykeys.h"
#include "storage/battleidentity.h"
#include "storage/jsonmemberscan.h"
#include "storage/jsonvariantwriter.h"
#include "storage/shoteventwords.h"
#include "storage/storedreplay.h"
#include "storage/storelog.h"

#include <QAtomicInteger>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUrl>
#include <QVariant>

#include <algorithm>
#include <chrono>

using namespace Qt::StringLiterals;

namespace {

using namespace std::chrono_literals;

const QString driverName = u"QSQLITE"_s;
constexpr std::chrono::milliseconds openingRetryPause = 100ms;

// The problem of the first statement that failed in the operation running on this thread. A connection lives on one
// thread, so each operation reads back what its own statements noted.
thread_local StoreProblem failureOfOperation = StoreProblem::None;

bool noteFailure(const QString& what, const QSqlError& error)
{
    if (failureOfOperation == StoreProblem::None)
        failureOfOperation = storeProblemOf(error);
    qCWarning(storeLog) << what << "failed:" << error.text();
    return false;
}

// Clears the thread's note when an operation starts, and hands it to the instance when it ends.
class OperationScope final
{
public:
    explicit OperationScope(StoreProblem& problem)
        : m_problem(problem)
    {
        failureOfOperation = StoreProblem::None;
    }
    ~OperationScope() { m_problem = failureOfOperation; }
    OperationScope(const OperationScope&) = delete;
    OperationScope& operator=(const OperationScope&) = delete;

private:
    StoreProblem& m_problem;
};

bool fillBattleTypes(QSqlQuery& query);
bool codeGrades(QSqlQuery& query);
bool fillContentDigests(QSqlQuery& query);
bool codeShotEvents(QSqlQuery& query);

// The figures of a stored battle are what the analysis of this version made: when the analysis comes to other results,
// refreshOutdated summarizes the stored battles again.
constexpr int summaryVersion = analysisVersion;

// What brings the schema from the version before to its index + 1: statements, then a fill of what SQL cannot compute
// from the rows already stored. Never edited once released, only appended to.
struct Migration
{
    QStringList statements;
    bool (*fill)(QSqlQuery& query) = nullptr;
};

const QList<Migration> migrations = {
    {{
        u"CREATE TABLE battles ("
        "id INTEGER PRIMARY KEY, "
        "file_path TEXT NOT NULL UNIQUE, "
        "file_size INTEGER NOT NULL DEFAULT 0, "
        "file_mtime INTEGER NOT NULL DEFAULT 0, "
        "arena_unique_id INTEGER UNIQUE, "
        "recorded_at TEXT, "
        "player_name TEXT NOT NULL DEFAULT '', "
        "player_id INTEGER NOT NULL DEFAULT 0, "
        "server TEXT NOT NULL DEFAULT '', "
        "map_tag TEXT NOT NULL DEFAULT '', "
        "map_name TEXT NOT NULL DEFAULT '', "
        "vehicle_tag TEXT NOT NULL DEFAULT '', "
        "vehicle_name TEXT NOT NULL DEFAULT '', "
        "tier INTEGER NOT NULL DEFAULT 0, "
        "vehicle_class TEXT NOT NULL DEFAULT '', "
        "team INTEGER NOT NULL DEFAULT 0, "
        "result TEXT NOT NULL CHECK (result IN ('win', 'loss', 'draw', 'partial')), "
        "damage INTEGER NOT NULL DEFAULT 0, "
        "assisted INTEGER NOT NULL DEFAULT 0, "
        "blocked INTEGER NOT NULL DEFAULT 0, "
        "kills INTEGER NOT NULL DEFAULT 0, "
        "spotted INTEGER NOT NULL DEFAULT 0, "
        "shots INTEGER NOT NULL DEFAULT 0, "
        "hits INTEGER NOT NULL DEFAULT 0, "
        "penetrations INTEGER NOT NULL DEFAULT 0, "
        "xp INTEGER NOT NULL DEFAULT 0, "
        "credits INTEGER NOT NULL DEFAULT 0, "
        "survived INTEGER NOT NULL DEFAULT 0, "
        "grade TEXT NOT NULL DEFAULT '', "
        "replay BLOB NOT NULL)"_s,
        u"CREATE INDEX battles_by_player ON battles (player_name)"_s,
        u"CREATE INDEX battles_by_date ON battles (recorded_at)"_s,
    }},
    {{u"ALTER TABLE battles ADD COLUMN battle_type INTEGER NOT NULL DEFAULT 0"_s}, fillBattleTypes},
    {{}, codeGrades},
    {{
        u"ALTER TABLE battles ADD COLUMN type_comp_descr INTEGER NOT NULL DEFAULT 0"_s,
        u"ALTER TABLE battles ADD COLUMN capture_points INTEGER NOT NULL DEFAULT 0"_s,
        u"ALTER TABLE battles ADD COLUMN dropped_capture_points INTEGER NOT NULL DEFAULT 0"_s,
        // 0: summarized before versions were kept, so every battle stored until now is out of date.
        u"ALTER TABLE battles ADD COLUMN summary_version INTEGER NOT NULL DEFAULT 0"_s,
        u"CREATE INDEX battles_by_summary_version ON battles (summary_version)"_s,
    }},
    {{
        // No row: the battle's replay was not read for its path yet. The path is NULL unless the state is Stored.
        u"CREATE TABLE battle_paths (battle_id INTEGER PRIMARY KEY, state INTEGER NOT NULL, path BLOB)"_s,
        // The path goes with its battle however the battle goes (one, all, or replaced by a copy's removal).
        u"CREATE TRIGGER battle_paths_follow_battles AFTER DELETE ON battles "
        "BEGIN DELETE FROM battle_paths WHERE battle_id = old.id; END"_s,
    }},
    {
        {
            // A battle is the same battle when its arena id and its recorder are the same: the arena id alone is no
            // longer unique, which SQLite changes only by building the table again. Ids stay, and with them the paths.
            u"DROP TRIGGER battle_paths_follow_battles"_s,
            u"CREATE TABLE battles_rebuilt ("
            "id INTEGER PRIMARY KEY, "
            "file_path TEXT NOT NULL UNIQUE, "
            "file_size INTEGER NOT NULL DEFAULT 0, "
            "file_mtime INTEGER NOT NULL DEFAULT 0, "
            "arena_unique_id INTEGER, "
            "recorded_at TEXT, "
            "player_name TEXT NOT NULL DEFAULT '', "
            "player_id INTEGER NOT NULL DEFAULT 0, "
            "server TEXT NOT NULL DEFAULT '', "
            "map_tag TEXT NOT NULL DEFAULT '', "
            "map_name TEXT NOT NULL DEFAULT '', "
            "vehicle_tag TEXT NOT NULL DEFAULT '', "
            "vehicle_name TEXT NOT NULL DEFAULT '', "
            "tier INTEGER NOT NULL DEFAULT 0, "
            "vehicle_class TEXT NOT NULL DEFAULT '', "
            "team INTEGER NOT NULL DEFAULT 0, "
            "result TEXT NOT NULL CHECK (result IN ('win', 'loss', 'draw', 'partial')), "
            "damage INTEGER NOT NULL DEFAULT 0, "
            "assisted INTEGER NOT NULL DEFAULT 0, "
            "blocked INTEGER NOT NULL DEFAULT 0, "
            "kills INTEGER NOT NULL DEFAULT 0, "
            "spotted INTEGER NOT NULL DEFAULT 0, "
            "shots INTEGER NOT NULL DEFAULT 0, "
            "hits INTEGER NOT NULL DEFAULT 0, "
            "penetrations INTEGER NOT NULL DEFAULT 0, "
            "xp INTEGER NOT NULL DEFAULT 0, "
            "credits INTEGER NOT NULL DEFAULT 0, "
            "survived INTEGER NOT NULL DEFAULT 0, "
            "grade TEXT NOT NULL DEFAULT '', "
            "replay BLOB NOT NULL, "
            "battle_type INTEGER NOT NULL DEFAULT 0, "
            "type_comp_descr INTEGER NOT NULL DEFAULT 0, "
            "capture_points INTEGER NOT NULL DEFAULT 0, "
            "dropped_capture_points INTEGER NOT NULL DEFAULT 0, "
            "summary_version INTEGER NOT NULL DEFAULT 0, "
            // The digest of the blocks of a battle without an arena id (BattleIdentity); NULL for the others.
            "content_digest BLOB)"_s,
            u"INSERT INTO battles_rebuilt (id, file_path, file_size, file_mtime, arena_unique_id, recorded_at, "
            "player_name, player_id, server, map_tag, map_name, vehicle_tag, vehicle_name, tier, vehicle_class, team, "
            "result, damage, assisted, blocked, kills, spotted, shots, hits, penetrations, xp, credits, survived, "
            "grade, replay, battle_type, type_comp_descr, capture_points, dropped_capture_points, summary_version) "
            "SELECT id, file_path, file_size, file_mtime, arena_unique_id, recorded_at, player_name, player_id, "
            "server, map_tag, map_name, vehicle_tag, vehicle_name, tier, vehicle_class, team, result, damage, "
            "assisted, blocked, kills, spotted, shots, hits, penetrations, xp, credits, survived, grade, replay, "
            "battle_type, type_comp_descr, capture_points, dropped_capture_points, summary_version FROM battles"_s,
            u"DROP TABLE battles"_s,
            u"ALTER TABLE battles_rebuilt RENAME TO battles"_s,
            u"CREATE INDEX battles_by_player ON battles (player_name)"_s,
            u"CREATE INDEX battles_by_date ON battles (recorded_at)"_s,
            u"CREATE INDEX battles_by_summary_version ON battles (summary_version)"_s,
            u"CREATE UNIQUE INDEX battles_by_arena_and_recorder ON battles (arena_unique_id, player_name) "
            "WHERE arena_unique_id IS NOT NULL"_s,
            // Not unique: copies stored before copies were told apart by content stay, each under its own path.
            u"CREATE INDEX battles_by_content ON battles (content_digest) WHERE content_digest IS NOT NULL"_s,
            u"CREATE TRIGGER battle_paths_follow_battles AFTER DELETE ON battles "
            "BEGIN DELETE FROM battle_paths WHERE battle_id = old.id; END"_s,
        },
        fillContentDigests,
    },
    {{
        // Filled as the battles are summarized again under summary version 4; NULL: not known.
        u"ALTER TABLE battles ADD COLUMN gameplay TEXT NOT NULL DEFAULT ''"_s,
        u"ALTER TABLE battles ADD COLUMN length_seconds INTEGER"_s,
        u"ALTER TABLE battles ADD COLUMN wn8 REAL"_s,
    }},
    {{}, codeShotEvents},
    // Nothing to change: battles stored from now on keep their replay in the binary form (StoredReplay), which an
    // older version could not read, and the older ones stay in the JSON form until they are stored again.
    {},
};

const QString summaryColumns =
    u"file_path, file_size, file_mtime, arena_unique_id, recorded_at, player_name, player_id, server, map_tag, "
    "map_name, vehicle_tag, vehicle_name, tier, vehicle_class, team, result, damage, assisted, blocked, kills, spotted, shots, hits, "
    "penetrations, xp, credits, survived, grade, battle_type, type_comp_descr, capture_points, dropped_capture_points, "
    "gameplay, length_seconds, wn8"_s;

struct ResultName
{
    BattleResult result;
    QString name;
};
const ResultName resultNames[] = {
    {BattleResult::Win, u"win"_s},
    {BattleResult::Loss, u"loss"_s},
    {BattleResult::Draw, u"draw"_s},
    {BattleResult::Partial, u"partial"_s},
};

QString nameOf(BattleResult result)
{
    for (const ResultName& entry : resultNames) {
        if (entry.result == result)
            return entry.name;
    }
    return resultNames[0].name;
}

BattleResult resultNamed(const QString& name)
{
    for (const ResultName& entry : resultNames) {
        if (entry.name == name)
            return entry.result;
    }
    return BattleResult::Partial;
}

QString newConnectionName()
{
    static QAtomicInteger<quint64> counter;
    return u"varnholt-battles-%1"_s.arg(counter.fetchAndAddRelaxed(1));
}

// Numbers the SQLite driver binds as 64-bit integers; an unknown arena id is NULL, so that many can be stored.
QVariant arenaIdValue(quint64 arenaUniqueId)
{
    return arenaUniqueId == 0 ? QVariant(QMetaType::fromType<qint64>()) : QVariant(qint64(arenaUniqueId));
}

// A null QString binds as NULL; the text columns hold "" for nothing.
QString text(const QString& value)
{
    return value.isNull() ? u""_s : value;
}

void bindSummary(QSqlQuery& query, const BattleSummary& summary)
{
    query.bindValue(u":file_path"_s, text(summary.filePath));
    query.bindValue(u":file_size"_s, summary.fileSize);
    query.bindValue(u":file_mtime"_s, summary.fileModified.isValid() ? summary.fileModified.toMSecsSinceEpoch() : 0);
    query.bindValue(u":arena_unique_id"_s, arenaIdValue(summary.arenaUniqueId));
    query.bindValue(u":recorded_at"_s, summary.recordedAt.isValid() ? summary.recordedAt.toString(Qt::ISODate)
                                                                    : QVariant(QMetaType::fromType<QString>()));
    query.bindValue(u":player_name"_s, text(summary.playerName));
    query.bindValue(u":player_id"_s, qint64(summary.playerId));
    query.bindValue(u":server"_s, text(summary.server));
    query.bindValue(u":map_tag"_s, text(summary.mapTag));
    // Read by nothing now, kept filled for a store opened by an older version of the program.
    query.bindValue(u":map_name"_s, text(GameReferenceData::instance().listedMapName(summary.mapTag)));
    query.bindValue(u":vehicle_tag"_s, text(summary.vehicleTag));
    query.bindValue(u":vehicle_name"_s, text(summary.vehicleName));
    query.bindValue(u":tier"_s, summary.tier);
    query.bindValue(u":vehicle_class"_s, text(summary.vehicleClass));
    query.bindValue(u":team"_s, summary.team);
    query.bindValue(u":result"_s, nameOf(summary.result));
    query.bindValue(u":damage"_s, summary.damage);
    query.bindValue(u":assisted"_s, summary.assisted);
    query.bindValue(u":blocked"_s, summary.blocked);
    query.bindValue(u":kills"_s, summary.kills);
    query.bindValue(u":spotted"_s, summary.spotted);
    query.bindValue(u":shots"_s, summary.shots);
    query.bindValue(u":hits"_s, summary.hits);
    query.bindValue(u":penetrations"_s, summary.penetrations);
    query.bindValue(u":xp"_s, summary.xp);
    query.bindValue(u":credits"_s, summary.credits);
    query.bindValue(u":survived"_s, summary.survived ? 1 : 0);
    query.bindValue(u":grade"_s, summary.grade ? gradeCode(*summary.grade) : u""_s);
    query.bindValue(u":battle_type"_s, summary.battleType);
    query.bindValue(u":type_comp_descr"_s, qint64(summary.typeCompDescr));
    query.bindValue(u":capture_points"_s, summary.capturePoints);
    query.bindValue(u":dropped_capture_points"_s, summary.droppedCapturePoints);
    query.bindValue(u":gameplay"_s, text(summary.gameplay));
    query.bindValue(u":length_seconds"_s,
                    summary.lengthSeconds ? QVariant(*summary.lengthSeconds) : QVariant(QMetaType::fromType<int>()));
    query.bindValue(u":wn8"_s, summary.wn8 ? QVariant(*summary.wn8) : QVariant(QMetaType::fromType<double>()));
}

// The recorded date as bindSummary writes it, "yyyy-MM-ddTHH:mm:ss" in local time, read digit by digit: reading every
// battle of a large store, QDateTime::fromString took most of the time. Any other text goes to Qt.
QDateTime recordedAtFrom(const QString& text)
{
    static constexpr qsizetype length = 19;
    const auto number = [&text](qsizetype from, qsizetype digits) {
        int value = 0;
        for (qsizetype at = from; at < from + digits; ++at) {
            const char16_t unit = text[at].unicode();
            if (unit < u'0' || unit > u'9')
                return -1;
            value = value * 10 + (unit - u'0');
        }
        return value;
    };
    if (text.size() != length || text[4] != u'-' || text[7] != u'-' || text[10] != u'T' || text[13] != u':' ||
        text[16] != u':')
        return QDateTime::fromString(text, Qt::ISODate);
    const QDate date(number(0, 4), number(5, 2), number(8, 2));
    const QTime time(number(11, 2), number(14, 2), number(17, 2));
    if (!date.isValid() || !time.isValid())
        return QDateTime::fromString(text, Qt::ISODate);
    return QDateTime(date, time);
}

// Reads the columns of summaryColumns, in that order, from firstColumn on.
BattleSummary summaryAt(const QSqlQuery& query, int firstColumn = 0)
{
    int column = firstColumn;
    const auto next = [&query, &column] { return query.value(column++); };
    BattleSummary summary;
    summary.filePath = next().toString();
    summary.fileSize = next().toLongLong();
    const qint64 mtime = next().toLongLong();
    summary.fileModified = mtime != 0 ? QDateTime::fromMSecsSinceEpoch(mtime, Qt::UTC) : QDateTime();
    summary.arenaUniqueId = quint64(next().toLongLong());
    summary.recordedAt = recordedAtFrom(next().toString());
    summary.playerName = next().toString();
    summary.playerId = quint64(next().toLongLong());
    summary.server = next().toString();
    summary.mapTag = next().toString();
    next(); // map_name: the map is named from its tag where it is shown
    summary.vehicleTag = next().toString();
    summary.vehicleName = next().toString();
    summary.tier = next().toInt();
    summary.vehicleClass = next().toString();
    summary.team = next().toInt();
    summary.result = resultNamed(next().toString());
    summary.damage = next().toInt();
    summary.assisted = next().toInt();
    summary.blocked = next().toInt();
    summary.kills = next().toInt();
    summary.spotted = next().toInt();
    summary.shots = next().toInt();
    summary.hits = next().toInt();
    summary.penetrations = next().toInt();
    summary.xp = next().toInt();
    summary.credits = next().toInt();
    summary.survived = next().toInt() != 0;
    summary.grade = gradeFromCode(next().toString());
    summary.battleType = next().toInt();
    summary.typeCompDescr = quint32(next().toLongLong());
    summary.capturePoints = next().toInt();
    summary.droppedCapturePoints = next().toInt();
    summary.gameplay = next().toString();
    const QVariant length = next();
    if (!length.isNull())
        summary.lengthSeconds = length.toInt();
    const QVariant wn8 = next();
    if (!wn8.isNull())
        summary.wn8 = wn8.toDouble();
    return summary;
}

// "column = :column, ..." for every column of summaryColumns, each with the given prefix before its placeholder's name.
QString assignments(const QString& valuePrefix)
{
    QStringList updates;
    for (const QString& column : summaryColumns.split(u", "_s))
        updates << u"%1 = %2%1"_s.arg(column, valuePrefix);
    return updates.join(u", "_s);
}

QString insertStatement()
{
    QStringList placeholders;
    for (const QString& column : summaryColumns.split(u", "_s))
        placeholders << u":"_s + column;
    return u"INSERT INTO battles (%1, summary_version, content_digest, replay) "
           "VALUES (%2, :summary_version, :content_digest, :replay) "
           "ON CONFLICT (file_path) DO UPDATE SET %3, summary_version = excluded.summary_version, "
           "content_digest = excluded.content_digest, replay = excluded.replay"_s.arg(
               summaryColumns, placeholders.join(u", "_s), assignments(u"excluded."_s));
}

// The digest that tells a battle without an arena id apart; NULL for a battle with one.
QVariant contentDigestValue(const BattleSummary& summary, const ParsedReplay& replay)
{
    if (summary.arenaUniqueId != 0)
        return QVariant(QMetaType::fromType<QByteArray>());
    return BattleIdentity::contentDigest(replay);
}

// A battle saved again between reading its replay and writing its new figures has them already, under this version:
// the figures of the older replay must not overwrite them.
QString refreshStatement()
{
    return u"UPDATE battles SET %1, summary_version = :summary_version, replay = :replay "
           "WHERE id = :id AND summary_version < :older"_s.arg(assignments(u":"_s));
}

bool run(QSqlQuery& query, const QString& statement)
{
    if (query.exec(statement))
        return true;
    return noteFailure(statement.left(60), query.lastError());
}

bool execute(QSqlQuery& query, const QString& what)
{
    return query.exec() || noteFailure(what, query.lastError());
}

// Battles stored before the column existed: block 0 of their replay names the kind of battle.
bool fillBattleTypes(QSqlQuery& query)
{
    QList<std::pair<qint64, qint64>> types;
    query.setForwardOnly(true);
    if (!run(query, u"SELECT id, replay FROM battles"_s))
        return false;
    while (query.next()) {
        const QByteArray json = qUncompress(query.value(1).toByteArray());
        if (const auto type = JsonMemberScan::topLevelInteger(json, "battleType"))
            types.append({query.value(0).toLongLong(), *type});
    }
    query.finish();
    query.prepare(u"UPDATE battles SET battle_type = :type WHERE id = :id"_s);
    for (const auto& [id, type] : types) {
        query.bindValue(u":type"_s, type);
        query.bindValue(u":id"_s, id);
        if (!execute(query, u"Writing a battle's type"_s))
            return false;
    }
    return true;
}

// The grade column held the grade's Ukrainian words; it holds its code ("" for no grade, as before). Words that name no
// grade become "".
bool codeGrades(QSqlQuery& query)
{
    QList<std::pair<qint64, QString>> codes;
    query.setForwardOnly(true);
    if (!run(query, u"SELECT id, grade FROM battles WHERE grade <> ''"_s))
        return false;
    while (query.next()) {
        const std::optional<PerformanceGrade> grade = gradeFromText(query.value(1).toString());
        codes.append({query.value(0).toLongLong(), grade ? gradeCode(*grade) : u""_s});
    }
    query.finish();
    query.prepare(u"UPDATE battles SET grade = :code WHERE id = :id"_s);
    for (const auto& [id, code] : codes) {
        query.bindValue(u":code"_s, code);
        query.bindValue(u":id"_s, id);
        if (!execute(query, u"Writing the code of a grade"_s))
            return false;
    }
    return true;
}

// Battles without an arena id stored before they were told apart by content: their digest, from their stored blocks.
// A replay that cannot be read keeps none, and is told apart by its path alone.
bool fillContentDigests(QSqlQuery& query)
{
    QList<std::pair<qint64, QByteArray>> digests;
    query.setForwardOnly(true);
    if (!run(query, u"SELECT id, replay FROM battles WHERE arena_unique_id IS NULL"_s))
        return false;
    while (query.next()) {
        if (const std::optional<ParsedReplay> replay = StoredReplay::decode(query.value(1).toByteArray()))
            digests.append({query.value(0).toLongLong(), BattleIdentity::contentDigest(*replay)});
    }
    query.finish();
    query.prepare(u"UPDATE battles SET content_digest = :digest WHERE id = :id"_s);
    for (const auto& [id, digest] : digests) {
        query.bindValue(u":digest"_s, digest);
        query.bindValue(u":id"_s, id);
        if (!execute(query, u"Writing a battle's digest"_s))
            return false;
    }
    return true;
}

// The damage events of the stored replays kept their critical hits and the name of a vehicle that was not known as
// words; they keep codes (ShotEventWords). One battle at a time is read and written again, so that a large store is
// never held in memory whole; a replay whose JSON cannot be read stays as it is.
bool codeShotEvents(QSqlQuery& query)
{
    QList<qint64> ids;
    query.setForwardOnly(true);
    if (!run(query, u"SELECT id FROM battles"_s))
        return false;
    while (query.next())
        ids.append(query.value(0).toLongLong());
    query.finish();
    for (const qint64 id : ids) {
        query.prepare(u"SELECT replay FROM battles WHERE id = :id"_s);
        query.bindValue(u":id"_s, id);
        if (!execute(query, u"Reading a battle's damage events"_s))
            return false;
        const QVariantMap json =
            query.next() ? QJsonDocument::fromJson(qUncompress(query.value(0).toByteArray())).object().toVariantMap()
                         : QVariantMap();
        query.finish();
        if (!json.contains(ReplayKeys::shotEvents))
            continue;
        query.prepare(u"UPDATE battles SET replay = :replay WHERE id = :id"_s);
        query.bindValue(u":replay"_s, qCompress(JsonVariantWriter::compact(ShotEventWords::coded(json))));
        query.bindValue(u":id"_s, id);
        if (!execute(query, u"Writing a battle's damage events as codes"_s))
            return false;
    }
    return true;
}

// A stored battle whose figures are older than summaryVersion, and its figures summarized again: nothing when its
// replay cannot be read.
struct OutdatedBattle
{
    qint64 id = 0;
    std::optional<BattleSummary> summary;
    QByteArray replay; // the replay as this version keeps it, with the summary
};

// What identifies the row stays as stored: the path, the file's size and time, and the arena id that finds copies.
BattleSummary summarizedAgain(const BattleSummary& stored, const ParsedReplay& replay, const SummarizeReplay& summarize)
{
    BattleSummary summary = summarize(replay);
    summary.filePath = stored.filePath;
    summary.fileSize = stored.fileSize;
    summary.fileModified = stored.fileModified;
    summary.arenaUniqueId = stored.arenaUniqueId;
    return summary;
}

// The first `limit` outdated battles in the order they were stored, summarized again; nothing when they cannot be read.
std::optional<QList<OutdatedBattle>> outdatedBattles(const QSqlDatabase& database, int limit,
                                                     const SummarizeReplay& summarize)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    query.prepare(u"SELECT id, replay, %1 FROM battles WHERE summary_version < :current ORDER BY id LIMIT :limit"_s.arg(
        summaryColumns));
    query.bindValue(u":current"_s, summaryVersion);
    query.bindValue(u":limit"_s, limit);
    if (!execute(query, u"Reading the outdated battles"_s))
        return std::nullopt;
    QList<OutdatedBattle> battles;
    while (query.next()) {
        OutdatedBattle battle{query.value(0).toLongLong(), std::nullopt, {}};
        if (const std::optional<ParsedReplay> replay = StoredReplay::decode(query.value(1).toByteArray())) {
            battle.summary = summarizedAgain(summaryAt(query, 2), *replay, summarize);
            battle.replay = StoredReplay::encode(*replay);
        }
        battles.append(battle);
    }
    return battles;
}

// A battle whose replay cannot be read keeps its figures, and takes the version all the same: reading it again would
// fail again.
bool writeSummarizedAgain(const QSqlDatabase& database, const QList<OutdatedBattle>& battles)
{
    QSqlQuery refresh(database);
    refresh.prepare(refreshStatement());
    QSqlQuery markUnreadable(database);
    markUnreadable.prepare(
        u"UPDATE battles SET summary_version = :summary_version WHERE id = :id AND summary_version < :older"_s);
    for (const OutdatedBattle& battle : battles) {
        QSqlQuery& query = battle.summary ? refresh : markUnreadable;
        if (battle.summary) {
            bindSummary(query, *battle.summary);
            query.bindValue(u":replay"_s, battle.replay);
        }
        query.bindValue(u":summary_version"_s, summaryVersion);
        query.bindValue(u":older"_s, summaryVersion);
        query.bindValue(u":id"_s, battle.id);
        if (!execute(query, u"Writing a battle's figures again"_s))
            return false;
    }
    return true;
}

// The path's row of the battle stored under :file_path; one already there stays when `replace` is false.
QString pathStatement(bool replace)
{
    return u"INSERT OR %1 INTO battle_paths (battle_id, state, path) SELECT id, :state, :path FROM battles "
           "WHERE file_path = :file_path"_s.arg(replace ? u"REPLACE"_s : u"IGNORE"_s);
}

void bindPathRecord(QSqlQuery& query, const StoredPathRecord& record)
{
    query.bindValue(u":file_path"_s, text(record.filePath));
    query.bindValue(u":state"_s, int(record.state));
    query.bindValue(u":path"_s, record.state == StoredPathState::Stored ? QVariant(encodeStoredPath(record.path))
                                                                        : QVariant(QMetaType::fromType<QByteArray>()));
}

// A replay whose stream was not read (an older stream, or one read back from the store's JSON) leaves the battle
// without a path row, so that its file is read for one; a path row of what the file held before goes.
bool writePathOf(const QSqlDatabase& database, const QString& filePath, const std::optional<StoredPath>& path)
{
    QSqlQuery query(database);
    if (!path) {
        query.prepare(u"DELETE FROM battle_paths WHERE battle_id = (SELECT id FROM battles WHERE file_path = :path)"_s);
        query.bindValue(u":path"_s, text(filePath));
    } else {
        query.prepare(pathStatement(true));
        const StoredPathState state = path->isEmpty() ? StoredPathState::NoPositions : StoredPathState::Stored;
        bindPathRecord(query, {filePath, state, *path});
    }
    return execute(query, u"Storing the path of "_s + filePath);
}

// Runs `work` inside one transaction and commits it when it returns true; rolls back otherwise. The transaction takes
// the write lock at its start, waiting for other writers: one that began as a reader could not become a writer while
// another connection writes, and would fail at once instead of waiting.
template <typename Work> bool inTransaction(const QSqlDatabase& database, Work&& work)
{
    QSqlQuery control(database);
    if (!run(control, u"BEGIN IMMEDIATE"_s))
        return false;
    if (work() && run(control, u"COMMIT"_s))
        return true;
    control.exec(u"ROLLBACK"_s);
    return false;
}

// The schema version a database holds; nothing when it cannot be read.
std::optional<int> userVersion(QSqlQuery& query)
{
    if (!run(query, u"PRAGMA user_version"_s) || !query.next())
        return std::nullopt;
    const int version = query.value(0).toInt();
    query.finish();
    return version;
}

} // namespace

BattleDatabase::BattleDatabase(const QString& filePath, Access access, Check check, StoreWaits waits)
    : m_filePath(filePath)
    , m_connectionName(newConnectionName())
    , m_access(access)
{
    const QDeadlineTimer deadline(waits.opening);
    for (;;) {
        OperationScope scope(m_problem);
        m_open = open(check, waits.busy) && migrate();
        if (m_open || failureOfOperation != StoreProblem::Busy || deadline.hasExpired())
            break;
        QSqlDatabase::database(m_connectionName, false).close();
        QThread::msleep(openingRetryPause.count());
    }
}

BattleDatabase::~BattleDatabase()
{
    {
        QSqlDatabase database = QSqlDatabase::database(m_connectionName, false);
        database.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

int BattleDatabase::schemaVersion()
{
    return int(migrations.size());
}

bool BattleDatabase::open(Check check, std::chrono::milliseconds busyTimeout)
{
    QSqlDatabase database = QSqlDatabase::contains(m_connectionName)
                                ? QSqlDatabase::database(m_connectionName, false)
                                : QSqlDatabase::addDatabase(driverName, m_connectionName);
    database.setDatabaseName(m_filePath);
    // The busy wait is set as the connection opens, before its first statement.
    QString options = u"QSQLITE_BUSY_TIMEOUT=%1"_s.arg(busyTimeout.count());
    if (m_access != Access::ReadWrite)
        options += u";QSQLITE_OPEN_READONLY"_s;
    if (m_access == Access::ReadAsItStands) {
        options += u";QSQLITE_OPEN_URI"_s;
        database.setDatabaseName(QUrl::fromLocalFile(m_filePath).toString(QUrl::FullyEncoded) + u"?immutable=1"_s);
    }
    database.setConnectOptions(options);
    if (!database.open())
        return noteFailure(u"Opening "_s + m_filePath, database.lastError());
    QSqlQuery query(database);
    if (check == Check::Full) {
        // A file that is not SQLite fails here, at its first read; a damaged one answers with what is wrong.
        if (!run(query, u"PRAGMA quick_check"_s))
            return false;
        if (!query.next() || query.value(0).toString() != u"ok"_s) {
            qCWarning(storeLog) << "Quick check of" << m_filePath << "found:" << query.value(0).toString();
            failureOfOperation = StoreProblem::Damaged;
            return false;
        }
        query.finish();
    }
    if (m_access != Access::ReadWrite)
        return true;
    if (!run(query, u"PRAGMA journal_mode = WAL"_s) || !query.next())
        return false;
    if (query.value(0).toString().compare(u"wal"_s, Qt::CaseInsensitive) != 0) {
        // SQLite keeps the old mode when it cannot change it: another connection is changing it right now.
        qCWarning(storeLog) << "No write-ahead log for" << m_filePath << "yet";
        failureOfOperation = StoreProblem::Busy;
        return false;
    }
    query.finish();
    return run(query, u"PRAGMA synchronous = FULL"_s);
}

// Each schema step is a transaction of its own that reads the version inside it, so that two programs opening one
// older store together take the steps once, one after the other.
bool BattleDatabase::migrate()
{
    const QSqlDatabase database = QSqlDatabase::database(m_connectionName, false);
    QSqlQuery query(database);
    const std::optional<int> version = userVersion(query);
    if (!version)
        return false;
    if (*version > schemaVersion()) {
        qCWarning(storeLog) << m_filePath << "has schema version" << *version << "newer than" << schemaVersion();
        failureOfOperation = StoreProblem::NewerVersion;
        return false;
    }
    if (*version == schemaVersion())
        return true;
    if (m_access != Access::ReadWrite) {
        failureOfOperation = StoreProblem::ReadOnly;
        return false;
    }
    for (bool current = false; !current;) {
        const bool stepped = inTransaction(database, [&] {
            const std::optional<int> from = userVersion(query);
            if (!from)
                return false;
            current = *from >= schemaVersion();
            if (current)
                return true;
            const Migration& migration = migrations.at(*from);
            for (const QString& statement : migration.statements) {
                if (!run(query, statement))
                    return false;
            }
            if (migration.fill && !migration.fill(query))
                return false;
            return run(query, u"PRAGMA user_version = %1"_s.arg(*from + 1));
        });
        if (!stepped)
            return false;
    }
    return true;
}

BattleDatabase::SaveOutcome BattleDatabase::saveOne(const StoredBattle& battle)
{
    const BattleSummary& summary = battle.summary;
    const ParsedReplay& replay = battle.replay;
    QSqlDatabase database = QSqlDatabase::database(m_connectionName, false);
    QSqlQuery query(database);
    const QVariant contentDigest = contentDigestValue(summary, replay);
    if (summary.arenaUniqueId != 0) {
        query.prepare(u"SELECT 1 FROM battles WHERE arena_unique_id = :id AND player_name = :player "
                      "AND file_path <> :path"_s);
        query.bindValue(u":id"_s, qint64(summary.arenaUniqueId));
        query.bindValue(u":player"_s, text(summary.playerName));
    } else {
        query.prepare(u"SELECT 1 FROM battles WHERE content_digest = :digest AND file_path <> :path"_s);
        query.bindValue(u":digest"_s, contentDigest);
    }
    query.bindValue(u":path"_s, summary.filePath);
    if (!execute(query, u"Looking for a copy of "_s + summary.filePath))
        return SaveOutcome::Failed;
    if (query.next())
        return SaveOutcome::DuplicateBattle;
    query.finish();
    query.prepare(insertStatement());
    bindSummary(query, summary);
    query.bindValue(u":summary_version"_s, summaryVersion);
    query.bindValue(u":content_digest"_s, contentDigest);
    query.bindValue(u":replay"_s, StoredReplay::encode(replay));
    if (!execute(query, u"Storing "_s + summary.filePath))
        return SaveOutcome::Failed;
    return writePathOf(database, summary.filePath, battle.path) ? SaveOutcome::Stored : SaveOutcome::Failed;
}

BattleDatabase::SaveOutcome BattleDatabase::save(const StoredBattle& battle)
{
    const OperationScope scope(m_problem);
    if (!m_open)
        return SaveOutcome::Failed;
    SaveOutcome outcome = SaveOutcome::Failed;
    const bool committed = inTransaction(QSqlDatabase::database(m_connectionName, false), [&] {
        outcome = saveOne(battle);
        return outcome != SaveOutcome::Failed;
    });
    return committed ? outcome : SaveOutcome::Failed;
}

BattleDatabase::BatchOutcome BattleDatabase::saveAll(const QList<StoredBattle>& battles)
{
    const OperationScope scope(m_problem);
    BatchOutcome outcome;
    if (!m_open)
        return outcome;
    outcome.committed = inTransaction(QSqlDatabase::database(m_connectionName, false), [&] {
        for (const StoredBattle& battle : battles) {
            const SaveOutcome saved = saveOne(battle);
            outcome.outcomes.append(saved);
            switch (saved) {
            case SaveOutcome::Stored:
                ++outcome.stored;
                break;
            case SaveOutcome::DuplicateBattle:
                ++outcome.duplicates;
                break;
            case SaveOutcome::Failed:
                return false;
            }
        }
        return true;
    });
    if (!outcome.committed) {
        outcome.stored = outcome.duplicates = 0;
        outcome.outcomes.clear();
    }
    return outcome;
}

bool BattleDatabase::remove(const QString& filePath)
{
    const OperationScope scope(m_problem);
    if (!m_open)
        return false;
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    query.prepare(u"DELETE FROM battles WHERE file_path = :path"_s);
    query.bindValue(u":path"_s, filePath);
    return execute(query, u"Removing "_s + filePath) && query.numRowsAffected() > 0;
}

bool BattleDatabase::removeAll()
{
    const OperationScope scope(m_problem);
    if (!m_open)
        return false;
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    return run(query, u"DELETE FROM battles"_s);
}

std::optional<qint64> BattleDatabase::changeCounter() const
{
    const OperationScope scope(m_problem);
    if (!m_open)
        return std::nullopt;
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    if (!run(query, u"PRAGMA data_version"_s) || !query.next())
        return std::nullopt;
    return query.value(0).toLongLong();
}

QList<BattleSummary> BattleDatabase::summaries() const
{
    const OperationScope scope(m_problem);
    QList<BattleSummary> result;
    if (!m_open)
        return result;
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    query.setForwardOnly(true);
    if (!run(query, u"SELECT %1 FROM battles ORDER BY id"_s.arg(summaryColumns)))
        return result;
    while (query.next())
        result.append(summaryAt(query));
    return result;
}

std::optional<BattleSummary> BattleDatabase::summary(const QString& filePath) const
{
    const OperationScope scope(m_problem);
    if (!m_open)
        return std::nullopt;
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    query.prepare(u"SELECT %1 FROM battles WHERE file_path = :path"_s.arg(summaryColumns));
    query.bindValue(u":path"_s, filePath);
    if (!execute(query, u"Reading the battle of "_s + filePath) || !query.next())
        return std::nullopt;
    return summaryAt(query);
}

std::optional<ParsedReplay> BattleDatabase::replay(const QString& filePath) const
{
    const OperationScope scope(m_problem);
    if (!m_open)
        return std::nullopt;
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    query.prepare(u"SELECT replay FROM battles WHERE file_path = :path"_s);
    query.bindValue(u":path"_s, filePath);
    if (!execute(query, u"Reading the replay of "_s + filePath) || !query.next())
        return std::nullopt;
    return StoredReplay::decode(query.value(0).toByteArray());
}

qsizetype BattleDatabase::count() const
{
    const OperationScope scope(m_problem);
    if (!m_open)
        return 0;
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    if (!query.exec(u"SELECT COUNT(*) FROM battles"_s) || !query.next())
        return 0;
    return query.value(0).toLongLong();
}

qsizetype BattleDatabase::outdatedCount() const
{
    const OperationScope scope(m_problem);
    if (!m_open)
        return 0;
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    query.prepare(u"SELECT COUNT(*) FROM battles WHERE summary_version < :current"_s);
    query.bindValue(u":current"_s, summaryVersion);
    if (!query.exec() || !query.next())
        return 0;
    return query.value(0).toLongLong();
}

BattleDatabase::RefreshOutcome BattleDatabase::refreshOutdated(int limit, const SummarizeReplay& summarize)
{
    const OperationScope scope(m_problem);
    RefreshOutcome outcome;
    if (!m_open)
        return outcome;
    // The replays are read and summarized before the transaction begins, so that other connections are kept waiting
    // only while the figures are written.
    const QSqlDatabase database = QSqlDatabase::database(m_connectionName, false);
    const std::optional<QList<OutdatedBattle>> battles = outdatedBattles(database, limit, summarize);
    if (!battles)
        return outcome;
    outcome.committed = inTransaction(database, [&] { return writeSummarizedAgain(database, *battles); });
    if (!outcome.committed)
        return outcome;
    outcome.battles = int(battles->size());
    outcome.unreadable = int(std::count_if(battles->cbegin(), battles->cend(),
                                           [](const OutdatedBattle& battle) { return !battle.summary; }));
    return outcome;
}

QHash<QString, StoredPath> BattleDatabase::storedPaths(const QStringList& filePaths, QStringList* damaged)
{
    const OperationScope scope(m_problem);
    QHash<QString, StoredPath> paths;
    if (!m_open)
        return paths;
    QStringList undecodable;
    {
        QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
        query.prepare(u"SELECT battle_paths.path FROM battles JOIN battle_paths ON battle_paths.battle_id = battles.id "
                      "WHERE battles.file_path = :path AND battle_paths.state = :stored"_s);
        for (const QString& filePath : filePaths) {
            query.bindValue(u":path"_s, filePath);
            query.bindValue(u":stored"_s, int(StoredPathState::Stored));
            if (!execute(query, u"Reading stored paths"_s))
                return paths;
            if (!query.next())
                continue;
            if (std::optional<StoredPath> path = decodeStoredPath(query.value(0).toByteArray())) {
                paths.insert(filePath, std::move(*path));
            } else {
                qCWarning(storeLog) << "The stored path of" << filePath << "cannot be decoded; it is read again";
                undecodable.append(filePath);
            }
            query.finish();
        }
    }
    if (!undecodable.isEmpty() && m_access == Access::ReadWrite)
        forgetPaths(undecodable);
    if (damaged)
        *damaged = undecodable;
    return paths;
}

bool BattleDatabase::forgetPaths(const QStringList& filePaths)
{
    const QSqlDatabase database = QSqlDatabase::database(m_connectionName, false);
    return inTransaction(database, [&] {
        QSqlQuery query(database);
        query.prepare(u"DELETE FROM battle_paths WHERE battle_id = (SELECT id FROM battles WHERE file_path = :path)"_s);
        for (const QString& filePath : filePaths) {
            query.bindValue(u":path"_s, filePath);
            if (!execute(query, u"Forgetting the path of "_s + filePath))
                return false;
        }
        return true;
    });
}

QStringList BattleDatabase::battlesWithoutPath() const
{
    const OperationScope scope(m_problem);
    QStringList filePaths;
    if (!m_open)
        return filePaths;
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    query.setForwardOnly(true);
    if (!run(query,
             u"SELECT file_path FROM battles WHERE id NOT IN (SELECT battle_id FROM battle_paths) ORDER BY id"_s))
        return filePaths;
    while (query.next())
        filePaths.append(query.value(0).toString());
    return filePaths;
}

qsizetype BattleDatabase::battlesWithoutPathCount() const
{
    const OperationScope scope(m_problem);
    if (!m_open)
        return 0;
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    if (!run(query, u"SELECT COUNT(*) FROM battles WHERE id NOT IN (SELECT battle_id FROM battle_paths)"_s) ||
        !query.next())
        return 0;
    return query.value(0).toLongLong();
}

bool BattleDatabase::storeReadPaths(const QList<StoredPathRecord>& records)
{
    const OperationScope scope(m_problem);
    if (!m_open)
        return false;
    const QSqlDatabase database = QSqlDatabase::database(m_connectionName, false);
    return inTransaction(database, [&] {
        QSqlQuery query(database);
        query.prepare(pathStatement(false));
        for (const StoredPathRecord& record : records) {
            bindPathRecord(query, record);
            if (!execute(query, u"Storing the path of "_s + record.filePath))
                return false;
        }
        return true;
    });
}
