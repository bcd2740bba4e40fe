#pragma once

#include "analysis/summary/battleperiod.h"
#include "analysis/summary/battlesummary.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// Which stored battles the battle table, the profile and the command line show. Every part left as it is lets every
// battle through. Times are the recorder's local clock, as battles carry them; a battle without results passes or
// fails by the same rules, its date, vehicle and kind being known.
struct BattleFilter
{
    static constexpr int lowestKnownTier = 1;
    static constexpr int highestKnownTier = 11;

    // Matched case-insensitively, as one piece, against the player, the map (name and tag) and the vehicle (name and
    // tag): "is-7" finds "IS-7", "himmel" finds the tag "04_himmelsdorf". Blank: every battle.
    QString searchText;
    // Empty: every result.
    QList<BattleResult> results;
    // A class tag such as "heavyTank"; empty: every class.
    QString vehicleClass;
    // Both ends included. The whole range I–XI also keeps battles whose tier is unknown (0); a narrower one does not.
    int lowestTier = lowestKnownTier;
    int highestTier = highestKnownTier;
    // Counted back from the moment the filter is applied.
    BattlePeriod period = BattlePeriod::All;
    // An explicit start, when valid; the later of it and the period's start applies.
    QDateTime since;
    // The game's number of a kind of battle; none: every kind.
    std::optional<int> battleType;

    // The first moment let through at `now`: invalid when every date is.
    QDateTime start(const QDateTime& now) const;
    bool accepts(const BattleSummary& battle, const QDateTime& now) const;
    // The same with the start worked out once, for many battles at one moment: start(now).
    bool acceptsFrom(const BattleSummary& battle, const QDateTime& start) const;
    // Lets every battle through.
    bool isEmpty() const;

    friend bool operator==(const BattleFilter&, const BattleFilter&) = default;
};

// The battles that pass at `now`, in their order.
QList<BattleSummary> filteredBattles(const QList<BattleSummary>& battles, const BattleFilter& filter,
                                     const QDateTime& now);
