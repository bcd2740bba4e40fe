#pragma once

#include "analysis/summary/battleperiod.h"
#include "analysis/summary/battlesummary.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// Which of a player's battles the profile sums up: a period back from now, a tier range, a class, a kind of battle.
// Times are the recorder's local clock, as battles carry them. Battles without results pass or fail by the same
// rules: their date, vehicle and kind are known.
struct ProfileFilter
{
    using Period = BattlePeriod;

    Period period = Period::All;
    QDateTime since; // an explicit start, when valid; the later of it and the period's start applies
    // The whole range 1–11 also keeps battles whose tier is unknown.
    int minTier = 1;
    int maxTier = 11;
    QString vehicleClass;          // empty: every class
    std::optional<int> battleType; // none: every kind

    // The start of the period for the moment `now`; invalid for All without `since`.
    QDateTime start(const QDateTime& now) const;
    bool accepts(const BattleSummary& battle, const QDateTime& now) const;
    bool isEmpty() const;
};

// The battles that pass, in their order.
QList<BattleSummary> filteredBattles(const QList<BattleSummary>& battles, const ProfileFilter& filter,
                                     const QDateTime& now);
