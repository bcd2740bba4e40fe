#include "report/ratingbandnames.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Worst band first, in the enums' order.
const std::array<QString, 10> wn8BandNames{
    u"дуже погано"_s, u"погано"_s,     u"нижче середнього"_s, u"середньо"_s, u"вище середнього"_s,
    u"добре"_s,       u"дуже добре"_s, u"чудово"_s,           u"унікум"_s,   u"суперунікум"_s,
};

const std::array<QString, 6> efficiencyBandNames{
    u"дуже погано"_s, u"погано"_s, u"середньо"_s, u"добре"_s, u"дуже добре"_s, u"унікум"_s,
};

} // namespace

QString wn8BandName(Wn8Band band)
{
    return wn8BandNames[static_cast<std::size_t>(band)];
}

QString efficiencyBandName(EfficiencyBand band)
{
    return efficiencyBandNames[static_cast<std::size_t>(band)];
}
