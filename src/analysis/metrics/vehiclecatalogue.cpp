#include "analysis/metrics/vehiclecatalogue.h"

#include "analysis/metrics/vehiclecataloguerows.h"

using namespace Qt::StringLiterals;

namespace {

QMap<QString, VehicleInfo> buildCatalogue()
{
    QMap<QString, VehicleInfo> catalogue;
    for (const VehicleCatalogueRow& row : vehicleCatalogueRows())
        catalogue.insert(row.key, {row.tier, row.type, row.name.isEmpty() ? row.key : row.name});
    return catalogue;
}

// Tags whose last underscore-separated part is not the catalogue key.
struct SpecialTag
{
    QStringView lowerCaseFragment;
    QStringView key;
};

constexpr SpecialTag specialTags[] = {
    {u"vk7201", u"VK 72.01 (K)"},
    {u"lewandowskiego", u"60TP Lewandowskiego"},
    {u"wz-111_5a", u"WZ-111 5A"},
};

VehicleInfo unknownVehicle(const QString& clean)
{
    return {0, VehicleClass::Unknown, clean};
}

bool overlapsIgnoringCase(const QString& name, const QString& key)
{
    return name.contains(key, Qt::CaseInsensitive) || key.contains(name, Qt::CaseInsensitive);
}

} // namespace

const QMap<QString, VehicleInfo>& vehicleCatalogue()
{
    static const QMap<QString, VehicleInfo> catalogue = buildCatalogue();
    return catalogue;
}

namespace {
// Builds the table during static initialisation, so that it exists before
// main() and no thread ever pays for it on first use.
[[maybe_unused]] const QMap<QString, VehicleInfo>& catalogueAtStartup = vehicleCatalogue();
} // namespace

QStringList catalogueVehicleNames(int tier)
{
    QStringList names;
    for (const VehicleCatalogueRow& row : vehicleCatalogueRows()) {
        const QString name = row.name.isEmpty() ? row.key : row.name;
        if (row.tier == tier && !names.contains(name))
            names.append(name);
    }
    return names;
}

QString cleanVehicleTag(const QString& tag)
{
    const QString lowerCaseTag = tag.toLower();
    for (const SpecialTag& special : specialTags) {
        if (lowerCaseTag.contains(special.lowerCaseFragment))
            return special.key.toString();
    }
    // "uk-GB91_Super_Conqueror" -> "Conqueror": only the last part names the vehicle.
    return tag.mid(tag.lastIndexOf(u'_') + 1);
}

VehicleInfo lookupVehicle(const QString& tag)
{
    const QString clean = cleanVehicleTag(tag);
    // Every key contains the empty string, so an empty name would match the
    // first key in order instead of reporting that no vehicle is named.
    if (clean.isEmpty())
        return unknownVehicle(clean);

    const QMap<QString, VehicleInfo>& catalogue = vehicleCatalogue();
    if (const auto exact = catalogue.constFind(clean); exact != catalogue.cend())
        return exact.value();
    for (auto it = catalogue.cbegin(); it != catalogue.cend(); ++it) {
        if (overlapsIgnoringCase(clean, it.key()))
            return it.value();
    }
    return unknownVehicle(clean);
}
