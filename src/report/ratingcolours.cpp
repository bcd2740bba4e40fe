#include "report/ratingcolours.h"

#include <array>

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

} // namespace

QString wn8Colour(Wn8Band band)
{
    return wn8Colours[static_cast<std::size_t>(band)];
}

QString efficiencyColour(EfficiencyBand band)
{
    return efficiencyColours[static_cast<std::size_t>(band)];
}
