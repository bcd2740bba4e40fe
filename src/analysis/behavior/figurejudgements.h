#pragma once

#include "analysis/metrics/battlemetrics.h"
#include "analysis/rating/battlerating.h"
#include "gamedata/vehicleclass.h"

#include <QList>

#include <optional>

// A figure of a battle, or of a player's battles, that the analysis calls good or weak.
enum class JudgedFigure
{
    Damage,      // against the vehicle's expected damage
    Kills,       // against the vehicle's expected kills
    Spotting,    // against the vehicle's expected spotting
    TeamSupport, // damage assisted, against the vehicle's expected damage
    Armour,      // damage blocked, against the vehicle's expected damage
    Accuracy,    // hits per shot, percent
    Penetration, // piercings per hit, percent
    Survival,    // battles survived, percent
};

enum class Verdict
{
    Weak,
    Usual,
    Strong,
};

// Weak points of play (what the battle gave its team) come before those of shooting and survival.
enum class FigureGroup
{
    Play,
    ShootingAndSurvival,
};

struct FigureVerdict
{
    JudgedFigure figure = JudgedFigure::Damage;
    Verdict verdict = Verdict::Usual;
    double value = 0; // the figure as judged: a ratio to the vehicle's average or a percent
};

// Every judgement that names a figure reads its verdict here, so that nothing calls one figure good and weak at once.
namespace FigureJudgements {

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
    // A low value that another strong figure makes up for is no weakness: a medium tank that dealt far more damage
    // than his vehicle's average helped his team, whatever he assisted.
    std::optional<JudgedFigure> excusedBy = std::nullopt;
};

// Ratios are to the vehicle's average player: damage at half of his or below is weak, from one and a half times it
// strong, as the coaching remarks say. Accuracy and penetration are percents of shots and of hits, survival of
// battles (one battle's is 0 or 100, a player's his share of battles survived).
inline constexpr Threshold thresholds[] = {
    {JudgedFigure::Damage, FigureGroup::Play, 0.5, 1.5, EveryClass},
    {JudgedFigure::Kills, FigureGroup::Play, 0.5, 2.0, EveryClass},
    {JudgedFigure::Spotting, FigureGroup::Play, 0.5, 2.0, LightClass, JudgedFigure::TeamSupport},
    {JudgedFigure::TeamSupport, FigureGroup::Play, 0.25, 0.75, LightClass | MediumClass, JudgedFigure::Damage},
    {JudgedFigure::Armour, FigureGroup::Play, 0.2, 1.0, HeavyClass, JudgedFigure::Damage},
    {JudgedFigure::Accuracy, FigureGroup::ShootingAndSurvival, 65, 85, EveryClass},
    {JudgedFigure::Penetration, FigureGroup::ShootingAndSurvival, 60, 90, EveryClass},
    {JudgedFigure::Survival, FigureGroup::ShootingAndSurvival, 25, 60, EveryClass},
};

constexpr const Threshold& thresholdOf(JudgedFigure figure)
{
    for (const Threshold& row : thresholds) {
        if (row.figure == figure)
            return row;
    }
    return thresholds[0];
}

// The figure's verdict for a value measured as the table measures it. A vehicle class for which a low value is its
// role's business rather than a fault (a heavy tank that assists little) never gets a weak verdict there.
Verdict verdictOf(JudgedFigure figure, double value, VehicleClass vehicleClass = VehicleClass::Unknown);

FigureGroup groupOf(JudgedFigure figure);

// The verdicts of one battle with results, in the order of JudgedFigure. Figures weighed against the vehicle's
// average need its rating; accuracy needs a few shots and penetration a few hits to say anything. A weak figure that
// its excuse makes up for is usual.
QList<FigureVerdict> judgeBattle(const BattleMetrics& metrics, const std::optional<BattleRating>& rating);

// The verdict a list holds for a figure; Usual when the figure was not judged.
Verdict verdictIn(const QList<FigureVerdict>& verdicts, JudgedFigure figure);

// The smallest numbers of battles behind a player's rate, and of battles under a key (a tier, a map) before it is
// called best or weakest.
constexpr int reliableBattles = 3;

} // namespace FigureJudgements
