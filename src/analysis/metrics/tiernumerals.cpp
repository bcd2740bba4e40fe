#include "analysis/metrics/tiernumerals.h"

#include <array>

namespace {

constexpr std::array<QStringView, 11> numerals{u"I",   u"II",   u"III", u"IV", u"V", u"VI",
                                               u"VII", u"VIII", u"IX",  u"X",  u"XI"};

} // namespace

QString tierNumeral(int tier)
{
    if (tier < 1 || tier > int(numerals.size()))
        return QString::number(tier);
    return numerals[tier - 1].toString();
}
