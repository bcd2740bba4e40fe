#pragma once

#include "analysis/summary/battlefilter.h"
#include "analysis/summary/battlesummary.h"
#include "profile/playerstats.h"
#include "profile/playsessions.h"
#include "profile/profilebreakdown.h"
#include "profile/profiletrends.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

// Everything the profile shows of one player under one filter, computed in one go from the store's summaries: pure,
// so that it runs off the window's thread and scripts get the same figures.
struct PlayerProfile
{
    QString playerName;
    PlayerStats overall;
    QList<ProfileBreakdown::VehicleRecord> vehicles;
    QList<ProfileBreakdown::MapRecord> maps;
    QList<PlaySession> sessions; // the latest first
    QList<ProfileTrends::TrendPoint> trends;
    QList<int> battleTypes; // the kinds of battle among the player's battles before filtering, for the filter's choices
};

// The named player's battles (an exact name) that pass the filter at the moment `now`.
PlayerProfile buildPlayerProfile(const QList<BattleSummary>& battles, const QString& playerName,
                                 const BattleFilter& filter, const QDateTime& now);

// The names of the players among the battles, each once: the most battles first (the owner of the store, most
// likely), in name order among equals.
QStringList profilePlayers(const QList<BattleSummary>& battles);

// The profile as one JSON object: cards, per class, per vehicle, per map, sessions.
QJsonObject profileJson(const PlayerProfile& profile);
