/*
 * Checks readJsonArray against Qt's JSON reader. Where it returns a list, identicalVariants must
 * find that list identical to what QJsonDocument reads from the same bytes. Where the input is not
 * a well-formed top-level array, or is doubtful, it must return nothing, leaving the input to Qt.
 * The last test checks a store file built from the sample replays in VARNHOLT_REPLAYS_DIR, using
 * the same StoreFile calls that write the legacy layout.
 */
#include "common/identicalvariants.h"
#include "replay/replayparser.h"
#include "storage/jsonvariantreader.h"
#include "storage/storefile.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace {

QVariantList qtReading(const QByteArray& json)
{
    // The reference reading: Qt's array converted to variants.
    return QJsonDocument::fromJson(json).array().toVariantList();
}

} // namespace

class JsonVariantReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void readsLikeQt_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("empty") << QByteArray(" [ ] ");
        QTest::newRow("literals") << QByteArray("[null, true, false]");
        // The limits of qint64; the value one past the top appears in the doubles row.
        QTest::newRow("integers") << QByteArray("[0, -0, 7, -12, 9223372036854775807, -9223372036854775808]");
        QTest::newRow("integral doubles") << QByteArray("[1.0, -0.0, 1e3, 4.0e0, 1E2]");
        QTest::newRow("doubles") << QByteArray("[2.5, 0.1, 1.5e300, -3.25e-5, 9223372036854775808, 1e20]");
        QTest::newRow("strings") << QByteArray(
            "[\"\", \"plain\", \"Скинути\", \"💥\", \"a\\\"b\\\\c\\/d\\b\\f\\n\\r\\t\"]");
        QTest::newRow("unicode escapes") << QByteArray(
            "[\"\\u0041\\u0416\", \"\\ud83d\\udca5\", \"\\ud800\", \"a\\u0000b\"]");
        // An unescaped tab inside a string must still be read as Qt reads it.
        QTest::newRow("raw control character") << QByteArray("[\"tab\there\"]");
        QTest::newRow("nested") << QByteArray("[{\"b\": [1, {\"c\": null}], \"a\": {\"x\": \"y\"}}, [[[]]], {}]");
        // As in Qt, the later value of a repeated key wins.
        QTest::newRow("repeated key keeps last") << QByteArray("[{\"a\": 1, \"a\": 2}]");
        QTest::newRow("unsorted keys") << QByteArray("[{\"z\": 1, \"a\": 2, \"m\": 3}]");
    }

    void readsLikeQt()
    {
        QFETCH(QByteArray, json);
        const std::optional<QVariantList> read = readJsonArray(json);
        QVERIFY(read.has_value());
        QVERIFY(identicalVariants(*read, qtReading(json)));
    }

    void leavesUncertainInputToQt_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("object document") << QByteArray("{\"a\": 1}");
        QTest::newRow("garbage after") << QByteArray("[] x");
        QTest::newRow("trailing comma") << QByteArray("[1,]");
        QTest::newRow("leading zero") << QByteArray("[01]");
        QTest::newRow("bare minus") << QByteArray("[-]");
        // 1e400 is beyond the range of a double.
        QTest::newRow("infinite") << QByteArray("[1e400]");
        QTest::newRow("invalid utf-8") << QByteArray("[\"\xff\"]");
        QTest::newRow("bad escape") << QByteArray("[\"\\x\"]");
        QTest::newRow("short unicode escape") << QByteArray("[\"\\u12\"]");
        QTest::newRow("unterminated") << QByteArray("[\"abc");
        QTest::newRow("empty input") << QByteArray();
        // Two thousand levels of nesting must be refused, not read.
        QTest::newRow("too deep") << QByteArray(2000, '[') + QByteArray(2000, ']');
    }

    void leavesUncertainInputToQt()
    {
        QFETCH(QByteArray, json);
        QVERIFY(!readJsonArray(json).has_value());
    }

    void readsAStoreOfRealReplaysLikeQt()
    {
        const ReplayParser parser;
        QList<QByteArray> records;
        const QDir folder(QStringLiteral(VARNHOLT_REPLAYS_DIR));
        for (const QString& name : folder.entryList({"*.wotreplay"}, QDir::Files)) {
            const QVariantMap replay = parser.parseReplay(folder.filePath(name)).value().toJson();
            records << StoreFile::serialiseRecord({{"filePath", folder.filePath(name)}, {"analysisData", replay}});
        }
        // Needs at least seven real replays, so the comparison runs over a realistic store and not
        // a trivial one.
        QVERIFY(records.size() >= 7);
        const QByteArray file = StoreFile::assemble(records);
        const std::optional<QVariantList> read = readJsonArray(file);
        QVERIFY(read.has_value());
        QVERIFY(identicalVariants(*read, qtReading(file)));
    }
};

QTEST_GUILESS_MAIN(JsonVariantReaderTest)
#include "tst_jsonvariantreader.moc"
