/*
 * Creates a SQLite file in the shape of the schema-version-2 store, holding the given battles.
 * write opens a connection and passes a query to writeWith. writeWith switches to WAL journaling,
 * runs the old schema statements in order, then inserts one row per battle. The first failing
 * statement stops the sequence, and work done before it stays in the file.
 */
#include "common/gradewordsstore.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace GradeWordsStore {

namespace {

// Schema versions 1 and 2, statement for statement as that version ran them.
const QStringList schemaStatements{
    QStringLiteral("CREATE TABLE battles ("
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
                   "replay BLOB NOT NULL)"),
    QStringLiteral("CREATE INDEX battles_by_player ON battles (player_name)"),
    QStringLiteral("CREATE INDEX battles_by_date ON battles (recorded_at)"),
    QStringLiteral("ALTER TABLE battles ADD COLUMN battle_type INTEGER NOT NULL DEFAULT 0"),
    QStringLiteral("PRAGMA user_version = %1").arg(schemaVersion),
};

// Only these columns are bound. The others take their schema defaults (player_name '', team 0,
// blocked 0 and so on), and arena_unique_id stays NULL.
const QString insertBattle = QStringLiteral(
    "INSERT INTO battles (file_path, recorded_at, map_tag, map_name, vehicle_name, tier, vehicle_class, result, damage, "
    "kills, assisted, xp, grade, replay) VALUES (:file_path, :recorded_at, :map_tag, :map_name, :vehicle_name, :tier, "
    ":vehicle_class, :result, :damage, :kills, :assisted, :xp, :grade, :replay)");

// The statement is prepared again on every call because the same query object has just run plain
// exec statements.
bool insert(QSqlQuery& query, const Battle& battle)
{
    query.prepare(insertBattle);
    query.bindValue(QStringLiteral(":file_path"), battle.filePath);
    query.bindValue(QStringLiteral(":recorded_at"), battle.recordedAt);
    query.bindValue(QStringLiteral(":map_tag"), battle.mapTag);
    query.bindValue(QStringLiteral(":map_name"), battle.mapName);
    query.bindValue(QStringLiteral(":vehicle_name"), battle.vehicleName);
    query.bindValue(QStringLiteral(":tier"), battle.tier);
    query.bindValue(QStringLiteral(":vehicle_class"), battle.vehicleClass);
    query.bindValue(QStringLiteral(":result"), battle.result);
    query.bindValue(QStringLiteral(":damage"), battle.damage);
    query.bindValue(QStringLiteral(":kills"), battle.kills);
    query.bindValue(QStringLiteral(":assisted"), battle.assisted);
    query.bindValue(QStringLiteral(":xp"), battle.xp);
    // A null QString would bind as SQL NULL and break the NOT NULL on grade, so a null grade is
    // stored as the empty text.
    query.bindValue(QStringLiteral(":grade"), battle.grade.isNull() ? QStringLiteral("") : battle.grade);
    // Every row gets the same placeholder, compressed "{}", because the replay column is NOT NULL.
    query.bindValue(QStringLiteral(":replay"), qCompress(QByteArrayLiteral("{}")));
    return query.exec();
}

bool writeWith(QSqlQuery& query, const QList<Battle>& battles)
{
    if (!query.exec(QStringLiteral("PRAGMA journal_mode = WAL")))
        return false;
    // Order matters: the table comes before its indexes and the ALTER, and setting user_version
    // last marks the file as version 2.
    for (const QString& statement : schemaStatements) {
        if (!query.exec(statement))
            return false;
    }
    // A repeated filePath breaks the UNIQUE constraint, so the insert fails and write returns
    // false with the earlier rows kept.
    for (const Battle& battle : battles) {
        if (!insert(query, battle))
            return false;
    }
    return true;
}

} // namespace

bool write(const QString& path, const QList<Battle>& battles)
{
    // The connection name is fixed, so calls must not overlap. Adding a name already in use
    // replaces that connection.
    const QString connection = QStringLiteral("grade-words-store");
    bool written = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(path);
        if (database.open()) {
            QSqlQuery query(database);
            // On failure, the query's lastError carries the error of the statement that stopped
            // writeWith.
            written = writeWith(query, battles);
            if (!written)
                qWarning() << "Cannot write the store" << path << query.lastError().text();
        } else {
            qWarning() << "Cannot open the store" << path << database.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return written;
}

} // namespace GradeWordsStore
