/*
 * Tests parseJsonAllowingNonFiniteNumbers, which reads JSON holding bare Infinity, -Infinity or
 * NaN as values, turns each into null, and gives a null document for text it rejects. The rows fix
 * the token rules: exact case, whole words, a minus only right before Infinity, no plus, and no
 * token inside a string, where escapes are followed so a string ends only at an unescaped quote.
 */
#include "replay/lenientjson.h"

#include <QTest>

class TestLenientJson final : public QObject
{
    Q_OBJECT

private slots:
    void nonFiniteNumbersReadAsNull_data()
    {
        QTest::addColumn<QByteArray>("text");
        // The document in compact form; empty where the text must be rejected.
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("strict JSON") << QByteArray("{\"a\": [1, 2.5, \"x\"]}") << QByteArray("{\"a\":[1,2.5,\"x\"]}");
        QTest::newRow("Infinity as a member")
            << QByteArray("{\"racingFinishTime\": Infinity}") << QByteArray("{\"racingFinishTime\":null}");
        QTest::newRow("all three in an array")
            << QByteArray("[-Infinity,NaN,Infinity]") << QByteArray("[null,null,null]");
        QTest::newRow("between white space") << QByteArray("[\n\tInfinity\r\n ,  NaN ]") << QByteArray("[null,null]");
        // A bare top-level NaN is rejected rather than read as a null value.
        QTest::newRow("the whole document") << QByteArray("NaN") << QByteArray();
        QTest::newRow("tokens inside strings stay text") << QByteArray("{\"NaN\": \"Infinity -Infinity\", \"v\": NaN}")
                                                         << QByteArray("{\"NaN\":\"Infinity -Infinity\",\"v\":null}");
        QTest::newRow("escaped quote keeps the string open")
            << QByteArray("{\"a\\\" Infinity\": Infinity}") << QByteArray("{\"a\\\" Infinity\":null}");
        // The doubled backslash is one finished escape, so the next quote closes the key and the
        // Infinity after it is a value.
        QTest::newRow("escaped backslash closes the string")
            << QByteArray("{\"a\\\\\": Infinity, \"b\": \"NaN\"}") << QByteArray("{\"a\\\\\":null,\"b\":\"NaN\"}");
        QTest::newRow("token with a letter after it") << QByteArray("[Infinityx]") << QByteArray();
        QTest::newRow("token with a letter before it") << QByteArray("[xNaN]") << QByteArray();
        QTest::newRow("lower case") << QByteArray("[infinity]") << QByteArray();
        QTest::newRow("NaN followed by a letter") << QByteArray("[NaNa]") << QByteArray();
        QTest::newRow("plus sign") << QByteArray("[+Infinity]") << QByteArray();
        QTest::newRow("sign apart from the token") << QByteArray("[- Infinity]") << QByteArray();
        // The minus follows a digit, so it is no sign and the text stays invalid.
        QTest::newRow("after a number") << QByteArray("[1-Infinity]") << QByteArray();
        QTest::newRow("negative NaN") << QByteArray("[-NaN]") << QByteArray();
        // Other broken JSON is still rejected; the trailing comma here fails the whole document.
        QTest::newRow("other broken JSON beside a token") << QByteArray("[Infinity,]") << QByteArray();
        QTest::newRow("token only inside an unterminated string") << QByteArray("[\"Infinity]") << QByteArray();
    }

    void nonFiniteNumbersReadAsNull()
    {
        QFETCH(QByteArray, text);
        const QJsonDocument document = parseJsonAllowingNonFiniteNumbers(text);
        // A null document becomes an empty array to match the rejected rows.
        QTEST(document.isNull() ? QByteArray() : document.toJson(QJsonDocument::Compact), "expected");
    }
};

QTEST_GUILESS_MAIN(TestLenientJson)
#include "tst_lenientjson.moc"
