/*
 * Table-driven check of ElidedText::elided, which keeps a text within a character limit and ends a
 * cut text with an ellipsis that counts toward that limit.
 */
#include "report/elidedtext.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestElidedText final : public QObject
{
    Q_OBJECT

private slots:
    void elided_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxCharacters");
        QTest::addColumn<QString>("shown");

        QTest::newRow("short name") << u"Tanker"_s << 16 << u"Tanker"_s;
        QTest::newRow("exactly the limit") << u"abcdefghijklmnop"_s << 16 << u"abcdefghijklmnop"_s;
        // With 17 characters and a limit of 16, 15 are kept and the ellipsis fills the last place.
        QTest::newRow("one over the limit") << u"abcdefghijklmnopq"_s << 16 << u"abcdefghijklmno…"_s;
        QTest::newRow("name without spaces") << u"appetite4destruction"_s << 12 << u"appetite4de…"_s;
        // The space left at the end of the cut is dropped: the 11 kept characters end in a space,
        // leaving Object 268 right before the ellipsis.
        QTest::newRow("no space before the ellipsis") << u"Object 268 Version 4"_s << 12 << u"Object 268…"_s;
        QTest::newRow("cyrillic") << u"Танкіст_Україна_назавжди"_s << 10 << u"Танкіст_У…"_s;
        // The limit counts letters as seen, so a letter with its combining accent counts once:
        // three places keep two such letters and the ellipsis.
        QTest::newRow("combining accents stay on their letter")
            << u"e\u0301e\u0301e\u0301e\u0301"_s << 3 << u"e\u0301e\u0301…"_s;
        QTest::newRow("emoji are not split") << u"🐱🐱🐱🐱"_s << 3 << u"🐱🐱…"_s;
        QTest::newRow("emoji within the limit") << u"🐱🐱🐱"_s << 3 << u"🐱🐱🐱"_s;
        // A limit of one leaves only the ellipsis, while a limit of 0 turns cutting off.
        QTest::newRow("limit of one") << u"ab"_s << 1 << u"…"_s;
        QTest::newRow("no limit") << u"a very long name indeed"_s << 0 << u"a very long name indeed"_s;
        QTest::newRow("empty") << QString() << 5 << QString();
    }

    void elided()
    {
        QFETCH(QString, text);
        QFETCH(int, maxCharacters);
        QFETCH(QString, shown);
        QCOMPARE(ElidedText::elided(text, maxCharacters), shown);
    }
};

QTEST_GUILESS_MAIN(TestElidedText)
#include "tst_elidedtext.moc"
