#include "analysis/metrics/battleratios.h"

#include <cmath>

namespace {

// About 2.25 × 10^13: from here on, whole numbers of hundredths plus a half are no longer exact doubles, which the
// steps below need. A percent this large is kept unrounded; its text is the same either way.
constexpr double largestRounded = 0x1p51 / 100;

// `value` rounded to hundredths, halves away from zero, exactly as QString::number(value, 'f', 2) rounds it. Every
// decision compares the exact product value × 100 with a whole or half number c: std::fma(value, 100, -c) rounds
// only once, so its sign is the exact one. Rounding the product first would be wrong for 43 / 4000 × 100, a double
// just below 1.075 whose product with 100 rounds to 107.5. A negative value that rounds to 0 gives -0.0; -0.0
// itself gives 0.
double roundedToHundredths(double value)
{
    if (!std::isfinite(value) || std::abs(value) >= largestRounded)
        return value;
    const double magnitude = std::abs(value);
    // The floor of the exact product: the rounded product's floor is at most one off.
    double hundredths = std::floor(magnitude * 100.0);
    if (std::fma(magnitude, 100.0, -hundredths) < 0)
        hundredths -= 1;
    else if (std::fma(magnitude, 100.0, -(hundredths + 1)) >= 0)
        hundredths += 1;
    if (std::fma(magnitude, 100.0, -(hundredths + 0.5)) >= 0)
        hundredths += 1;
    const double rounded = hundredths / 100.0;
    return value < 0 ? -rounded : rounded;
}

double roundedPercent(double part, double whole)
{
    return whole > 0 ? roundedToHundredths(part / whole * 100.0) : 0.0;
}

} // namespace

namespace BattleRatios {

double accuracyPercent(double hits, double shots)
{
    return roundedPercent(hits, shots);
}

double penetrationPercent(double piercings, double hits)
{
    return roundedPercent(piercings, hits);
}

QString percentText(double percent)
{
    if (percent == 0 && std::signbit(percent))
        return QStringLiteral("-0.00%");
    return QString::number(percent, 'f', 2) + u'%';
}

} // namespace BattleRatios
