#include "analysis/behavior/figurejudgements.h"

#include <algorithm>

namespace {

// Which classes a low value counts against: a heavy tank that spots little or a tank destroyer that assists little
// did his own job.
enum ClassMask : unsigned
{
    LightClass = 1U << 0,
    MediumClass = 1U << 1,
    HeavyClass = 1U << 2,
    DestroyerClass = 1U << 3,
    ArtilleryClass = 1U << 4,
    EveryClass = LightClass | MediumClass | HeavyClass | DestroyerClass | ArtilleryClass,
};

struct Threshold
{
    JudgedFigure figure;
    FigureGroup group;
    double weakBelow;
    double strongFrom;
    unsigned weakFor;
};

// Ratios are to the vehicle's average player: damage at half of his or below is weak, from one and a half times it
// strong, as the coaching remarks say. Accuracy and penetration are percents of shots and of hits, survival of
// battles.
constexpr Threshold thresholds[] = {
    {JudgedFigure::Damage, FigureGroup::Play, 0.5, 1.5, EveryClass},
    {JudgedFigure::Kills, FigureGroup::Play, 0.5, 2.0, EveryClass},
    {JudgedFigure::Spotting, FigureGroup::Play, 0.5, 2.0, LightClass},
    {JudgedFigure::TeamSupport, FigureGroup::Play, 0.25, 0.75, LightClass | MediumClass},
    {JudgedFigure::Armour, FigureGroup::Play, 0.2, 1.0, HeavyClass},
    {JudgedFigure::Accuracy, FigureGroup::ShootingAndSurvival, 65, 85, EveryClass},
    {JudgedFigure::Penetration, FigureGroup::ShootingAndSurvival, 60, 90, EveryClass},
    {JudgedFigure::Survival, FigureGroup::ShootingAndSurvival, 25, 60, EveryClass},
};

constexpr bool weakAndStrongApart()
{
    for (const Threshold& row : thresholds) {
        if (!(row.weakBelow < row.strongFrom))
            return false;
    }
    return true;
}
static_assert(weakAndStrongApart(), "a value cannot be weak and strong at once");

// Shots and hits below these say nothing of the aim.
constexpr double fewestShots = 5;
constexpr double fewestHits = 5;
constexpr int survivedDeathReason = -1;

const Threshold& thresholdOf(JudgedFigure figure)
{
    return *std::find_if(std::begin(thresholds), std::end(thresholds),
                         [figure](const Threshold& row) { return row.figure == figure; });
}

unsigned classBit(VehicleClass vehicleClass)
{
    switch (vehicleClass) {
    case VehicleClass::Light:
        return LightClass;
    case VehicleClass::Medium:
        return MediumClass;
    case VehicleClass::Heavy:
        return HeavyClass;
    case VehicleClass::TankDestroyer:
        return DestroyerClass;
    case VehicleClass::Artillery:
        return ArtilleryClass;
    case VehicleClass::Unknown:
        break;
    }
    return EveryClass;
}

std::optional<double> ratio(double actual, double expected)
{
    return expected > 0 ? std::optional(actual / expected) : std::nullopt;
}

void judge(QList<FigureVerdict>& verdicts, JudgedFigure figure, std::optional<double> value,
           VehicleClass vehicleClass)
{
    if (value)
        verdicts.append({figure, FigureJudgements::verdictOf(figure, *value, vehicleClass), *value});
}

} // namespace

namespace FigureJudgements {

Verdict verdictOf(JudgedFigure figure, double value, VehicleClass vehicleClass)
{
    const Threshold& row = thresholdOf(figure);
    if (value >= row.strongFrom)
        return Verdict::Strong;
    if (value < row.weakBelow && (row.weakFor & classBit(vehicleClass)) != 0)
        return Verdict::Weak;
    return Verdict::Usual;
}

FigureGroup groupOf(JudgedFigure figure)
{
    return thresholdOf(figure).group;
}

QList<FigureVerdict> judgeBattle(const BattleMetrics& metrics, const std::optional<BattleRating>& rating)
{
    const VehicleClass vehicleClass = metrics.vehicle.vehicleClass;
    const ExpectedValues expected = rating ? rating->expected : ExpectedValues();
    QList<FigureVerdict> verdicts;
    judge(verdicts, JudgedFigure::Damage, ratio(metrics.damage, expected.damage), vehicleClass);
    judge(verdicts, JudgedFigure::Kills, ratio(metrics.kills, expected.frag), vehicleClass);
    judge(verdicts, JudgedFigure::Spotting, ratio(metrics.spotted, expected.spot), vehicleClass);
    judge(verdicts, JudgedFigure::TeamSupport, ratio(metrics.assisted, expected.damage), vehicleClass);
    judge(verdicts, JudgedFigure::Armour, ratio(metrics.blocked, expected.damage), vehicleClass);
    judge(verdicts, JudgedFigure::Accuracy,
          metrics.shots >= fewestShots ? std::optional(metrics.accuracy()) : std::nullopt, vehicleClass);
    judge(verdicts, JudgedFigure::Penetration,
          metrics.hits >= fewestHits ? std::optional(metrics.penetration()) : std::nullopt, vehicleClass);
    judge(verdicts, JudgedFigure::Survival, metrics.deathReason == survivedDeathReason ? 100.0 : 0.0, vehicleClass);
    return verdicts;
}

Verdict verdictIn(const QList<FigureVerdict>& verdicts, JudgedFigure figure)
{
    for (const FigureVerdict& verdict : verdicts) {
        if (verdict.figure == figure)
            return verdict.verdict;
    }
    return Verdict::Usual;
}

} // namespace FigureJudgements
