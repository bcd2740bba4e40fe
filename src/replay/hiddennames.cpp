#include "replay/hiddennames.h"

#include "replay/replaykeys.h"

namespace HiddenNames {

namespace {

bool isRecorder(const QString& accountKey, const QString& realName, const QVariantMap& blocks)
{
    if (blocks.contains(ReplayKeys::playerID) && accountKey == blocks.value(ReplayKeys::playerID).toString())
        return true;
    return realName == blocks.value(ReplayKeys::playerName).toString();
}

} // namespace

QVariantMap leftOut(const QVariantMap& blocks)
{
    const QVariantMap players = blocks.value(ReplayKeys::players).toMap();
    QVariantMap shown = players;
    bool changed = false;
    for (auto it = players.cbegin(); it != players.cend(); ++it) {
        QVariantMap entry = it.value().toMap();
        const QString realName = entry.value(ReplayKeys::realName).toString();
        if (realName.isEmpty() || realName == entry.value(ReplayKeys::name).toString() ||
            isRecorder(it.key(), realName, blocks))
            continue;
        for (const QString& key : {ReplayKeys::realName, ReplayKeys::clanAbbrev, ReplayKeys::clanDBID})
            entry.remove(key);
        shown.insert(it.key(), entry);
        changed = true;
    }
    if (!changed)
        return blocks;
    QVariantMap result = blocks;
    result.insert(ReplayKeys::players, shown);
    return result;
}

} // namespace HiddenNames
