#include "analysis/metrics/recordedbattle.h"

#include "analysis/metrics/replayidentity.h"
#include "replay/replaycontent.h"
#include "replay/replaykeys.h"
#include "replay/shotevent.h"
#include "replay/shoteventkeys.h"

#include <QSet>

namespace RecordedBattle {

namespace {

struct Recorder
{
    quint32 entity = 0;
    int team = 0;
};

std::optional<Recorder> findRecorder(const QVariantMap& replay)
{
    const QString playerName = replay.value(ReplayKeys::playerName).toString();
    const QVariantMap vehicles = replay.value(ReplayKeys::vehicles).toMap();
    for (auto it = vehicles.cbegin(); it != vehicles.cend(); ++it) {
        const QVariantMap entry = it.value().toMap();
        bool isNumber = false;
        const quint32 entity = it.key().toUInt(&isNumber);
        if (isNumber && entry.value(ReplayKeys::name).toString() == playerName)
            return Recorder{entity, entry.value(ReplayKeys::team).toInt()};
    }
    return std::nullopt;
}

bool destroysTarget(const QVariantMap& event)
{
    static const QString destroyed = criticalHitText(CriticalHit::Destroyed);
    return event.value(ShotEventKeys::criticalHits).toStringList().contains(destroyed);
}

} // namespace

Figures figures(const QVariantMap& replay)
{
    const std::optional<Recorder> recorder = findRecorder(replay);
    if (!recorder)
        return {};
    Figures result;
    result.recorderFound = true;
    result.recorderEntity = recorder->entity;
    result.team = recorder->team;

    // A wreck can take further hits; it counts as one kill.
    QSet<quint32> destroyedTargets;
    const QVariantList events = replay.value(ReplayKeys::shotEvents).toList();
    for (const QVariant& value : events) {
        const QVariantMap event = value.toMap();
        const quint32 attacker = event.value(ShotEventKeys::attackerId).toUInt();
        const quint32 target = event.value(ShotEventKeys::targetId).toUInt();
        const int damage = event.value(ShotEventKeys::damage).toInt();
        if (target == recorder->entity) {
            result.damageReceived += damage;
            result.destroyed = result.destroyed || destroysTarget(event);
        }
        if (attacker != recorder->entity || target == recorder->entity ||
            event.value(ShotEventKeys::isFriendlyFire).toBool())
            continue;
        result.damageDealt += damage;
        if (destroysTarget(event))
            destroyedTargets.insert(target);
    }
    result.kills = int(destroyedTargets.size());
    return result;
}

std::optional<Metrics> metrics(const QVariantMap& replay)
{
    if (!ReplayContent::isPartialBattle(replay))
        return std::nullopt;
    return Metrics{ReplayIdentity::recorderVehicle(replay), figures(replay)};
}

} // namespace RecordedBattle
