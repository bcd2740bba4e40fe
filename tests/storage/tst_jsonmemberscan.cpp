/*
 * Checks that JsonMemberScan::topLevelInteger gives the integer value of a named member of the
 * outermost object, or nothing. The rows fix what must not count: the name nested in objects or
 * arrays, used as a value, or inside an escaped string. Fractions, text values, documents that are
 * not objects, and cut-short or empty input all give nothing.
 */
#include "storage/jsonmemberscan.h"

#include <QTest>

#include <optional>

// Registers the optional type so it can serve as a QTest data column.
Q_DECLARE_METATYPE(std::optional<qint64>)

class TestJsonMemberScan : public QObject
{
    Q_OBJECT

private slots:
    void readsOnlyTheOutermostMember_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<std::optional<qint64>>("value");
        const std::optional<qint64> none;
        QTest::newRow("compact") << QByteArray(R"({"a":{"b":2},"battleType":24,"z":1})") << std::optional<qint64>(24);
        QTest::newRow("spaced") << QByteArray("{ \"battleType\" :\n -3 }") << std::optional<qint64>(-3);
        QTest::newRow("nested only") << QByteArray(R"({"common":{"battleType":7}})") << none;
        // The member inside the array is skipped, and the outer value 1 is found.
        QTest::newRow("in an array") << QByteArray(R"({"list":[{"battleType":7}],"battleType":1})")
                                     << std::optional<qint64>(1);
        QTest::newRow("as a value") << QByteArray(R"({"name":"battleType","x":{"y":"battleType"}})") << none;
        QTest::newRow("escaped quote in a string")
            << QByteArray(R"({"s":"a\"battleType\":5","battleType":6})") << std::optional<qint64>(6);
        QTest::newRow("fraction") << QByteArray(R"({"battleType":1.5})") << none;
        QTest::newRow("text") << QByteArray(R"({"battleType":"1"})") << none;
        QTest::newRow("not an object") << QByteArray(R"(["battleType",1])") << none;
        QTest::newRow("cut short") << QByteArray(R"({"s":"battleType)") << none;
        QTest::newRow("empty") << QByteArray() << none;
    }

    void readsOnlyTheOutermostMember()
    {
        QFETCH(QByteArray, json);
        QFETCH(std::optional<qint64>, value);
        QCOMPARE(JsonMemberScan::topLevelInteger(json, "battleType"), value);
    }
};

QTEST_GUILESS_MAIN(TestJsonMemberScan)
#include "tst_jsonmemberscan.moc"
