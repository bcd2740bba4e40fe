#pragma once

#include <QString>

// The game's vehicle classes as a Ukrainian player names them: in full ("Середній танк") and in the short form of
// tables and filters ("СТ"). A tag the table does not know is shown as it stands.
namespace VehicleClassNames {

// The class tags in the order players list them: light, medium, heavy, tank destroyer, artillery.
QStringList tags();
QString fullName(const QString& classTag);
QString shortName(const QString& classTag);

} // namespace VehicleClassNames
