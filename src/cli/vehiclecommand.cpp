#include "analysis/metrics/vehicleidentification.h"
#include "cli/clioutput.h"
#include "cli/commands.h"
#include "gamedata/expectedvaluestable.h"
#include "gamedata/gamereferencedata.h"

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

// The id the argument gave, else that of the list row the tag resolved to; 0 when there is none.
quint32 typeCompDescrOf(const VehicleQuery& query, const VehicleIdentity& vehicle)
{
    if (query.typeCompDescr != 0)
        return query.typeCompDescr;
    const VehicleRecord* row = GameReferenceData::instance().vehicle(vehicle.tag);
    return row ? row->typeCompDescr : 0;
}

// The expected values behind WN8; null values for a vehicle the table cannot place.
void addExpectedValues(QVariantMap& object, quint32 typeCompDescr)
{
    const std::optional<ExpectedValuesLookup> expected = ExpectedValuesTable::instance().lookup(typeCompDescr);
    const auto value = [&expected](double ExpectedValues::*field) {
        return expected ? QVariant(expected->values.*field) : QVariant::fromValue(nullptr);
    };
    object.insert(QStringLiteral("expectedDamage"), value(&ExpectedValues::damage));
    object.insert(QStringLiteral("expectedSpot"), value(&ExpectedValues::spot));
    object.insert(QStringLiteral("expectedFrag"), value(&ExpectedValues::frag));
    object.insert(QStringLiteral("expectedDef"), value(&ExpectedValues::def));
    object.insert(QStringLiteral("expectedWinRate"), value(&ExpectedValues::winRate));
    object.insert(QStringLiteral("expectedFromClassAverage"),
                  expected ? QVariant(expected->fromClassAverage) : QVariant::fromValue(nullptr));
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
        const VehicleQuery query = queryOf(tag, version);
        const VehicleIdentity vehicle = identifyVehicle(query);
        QVariantMap object{{QStringLiteral("tag"), tag},
                           {QStringLiteral("resolvedTag"), vehicle.tag},
                           {QStringLiteral("name"), vehicle.name},
                           {QStringLiteral("fullName"), vehicle.fullName},
                           {QStringLiteral("tier"), vehicle.tier},
                           {QStringLiteral("class"), vehicleClassTag(vehicle.vehicleClass)},
                           {QStringLiteral("premium"), vehicle.premium},
                           {QStringLiteral("foundBy"), vehicleMatchName(vehicle.match)}};
        addExpectedValues(object, typeCompDescrOf(query, vehicle));
        CliOutput::printJsonLine(object);
    }
    return 0;
}
