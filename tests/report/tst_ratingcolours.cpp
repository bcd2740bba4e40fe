#include "report/ratingcolours.h"

#include <QColor>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// WCAG 2's least contrast for body text.
constexpr double leastTextContrast = 4.5;

double luminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor& first, const QColor& second)
{
    const double a = luminance(first) + 0.05;
    const double b = luminance(second) + 0.05;
    return std::max(a, b) / std::min(a, b);
}

// The badge's background and type colours, read back from its style attribute.
QColor styleColour(const QString& style, const QString& property)
{
    const QRegularExpression pattern(QStringLiteral("(?:^|[ ;])%1:(#[0-9a-f]{6});").arg(property));
    return QColor::fromString(pattern.match(style).captured(1));
}

} // namespace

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

    void badgesRead_data()
    {
        QTest::addColumn<QString>("bandColour");
        for (int band = 0; band <= static_cast<int>(Wn8Band::SuperUnicum); ++band)
            QTest::addRow("WN8 band %d", band) << wn8Colour(static_cast<Wn8Band>(band));
        for (int band = 0; band <= static_cast<int>(EfficiencyBand::Unicum); ++band)
            QTest::addRow("EFF band %d", band) << efficiencyColour(static_cast<EfficiencyBand>(band));
    }

    // A figure on any band's colour has type that stands out from it as body text must.
    void badgesRead()
    {
        QFETCH(QString, bandColour);
        const QString style = bandBadgeStyle(bandColour);
        const QColor background = styleColour(style, QStringLiteral("background-color"));
        const QColor type = styleColour(style, QStringLiteral("color"));
        QCOMPARE(background, QColor::fromString(bandColour));
        QVERIFY2(type.isValid(), qPrintable(style));
        QVERIFY2(contrast(background, type) >= leastTextContrast, qPrintable(style));
    }
};

QTEST_GUILESS_MAIN(TestRatingColours)
#include "tst_ratingcolours.moc"
