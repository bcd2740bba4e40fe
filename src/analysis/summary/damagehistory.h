#pragma once

#include "analysis/summary/battlesummary.h"

#include <QList>
#include <QString>

#include <optional>

// The damage of a player's stored battles with results in one vehicle.
struct DamageHistory
{
    int battles = 0;
    double averageDamage = 0;
    double standardDeviation = 0; // of the battles' damage around the average
};

// The named player's battles in the vehicle with this tag, the battle with `excludedArenaId` left out (the one being
// compared; 0 leaves none out); nothing without such a battle.
std::optional<DamageHistory> damageHistory(const QList<BattleSummary>& battles, const QString& playerName,
                                           const QString& vehicleTag, quint64 excludedArenaId);
