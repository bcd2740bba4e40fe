#include "profile/playerstats.h"

namespace {

// NaN and negative results read as 0.
double positiveOrZero(double value)
{
    return value > 0.0 ? value : 0.0;
}

// Share of battles as a fraction: wins 5 of 10 -> 0.5.
double fractionOf(int count, double battles)
{
    return count * 100.0 / battles / 100.0;
}

} // namespace

double PlayerStats::wn8Score() const
{
    if (battles <= 0)
        return 0.0;
    const double n = battles;
    const double damageTerm = totalDamage / (n * 1000.0) * 0.4;
    const double killsTerm = totalKills / (n * 0.7) * 0.3;
    const double spottedTerm = totalSpotted / (n * 0.5) * 0.2;
    const double blockedTerm = totalBlocked / 1000.0 / (n * 0.2) * 0.1;
    const double base = (damageTerm + killsTerm + spottedTerm + blockedTerm) * 1000.0;
    const double winFactor = fractionOf(wins, n) * 0.3 + 0.7;
    const double survivalFactor = fractionOf(survived, n) * 0.2 + 0.8;
    return positiveOrZero(base * winFactor * survivalFactor);
}

double PlayerStats::efficiencyScore() const
{
    if (battles <= 0)
        return 0.0;
    const double n = battles;
    const double parts = totalDamage / n / 1000.0 * 0.3 + totalKills / n * 100.0 * 0.2 +
                         totalSpotted / n * 50.0 * 0.15 + fractionOf(survived, n) * 0.2 + fractionOf(wins, n) * 0.15;
    return positiveOrZero((wn8Score() / 1000.0 * 0.1 + parts) * 1000.0);
}
