#include "analysis/rating/wn8.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

// The lowest value of each band above the worst, as stat sites draw them.
constexpr std::array<std::pair<double, Wn8Band>, 9> wn8BandFloors{{
    {300, Wn8Band::Bad},
    {450, Wn8Band::BelowAverage},
    {650, Wn8Band::Average},
    {900, Wn8Band::AboveAverage},
    {1200, Wn8Band::Good},
    {1600, Wn8Band::VeryGood},
    {2000, Wn8Band::Great},
    {2450, Wn8Band::Unicum},
    {2900, Wn8Band::SuperUnicum},
}};

constexpr std::array<std::pair<double, EfficiencyBand>, 5> efficiencyBandFloors{{
    {645, EfficiencyBand::Bad},
    {875, EfficiencyBand::Average},
    {1155, EfficiencyBand::Good},
    {1470, EfficiencyBand::VeryGood},
    {1740, EfficiencyBand::Unicum},
}};

template <typename Band, std::size_t Size>
Band bandOf(double value, const std::array<std::pair<double, Band>, Size>& floors, Band lowest)
{
    Band band = lowest;
    for (const auto& [floor, above] : floors)
        if (value >= floor)
            band = above;
    return band;
}

// 0 to highestRating; NaN -> 0.
double boundedRating(double value)
{
    return value > 0 ? std::min(value, highestRating) : 0.0;
}

double ratio(double actual, double expected)
{
    return expected > 0 ? actual / expected : 0;
}

// The published formula: each ratio is shifted by what a player achieves by merely taking part, and kills,
// spotting and defence count only as far as damage backs them.
double wn8FromRatios(double rDamage, double rSpot, double rFrag, double rDef, double rWin)
{
    const double rWinC = std::max(0.0, (rWin - 0.71) / (1 - 0.71));
    const double rDamageC = std::max(0.0, (rDamage - 0.22) / (1 - 0.22));
    const double rFragC = std::max(0.0, std::min(rDamageC + 0.2, (rFrag - 0.12) / (1 - 0.12)));
    const double rSpotC = std::max(0.0, std::min(rDamageC + 0.1, (rSpot - 0.38) / (1 - 0.38)));
    const double rDefC = std::max(0.0, std::min(rDamageC + 0.1, (rDef - 0.10) / (1 - 0.10)));
    return 980 * rDamageC + 210 * rDamageC * rFragC + 155 * rFragC * rSpotC + 75 * rDefC * rFragC +
           145 * std::min(1.8, rWinC);
}

double wn8WithWinRatio(const Wn8Sums& sums, double rWin)
{
    if (sums.battles <= 0)
        return 0;
    const ExpectedValues& expected = sums.expected;
    return boundedRating(wn8FromRatios(ratio(sums.damage, expected.damage), ratio(sums.spots, expected.spot),
                                       ratio(sums.frags, expected.frag), ratio(sums.defence, expected.def), rWin));
}

} // namespace

void Wn8Sums::addBattle(double battleDamage, double battleSpots, double battleFrags, double battleDefence, bool won,
                        const ExpectedValues& vehicleExpected)
{
    damage += battleDamage;
    spots += battleSpots;
    frags += battleFrags;
    defence += battleDefence;
    wins += won ? 1 : 0;
    ++battles;
    expected.damage += vehicleExpected.damage;
    expected.spot += vehicleExpected.spot;
    expected.frag += vehicleExpected.frag;
    expected.def += vehicleExpected.def;
    expected.winRate += vehicleExpected.winRate;
}

double wn8(const Wn8Sums& sums)
{
    // The win rate over the battles against the mean expected win rate; the battle count cancels out.
    return wn8WithWinRatio(sums, ratio(100 * sums.wins, sums.expected.winRate));
}

double battleWn8(const Wn8Sums& battle)
{
    return wn8WithWinRatio(battle, 1);
}

Wn8Band wn8Band(double wn8)
{
    return bandOf(wn8, wn8BandFloors, Wn8Band::VeryBad);
}

double wn8BandFloor(Wn8Band band)
{
    for (const auto& [floor, above] : wn8BandFloors) {
        if (above == band)
            return floor;
    }
    return 0;
}

double efficiency(const EfficiencyInputs& perBattle)
{
    const double tier = perBattle.tier;
    // log base 1.732 (about √3) of the capture points plus one.
    const double captureTerm = std::log(perBattle.capture + 1) / std::log(1.732);
    return boundedRating(perBattle.damage * (10 / (tier + 2)) * (0.23 + 2 * tier / 100) + perBattle.frags * 250 +
                         perBattle.spots * 150 + captureTerm * 150 + perBattle.defence * 150);
}

EfficiencyBand efficiencyBand(double efficiency)
{
    return bandOf(efficiency, efficiencyBandFloors, EfficiencyBand::VeryBad);
}
