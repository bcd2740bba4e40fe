#pragma once

#include "profile/ratingsums.h"

#include <QList>
#include <QMap>
#include <QString>

// Everything the profile page knows about one player: sums and counts over the
// player's stored battles. A default record is all zeros and empty maps.
struct PlayerStats final
{
    QString name;
    // Battles with results: the count behind every average and rate.
    int battles = 0;
    // Battles whose recording ended before the results: played, but in no average.
    int partialBattles = 0;
    int wins = 0;
    int survived = 0;
    double totalDamage = 0.0;
    double totalAssisted = 0.0;
    double totalBlocked = 0.0;
    double totalKills = 0.0;
    double totalSpotted = 0.0;
    double totalExperience = 0.0;
    double totalCredits = 0.0;
    double maxDamage = 0.0;
    QMap<QString, int> battlesByClass;
    QMap<QString, double> damageByClass;
    QMap<QString, double> experienceByClass;
    QMap<QString, int> winsByClass;
    QMap<QString, RatingSums> ratingsByClass;
    QMap<QString, int> battlesByMap;
    QMap<QString, int> winsByMap;
    // 1.0 for a won battle, else 0.0; the player's last 30 battles in store order, oldest first.
    QList<double> recentWins;
    QMap<QString, double> damageByMap;
    QMap<QString, int> battlesByTier;
    QMap<QString, double> damageByTier;
    // Battles per vehicle display name, partial battles included, so that vehicle-specific advice can be given.
    QMap<QString, int> battlesByVehicle;

    // What WN8 and the efficiency rating read, over the battles with results.
    RatingSums ratings;

    int battlesPlayed() const { return battles + partialBattles; }

    // The community WN8 of the battles whose vehicle has expected values: 0 without any.
    double wn8() const { return ratings.wn8(); }
    bool hasWn8() const { return ratings.hasWn8(); }
    // The efficiency rating (EFF) of the battles with results: 0 without any.
    double efficiency() const { return ratings.efficiency(); }
};
