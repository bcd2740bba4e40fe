/*
 * Reads the profile command's own options on top of the shared filter options. --period words
 * become BattlePeriod values through a fixed table, and --battle-type becomes a number.
 */
#include "cli/profileoptions.h"

#include "cli/filteroptions.h"
#include "profile/playerprofile.h"

#include <array>

namespace {

struct PeriodName
{
    QStringView name;
    BattlePeriod period;
};

// The only words --period accepts; any other word is rejected rather than mapped to a default.
constexpr std::array periodNames{
    PeriodName{u"all", BattlePeriod::All},
    PeriodName{u"today", BattlePeriod::Today},
    PeriodName{u"week", BattlePeriod::LastWeek},
    PeriodName{u"month", BattlePeriod::LastMonth},
};

bool readPeriod(const QString& text, BattleFilter& filter)
{
    for (const PeriodName& name : periodNames) {
        if (name.name == text) {
            filter.period = name.period;
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<QString> ProfileOptions::read(const QString& option, const QString& value)
{
    // The shared filter options are tried first. A filled result from them, whether a problem or
    // an empty success, ends the reading here.
    if (const std::optional<QString> shared = FilterOptions::read(option, value, filter))
        return shared;
    if (option == u"--player") {
        player = value;
    } else if (option == u"--period") {
        if (!readPeriod(value, filter))
            return QStringLiteral("--period takes all, today, week or month");
    } else if (option == u"--battle-type") {
        bool isNumber = false;
        const int battleType = value.toInt(&isNumber);
        if (!isNumber)
            return QStringLiteral("--battle-type takes the game's number of a kind of battle, such as 1");
        filter.battleType = battleType;
    } else {
        // An empty optional tells the caller the option is unknown, unlike the empty text below,
        // which means it was read.
        return std::nullopt;
    }
    return QString();
}

QString ProfileOptions::playerAmong(const QList<BattleSummary>& battles) const
{
    // value(0) gives an empty name when no stored battle names a player.
    return player.isEmpty() ? profilePlayers(battles).value(0) : player;
}
