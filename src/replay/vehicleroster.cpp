#include "replay/vehicleroster.h"

VehicleRoster::VehicleRoster(const QVariantMap& vehicles)
{
    for (auto it = vehicles.cbegin(); it != vehicles.cend(); ++it) {
        bool valid = false;
        const quint32 parsed = it.key().toUInt(&valid, 10);
        const quint32 entityId = valid ? parsed : 0;
        const QVariantMap vehicle = it.value().toMap();
        m_names.insert(entityId, vehicle.value(QStringLiteral("name")).toString());
        m_teams.insert(entityId, vehicle.value(QStringLiteral("team")).toInt());
    }
}

std::optional<QString> VehicleRoster::nameOf(quint32 entityId) const
{
    const auto it = m_names.constFind(entityId);
    return it == m_names.cend() ? std::nullopt : std::optional<QString>(*it);
}

std::optional<int> VehicleRoster::teamOf(quint32 entityId) const
{
    const auto it = m_teams.constFind(entityId);
    return it == m_teams.cend() ? std::nullopt : std::optional<int>(*it);
}

QSet<quint32> VehicleRoster::entityIds() const
{
    const QList<quint32> ids = m_names.keys();
    return QSet<quint32>(ids.cbegin(), ids.cend());
}
