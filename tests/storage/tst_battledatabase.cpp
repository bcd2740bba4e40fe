#include "analysis/summary/summarizebattle.h"
#include "common/gradewordsstore.h"
#include "common/hiddennamebattle.h"
#include "common/samplebattles.h"
#include "common/testsupport.h"
#include "replay/replayparser.h"
#include "storage/battledatabase.h"
#include "storage/battleidentity.h"
#include "storage/storedreplay.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A battle as the library hands it to the store: the path of a replay whose stream was read.
StoredBattle battleOf(const BattleSummary& summary, const ParsedReplay& replay)
{
    return {summary, replay, replay.positions ? std::optional(storedPathOf(replay)) : std::nullopt};
}

const SummarizeReplay summarize = [](const ParsedReplay& replay) { return summarizeBattle(replay); };

BattleSummary sampleSummary(const QString& path, quint64 arenaId)
{
    BattleSummary summary;
    summary.filePath = path;
    summary.fileSize = 1234567;
    summary.fileModified = QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9), Qt::UTC);
    summary.arenaUniqueId = arenaId;
    summary.recordedAt = QDateTime(QDate(2022, 10, 22), QTime(23, 8, 7));
    summary.playerName = u"Гравець <1>"_s;
    summary.playerId = 1035966068;
    summary.server = u"EU2"_s;
    summary.mapTag = u"04_himmelsdorf"_s;
    summary.vehicleTag = u"ussr:R45_IS-7"_s;
    summary.vehicleName = u"IS-7"_s;
    summary.tier = 10;
    summary.vehicleClass = u"heavyTank"_s;
    summary.team = 2;
    summary.result = BattleResult::Win;
    summary.damage = 4604;
    summary.assisted = 512;
    summary.blocked = 1800;
    summary.kills = 4;
    summary.spotted = 2;
    summary.shots = 12;
    summary.hits = 10;
    summary.penetrations = 9;
    summary.xp = 1500;
    summary.credits = 45000;
    summary.survived = true;
    summary.grade = PerformanceGrade::Good;
    summary.battleType = 22;
    summary.typeCompDescr = 7169;
    summary.capturePoints = 35;
    summary.droppedCapturePoints = 12;
    summary.gameplay = u"domination"_s;
    summary.lengthSeconds = 317;
    summary.wn8 = 1234.5;
    return summary;
}

using SampleBattles::vehicle;

// A battle of two vehicles with positions: the recorder (entity 1, team 1, seen from 0 to 3 s) and an enemy destroyed
// at 2 s.
ParsedReplay replayWithPositions()
{
    ParsedReplay replay;
    replay.playerName = u"Гравець"_s;
    replay.gameplayId = u"ctf"_s;
    replay.clientVersionFromXml = u"1.24.1.0"_s;
    replay.vehicles = {vehicle(1, 1, u"Гравець"_s), vehicle(2, 2, u"Ворог"_s)};
    ShotEvent kill;
    kill.timestamp = 2.0f;
    kill.attackerId = 1;
    kill.targetId = 2;
    kill.criticalHits = CriticalHit::Destroyed;
    replay.shotEvents = QList<ShotEvent>{kill};
    VehiclePositions positions;
    positions.byEntity.insert(1, {{0.0f, 10.0f, -20.0f}, {1.0f, 12.5f, -20.0f}, {3.0f, 15.0f, -18.5f}});
    positions.byEntity.insert(2, {{1.5f, 300.0f, 250.0f}});
    replay.positions = positions;
    return replay;
}

QVariantMap sampleJson(int damage)
{
    return {{u"playerName"_s, u"Гравець"_s},
            {u"personal"_s, QVariantMap{{u"damageDealt"_s, damage}}},
            {u"shot_events"_s, QVariantList{QVariantMap{{u"damage"_s, 150}, {u"timestamp"_s, 12.5}}}}};
}

ParsedReplay sampleReplay(int damage)
{
    return ParsedReplay::fromJson(sampleJson(damage));
}

// A second connection to the same file, for what the class under test does not show.
QVariant pragma(const QString& path, const QString& name)
{
    QVariant value;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"probe"_s);
        database.setDatabaseName(path);
        if (database.open()) {
            QSqlQuery query(database);
            if (query.exec(u"PRAGMA "_s + name) && query.next())
                value = query.value(0);
        }
    }
    QSqlDatabase::removeDatabase(u"probe"_s);
    return value;
}

// The first column of a query's first row, through a second connection.
QVariant firstValue(const QString& path, const QString& statement)
{
    QVariant value;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"reader"_s);
        database.setDatabaseName(path);
        if (database.open()) {
            QSqlQuery query(database);
            if (query.exec(statement) && query.next())
                value = query.value(0);
        }
    }
    QSqlDatabase::removeDatabase(u"reader"_s);
    return value;
}

void execute(const QString& path, const QString& statement)
{
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"writer"_s);
        database.setDatabaseName(path);
        QVERIFY(database.open());
        QSqlQuery query(database);
        QVERIFY2(query.exec(statement), qPrintable(statement));
    }
    QSqlDatabase::removeDatabase(u"writer"_s);
}

// The JSON form of the only battle's replay as the store keeps it.
QVariantMap storedReplayJson(const QString& path)
{
    const std::optional<ParsedReplay> replay =
        StoredReplay::decode(TestSupport::storedValue(path, u"SELECT replay FROM battles"_s).toByteArray());
    return replay ? replay->toJson() : QVariantMap();
}

// Takes a store written now back to schema version 8, whose battles kept their replays as compressed JSON.
void keepReplaysAsJson(const QString& path)
{
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"writer"_s);
        database.setDatabaseName(path);
        QVERIFY(database.open());
        QSqlQuery query(database);
        QVERIFY(query.exec(u"SELECT id, replay FROM battles"_s));
        QList<std::pair<qint64, QByteArray>> rows;
        while (query.next()) {
            const std::optional<ParsedReplay> replay = StoredReplay::decode(query.value(1).toByteArray());
            QVERIFY(replay);
            rows.append({query.value(0).toLongLong(),
                         qCompress(QJsonDocument(QJsonObject::fromVariantMap(replay->toJson())).toJson())});
        }
        query.finish();
        query.prepare(u"UPDATE battles SET replay = :replay WHERE id = :id"_s);
        for (const auto& [id, json] : rows) {
            query.bindValue(u":replay"_s, json);
            query.bindValue(u":id"_s, id);
            QVERIFY(query.exec());
        }
        QVERIFY(query.exec(u"PRAGMA user_version = 8"_s));
    }
    QSqlDatabase::removeDatabase(u"writer"_s);
}

// Takes a store written now back to schema version 7, whose damage events kept words, with these events for its only
// battle.
void writeEventsAsWords(const QString& path, const QVariantList& events)
{
    QVariantMap json = storedReplayJson(path);
    json.insert(u"shot_events"_s, events);
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"writer"_s);
        database.setDatabaseName(path);
        QVERIFY(database.open());
        QSqlQuery query(database);
        query.prepare(u"UPDATE battles SET replay = :replay"_s);
        query.bindValue(u":replay"_s,
                        qCompress(QJsonDocument(QJsonObject::fromVariantMap(json)).toJson(QJsonDocument::Compact)));
        QVERIFY(query.exec());
        QVERIFY(query.exec(u"PRAGMA user_version = 7"_s));
    }
    QSqlDatabase::removeDatabase(u"writer"_s);
}

// A damage event as stores of schema version 7 kept it, from the recorder (entity 1) to the enemy (entity 2).
QVariantMap eventInWords(const QString& attacker, const QString& target, const QStringList& criticalHits)
{
    return {{u"timestamp"_s, 2.0},
            {u"attackerId"_s, 1},
            {u"targetId"_s, 2},
            {u"damage"_s, 300},
            {u"attackerName"_s, attacker},
            {u"targetName"_s, target},
            {u"isFriendlyFire"_s, false},
            {u"isPenetration"_s, true},
            {u"isRicochet"_s, false},
            {u"isShellExplosion"_s, false},
            {u"isNoDamage"_s, false},
            {u"criticalHits"_s, criticalHits},
            {u"cause"_s, u"shot"_s}};
}

// Takes a store written now back to schema version 6, before the arena's kind of battle, the battle's length and its
// WN8 had columns.
void dropBattleBasics(const QString& path)
{
    keepReplaysAsJson(path);
    for (const char* column : {"gameplay", "length_seconds", "wn8"})
        execute(path, u"ALTER TABLE battles DROP COLUMN "_s + QLatin1StringView(column));
    execute(path, u"PRAGMA user_version = 6"_s);
}

// Takes a store written now back to schema version 4, before battles kept their paths.
void dropStoredPaths(const QString& path)
{
    dropBattleBasics(path);
    execute(path, u"DROP TRIGGER battle_paths_follow_battles"_s);
    execute(path, u"DROP TABLE battle_paths"_s);
    execute(path, u"PRAGMA user_version = 4"_s);
}

// Takes a store written now back to schema version 3, before the vehicle id, the capture points and the version of a
// battle's figures had columns.
void dropRatingColumns(const QString& path)
{
    dropStoredPaths(path);
    execute(path, u"DROP INDEX battles_by_summary_version"_s);
    for (const char* column : {"type_comp_descr", "capture_points", "dropped_capture_points", "summary_version"})
        execute(path, u"ALTER TABLE battles DROP COLUMN "_s + QLatin1StringView(column));
    execute(path, u"PRAGMA user_version = 3"_s);
}

// A T-34 (expected 491.322 damage, 1.388 spots, 0.986 kills, 1.136 defence, 54.807 % wins): 800 damage, 2 spots,
// 1 kill and no defence make a battle WN8 of 2,569, unicum, which grades a tier V battle "reference".
QVariantMap ratedBattleJson()
{
    const QVariantMap personal{{u"accountDBID"_s, 7},   {u"typeCompDescr"_s, 1}, {u"team"_s, 1},
                               {u"damageDealt"_s, 800}, {u"spotted"_s, 2},       {u"kills"_s, 1},
                               {u"capturePoints"_s, 30}};
    return {{u"playerName"_s, u"Гравець"_s},
            {u"playerID"_s, 7},
            {u"playerVehicle"_s, u"ussr-R04_T-34"_s},
            {u"personal"_s, QVariantMap{{u"1"_s, personal}}},
            {u"common"_s, QVariantMap{{u"winnerTeam"_s, 1}, {u"duration"_s, 317}}}};
}

// The same battle as a store of schema version 3 holds it: no rating figures, and a grade by the old rule.
void writeRatedBattleAtVersion3(const QString& path)
{
    const ParsedReplay replay = ParsedReplay::fromJson(ratedBattleJson());
    BattleSummary summary = summarizeBattle(replay);
    summary.filePath = u"/r/t34.wotreplay"_s;
    summary.grade = PerformanceGrade::Terrible;
    {
        BattleDatabase database(path);
        QCOMPARE(database.save(battleOf(summary, replay)), BattleDatabase::SaveOutcome::Stored);
    }
    dropRatingColumns(path);
}

// What a battle stored with a grade's words holds once its store is brought up to date.
struct StoredGrade
{
    const char* row;
    QString words;
    std::optional<PerformanceGrade> grade;
    QString code;
};

const QList<StoredGrade> storedGrades{
    {"reference", u"Еталонний"_s, PerformanceGrade::Reference, u"reference"_s},
    {"very good", u"Дуже хороший"_s, PerformanceGrade::VeryGood, u"veryGood"_s},
    {"good", u"Хороший"_s, PerformanceGrade::Good, u"good"_s},
    {"decent", u"Непоганий"_s, PerformanceGrade::Decent, u"decent"_s},
    {"average", u"Посередній"_s, PerformanceGrade::Average, u"average"_s},
    {"below average", u"Нижче середнього"_s, PerformanceGrade::BelowAverage, u"belowAverage"_s},
    {"poor", u"Поганий"_s, PerformanceGrade::Poor, u"poor"_s},
    {"terrible", u"Жахливий"_s, PerformanceGrade::Terrible, u"terrible"_s},
    {"data error", u"Неможливо визначити (помилка даних)"_s, PerformanceGrade::DataError, u"dataError"_s},
    {"none", u""_s, std::nullopt, u""_s},
    {"words of no grade", u"хороший"_s, std::nullopt, u""_s},
};

GradeWordsStore::Battle battleGraded(const QString& words, int number)
{
    GradeWordsStore::Battle battle;
    battle.filePath = u"/r/%1.wotreplay"_s.arg(number);
    battle.grade = words;
    return battle;
}

QList<GradeWordsStore::Battle> battleOfEachStoredGrade()
{
    QList<GradeWordsStore::Battle> battles;
    for (const StoredGrade& stored : storedGrades)
        battles << battleGraded(stored.words, int(battles.size()));
    return battles;
}

} // namespace

class TestBattleDatabase : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    QString m_path;

private slots:
    void init()
    {
        m_path = m_folder.filePath(u"store-%1-%2.sqlite"_s.arg(QTest::currentTestFunction(), QTest::currentDataTag()));
    }

    // A store written before the kind of battle had its column gets it from each battle's replay.
    void upgradeFillsTheBattleTypeFromTheReplays()
    {
        {
            BattleDatabase database(m_path);
            QVariantMap random = sampleJson(100);
            random.insert(u"battleType"_s, 24);
            random.insert(u"common"_s, QVariantMap{{u"battleType"_s, 7}});
            QCOMPARE(database.save(battleOf(sampleSummary(u"a.wotreplay"_s, 1), ParsedReplay::fromJson(random))),
                     BattleDatabase::SaveOutcome::Stored);
            QCOMPARE(database.save(battleOf(sampleSummary(u"b.wotreplay"_s, 2), sampleReplay(200))),
                     BattleDatabase::SaveOutcome::Stored);
        }
        dropRatingColumns(m_path);
        execute(m_path, u"ALTER TABLE battles DROP COLUMN battle_type"_s);
        execute(m_path, u"PRAGMA user_version = 1"_s);

        BattleDatabase database(m_path);
        QVERIFY(database.isOpen());
        QCOMPARE(database.summary(u"a.wotreplay"_s)->battleType, 24);
        QCOMPARE(database.summary(u"b.wotreplay"_s)->battleType, 0);
        QCOMPARE(database.replay(u"b.wotreplay"_s).value().toJson(), sampleReplay(200).toJson());
        QCOMPARE(pragma(m_path, u"user_version"_s).toInt(), BattleDatabase::schemaVersion());
    }

    // A store whose damage events kept their critical hits and the vehicle the replay did not name as words opens with
    // the same critical hits and vehicles, kept as codes. A word that names no critical hit stays, unread; nothing
    // else of the battle changes.
    void storeWithEventWordsKeepsItsCrits()
    {
        {
            BattleDatabase database(m_path);
            QCOMPARE(database.save(battleOf(sampleSummary(u"a.wotreplay"_s, 1), replayWithPositions())),
                     BattleDatabase::SaveOutcome::Stored);
        }
        const BattleSummary summary = BattleDatabase(m_path).summary(u"a.wotreplay"_s).value();
        QVariantMap before = storedReplayJson(m_path);
        writeEventsAsWords(
            m_path,
            {eventInWords(u"Гравець"_s, u"Ворог"_s, {u"пошкоджено двигун"_s, u"пожежа"_s, u"знищено"_s}),
             eventInWords(u"Невідомо"_s, u"Гравець"_s, {}),
             eventInWords(u"Гравець"_s, u"Невідомо"_s, {u"контужено заряджаючого"_s, u"пошкоджено радіостанцію"_s})});

        const BattleDatabase database(m_path);
        QVERIFY(database.isOpen());
        QCOMPARE(pragma(m_path, u"user_version"_s).toInt(), BattleDatabase::schemaVersion());
        const QList<ShotEvent> events = database.replay(u"a.wotreplay"_s).value().shotEvents.value();
        QCOMPARE(events.size(), 3);
        QCOMPARE(events[0].criticalHits, CriticalHit::EngineDamaged | CriticalHit::Fire | CriticalHit::Destroyed);
        QVERIFY(events[0].attackerKnown && events[0].targetKnown);
        QCOMPARE(events[0].attackerName, u"Гравець"_s);
        QCOMPARE(events[0].targetName, u"Ворог"_s);
        QCOMPARE(events[1].criticalHits, CriticalHits());
        QVERIFY(!events[1].attackerKnown);
        QCOMPARE(events[1].attackerName, QString());
        QVERIFY(events[1].targetKnown);
        QCOMPARE(events[2].criticalHits, CriticalHits(CriticalHit::LoaderInjured));
        QVERIFY(events[2].attackerKnown);
        QVERIFY(!events[2].targetKnown);
        QCOMPARE(events[2].damage, 300);
        QVERIFY(events[2].isPenetration);

        // The store keeps such a battle's replay in the JSON form until it is stored again.
        QVariantMap after =
            QJsonDocument::fromJson(
                qUncompress(TestSupport::storedValue(m_path, u"SELECT replay FROM battles"_s).toByteArray()))
                .object()
                .toVariantMap();
        const QVariantList storedEvents = after.take(u"shot_events"_s).toList();
        QCOMPARE(storedEvents[2].toMap().value(u"criticalHits"_s).toStringList(),
                 QStringList{u"пошкоджено радіостанцію"_s});
        QVERIFY(!storedEvents[0].toMap().contains(u"criticalHits"_s));
        before.remove(u"shot_events"_s);
        QCOMPARE(after, before);
        QCOMPARE(database.summary(u"a.wotreplay"_s).value(), summary);
    }

    // A store that kept grades as words keeps every battle's grade, now stored as the grade's code.
    void storeWithGradeWordsKeepsEachGrade_data()
    {
        QTest::addColumn<QString>("words");
        QTest::addColumn<std::optional<PerformanceGrade>>("grade");
        QTest::addColumn<QString>("code");
        for (const StoredGrade& stored : storedGrades)
            QTest::newRow(stored.row) << stored.words << stored.grade << stored.code;
    }

    void storeWithGradeWordsKeepsEachGrade()
    {
        QFETCH(QString, words);
        QFETCH(std::optional<PerformanceGrade>, grade);
        QFETCH(QString, code);
        QVERIFY(GradeWordsStore::write(m_path, {battleGraded(words, 1)}));

        const BattleDatabase database(m_path);
        QVERIFY(database.isOpen());
        const std::optional<BattleSummary> summary = database.summary(u"/r/1.wotreplay"_s);
        QVERIFY(summary);
        QCOMPARE(summary->grade, grade);
        QCOMPARE(summary->damage, 2345);
        QCOMPARE(TestSupport::storedValue(m_path, u"SELECT grade FROM battles"_s).toString(), code);
        QCOMPARE(pragma(m_path, u"user_version"_s).toInt(), BattleDatabase::schemaVersion());
    }

    // The words become codes at the first opening only: words written into the store since stay words, and no grade.
    void storeWithGradeWordsIsBroughtUpToDateOnce()
    {
        QVERIFY(GradeWordsStore::write(m_path, battleOfEachStoredGrade()));
        {
            const BattleDatabase database(m_path);
            QVERIFY(database.isOpen());
            const QList<BattleSummary> summaries = database.summaries();
            QCOMPARE(summaries.size(), storedGrades.size());
            for (qsizetype i = 0; i < summaries.size(); ++i)
                QVERIFY2(summaries.at(i).grade == storedGrades.at(i).grade, storedGrades.at(i).row);
        }
        execute(m_path, u"UPDATE battles SET grade = 'Хороший' WHERE file_path = '/r/0.wotreplay'"_s);

        const BattleDatabase again(m_path);
        QVERIFY(again.isOpen());
        QCOMPARE(again.summary(u"/r/0.wotreplay"_s)->grade, std::nullopt);
        QCOMPARE(again.summary(u"/r/2.wotreplay"_s)->grade, PerformanceGrade::Good);
        QCOMPARE(TestSupport::storedValue(m_path, u"SELECT grade FROM battles WHERE file_path = '/r/0.wotreplay'"_s)
                     .toString(),
                 u"Хороший"_s);
        QCOMPARE(pragma(m_path, u"user_version"_s).toInt(), BattleDatabase::schemaVersion());
    }

    // A store whose grades cannot all be rewritten is left whole at its version: the battles rewritten before the
    // refused one are taken back.
    void refusedGradeCodesLeaveTheStoreAsItWas()
    {
        QVERIFY(GradeWordsStore::write(m_path, battleOfEachStoredGrade()));
        execute(m_path, u"CREATE TRIGGER refuse BEFORE UPDATE ON battles WHEN OLD.file_path = '/r/8.wotreplay' "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
        {
            const BattleDatabase database(m_path);
            QVERIFY(!database.isOpen());
        }
        QCOMPARE(pragma(m_path, u"user_version"_s).toInt(), GradeWordsStore::schemaVersion);
        QCOMPARE(TestSupport::storedValue(
                     m_path, u"SELECT group_concat(grade, '|') FROM (SELECT grade FROM battles ORDER BY id)"_s)
                     .toString(),
                 u"Еталонний|Дуже хороший|Хороший|Непоганий|Посередній|Нижче середнього|Поганий|Жахливий|"
                 "Неможливо визначити (помилка даних)||хороший"_s);
    }

    // A store of the version before opens without reading a replay: its battles keep their figures until refreshed.
    void upgradeLeavesTheStoredBattlesOutOfDate()
    {
        writeRatedBattleAtVersion3(m_path);

        const BattleDatabase database(m_path);
        QVERIFY(database.isOpen());
        QCOMPARE(pragma(m_path, u"user_version"_s).toInt(), BattleDatabase::schemaVersion());
        QCOMPARE(database.outdatedCount(), 1);
        const BattleSummary summary = database.summary(u"/r/t34.wotreplay"_s).value();
        QCOMPARE(summary.typeCompDescr, 0u);
        QCOMPARE(summary.capturePoints, 0);
        QCOMPARE(summary.grade, PerformanceGrade::Terrible);
    }

    // An outdated battle learns its vehicle id and capture points from its replay, and its grade again by today's rule.
    void refreshRatesTheStoredBattlesFromTheirReplays()
    {
        writeRatedBattleAtVersion3(m_path);
        BattleDatabase database(m_path);

        const BattleDatabase::RefreshOutcome outcome = database.refreshOutdated(10, summarize);
        QVERIFY(outcome.committed);
        QCOMPARE(outcome.battles, 1);
        QCOMPARE(outcome.unreadable, 0);
        const BattleSummary summary = database.summary(u"/r/t34.wotreplay"_s).value();
        QCOMPARE(summary.typeCompDescr, 1u);
        QCOMPARE(summary.capturePoints, 30);
        QCOMPARE(summary.droppedCapturePoints, 0);
        QCOMPARE(summary.grade, PerformanceGrade::Reference);
        QCOMPARE(summary.damage, 800);
        QCOMPARE(database.outdatedCount(), 0);
        QCOMPARE(database.refreshOutdated(10, summarize).battles, 0);
    }

    // A battle stored while the account names of hidden players were kept loses them when it is brought up to date;
    // the names the battle showed stay.
    void refreshDropsHiddenAccountNames()
    {
        {
            BattleDatabase database(m_path);
            QCOMPARE(database.save(battleOf(sampleSummary(u"/r/hidden.wotreplay"_s, 5), sampleReplay(100))),
                     BattleDatabase::SaveOutcome::Stored);
        }
        const QByteArray asKeptBefore = QJsonDocument::fromVariant(HiddenNameBattle::mergedBlocks()).toJson();
        execute(m_path, u"UPDATE battles SET summary_version = 0, replay = X'%1'"_s.arg(
                            QString::fromLatin1(qCompress(asKeptBefore).toHex())));

        BattleDatabase database(m_path);
        QCOMPARE(database.refreshOutdated(10, summarize).battles, 1);
        const std::optional<ParsedReplay> keptReplay =
            StoredReplay::decode(TestSupport::storedValue(m_path, u"SELECT replay FROM battles"_s).toByteArray());
        QVERIFY(keptReplay);
        const QByteArray keptNow = QJsonDocument(QJsonObject::fromVariantMap(keptReplay->toJson())).toJson();
        QVERIFY(keptNow.contains(HiddenNameBattle::shownEnemy.toUtf8()));
        QVERIFY(keptNow.contains(HiddenNameBattle::recorder.toUtf8()));
        QVERIFY(!keptNow.contains(HiddenNameBattle::hiddenEnemy.toUtf8()));
        QVERIFY(!keptNow.contains(HiddenNameBattle::hiddenClan.toUtf8()));
    }

    // A refresh refused half-way through its batch takes the whole batch back; the battles stay to be refreshed.
    void refusedRefreshLeavesTheBattlesAsTheyWere()
    {
        writeRatedBattleAtVersion3(m_path);
        {
            BattleDatabase database(m_path);
            QVERIFY(database.save(battleOf(sampleSummary(u"/r/second.wotreplay"_s, 2), sampleReplay(100))) ==
                    BattleDatabase::SaveOutcome::Stored);
        }
        execute(m_path, u"UPDATE battles SET summary_version = 0"_s);
        execute(m_path, u"CREATE TRIGGER refuse BEFORE UPDATE ON battles WHEN OLD.file_path = '/r/second.wotreplay' "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
        BattleDatabase database(m_path);

        QVERIFY(!database.refreshOutdated(10, summarize).committed);
        QCOMPARE(database.outdatedCount(), 2);
        QCOMPARE(database.summary(u"/r/t34.wotreplay"_s)->grade, PerformanceGrade::Terrible);
        QCOMPARE(database.summary(u"/r/t34.wotreplay"_s)->typeCompDescr, 0u);
    }

    // A store of the version before the battle's basics had columns opens with them empty, and its battles learn them
    // from their replays when they are brought up to date; the other figures stay as they were until then.
    void refreshGivesTheStoredBattlesTheirBasics()
    {
        const ParsedReplay replay = ParsedReplay::fromJson(ratedBattleJson());
        BattleSummary summary = summarizeBattle(replay);
        summary.filePath = u"/r/t34.wotreplay"_s;
        {
            BattleDatabase database(m_path);
            QCOMPARE(database.save(battleOf(summary, replay)), BattleDatabase::SaveOutcome::Stored);
        }
        dropBattleBasics(m_path);
        execute(m_path, u"UPDATE battles SET summary_version = 3"_s);

        BattleDatabase database(m_path);
        QVERIFY(database.isOpen());
        QCOMPARE(pragma(m_path, u"user_version"_s).toInt(), BattleDatabase::schemaVersion());
        const BattleSummary before = database.summary(u"/r/t34.wotreplay"_s).value();
        QCOMPARE(before.gameplay, QString());
        QVERIFY(!before.lengthSeconds);
        QVERIFY(!before.wn8);
        QCOMPARE(before.damage, 800);
        QCOMPARE(database.outdatedCount(), 1);

        QCOMPARE(database.refreshOutdated(10, summarize).battles, 1);
        const BattleSummary after = database.summary(u"/r/t34.wotreplay"_s).value();
        QCOMPARE(after.gameplay, u"ctf"_s);
        QCOMPARE(after.lengthSeconds, std::optional(317));
        QVERIFY(after.wn8);
        QVERIFY2(qAbs(*after.wn8 - 2569.13) < 0.01, qPrintable(QString::number(*after.wn8)));
    }

    // A replay that cannot be read leaves its battle as it was, unrated by today's rule, and is not read again.
    void unreadableReplayKeepsItsBattleAndIsNotTriedAgain()
    {
        writeRatedBattleAtVersion3(m_path);
        execute(m_path,
                u"UPDATE battles SET replay = X'%1'"_s.arg(QLatin1StringView(qCompress("not a replay").toHex())));
        BattleDatabase database(m_path);

        const BattleDatabase::RefreshOutcome outcome = database.refreshOutdated(10, summarize);
        QVERIFY(outcome.committed);
        QCOMPARE(outcome.battles, 1);
        QCOMPARE(outcome.unreadable, 1);
        QCOMPARE(database.outdatedCount(), 0);
        QCOMPARE(database.count(), 1);
        const BattleSummary summary = database.summary(u"/r/t34.wotreplay"_s).value();
        QCOMPARE(summary.grade, PerformanceGrade::Terrible);
        QCOMPARE(summary.damage, 800);
        QCOMPARE(summary.typeCompDescr, 0u);
    }

    // Each refresh takes the oldest outdated battles first, as many as asked; the next takes the rest.
    void refreshTakesItsLimitInStoredOrder()
    {
        {
            BattleDatabase database(m_path);
            for (int i = 0; i < 3; ++i)
                database.save(battleOf(sampleSummary(u"/r/%1.wotreplay"_s.arg(i), quint64(i + 1)),
                                       ParsedReplay::fromJson(ratedBattleJson())));
        }
        execute(m_path, u"UPDATE battles SET summary_version = 0, damage = 0"_s);
        BattleDatabase database(m_path);

        QCOMPARE(database.refreshOutdated(2, summarize).battles, 2);
        QCOMPARE(database.outdatedCount(), 1);
        QCOMPARE(database.summary(u"/r/1.wotreplay"_s)->damage, 800);
        QCOMPARE(database.summary(u"/r/2.wotreplay"_s)->damage, 0);
        QCOMPARE(database.refreshOutdated(2, summarize).battles, 1);
        QCOMPARE(database.summary(u"/r/2.wotreplay"_s)->damage, 800);
        QCOMPARE(database.outdatedCount(), 0);
    }

    // Whatever way a battle is saved, its figures are today's; a battle out of date that is saved again is not any
    // more.
    void savedBattlesAreNeverOutOfDate()
    {
        BattleDatabase database(m_path);
        QCOMPARE(database.save(battleOf(sampleSummary(u"/r/a.wotreplay"_s, 1), sampleReplay(1))),
                 BattleDatabase::SaveOutcome::Stored);
        QVERIFY(database.saveAll({battleOf(sampleSummary(u"/r/b.wotreplay"_s, 2), sampleReplay(2))}).committed);
        QCOMPARE(database.outdatedCount(), 0);

        execute(m_path, u"UPDATE battles SET summary_version = 0"_s);
        QCOMPARE(database.outdatedCount(), 2);
        QCOMPARE(database.save(battleOf(sampleSummary(u"/r/a.wotreplay"_s, 1), sampleReplay(1))),
                 BattleDatabase::SaveOutcome::Stored);
        QCOMPARE(database.outdatedCount(), 1);
    }

    void newFileGetsTheSchemaAndWriteAheadLog()
    {
        {
            BattleDatabase database(m_path);
            QVERIFY(database.isOpen());
            QCOMPARE(database.count(), 0);
        }
        QCOMPARE(pragma(m_path, u"user_version"_s).toInt(), BattleDatabase::schemaVersion());
        QCOMPARE(pragma(m_path, u"journal_mode"_s).toString(), u"wal"_s);
    }

    void summaryAndReplayComeBackAfterReopening()
    {
        const BattleSummary summary = sampleSummary(u"/r/a.wotreplay"_s, 1234567890123456789ULL);
        {
            BattleDatabase database(m_path);
            QCOMPARE(database.save(battleOf(summary, sampleReplay(4604))), BattleDatabase::SaveOutcome::Stored);
        }
        const BattleDatabase reopened(m_path);
        QCOMPARE(reopened.summaries(), QList<BattleSummary>{summary});
        QCOMPARE(reopened.summary(u"/r/a.wotreplay"_s), std::optional<BattleSummary>(summary));
        const ParsedReplay replay = reopened.replay(u"/r/a.wotreplay"_s).value();
        QCOMPARE(replay.blocks.value(u"personal"_s).toMap().value(u"damageDealt"_s).toInt(), 4604);
        QCOMPARE(replay.shotEvents.value().first().timestamp, 12.5f);
        QVERIFY(!reopened.replay(u"/r/missing.wotreplay"_s));
        QVERIFY(!reopened.summary(u"/r/missing.wotreplay"_s));
    }

    // The battle carries its map's tag alone; the name column an older version reads keeps the map list's name.
    void mapNameColumnStaysFilledForOlderVersions()
    {
        {
            BattleDatabase database(m_path);
            QCOMPARE(database.save(battleOf(sampleSummary(u"/r/a.wotreplay"_s, 1), sampleReplay(4604))),
                     BattleDatabase::SaveOutcome::Stored);
        }
        QCOMPARE(firstValue(m_path, u"SELECT map_name FROM battles"_s).toString(), u"Хіммельсдорф"_s);
    }

    void samePathIsReplacedInPlace()
    {
        BattleDatabase database(m_path);
        database.save(battleOf(sampleSummary(u"/r/a.wotreplay"_s, 1), sampleReplay(100)));
        database.save(battleOf(sampleSummary(u"/r/b.wotreplay"_s, 2), sampleReplay(200)));
        BattleSummary again = sampleSummary(u"/r/a.wotreplay"_s, 1);
        again.damage = 300;
        QCOMPARE(database.save(battleOf(again, sampleReplay(300))), BattleDatabase::SaveOutcome::Stored);

        const QList<BattleSummary> stored = database.summaries();
        QCOMPARE(stored.size(), 2);
        QCOMPARE(stored.at(0).filePath, u"/r/a.wotreplay"_s);
        QCOMPARE(stored.at(0).damage, 300);
        QCOMPARE(
            database.replay(u"/r/a.wotreplay"_s).value().blocks.value(u"personal"_s).toMap().value(u"damageDealt"_s),
            300);
    }

    // The same battle copied under another name: the first copy stays.
    void sameBattleUnderAnotherPathIsADuplicate()
    {
        BattleDatabase database(m_path);
        QCOMPARE(database.save(battleOf(sampleSummary(u"/r/a.wotreplay"_s, 77), sampleReplay(100))),
                 BattleDatabase::SaveOutcome::Stored);
        QCOMPARE(database.save(battleOf(sampleSummary(u"/r/copy.wotreplay"_s, 77), sampleReplay(999))),
                 BattleDatabase::SaveOutcome::DuplicateBattle);
        QCOMPARE(database.count(), 1);
        QCOMPARE(database.summaries().first().filePath, u"/r/a.wotreplay"_s);

        // Battles without results carry no arena id; they collide only when their blocks are the same.
        BattleSummary partial = sampleSummary(u"/r/p1.wotreplay"_s, 0);
        partial.result = BattleResult::Partial;
        QCOMPARE(database.save(battleOf(partial, sampleReplay(1))), BattleDatabase::SaveOutcome::Stored);
        partial.filePath = u"/r/p2.wotreplay"_s;
        QCOMPARE(database.save(battleOf(partial, sampleReplay(2))), BattleDatabase::SaveOutcome::Stored);
        QCOMPARE(database.summary(u"/r/p2.wotreplay"_s)->result, BattleResult::Partial);
        partial.filePath = u"/r/copy of p2.wotreplay"_s;
        QCOMPARE(database.save(battleOf(partial, sampleReplay(2))), BattleDatabase::SaveOutcome::DuplicateBattle);
        QCOMPARE(database.count(), 3);
    }

    // A store of the version that took the arena id alone for the battle moves over with every row; from then on
    // another recorder's battle of a stored arena is stored, and the copies of a battle without results (stored
    // before as battles of their own) are known by their blocks.
    void upgradeTellsBattlesApartByRecorderAndContent()
    {
        QVERIFY(GradeWordsStore::write(
            m_path, {{u"a.wotreplay"_s, u""_s}, {u"p.wotreplay"_s, u""_s}, {u"copy of p.wotreplay"_s, u""_s}}));
        const QByteArray partialJson = R"({"playerName": "Гравець", "dateTime": "01.02.2024 20:15:00"})";
        execute(m_path, u"UPDATE battles SET arena_unique_id = 77, player_name = 'Гравець' "
                        "WHERE file_path = 'a.wotreplay'"_s);
        execute(m_path,
                u"UPDATE battles SET result = 'partial', replay = X'%1' WHERE file_path LIKE '%p.wotreplay'"_s.arg(
                    QString::fromLatin1(qCompress(partialJson).toHex())));

        BattleDatabase database(m_path);
        QVERIFY(database.isOpen());
        QCOMPARE(database.count(), 3);
        BattleSummary mate = sampleSummary(u"mate.wotreplay"_s, 77);
        mate.playerName = u"Mate"_s;
        QCOMPARE(database.save(battleOf(mate, sampleReplay(1))), BattleDatabase::SaveOutcome::Stored);
        BattleSummary again = sampleSummary(u"a again.wotreplay"_s, 77);
        again.playerName = u"Гравець"_s;
        QCOMPARE(database.save(battleOf(again, sampleReplay(1))), BattleDatabase::SaveOutcome::DuplicateBattle);
        const ParsedReplay partial =
            ParsedReplay::fromJson(QJsonDocument::fromJson(partialJson).object().toVariantMap());
        QCOMPARE(database.save(battleOf(sampleSummary(u"third p.wotreplay"_s, 0), partial)),
                 BattleDatabase::SaveOutcome::DuplicateBattle);
        QCOMPARE(database.count(), 4);
    }

    // A battle's digest is the same whether its replay was just read or read back from the store, so that a copy of
    // a stored battle is known after the store has changed version.
    void digestSurvivesTheStore()
    {
        const QDir replays(QStringLiteral(VARNHOLT_SOURCE_DIR "/tests/data/replays"));
        const QStringList files = replays.entryList({u"*.wotreplay"_s}, QDir::Files);
        QVERIFY(!files.isEmpty());
        BattleDatabase database(m_path);
        const ReplayParser parser;
        for (const QString& file : files) {
            const std::optional<ParsedReplay> read = parser.parseReplay(replays.filePath(file));
            QVERIFY2(read, qPrintable(file));
            QVERIFY(database.save(battleOf(sampleSummary(file, 0), *read)) != BattleDatabase::SaveOutcome::Failed);
            const std::optional<ParsedReplay> stored = database.replay(file);
            QVERIFY2(stored, qPrintable(file));
            QVERIFY2(BattleIdentity::contentDigest(*stored) == BattleIdentity::contentDigest(*read), qPrintable(file));
        }
    }

    // A store opened for reading (with SQLite's shared files, or as it stands where a read-only folder has none)
    // reads as ever, and a write says the store is read-only and changes nothing.
    void readOnlyStoreReadsAndRefusesWrites_data()
    {
        QTest::addColumn<int>("access");
        QTest::newRow("read-only") << int(BattleDatabase::Access::ReadOnly);
        QTest::newRow("as it stands") << int(BattleDatabase::Access::ReadAsItStands);
    }

    void readOnlyStoreReadsAndRefusesWrites()
    {
        QFETCH(int, access);
        {
            BattleDatabase database(m_path);
            QCOMPARE(database.save(battleOf(sampleSummary(u"a.wotreplay"_s, 1), sampleReplay(100))),
                     BattleDatabase::SaveOutcome::Stored);
        }
        BattleDatabase database(m_path, BattleDatabase::Access(access));
        QVERIFY(database.isOpen());
        QVERIFY(database.isReadOnly());
        QCOMPARE(database.summaries().size(), 1);
        QCOMPARE(database.replay(u"a.wotreplay"_s)->blocks, sampleReplay(100).blocks);
        QCOMPARE(database.problem(), StoreProblem::None);
        QCOMPARE(database.save(battleOf(sampleSummary(u"b.wotreplay"_s, 2), sampleReplay(200))),
                 BattleDatabase::SaveOutcome::Failed);
        QCOMPARE(database.problem(), StoreProblem::ReadOnly);
        QVERIFY(!database.remove(u"a.wotreplay"_s));
        QCOMPARE(database.problem(), StoreProblem::ReadOnly);
        QCOMPARE(database.count(), 1);
    }

    // SQLite's result codes, primary and extended, as the problems the user is told of: only what SQLite calls
    // damage is damage.
    void sqliteErrorsNameTheirProblem_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("problem");
        QTest::newRow("no error") << QString() << int(StoreProblem::None);
        QTest::newRow("busy") << u"5"_s << int(StoreProblem::Busy);
        QTest::newRow("busy in recovery") << u"261"_s << int(StoreProblem::Busy);
        QTest::newRow("locked") << u"6"_s << int(StoreProblem::Busy);
        QTest::newRow("read-only") << u"8"_s << int(StoreProblem::ReadOnly);
        QTest::newRow("read-only, cannot lock") << u"264"_s << int(StoreProblem::ReadOnly);
        QTest::newRow("input/output") << u"10"_s << int(StoreProblem::InputOutput);
        QTest::newRow("short read") << u"522"_s << int(StoreProblem::InputOutput);
        QTest::newRow("corrupt") << u"11"_s << int(StoreProblem::Damaged);
        QTest::newRow("not a database") << u"26"_s << int(StoreProblem::Damaged);
        QTest::newRow("disk full") << u"13"_s << int(StoreProblem::DiskFull);
        QTest::newRow("cannot open") << u"14"_s << int(StoreProblem::CannotOpen);
        QTest::newRow("constraint") << u"19"_s << int(StoreProblem::Other);
        QTest::newRow("no code") << u"x"_s << int(StoreProblem::Other);
    }

    void sqliteErrorsNameTheirProblem()
    {
        QFETCH(QString, code);
        QFETCH(int, problem);
        const QSqlError error =
            code.isNull() ? QSqlError() : QSqlError(u"driver"_s, u"database"_s, QSqlError::StatementError, code);
        QCOMPARE(int(storeProblemOf(error)), problem);
    }

    void batchIsAllOrNothing()
    {
        {
            BattleDatabase database(m_path);
            const BattleDatabase::BatchOutcome outcome =
                database.saveAll({battleOf(sampleSummary(u"/r/a.wotreplay"_s, 1), sampleReplay(1)),
                                  battleOf(sampleSummary(u"/r/b.wotreplay"_s, 1), sampleReplay(2)),
                                  battleOf(sampleSummary(u"/r/c.wotreplay"_s, 3), sampleReplay(3))});
            QVERIFY(outcome.committed);
            QCOMPARE(outcome.stored, 2);
            QCOMPARE(outcome.duplicates, 1);
        }
        // A row the database refuses in the middle of a batch takes the whole batch back.
        execute(m_path, u"CREATE TRIGGER refuse BEFORE INSERT ON battles WHEN NEW.file_path = '/r/bad.wotreplay' "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
        BattleDatabase database(m_path);
        const BattleDatabase::BatchOutcome outcome =
            database.saveAll({battleOf(sampleSummary(u"/r/d.wotreplay"_s, 4), sampleReplay(4)),
                              battleOf(sampleSummary(u"/r/bad.wotreplay"_s, 5), sampleReplay(5))});
        QVERIFY(!outcome.committed);
        QCOMPARE(outcome.stored, 0);
        QCOMPARE(database.count(), 2);
        QVERIFY(!database.summary(u"/r/d.wotreplay"_s));
    }

    // A battle saved from a replay with positions keeps its path; saving the file again replaces it, and the battle
    // takes its path along when it goes, one at a time or all at once.
    void pathIsSavedReplacedAndRemovedWithItsBattle()
    {
        BattleDatabase database(m_path);
        const ParsedReplay withPositions = replayWithPositions();
        const StoredPath expected = storedPathOf(withPositions);
        QCOMPARE(expected.recorder.size(), 3);
        QCOMPARE(expected.destructions.size(), 1);
        QCOMPARE(database.save(battleOf(sampleSummary(u"a.wotreplay"_s, 1), withPositions)),
                 BattleDatabase::SaveOutcome::Stored);
        const BattleDatabase::BatchOutcome batch =
            database.saveAll({battleOf(sampleSummary(u"b.wotreplay"_s, 2), withPositions),
                              battleOf(sampleSummary(u"c.wotreplay"_s, 3), sampleReplay(100))});
        QVERIFY(batch.committed);

        const QHash<QString, StoredPath> paths =
            database.storedPaths({u"a.wotreplay"_s, u"b.wotreplay"_s, u"c.wotreplay"_s, u"unknown.wotreplay"_s});
        QCOMPARE(paths.keys().size(), 2);
        QCOMPARE(paths.value(u"a.wotreplay"_s), expected);
        QCOMPARE(paths.value(u"b.wotreplay"_s), expected);
        QCOMPARE(database.battlesWithoutPath(), QStringList{u"c.wotreplay"_s});

        ParsedReplay moved = withPositions;
        moved.positions->byEntity[1][0].x = 40.0f;
        QCOMPARE(database.save(battleOf(sampleSummary(u"a.wotreplay"_s, 1), moved)),
                 BattleDatabase::SaveOutcome::Stored);
        QCOMPARE(database.storedPaths({u"a.wotreplay"_s}).value(u"a.wotreplay"_s).recorder.first().x, 40.0f);

        QVERIFY(database.remove(u"a.wotreplay"_s));
        QVERIFY(database.storedPaths({u"a.wotreplay"_s}).isEmpty());
        QCOMPARE(TestSupport::storedValue(m_path, u"SELECT COUNT(*) FROM battle_paths"_s).toInt(), 1);
        QVERIFY(database.removeAll());
        QCOMPARE(TestSupport::storedValue(m_path, u"SELECT COUNT(*) FROM battle_paths"_s).toInt(), 0);
    }

    // A replay whose stream gave no positions is marked so and not read again; paths read later from the files fill
    // the others, without overwriting a path that a save wrote meanwhile.
    void pathsReadLaterFillTheBattlesWithoutOne()
    {
        BattleDatabase database(m_path);
        ParsedReplay noPositions = sampleReplay(100);
        noPositions.positions = VehiclePositions{};
        const StoredPath path = storedPathOf(replayWithPositions());
        QVERIFY(database
                    .saveAll({battleOf(sampleSummary(u"a.wotreplay"_s, 1), noPositions),
                              battleOf(sampleSummary(u"b.wotreplay"_s, 2), sampleReplay(100)),
                              battleOf(sampleSummary(u"c.wotreplay"_s, 3), sampleReplay(100)),
                              battleOf(sampleSummary(u"d.wotreplay"_s, 4), replayWithPositions())})
                    .committed);
        QCOMPARE(database.battlesWithoutPath(), QStringList({u"b.wotreplay"_s, u"c.wotreplay"_s}));
        QCOMPARE(database.battlesWithoutPathCount(), 2);

        QVERIFY(database.storeReadPaths({{u"b.wotreplay"_s, StoredPathState::Stored, path},
                                         {u"c.wotreplay"_s, StoredPathState::Unreadable, {}},
                                         {u"d.wotreplay"_s, StoredPathState::NoPositions, {}},
                                         {u"gone.wotreplay"_s, StoredPathState::Stored, path}}));
        QVERIFY(database.battlesWithoutPath().isEmpty());
        const QHash<QString, StoredPath> paths =
            database.storedPaths({u"a.wotreplay"_s, u"b.wotreplay"_s, u"c.wotreplay"_s, u"d.wotreplay"_s});
        QCOMPARE(paths.keys().size(), 2);
        QCOMPARE(paths.value(u"b.wotreplay"_s), path);
        QCOMPARE(paths.value(u"d.wotreplay"_s), path);
    }

    // A store of schema version 4 gets the table of paths; its battles have none yet, and are listed to be read.
    void upgradeLeavesTheStoredBattlesWithoutPaths()
    {
        {
            BattleDatabase database(m_path);
            QCOMPARE(database.save(battleOf(sampleSummary(u"a.wotreplay"_s, 1), replayWithPositions())),
                     BattleDatabase::SaveOutcome::Stored);
        }
        dropStoredPaths(m_path);

        BattleDatabase database(m_path);
        QVERIFY(database.isOpen());
        QCOMPARE(pragma(m_path, u"user_version"_s).toInt(), BattleDatabase::schemaVersion());
        QVERIFY(database.storedPaths({u"a.wotreplay"_s}).isEmpty());
        QCOMPARE(database.battlesWithoutPath(), QStringList{u"a.wotreplay"_s});
        QVERIFY(database.remove(u"a.wotreplay"_s));
        QCOMPARE(database.battlesWithoutPathCount(), 0);
    }

    void removeOneAndAll()
    {
        BattleDatabase database(m_path);
        database.save(battleOf(sampleSummary(u"/r/a.wotreplay"_s, 1), sampleReplay(1)));
        database.save(battleOf(sampleSummary(u"/r/b.wotreplay"_s, 2), sampleReplay(2)));
        QVERIFY(database.remove(u"/r/a.wotreplay"_s));
        QVERIFY(!database.remove(u"/r/a.wotreplay"_s));
        QCOMPARE(database.count(), 1);
        QVERIFY(database.removeAll());
        QCOMPARE(database.count(), 0);
    }

    void unusableFilesAreNotOpened_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not a database") << QByteArray("[\n]\n");
        QTest::newRow("text of database size") << QByteArray(8192, 'x');
        QByteArray damagedHeader("SQLite format 3", 16);
        damagedHeader += QByteArray(4080, '\xff');
        QTest::newRow("damaged database") << damagedHeader;
    }

    void unusableFilesAreNotOpened()
    {
        QFETCH(QByteArray, content);
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        BattleDatabase database(m_path);
        QVERIFY(!database.isOpen());
        QCOMPARE(database.save(battleOf(sampleSummary(u"/r/a.wotreplay"_s, 1), ParsedReplay())),
                 BattleDatabase::SaveOutcome::Failed);
        // Left as it was, for the caller to keep aside.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
    }

    void newerSchemaIsNotTouched()
    {
        execute(m_path, u"PRAGMA user_version = 99"_s);
        const BattleDatabase database(m_path);
        QVERIFY(!database.isOpen());
        QCOMPARE(pragma(m_path, u"user_version"_s).toInt(), 99);
    }
};

QTEST_GUILESS_MAIN(TestBattleDatabase)
#include "tst_battledatabase.moc"
