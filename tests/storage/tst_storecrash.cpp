#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {

constexpr int kills = 200;
constexpr int slotCount = 5;

// The sequence of the newest save in the file, or -1 for an empty store. Fails the
// test unless the file is exactly the state after that save.
int checkedNewestSequence(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -2;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isArray())
        return -3;
    const QJsonArray records = document.array();
    int newest = -1;
    for (const QJsonValue& record : records)
        newest = std::max(newest, record["analysisData"]["sequence"].toInt());
    // After save n every slot holds the latest sequence that maps to it.
    for (const QJsonValue& record : records) {
        const int sequence = record["analysisData"]["sequence"].toInt();
        const int slot = record["filePath"].toString().mid(4).toInt();
        const int expected = newest - ((newest - slot) % slotCount + slotCount) % slotCount;
        if (sequence != expected)
            return -4;
    }
    if (records.size() != std::min(newest + 1, slotCount))
        return -5;
    return newest;
}

} // namespace

class StoreCrashTest : public QObject
{
    Q_OBJECT

private slots:
    void killDuringSavesNeverLosesTheStore()
    {
        QTemporaryDir dataHome;
        QVERIFY(dataHome.isValid());
        const QString writer = QStringLiteral(VARNHOLT_BINARY_DIR "/tests/varnholt_store_writer");
        QVERIFY(QFile::exists(writer));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", dataHome.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        const QString storePath = dataHome.filePath("varnholt_store_writer/replays.json");

        int fileSequence = -1;
        for (int kill = 0; kill < kills; ++kill) {
            QProcess child;
            child.setProcessEnvironment(environment);
            child.start(writer);
            QVERIFY(child.waitForStarted());
            // Let it start saving, then kill it at a random moment among the saves.
            child.waitForReadyRead(5000);
            QThread::usleep(QRandomGenerator::global()->bounded(30000u));
            child.kill();
            QVERIFY(child.waitForFinished());

            int reported = fileSequence;
            const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
            for (const QByteArray& line : lines) {
                if (!line.isEmpty())
                    reported = line.toInt();
            }
            const int newest = checkedNewestSequence(storePath);
            QVERIFY2(newest >= -1, qPrintable(QStringLiteral("store broken after kill %1: %2").arg(kill).arg(newest)));
            // The save in flight may have landed without being reported.
            QVERIFY2(newest == reported || newest == reported + 1,
                     qPrintable(
                         QStringLiteral("kill %1: file at %2, last reported %3").arg(kill).arg(newest).arg(reported)));
            fileSequence = newest;
        }
        QVERIFY(fileSequence > 0);
    }
};

QTEST_GUILESS_MAIN(StoreCrashTest)
#include "tst_storecrash.moc"
