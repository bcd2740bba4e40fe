#include "analysis/metrics/vehicleidentification.h"
#include "cli/clioutput.h"
#include "cli/commands.h"

namespace {

const QString versionOption = QStringLiteral("--version");

int usageError(const QString& problem)
{
    CliOutput::printError(
        QStringLiteral("varnholt-cli: %1\nusage: varnholt-cli vehicle [--version VERSION] TAG|TYPECOMPDESCR...")
            .arg(problem));
    return 2;
}

// A number is a vehicle id as battle results write it; anything else a tag.
VehicleQuery queryOf(const QString& argument, const GameVersion& version)
{
    bool isNumber = false;
    const quint32 typeCompDescr = argument.toUInt(&isNumber);
    return isNumber ? VehicleQuery{QString(), typeCompDescr, version} : VehicleQuery{argument, 0, version};
}

} // namespace

int runVehicleCommand(const QStringList& arguments)
{
    QStringList tags = arguments;
    GameVersion version;
    const qsizetype option = tags.indexOf(versionOption);
    if (option >= 0) {
        version = GameVersion::fromText(tags.value(option + 1));
        if (!version.isValid())
            return usageError(QStringLiteral("--version needs a game version such as 1.19.0.2"));
        tags.remove(option, 2);
    }
    if (tags.isEmpty())
        return usageError(QStringLiteral("no vehicle tag given"));
    for (const QString& tag : tags) {
        const VehicleIdentity vehicle = identifyVehicle(queryOf(tag, version));
        CliOutput::printJsonLine({{QStringLiteral("tag"), tag},
                                  {QStringLiteral("resolvedTag"), vehicle.tag},
                                  {QStringLiteral("name"), vehicle.name},
                                  {QStringLiteral("fullName"), vehicle.fullName},
                                  {QStringLiteral("tier"), vehicle.tier},
                                  {QStringLiteral("class"), vehicleClassTag(vehicle.vehicleClass)},
                                  {QStringLiteral("premium"), vehicle.premium},
                                  {QStringLiteral("foundBy"), vehicleMatchName(vehicle.match)}});
    }
    return 0;
}
