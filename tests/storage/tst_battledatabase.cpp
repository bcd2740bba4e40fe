#include "storage/battledatabase.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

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
    summary.mapName = u"Хіммельсдорф"_s;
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
    summary.grade = u"Хороший"_s;
    summary.battleType = 22;
    return summary;
}

QVariantMap sampleReplay(int damage)
{
    return {{u"playerName"_s, u"Гравець"_s},
            {u"personal"_s, QVariantMap{{u"damageDealt"_s, damage}}},
            {u"shot_events"_s, QVariantList{QVariantMap{{u"damage"_s, 150}, {u"timestamp"_s, 12.5}}}}};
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

} // namespace

class TestBattleDatabase : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    QString m_path;

private slots:
    void init() { m_path = m_folder.filePath(u"store-%1.sqlite"_s.arg(QTest::currentTestFunction())); }

    // A store written before the kind of battle had its column gets it from each battle's replay.
    void upgradeFillsTheBattleTypeFromTheReplays()
    {
        {
            BattleDatabase database(m_path);
            QVariantMap random = sampleReplay(100);
            random.insert(u"battleType"_s, 24);
            random.insert(u"common"_s, QVariantMap{{u"battleType"_s, 7}});
            QCOMPARE(database.save(sampleSummary(u"a.wotreplay"_s, 1), random), BattleDatabase::SaveOutcome::Stored);
            QCOMPARE(database.save(sampleSummary(u"b.wotreplay"_s, 2), sampleReplay(200)),
                     BattleDatabase::SaveOutcome::Stored);
        }
        execute(m_path, u"ALTER TABLE battles DROP COLUMN battle_type"_s);
        execute(m_path, u"PRAGMA user_version = 1"_s);

        BattleDatabase database(m_path);
        QVERIFY(database.isOpen());
        QCOMPARE(database.summary(u"a.wotreplay"_s)->battleType, 24);
        QCOMPARE(database.summary(u"b.wotreplay"_s)->battleType, 0);
        QCOMPARE(database.replay(u"b.wotreplay"_s), sampleReplay(200));
        QCOMPARE(pragma(m_path, u"user_version"_s).toInt(), BattleDatabase::schemaVersion());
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
            QCOMPARE(database.save(summary, sampleReplay(4604)), BattleDatabase::SaveOutcome::Stored);
        }
        const BattleDatabase reopened(m_path);
        QCOMPARE(reopened.summaries(), QList<BattleSummary>{summary});
        QCOMPARE(reopened.summary(u"/r/a.wotreplay"_s), std::optional<BattleSummary>(summary));
        const QVariantMap replay = reopened.replay(u"/r/a.wotreplay"_s);
        QCOMPARE(replay.value(u"personal"_s).toMap().value(u"damageDealt"_s).toInt(), 4604);
        QCOMPARE(replay.value(u"shot_events"_s).toList().first().toMap().value(u"timestamp"_s).toDouble(), 12.5);
        QVERIFY(reopened.replay(u"/r/missing.wotreplay"_s).isEmpty());
        QVERIFY(!reopened.summary(u"/r/missing.wotreplay"_s));
    }

    void samePathIsReplacedInPlace()
    {
        BattleDatabase database(m_path);
        database.save(sampleSummary(u"/r/a.wotreplay"_s, 1), sampleReplay(100));
        database.save(sampleSummary(u"/r/b.wotreplay"_s, 2), sampleReplay(200));
        BattleSummary again = sampleSummary(u"/r/a.wotreplay"_s, 1);
        again.damage = 300;
        QCOMPARE(database.save(again, sampleReplay(300)), BattleDatabase::SaveOutcome::Stored);

        const QList<BattleSummary> stored = database.summaries();
        QCOMPARE(stored.size(), 2);
        QCOMPARE(stored.at(0).filePath, u"/r/a.wotreplay"_s);
        QCOMPARE(stored.at(0).damage, 300);
        QCOMPARE(database.replay(u"/r/a.wotreplay"_s).value(u"personal"_s).toMap().value(u"damageDealt"_s), 300);
    }

    // The same battle copied under another name: the first copy stays.
    void sameBattleUnderAnotherPathIsADuplicate()
    {
        BattleDatabase database(m_path);
        QCOMPARE(database.save(sampleSummary(u"/r/a.wotreplay"_s, 77), sampleReplay(100)),
                 BattleDatabase::SaveOutcome::Stored);
        QCOMPARE(database.save(sampleSummary(u"/r/copy.wotreplay"_s, 77), sampleReplay(999)),
                 BattleDatabase::SaveOutcome::DuplicateBattle);
        QCOMPARE(database.count(), 1);
        QCOMPARE(database.summaries().first().filePath, u"/r/a.wotreplay"_s);

        // Battles without results carry no arena id; they never collide.
        BattleSummary partial = sampleSummary(u"/r/p1.wotreplay"_s, 0);
        partial.result = BattleResult::Partial;
        QCOMPARE(database.save(partial, {}), BattleDatabase::SaveOutcome::Stored);
        partial.filePath = u"/r/p2.wotreplay"_s;
        QCOMPARE(database.save(partial, {}), BattleDatabase::SaveOutcome::Stored);
        QCOMPARE(database.summary(u"/r/p2.wotreplay"_s)->result, BattleResult::Partial);
        QCOMPARE(database.count(), 3);
    }

    void batchIsAllOrNothing()
    {
        {
            BattleDatabase database(m_path);
            const BattleDatabase::BatchOutcome outcome =
                database.saveAll({{sampleSummary(u"/r/a.wotreplay"_s, 1), sampleReplay(1)},
                                  {sampleSummary(u"/r/b.wotreplay"_s, 1), sampleReplay(2)},
                                  {sampleSummary(u"/r/c.wotreplay"_s, 3), sampleReplay(3)}});
            QVERIFY(outcome.committed);
            QCOMPARE(outcome.stored, 2);
            QCOMPARE(outcome.duplicates, 1);
        }
        // A row the database refuses in the middle of a batch takes the whole batch back.
        execute(m_path, u"CREATE TRIGGER refuse BEFORE INSERT ON battles WHEN NEW.file_path = '/r/bad.wotreplay' "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
        BattleDatabase database(m_path);
        const BattleDatabase::BatchOutcome outcome =
            database.saveAll({{sampleSummary(u"/r/d.wotreplay"_s, 4), sampleReplay(4)},
                              {sampleSummary(u"/r/bad.wotreplay"_s, 5), sampleReplay(5)}});
        QVERIFY(!outcome.committed);
        QCOMPARE(outcome.stored, 0);
        QCOMPARE(database.count(), 2);
        QVERIFY(!database.summary(u"/r/d.wotreplay"_s));
    }

    void removeOneAndAll()
    {
        BattleDatabase database(m_path);
        database.save(sampleSummary(u"/r/a.wotreplay"_s, 1), sampleReplay(1));
        database.save(sampleSummary(u"/r/b.wotreplay"_s, 2), sampleReplay(2));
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
        QCOMPARE(database.save(sampleSummary(u"/r/a.wotreplay"_s, 1), {}), BattleDatabase::SaveOutcome::Failed);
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
