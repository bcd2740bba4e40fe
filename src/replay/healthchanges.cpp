#include "replay/healthchanges.h"

#include "replay/healthmethodsurvey.h"
#include "replay/vehiclecreation.h"
#include "replay/vehicleroster.h"

#include <QHash>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <limits>

namespace {

// Follows each vehicle's health through the stream and turns every call of the health method into a change.
class HealthTracker final
{
public:
    HealthTracker(const EntityIdSet& vehicleIds, const PropertySizes& propertySizes, qint32 healthMethod,
                  std::optional<qint32> healthProperty)
        : m_vehicleIds(vehicleIds)
        , m_propertySizes(propertySizes)
        , m_healthMethod(healthMethod)
        , m_healthProperty(healthProperty)
    {}

    void add(const GamePacket& packet)
    {
        if (packet.type == GamePacketType::entityCreated)
            addCreation(packet);
        else if (packet.type == GamePacketType::propertyChanged || packet.type == GamePacketType::methodCalled)
            addMessage(packet);
    }

    const QList<HealthChange>& changes() const { return m_changes; }

private:
    void addCreation(const GamePacket& packet)
    {
        if (packet.payload.size() < 4)
            return;
        const quint32 entityId = qFromLittleEndian<quint32>(packet.payload.data());
        if (!m_vehicleIds.contains(entityId))
            return;
        m_announced.remove(entityId);
        const std::optional<int> health =
            m_healthProperty ? healthAtCreation(packet.payload, *m_healthProperty, m_propertySizes) : std::nullopt;
        if (health)
            m_health.insert(entityId, *health);
        else
            m_health.remove(entityId);
    }

    void addMessage(const GamePacket& packet)
    {
        const std::optional<EntityMessage> message = entityMessage(packet);
        if (!message)
            return;
        // The member is compared first: it rules out nearly every packet at the cost of an integer comparison.
        const bool healthCall = packet.type == GamePacketType::methodCalled && message->memberId == m_healthMethod;
        const bool healthSetting = packet.type == GamePacketType::propertyChanged && m_healthProperty &&
                                   message->memberId == *m_healthProperty && message->arguments.size() == 2;
        if (!(healthCall || healthSetting) || !m_vehicleIds.contains(message->entityId))
            return;
        if (healthCall)
            addHealthCall(packet.clock, *message);
        else
            announce(message->entityId, qFromLittleEndian<qint16>(message->arguments.data()));
    }

    // The game sends a health property change right before the call that reports the same change. Until that call
    // comes, the value is only held: taken at once, it would make the call look like a change from the new health
    // to itself. A value that no call confirms is a plain setting of the health and is taken when the next one comes.
    void announce(quint32 entityId, int health)
    {
        const auto held = m_announced.constFind(entityId);
        if (held != m_announced.cend())
            m_health.insert(entityId, *held);
        m_announced.insert(entityId, health);
    }

    void addHealthCall(float clock, const EntityMessage& call)
    {
        const std::optional<HealthArguments> arguments = healthArguments(call.arguments);
        if (!arguments)
            return;
        const std::optional<int> held = takeAnnounced(call.entityId);
        if (held && *held != arguments->newHealth)
            m_health.insert(call.entityId, *held);
        const std::optional<int> oldHealth = arguments->oldHealth ? arguments->oldHealth : knownHealth(call.entityId);
        m_health.insert(call.entityId, arguments->newHealth);

        const int damage = std::max(oldHealth.value_or(0), 0) - std::max(arguments->newHealth, 0);
        // Health that seems to rise means the tracked value was wrong: better no event than a false figure.
        if (!oldHealth || damage < 0)
            return;
        m_changes.append(
            {clock, call.entityId, arguments->attackerId, damage, arguments->newHealth, arguments->reason});
    }

    std::optional<int> takeAnnounced(quint32 entityId)
    {
        const auto it = m_announced.find(entityId);
        if (it == m_announced.end())
            return std::nullopt;
        const int health = *it;
        m_announced.erase(it);
        return health;
    }

    std::optional<int> knownHealth(quint32 entityId) const
    {
        const auto it = m_health.constFind(entityId);
        return it == m_health.cend() ? std::nullopt : std::optional<int>(*it);
    }

    const EntityIdSet& m_vehicleIds;
    const PropertySizes& m_propertySizes;
    const qint32 m_healthMethod;
    const std::optional<qint32> m_healthProperty;
    QHash<quint32, int> m_health;
    QHash<quint32, int> m_announced;
    QList<HealthChange> m_changes;
};

} // namespace

std::optional<QList<HealthChange>> readHealthChanges(QByteArrayView packets, const QSet<quint32>& vehicleIds)
{
    const EntityIdSet vehicles(vehicleIds);
    HealthMethodSurvey survey(vehicles);
    GamePacketReader surveyReader(packets);
    while (const std::optional<GamePacket> packet = surveyReader.next())
        survey.add(*packet);
    if (!surveyReader.reachedEnd())
        return std::nullopt;

    const std::optional<qint32> healthMethod = survey.healthMethod();
    if (!healthMethod)
        return QList<HealthChange>();
    const std::optional<qint32> healthProperty =
        survey.reportsOldHealth(*healthMethod) ? std::nullopt : findHealthProperty(packets, vehicles, *healthMethod);
    HealthTracker tracker(vehicles, survey.propertySizes(), *healthMethod, healthProperty);
    GamePacketReader trackerReader(packets);
    while (const std::optional<GamePacket> packet = trackerReader.next())
        tracker.add(*packet);
    return tracker.changes();
}

DamageCause damageCauseOfReason(quint8 reason)
{
    static constexpr std::array<DamageCause, 4> byReason = {DamageCause::Shot, DamageCause::Fire, DamageCause::Ramming,
                                                            DamageCause::World};
    return reason < byReason.size() ? byReason[reason] : DamageCause::Other;
}

ShotEvent shotEventFromHealthChange(const HealthChange& change, const VehicleRoster& roster)
{
    const qint16 damage = static_cast<qint16>(std::min<int>(change.damage, std::numeric_limits<qint16>::max()));
    ShotEvent event = identifiedShotEvent(change.clock, change.attackerId, change.targetId, damage, roster);
    if (change.attackerId == 0) {
        event.attackerName.clear();
        event.attackerKnown = false;
        event.isFriendlyFire = false;
    }
    event.isNoDamage = damage == 0;
    event.cause = damageCauseOfReason(change.reason);
    event.criticalHits.setFlag(CriticalHit::Destroyed, change.newHealth <= 0);
    event.criticalHits.setFlag(CriticalHit::Fire, event.cause == DamageCause::Fire);
    return event;
}
