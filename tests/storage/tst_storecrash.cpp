#include "common/testsupport.h"
#include "storage/battledatabase.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {

constexpr int kills = 200;

// The number of battles in the store, which the writer saves as "battle-0", "battle-1", ... in order; -1 when the
// database does not open (it fails its quick check, say) or the battles are not exactly that sequence.
int checkedBattleCount(const QString& path)
{
    const BattleDatabase database(path);
    if (!database.isOpen())
        return -1;
    const QList<BattleSummary> battles = database.summaries();
    for (qsizetype i = 0; i < battles.size(); ++i) {
        if (battles.at(i).filePath != QStringLiteral("battle-%1").arg(i))
            return -1;
    }
    return int(battles.size());
}

} // namespace

class StoreCrashTest : public QObject
{
    Q_OBJECT

private slots:
    void killDuringSavesLosesNoSavedBattle()
    {
        VARNHOLT_SKIP_UNLESS_XDG_DATA_HOME();
        QTemporaryDir dataHome;
        QVERIFY(dataHome.isValid());
        const QString writer = QStringLiteral(VARNHOLT_STORE_WRITER_PATH);
        QVERIFY(QFile::exists(writer));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", dataHome.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        const QString storePath = dataHome.filePath("varnholt_store_writer/varnholt.sqlite");

        int stored = 0;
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

            int reported = stored - 1;
            const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
            for (const QByteArray& line : lines) {
                if (!line.isEmpty())
                    reported = line.toInt();
            }
            const int count = checkedBattleCount(storePath);
            QVERIFY2(count >= 0, qPrintable(QStringLiteral("store broken after kill %1").arg(kill)));
            // Every save that returned is there; the one in flight may have landed without being reported.
            QVERIFY2(
                count == reported + 1 || count == reported + 2,
                qPrintable(
                    QStringLiteral("kill %1: %2 battles stored, last reported %3").arg(kill).arg(count).arg(reported)));
            stored = count;
        }
        QVERIFY(stored > 0);
    }
};

QTEST_GUILESS_MAIN(StoreCrashTest)
#include "tst_storecrash.moc"
