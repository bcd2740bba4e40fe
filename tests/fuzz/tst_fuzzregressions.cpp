// Inputs the fuzzer once flagged (crash, hang or memory) and its seeds: each must
// still read without a crash; under the sanitizer build this also checks memory use.
#include "replay/replayparser.h"

#include <QDir>
#include <QTest>

class FuzzRegressionsTest : public QObject
{
    Q_OBJECT

private slots:
    void readsWithoutCrash_data()
    {
        QTest::addColumn<QString>("path");
        for (const char* folder : {"fuzz/regressions", "fuzz/seeds"}) {
            const QDir directory(QDir(QStringLiteral(VARNHOLT_SOURCE_DIR)).filePath(QLatin1String(folder)));
            for (const QString& name : directory.entryList(QDir::Files, QDir::Name))
                QTest::newRow(qPrintable(name)) << directory.filePath(name);
        }
    }

    void readsWithoutCrash()
    {
        QFETCH(QString, path);
        const ReplayParser parser;
        const std::optional<ParsedReplay> replay = parser.parseReplay(path);
        QVERIFY(replay);
        QCOMPARE(replay->filePath, path);
    }
};

QTEST_GUILESS_MAIN(FuzzRegressionsTest)
#include "tst_fuzzregressions.moc"
