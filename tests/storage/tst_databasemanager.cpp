#include "common/testsupport.h"
#include "storage/databasemanager.h"
#include "storage/storefile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include <unistd.h>

namespace {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QVariantMap sampleReplay(int damage)
{
    QVariantMap event{{"attackerId", 7u}, {"damage", 150}, {"timestamp", 12.5f}};
    return QVariantMap{{"playerName", "Tester"},
                       {"personal", QVariantMap{{"damageDealt", damage}}},
                       {"shot_events", QVariantList{event}}};
}

QStringList storedPaths(const DatabaseManager& store)
{
    QStringList paths;
    for (const QVariant& record : store.getAllReplays())
        paths << record.toMap().value("filePath").toString();
    return paths;
}

QStringList keptAsideFiles(const QString& folder)
{
    return QDir(folder).entryList({"replays.json.corrupt-*"}, QDir::Files);
}

} // namespace

class DatabaseManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_folder = TestSupport::isolateAppData(); }

    void firstStartWritesEmptyArray()
    {
        DatabaseManager store;
        QCOMPARE(store.storeFilePath(), QDir(m_folder).filePath("replays.json"));
        QVERIFY(store.getAllReplays().isEmpty());
        const QJsonDocument document = QJsonDocument::fromJson(readFile(store.storeFilePath()));
        QVERIFY(document.isArray());
        QVERIFY(document.array().isEmpty());
    }

    void unreadableFileIsKeptAsideAndReplaced_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("object") << QByteArray(R"({"filePath": "a"})");
        QTest::newRow("garbage") << QByteArray("not json at all");
        QTest::newRow("empty") << QByteArray();
    }

    void unreadableFileIsKeptAsideAndReplaced()
    {
        QFETCH(QByteArray, content);
        QDir().mkpath(m_folder);
        const QString path = QDir(m_folder).filePath("replays.json");
        writeFile(path, content);

        DatabaseManager store;
        QVERIFY(store.getAllReplays().isEmpty());
        QVERIFY(QJsonDocument::fromJson(readFile(path)).array().isEmpty());
        const QStringList kept = keptAsideFiles(m_folder);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(readFile(QDir(m_folder).filePath(kept.first())), content);
    }

    void savingAPathTwiceReplacesInPlace()
    {
        DatabaseManager store;
        QVERIFY(store.saveReplayData("/r/a.wotreplay", sampleReplay(100)));
        QVERIFY(store.saveReplayData("/r/b.wotreplay", sampleReplay(200)));
        QVERIFY(store.saveReplayData("/r/a.wotreplay", sampleReplay(300)));

        QCOMPARE(storedPaths(store), QStringList({"/r/a.wotreplay", "/r/b.wotreplay"}));
        QCOMPARE(store.getReplayData("/r/a.wotreplay").value("personal").toMap().value("damageDealt").toInt(), 300);
        QVERIFY(store.getReplayData("/r/A.wotreplay").isEmpty());
    }

    void partialBattleIsMarkedAndStaysMarked()
    {
        {
            DatabaseManager store;
            QVERIFY(store.saveReplayData("/r/a.wotreplay", sampleReplay(100)));
            QVERIFY(store.saveReplayData("/r/b.wotreplay", {{"playerName", "P"}}, StoredBattle::Partial));
        }
        const QVariantList records = DatabaseManager().getAllReplays();
        QCOMPARE(records.size(), 2);
        QVERIFY(!records.at(0).toMap().contains("partial"));
        QCOMPARE(records.at(1).toMap().value("partial"), QVariant(true));
    }

    void fileMatchesQtIndentedArray()
    {
        DatabaseManager store;
        store.saveReplayData("/r/a.wotreplay", sampleReplay(100));
        store.saveReplayData("/r/b.wotreplay", sampleReplay(200));
        store.removeReplayData("/r/a.wotreplay");
        store.saveReplayData("/r/c.wotreplay", sampleReplay(300));

        const QJsonArray expected = QJsonArray::fromVariantList(store.getAllReplays());
        QCOMPARE(readFile(store.storeFilePath()), QJsonDocument(expected).toJson(QJsonDocument::Indented));
    }

    void reloadGivesNumbersBackAsDoubles()
    {
        {
            DatabaseManager store;
            store.saveReplayData("/r/a.wotreplay", sampleReplay(100));
            store.saveReplayData("/r/b.wotreplay", sampleReplay(200));
        }
        DatabaseManager reloaded;
        QCOMPARE(storedPaths(reloaded), QStringList({"/r/a.wotreplay", "/r/b.wotreplay"}));
        const QVariantMap event =
            reloaded.getReplayData("/r/a.wotreplay").value("shot_events").toList().first().toMap();
        // JSON gives back plain numbers (Qt 6 keeps integral ones as 64-bit integers);
        // readers convert, so the unsigned and float types of the parser are gone.
        QCOMPARE(event.value("attackerId").toDouble(), 7.0);
        QCOMPARE(event.value("damage").toInt(), 150);
        QCOMPARE(event.value("timestamp").typeId(), QMetaType::Double);
        QCOMPARE(event.value("timestamp").toDouble(), 12.5);

        // A change after reload rewrites the unchanged records exactly as before.
        const QByteArray before = readFile(reloaded.storeFilePath());
        reloaded.saveReplayData("/r/c.wotreplay", sampleReplay(300));
        QVERIFY(readFile(reloaded.storeFilePath()).startsWith(before.left(before.size() - 3)));
    }

    void fileInAnotherLayoutIsReadAndRewrittenIndented()
    {
        QDir().mkpath(m_folder);
        const QString path = QDir(m_folder).filePath("replays.json");
        writeFile(path, R"([{"filePath":"/r/a.wotreplay","analysisData":{"playerName":"Hand","x":1.5}}])");

        DatabaseManager store;
        QCOMPARE(store.getReplayData("/r/a.wotreplay").value("playerName").toString(), QString("Hand"));
        store.saveReplayData("/r/b.wotreplay", sampleReplay(1));
        const QJsonArray expected = QJsonArray::fromVariantList(store.getAllReplays());
        QCOMPARE(readFile(path), QJsonDocument(expected).toJson(QJsonDocument::Indented));
        QVERIFY(keptAsideFiles(m_folder).isEmpty());
    }

    void removingUnknownPathNeitherWritesNorEmits()
    {
        DatabaseManager store;
        store.saveReplayData("/r/a.wotreplay", sampleReplay(100));
        QSignalSpy changed(&store, &DatabaseManager::dataChanged);
        const QByteArray before = readFile(store.storeFilePath());

        store.removeReplayData("/r/unknown.wotreplay");
        QCOMPARE(changed.count(), 0);
        QCOMPARE(readFile(store.storeFilePath()), before);

        store.removeReplayData("/r/a.wotreplay");
        QCOMPARE(changed.count(), 1);
        QVERIFY(store.getAllReplays().isEmpty());
    }

    void failedWriteReturnsFalseAndKeepsOldFile()
    {
        if (geteuid() == 0)
            QSKIP("root writes into read-only folders");
        DatabaseManager store;
        store.saveReplayData("/r/a.wotreplay", sampleReplay(100));
        const QByteArray before = readFile(store.storeFilePath());
        QVERIFY(QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        QSignalSpy changed(&store, &DatabaseManager::dataChanged);

        const bool saved = store.saveReplayData("/r/b.wotreplay", sampleReplay(200));
        QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(!saved);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(readFile(store.storeFilePath()), before);
    }

    void failedResetShowsErrorAndEmptiesMemory()
    {
        DatabaseManager store;
        store.saveReplayData("/r/a.wotreplay", sampleReplay(100));
        // A folder in place of the file makes every write fail, also for root.
        QFile::remove(store.storeFilePath());
        QVERIFY(QDir().mkpath(store.storeFilePath()));
        QSignalSpy changed(&store, &DatabaseManager::dataChanged);
        QVERIFY(!store.saveReplayData("/r/b.wotreplay", sampleReplay(200)));
        QCOMPARE(changed.count(), 0);
        QVERIFY(!store.resetAllData());
        QCOMPARE(changed.count(), 0);
        QVERIFY(store.getAllReplays().isEmpty());
        QDir(store.storeFilePath()).removeRecursively();
    }

    void splitRejectsForeignLayouts_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("accepted");
        const QByteArray two = StoreFile::assemble(
            {StoreFile::serialiseRecord(sampleReplay(1)), StoreFile::serialiseRecord(sampleReplay(2))});
        QTest::newRow("own layout") << two << 2 << true;
        QTest::newRow("count differs") << two << 3 << false;
        QTest::newRow("compact") << QByteArray(R"([{"analysisData":{},"filePath":"a"}])") << 1 << false;
        QTest::newRow("empty array") << QByteArray("[\n]\n") << 0 << true;
    }

    void splitRejectsForeignLayouts()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, count);
        QFETCH(bool, accepted);
        QList<QByteArray> records;
        QCOMPARE(StoreFile::splitAssembled(file, count, records), accepted);
        if (accepted)
            QCOMPARE(StoreFile::assemble(records), file);
    }

private:
    QString m_folder;
};

QTEST_MAIN(DatabaseManagerTest)
#include "tst_databasemanager.moc"
