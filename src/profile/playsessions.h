#pragma once

#include "analysis/summary/battlesummary.h"
#include "profile/playerstats.h"

#include <QDateTime>
#include <QList>

// A sitting at the game: battles one after another with no break longer than two hours between their starts.
struct PlaySession
{
    QDateTime start; // the first battle's start
    QDateTime end;   // the last battle's start
    PlayerStats stats;
};

inline constexpr qint64 longestBreakInSessionSeconds = 2 * 60 * 60;

// The sessions of the battles, the latest first. Battles without a date belong to no session.
QList<PlaySession> playSessions(const QList<BattleSummary>& battles);
