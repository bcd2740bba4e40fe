#include "replay/healthmethodsurvey.h"

#include <QtEndian>

#include <limits>

namespace {

constexpr qsizetype ShortLayoutSize = 7;
constexpr qsizetype LongLayoutSize = 9;
constexpr qsizetype HealthValueSize = 2;
constexpr int MinimumCalls = 3;
constexpr double MinimumVehicleAttackerShare = 0.9;

} // namespace

std::optional<HealthArguments> healthArguments(QByteArrayView arguments)
{
    if (arguments.size() != ShortLayoutSize && arguments.size() != LongLayoutSize)
        return std::nullopt;
    const char* data = arguments.data();
    const qsizetype attackerOffset = arguments.size() - 5;
    HealthArguments parsed;
    parsed.newHealth = qFromLittleEndian<qint16>(data);
    if (arguments.size() == LongLayoutSize)
        parsed.oldHealth = qFromLittleEndian<qint16>(data + 2);
    parsed.attackerId = qFromLittleEndian<quint32>(data + attackerOffset);
    parsed.reason = static_cast<quint8>(data[attackerOffset + 4]);
    return parsed;
}

HealthMethodSurvey::HealthMethodSurvey(const EntityIdSet& vehicleIds)
    : m_vehicleIds(vehicleIds)
{
    m_propertySizes.fill(Unseen);
}

void HealthMethodSurvey::add(const GamePacket& packet)
{
    std::optional<PropertyChange> previousChange = std::exchange(m_lastChange, std::nullopt);
    if (packet.type != GamePacketType::MethodCalled && packet.type != GamePacketType::PropertyChanged)
        return;
    const std::optional<EntityMessage> message = entityMessage(packet);
    if (!message || !m_vehicleIds.contains(message->entityId))
        return;
    if (packet.type == GamePacketType::PropertyChanged) {
        addPropertyChange(*message);
        return;
    }
    if (previousChange && previousChange->entityId == message->entityId &&
        message->arguments.startsWith(previousChange->value))
        ++m_announcements[{previousChange->propertyId, message->memberId}];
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
    if (m_vehicleIds.contains(arguments->attackerId))
        ++method.vehicleAttackers;
    const auto last = method.lastHealth.constFind(call.entityId);
    if (last != method.lastHealth.cend() && arguments->newHealth > *last)
        method.healthRises = true;
    method.lastHealth.insert(call.entityId, arguments->newHealth);
}

void HealthMethodSurvey::addPropertyChange(const EntityMessage& change)
{
    const qsizetype size = change.arguments.size();
    if (change.memberId >= 0 && change.memberId < qint32(m_propertySizes.size())) {
        qint16& known = m_propertySizes[change.memberId];
        const qint16 seen = size > std::numeric_limits<qint16>::max() ? Varying : qint16(size);
        known = (known == Unseen || known == seen) ? seen : Varying;
    }
    if (size == HealthValueSize)
        m_lastChange = PropertyChange{change.entityId, change.memberId, change.arguments};
}

int HealthMethodSurvey::propertySize(int propertyId, int unseenSize) const
{
    if (propertyId < 0 || propertyId >= int(m_propertySizes.size()))
        return Varying;
    const qint16 size = m_propertySizes[propertyId];
    return size == Unseen ? unseenSize : size;
}

bool HealthMethodSurvey::MethodStatistics::reportsHealth() const
{
    return !otherLayout && !healthRises && calls >= MinimumCalls &&
           vehicleAttackers >= MinimumVehicleAttackerShare * calls;
}

std::optional<qint32> HealthMethodSurvey::healthMethod() const
{
    std::optional<qint32> best;
    int bestCalls = 0;
    for (auto it = m_methods.cbegin(); it != m_methods.cend(); ++it) {
        const MethodStatistics& method = it.value();
        if (!method.reportsHealth())
            continue;
        if (method.calls > bestCalls || (method.calls == bestCalls && it.key() < *best)) {
            best = it.key();
            bestCalls = method.calls;
        }
    }
    return best;
}

std::optional<qint32> HealthMethodSurvey::healthProperty(qint32 healthMethod) const
{
    std::optional<qint32> best;
    int bestCount = 0;
    for (auto it = m_announcements.cbegin(); it != m_announcements.cend(); ++it) {
        const auto [propertyId, methodId] = it.key();
        if (methodId != healthMethod)
            continue;
        if (it.value() > bestCount || (it.value() == bestCount && propertyId < *best)) {
            best = propertyId;
            bestCount = it.value();
        }
    }
    return best;
}
