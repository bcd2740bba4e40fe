#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <QVariantMap>

#include <optional>

// Names and teams of the battle's vehicles by entity id, taken from a replay's "vehicles" map, whose keys are entity
// ids in decimal and whose values carry "name" and "team". A key that is not an unsigned 32-bit decimal number counts
// as id 0; a missing "name" or "team" reads as an empty text and team 0.
class VehicleRoster final
{
public:
    VehicleRoster() = default;
    explicit VehicleRoster(const QVariantMap& vehicles);

    QSet<quint32> entityIds() const;
    std::optional<QString> nameOf(quint32 entityId) const;
    std::optional<int> teamOf(quint32 entityId) const;

private:
    QMap<quint32, QString> m_names;
    QMap<quint32, int> m_teams;
};
