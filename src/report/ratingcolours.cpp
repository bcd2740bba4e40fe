#include "report/ratingcolours.h"

#include <QColor>

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Worst band first, in the enums' order.
const std::array<QString, 10> wn8Colours{
    u"#930d0d"_s, // very bad
    u"#cd3333"_s, // bad
    u"#cc7a00"_s, // below average
    u"#ccb800"_s, // average
    u"#849b24"_s, // above average
    u"#4d7326"_s, // good
    u"#4099bf"_s, // very good
    u"#3972c6"_s, // great
    u"#793db6"_s, // unicum
    u"#401070"_s, // super unicum
};

const std::array<QString, 6> efficiencyColours{
    u"#fe0e00"_s, // very bad
    u"#fe7903"_s, // bad
    u"#f8f400"_s, // average
    u"#60ff00"_s, // good
    u"#02c9b3"_s, // very good
    u"#d042f3"_s, // unicum
};

const QString badgeStyle = u"background-color:%1; color:%2; font-weight:600;"_s;
const QString blackType = u"#000000"_s;
const QString whiteType = u"#ffffff"_s;

// The relative luminance of WCAG 2, from 0 (black) to 1 (white).
double luminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// Black and white contrast with a colour of luminance L as (L + 0.05) / 0.05 and 1.05 / (L + 0.05): black wins
// where the first is the larger.
const QString& typeOn(const QString& background)
{
    const double level = luminance(QColor::fromString(background)) + 0.05;
    return level / 0.05 >= 1.05 / level ? blackType : whiteType;
}

} // namespace

QString wn8Colour(Wn8Band band)
{
    return wn8Colours[static_cast<std::size_t>(band)];
}

QString efficiencyColour(EfficiencyBand band)
{
    return efficiencyColours[static_cast<std::size_t>(band)];
}

QString typeColourOn(const QString& bandColour)
{
    return typeOn(bandColour);
}

QString bandBadgeStyle(const QString& bandColour)
{
    return badgeStyle.arg(bandColour, typeOn(bandColour));
}
