#include "replay/replayparser.h"

#include <QDir>
#include <QTest>

namespace {

QStringList replayFiles()
{
    return QDir(QStringLiteral(VARNHOLT_REPLAYS_DIR)).entryList({"*.wotreplay"}, QDir::Files, QDir::Name);
}

} // namespace

class TestRealReplays final : public QObject
{
    Q_OBJECT

private slots:
    void everyFileParses_data()
    {
        QTest::addColumn<QString>("path");
        const QStringList files = replayFiles();
        QVERIFY(!files.isEmpty());
        for (const QString& name : files)
            QTest::newRow(qPrintable(name)) << QDir(QStringLiteral(VARNHOLT_REPLAYS_DIR)).filePath(name);
    }

    void everyFileParses()
    {
        QFETCH(QString, path);
        const QVariantMap replay = ReplayParser().parseReplay(path);
        QCOMPARE(replay.value("filePath").toString(), path);
        QVERIFY(!replay.value("playerName").toString().isEmpty());
        if (path.endsWith("-full.wotreplay")) {
            for (const char* key : {"personal", "common", "playerID", "vehicles"})
                QVERIFY2(replay.contains(key), key);
        }
    }
};

QTEST_GUILESS_MAIN(TestRealReplays)
#include "tst_realreplays.moc"
