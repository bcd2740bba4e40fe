#include "profile/playsessions.h"

#include "profile/profileaggregation.h"

#include <algorithm>

QList<PlaySession> playSessions(const QList<BattleSummary>& battles)
{
    QList<const BattleSummary*> dated;
    for (const BattleSummary& battle : battles) {
        if (battle.recordedAt.isValid())
            dated.append(&battle);
    }
    std::stable_sort(dated.begin(), dated.end(), [](const BattleSummary* left, const BattleSummary* right) {
        return left->recordedAt < right->recordedAt;
    });

    QList<PlaySession> sessions;
    for (const BattleSummary* battle : dated) {
        const bool continues =
            !sessions.isEmpty() && sessions.last().end.secsTo(battle->recordedAt) <= longestBreakInSessionSeconds;
        if (!continues)
            sessions.append({battle->recordedAt, battle->recordedAt, {}});
        PlaySession& session = sessions.last();
        session.end = battle->recordedAt;
        session.stats.name = battle->playerName;
        ProfileAggregation::addBattle(session.stats, *battle);
    }
    std::reverse(sessions.begin(), sessions.end());
    return sessions;
}
