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

// The figure's verdict for a value measured as the table measures it. A vehicle class for which a low value is its
// role's business rather than a fault (a heavy tank that assists little) never gets a weak verdict there.
Verdict verdictOf(JudgedFigure figure, double value, VehicleClass vehicleClass = VehicleClass::Unknown);

FigureGroup groupOf(JudgedFigure figure);

// The verdicts of one battle with results, in the order of JudgedFigure. Figures weighed against the vehicle's
// average need its rating; accuracy needs a few shots and penetration a few hits to say anything.
QList<FigureVerdict> judgeBattle(const BattleMetrics& metrics, const std::optional<BattleRating>& rating);

// The verdict a list holds for a figure; Usual when the figure was not judged.
Verdict verdictIn(const QList<FigureVerdict>& verdicts, JudgedFigure figure);

// The smallest numbers of battles behind a player's rate, and of battles under a key (a tier, a map) before it is
// called best or weakest.
constexpr int reliableBattles = 3;

} // namespace FigureJudgements
