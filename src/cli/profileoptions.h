#pragma once

#include "analysis/summary/battlefilter.h"
#include "analysis/summary/battlesummary.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// The options that choose whose battles the profile's commands sum up and under which filter: --player, --period,
// --battle-type and the filter options list shares (FilterOptions).
struct ProfileOptions
{
    QString player;
    BattleFilter filter;

    // Reads one of these options and its value: nothing when the option is not one of them, else the problem with
    // the value, or an empty text when it was read. "--period week" -> the last week; "--battle-type 1" -> random
    // battles only.
    std::optional<QString> read(const QString& option, const QString& value);

    // The named player, or without --player the player with the most stored battles, as the owner of the store most
    // likely is; the first name in order among equals.
    QString playerAmong(const QList<BattleSummary>& battles) const;

    // The usage text of these options, for a command's own usage line.
    static constexpr QStringView usage = u"[--player NAME] [--since YYYY-MM-DD] [--period today|week|month] "
                                         u"[--tiers MIN-MAX] [--class TAG] [--battle-type N]";
};
