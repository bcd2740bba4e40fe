#include "analysis/behavior/figurejudgements.h"

namespace {

using namespace FigureJudgements;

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

void judge(QList<FigureVerdict>& verdicts, JudgedFigure figure, std::optional<double> value, VehicleClass vehicleClass)
{
    if (value)
        verdicts.append({figure, FigureJudgements::verdictOf(figure, *value, vehicleClass), *value});
}

void excuse(QList<FigureVerdict>& verdicts)
{
    const QList<FigureVerdict> judged = verdicts;
    for (FigureVerdict& verdict : verdicts) {
        const std::optional<JudgedFigure> excuse = thresholdOf(verdict.figure).excusedBy;
        if (verdict.verdict == Verdict::Weak && excuse && verdictIn(judged, *excuse) == Verdict::Strong)
            verdict.verdict = Verdict::Usual;
    }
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
    excuse(verdicts);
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
