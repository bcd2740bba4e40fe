#pragma once

#include "replay/entityidset.h"
#include "replay/gamepackets.h"
#include "replay/vehiclecreation.h"

#include <QHash>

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
class HealthMethodSurvey final
{
public:
    explicit HealthMethodSurvey(const EntityIdSet& vehicleIds);

    void add(const GamePacket& packet);

    std::optional<qint32> healthMethod() const;
    // Whether every call of the method carries the old health too (the 9-byte layout), so that nobody needs to
    // follow the health from the vehicles' properties.
    bool reportsOldHealth(qint32 method) const;
    // The sizes of the vehicles' property updates.
    const PropertySizes& propertySizes() const { return m_propertySizes; }

private:
    struct MethodStatistics
    {
        int calls = 0;
        int vehicleAttackers = 0;
        bool otherLayout = false;
        bool withoutOldHealth = false;
        bool healthRises = false;
        QHash<quint32, int> lastHealth;

        bool reportsHealth() const;
    };

    void addMethodCall(const EntityMessage& call);

    const EntityIdSet& m_vehicleIds;
    QHash<qint32, MethodStatistics> m_methods;
    PropertySizes m_propertySizes;
};

// The vehicle property that holds health: the one whose 2-byte values most often equal the new health of a call of
// the health method on the same vehicle at the same clock. The game reports each change both ways, but the property's
// id differs between game versions. Nothing when no property value ever matches a call.
std::optional<qint32> findHealthProperty(QByteArrayView packets, const EntityIdSet& vehicleIds, qint32 healthMethod);
