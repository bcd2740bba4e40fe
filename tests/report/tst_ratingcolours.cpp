#include "report/ratingcolours.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

class TestRatingColours final : public QObject
{
    Q_OBJECT

private slots:
    // Each band, the best included, has a colour of its own that a style attribute takes.
    void everyBandHasItsOwnColour()
    {
        const QRegularExpression hexColour(QStringLiteral("^#[0-9a-f]{6}$"));
        QSet<QString> wn8Colours;
        for (int band = 0; band <= static_cast<int>(Wn8Band::SuperUnicum); ++band) {
            const QString colour = wn8Colour(static_cast<Wn8Band>(band));
            QVERIFY2(hexColour.match(colour).hasMatch(), qPrintable(colour));
            wn8Colours.insert(colour);
        }
        QCOMPARE(wn8Colours.size(), static_cast<int>(Wn8Band::SuperUnicum) + 1);

        QSet<QString> efficiencyColours;
        for (int band = 0; band <= static_cast<int>(EfficiencyBand::Unicum); ++band) {
            const QString colour = efficiencyColour(static_cast<EfficiencyBand>(band));
            QVERIFY2(hexColour.match(colour).hasMatch(), qPrintable(colour));
            efficiencyColours.insert(colour);
        }
        QCOMPARE(efficiencyColours.size(), static_cast<int>(EfficiencyBand::Unicum) + 1);
    }
};

QTEST_GUILESS_MAIN(TestRatingColours)
#include "tst_ratingcolours.moc"
