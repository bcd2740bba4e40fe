#pragma once

#include "analysis/summary/battlesummary.h"
#include "profile/playerstats.h"

#include <QDateTime>
#include <QList>
#include <QString>

// A player's battles summed per vehicle and per map, each group with the same record the whole profile has.
namespace ProfileBreakdown {

struct VehicleRecord
{
    QString vehicleTag;
    QString vehicleName;
    int tier = 0;
    QString vehicleClass;
    PlayerStats stats;
    QDateTime lastBattle;
};

struct MapRecord
{
    enum class Mark
    {
        None,
        Best,
        Worst,
    };

    QString mapTag; // "" for the battles whose replay named no map
    PlayerStats stats;
    Mark mark = Mark::None;
};

// Only maps with this many battles with results are ranked best or worst.
inline constexpr int rankedMapBattles = 5;

// One record per vehicle (by tag, else by name; battles naming neither are left out), the most played first, then by
// name.
QList<VehicleRecord> vehicleRecords(const QList<BattleSummary>& battles);

// One record per arena tag (the battles without one together), the most played first, then by tag. Among maps with
// rankedMapBattles or more, the highest win rate is marked Best and the lowest Worst (average damage breaks ties, then
// the tag); both need two such maps.
QList<MapRecord> mapRecords(const QList<BattleSummary>& battles);

} // namespace ProfileBreakdown
