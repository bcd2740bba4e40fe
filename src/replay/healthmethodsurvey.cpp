#include "replay/healthmethodsurvey.h"

#include <QSet>
#include <QtEndian>

#include <bit>

namespace {

constexpr qsizetype shortLayoutSize = 7;
constexpr qsizetype longLayoutSize = 9;
constexpr qsizetype healthValueSize = 2;
constexpr int minimumCalls = 3;
constexpr double minimumVehicleAttackerShare = 0.9;

// A vehicle's new health at one clock (as bits, so that equal clocks are equal keys).
struct HealthReport
{
    quint32 entityId = 0;
    quint32 clockBits = 0;
    qint16 health = 0;

    bool operator==(const HealthReport&) const = default;
};

size_t qHash(const HealthReport& report, size_t seed = 0)
{
    return qHashMulti(seed, report.entityId, report.clockBits, report.health);
}

QSet<HealthReport> healthCallReports(QByteArrayView packets, const EntityIdSet& vehicleIds, qint32 healthMethod)
{
    QSet<HealthReport> reports;
    GamePacketReader reader(packets);
    while (const std::optional<GamePacket> packet = reader.next()) {
        if (packet->type != GamePacketType::methodCalled)
            continue;
        const std::optional<EntityMessage> call = entityMessage(*packet);
        if (!call || call->memberId != healthMethod || !vehicleIds.contains(call->entityId))
            continue;
        if (const std::optional<HealthArguments> arguments = healthArguments(call->arguments))
            reports.insert({call->entityId, std::bit_cast<quint32>(packet->clock), qint16(arguments->newHealth)});
    }
    return reports;
}

// The key counted most often; the smallest of those tied.
std::optional<qint32> mostFrequent(const QHash<qint32, int>& counts)
{
    std::optional<qint32> best;
    int bestCount = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > bestCount || (it.value() == bestCount && it.key() < *best)) {
            best = it.key();
            bestCount = it.value();
        }
    }
    return best;
}

} // namespace

std::optional<HealthArguments> healthArguments(QByteArrayView arguments)
{
    if (arguments.size() != shortLayoutSize && arguments.size() != longLayoutSize)
        return std::nullopt;
    const char* data = arguments.data();
    const qsizetype attackerOffset = arguments.size() - 5;
    HealthArguments parsed;
    parsed.newHealth = qFromLittleEndian<qint16>(data);
    if (arguments.size() == longLayoutSize)
        parsed.oldHealth = qFromLittleEndian<qint16>(data + 2);
    parsed.attackerId = qFromLittleEndian<quint32>(data + attackerOffset);
    parsed.reason = static_cast<quint8>(data[attackerOffset + 4]);
    return parsed;
}

HealthMethodSurvey::HealthMethodSurvey(const EntityIdSet& vehicleIds)
    : m_vehicleIds(vehicleIds)
{}

void HealthMethodSurvey::add(const GamePacket& packet)
{
    if (packet.type != GamePacketType::methodCalled && packet.type != GamePacketType::propertyChanged)
        return;
    const std::optional<EntityMessage> message = entityMessage(packet);
    if (!message || !m_vehicleIds.contains(message->entityId))
        return;
    if (packet.type == GamePacketType::propertyChanged)
        m_propertySizes.add(message->memberId, message->arguments.size());
    else
        addMethodCall(*message);
}

void HealthMethodSurvey::addMethodCall(const EntityMessage& call)
{
    MethodStatistics& method = m_methods[call.memberId];
    ++method.calls;
    const std::optional<HealthArguments> arguments = healthArguments(call.arguments);
    if (!arguments) {
        method.otherLayout = true;
        return;
    }
    if (!arguments->oldHealth)
        method.withoutOldHealth = true;
    if (m_vehicleIds.contains(arguments->attackerId))
        ++method.vehicleAttackers;
    const auto last = method.lastHealth.constFind(call.entityId);
    if (last != method.lastHealth.cend() && arguments->newHealth > *last)
        method.healthRises = true;
    method.lastHealth.insert(call.entityId, arguments->newHealth);
}

bool HealthMethodSurvey::reportsOldHealth(qint32 method) const
{
    const auto it = m_methods.constFind(method);
    return it != m_methods.cend() && !it->withoutOldHealth;
}

bool HealthMethodSurvey::MethodStatistics::reportsHealth() const
{
    return !otherLayout && !healthRises && calls >= minimumCalls &&
           vehicleAttackers >= minimumVehicleAttackerShare * calls;
}

std::optional<qint32> HealthMethodSurvey::healthMethod() const
{
    QHash<qint32, int> candidateCalls;
    for (auto it = m_methods.cbegin(); it != m_methods.cend(); ++it) {
        if (it.value().reportsHealth())
            candidateCalls.insert(it.key(), it.value().calls);
    }
    return mostFrequent(candidateCalls);
}

std::optional<qint32> findHealthProperty(QByteArrayView packets, const EntityIdSet& vehicleIds, qint32 healthMethod)
{
    const QSet<HealthReport> calls = healthCallReports(packets, vehicleIds, healthMethod);
    QHash<qint32, int> matches;
    GamePacketReader reader(packets);
    while (const std::optional<GamePacket> packet = reader.next()) {
        if (packet->type != GamePacketType::propertyChanged)
            continue;
        const std::optional<EntityMessage> change = entityMessage(*packet);
        if (!change || change->arguments.size() != healthValueSize || !vehicleIds.contains(change->entityId))
            continue;
        const qint16 value = qFromLittleEndian<qint16>(change->arguments.data());
        if (calls.contains(HealthReport{change->entityId, std::bit_cast<quint32>(packet->clock), value}))
            ++matches[change->memberId];
    }
    return mostFrequent(matches);
}
