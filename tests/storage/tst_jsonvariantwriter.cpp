/*
 * Checks that JsonVariantWriter::compact gives exactly the bytes Qt's QJsonDocument writes in
 * compact form. It runs first on hand-picked values, then on every real replay in the replays
 * folder. Each data row puts its value in a one-key map under "value", because both writers take a
 * map.
 */
#include "replay/replayparser.h"
#include "storage/jsonvariantwriter.h"

#include <QDir>
#include <QJsonDocument>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The reference output: the map goes through QJsonDocument::fromVariant and is written compact.
QByteArray qtWriting(const QVariantMap& map)
{
    return QJsonDocument::fromVariant(map).toJson(QJsonDocument::Compact);
}

} // namespace

class JsonVariantWriterTest : public QObject
{
    Q_OBJECT

private slots:
    void writesLikeQt_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("empty map") << QVariant(QVariantMap());
        QTest::newRow("empty list") << QVariant(QVariantList());
        // Holds both an invalid QVariant and a nullptr one, so each route to null is compared.
        QTest::newRow("literals") << QVariant(QVariantList{true, false, QVariant(), QVariant::fromValue(nullptr)});
        QTest::newRow("integers") << QVariant(
            QVariantList{0, -12, 7u, std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min()});
        // quint64's maximum is beyond qint64's range, so the writer must follow whatever Qt does
        // with it.
        QTest::newRow("large unsigned") << QVariant(quint64(std::numeric_limits<quint64>::max()));
        QTest::newRow("doubles") << QVariant(QVariantList{2.5, 0.1, 1.0, -0.0, 1e300, 3.25e-5, 65.4});
        // NaN and infinity have no JSON form; the writer must match Qt's output for them.
        QTest::newRow("not finite") << QVariant(
            QVariantList{std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()});
        QTest::newRow("floats") << QVariant(QVariantList{0.1f, 12.5f, -3.3f});
        QTest::newRow("strings") << QVariant(
            QVariantList{u""_s, QString(), u"Скинути"_s, u"💥"_s, u"a\"b\\c/d\b\f\n\r\t"_s, u"a\u0001\u001fb"_s});
        // Unpaired UTF-16 surrogates: a high one first, a low one last, and one left after a valid
        // pair.
        QTest::newRow("lone high surrogate") << QVariant(QString(QChar(0xd800)) + u"x"_s);
        QTest::newRow("lone low surrogate") << QVariant(u"x"_s + QChar(0xdc00));
        QTest::newRow("high surrogate at the end") << QVariant(u"💥"_s + QChar(0xd83d));
        // Keys given out of order, a key that needs escaping and a non-ASCII key, over several
        // levels.
        QTest::newRow("nested") << QVariant(QVariantMap{{u"b"_s, QVariantList{1, QVariantMap{{u"c"_s, QVariant()}}}},
                                                        {u"a"_s, QVariantMap{{u"x\"y"_s, u"z"_s}}},
                                                        {u"Ж"_s, QVariantList{QVariantList{QVariantList{}}}}});
        // Kinds with no JSON type of their own; the writer must convert them as Qt does.
        QTest::newRow("other kinds") << QVariant(QVariantList{QByteArray("bytes"),
                                                              QDateTime(QDate(2026, 1, 2), QTime(3, 4)),
                                                              QStringList{u"a"_s, u"b"_s}, QVariantHash{{u"k"_s, 1}}});
    }

    void writesLikeQt()
    {
        QFETCH(QVariant, value);
        const QVariantMap map{{u"value"_s, value}};
        QCOMPARE(JsonVariantWriter::compact(map), qtWriting(map));
    }

    // Every real replay, as parsed, is written byte for byte as Qt writes it.
    void writesRealReplaysLikeQt_data()
    {
        QTest::addColumn<QString>("file");
        // An empty folder gives no rows; names are sorted, so the rows keep a steady order.
        const QDir folder(QStringLiteral(VARNHOLT_REPLAYS_DIR));
        for (const QString& file : folder.entryList({u"*.wotreplay"_s}, QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(file)) << folder.filePath(file);
    }

    void writesRealReplaysLikeQt()
    {
        QFETCH(QString, file);
        // value() throws on a failed parse rather than going on without a replay.
        const QVariantMap replay = ReplayParser().parseReplay(file).value().toJson();
        // Stops two empty outputs from passing as equal.
        QVERIFY(!replay.isEmpty());
        QCOMPARE(JsonVariantWriter::compact(replay), qtWriting(replay));
    }
};

QTEST_GUILESS_MAIN(JsonVariantWriterTest)
#include "tst_jsonvariantwriter.moc"
