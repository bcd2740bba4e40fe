#pragma once

#include "replay/entityidset.h"
#include "replay/gamepackets.h"

#include <QHash>

#include <array>

#include <optional>

// The arguments of a health-change call, in either layout:
//   7 bytes: int16 new health, int32 attacker id, uint8 reason
//   9 bytes: int16 new health, int16 old health, int32 attacker id, uint8 reason
struct HealthArguments
{
    int newHealth = 0;
    std::optional<int> oldHealth;
    quint32 attackerId = 0;
    quint8 reason = 0;
};

// Nothing for arguments of any other length.
std::optional<HealthArguments> healthArguments(QByteArrayView arguments);

// Finds how a replay's stream reports health, from the stream itself rather than a table per game version.
//
// The health method is the method, among those called on the battle's vehicles, whose every argument block is 7 or
// 9 bytes long, whose attacker ids are at least 90% vehicle ids, that is called at least 3 times, and under which no
// vehicle's new health ever rises. Where several qualify, the one called most often.
//
// The health property is the 2-byte vehicle property whose change most often comes right before a call of the
// health method on the same vehicle with the same new health: the game announces each change both ways.
class HealthMethodSurvey final
{
public:
    explicit HealthMethodSurvey(const EntityIdSet& vehicleIds);

    void add(const GamePacket& packet);

    std::optional<qint32> healthMethod() const;
    std::optional<qint32> healthProperty(qint32 healthMethod) const;
    // The size of a vehicle property's value as its changes show it: `unseenSize` for a property never changed,
    // -1 for one seen with several sizes. Only ids 0 to 255 are kept, the ids a property block can name.
    int propertySize(int propertyId, int unseenSize) const;

private:
    struct MethodStatistics
    {
        int calls = 0;
        int vehicleAttackers = 0;
        bool otherLayout = false;
        bool healthRises = false;
        QHash<quint32, int> lastHealth;

        bool reportsHealth() const;
    };
    // A 2-byte property change waiting to be matched with the packet that follows it.
    struct PropertyChange
    {
        quint32 entityId = 0;
        qint32 propertyId = 0;
        QByteArrayView value;
    };

    void addMethodCall(const EntityMessage& call);
    void addPropertyChange(const EntityMessage& change);

    const EntityIdSet& m_vehicleIds;
    QHash<qint32, MethodStatistics> m_methods;
    static constexpr qint16 Unseen = -2;
    static constexpr qint16 Varying = -1;
    std::array<qint16, 256> m_propertySizes;
    // (property, method) -> how often a change of the property was followed by a same-value call of the method.
    QHash<QPair<qint32, qint32>, int> m_announcements;
    std::optional<PropertyChange> m_lastChange;
};
