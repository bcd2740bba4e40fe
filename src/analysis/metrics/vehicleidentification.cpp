#include "analysis/metrics/vehicleidentification.h"

#include "gamedata/gamereferencedata.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

struct MatchName
{
    VehicleMatch match;
    QStringView name;
};

constexpr MatchName matchNames[] = {
    {VehicleMatch::Tag, u"tag"},
    {VehicleMatch::TypeCompDescr, u"typeCompDescr"},
    {VehicleMatch::OldTagSuffix, u"oldTag"},
    {VehicleMatch::Unlisted, u"unlisted"},
};

// A nation is written in small Latin letters ("ussr", "uk"); a tag's first part never is ("R45", "IS", "DickerMax").
bool isNation(QStringView text)
{
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'a' && c <= u'z'; });
}

// "germany-G04_PzVI_Tiger_I" -> "germany:G04_PzVI_Tiger_I"; tags may hold "-" themselves, the nation never does, and a
// tag given without its nation stays as it is: "IS-7".
QString listTag(const QString& tag)
{
    if (tag.contains(u':'))
        return tag;
    QString normalised = tag;
    const qsizetype dash = normalised.indexOf(u'-');
    if (dash > 0 && isNation(QStringView(normalised).first(dash)))
        normalised[dash] = u':';
    return normalised;
}

VehicleIdentity identityOf(const VehicleRecord& row, const GameVersion& version, VehicleMatch match)
{
    return {row.tag,          row.displayName(), row.fullName(), row.tierAt(version),
            row.vehicleClass, row.premium,       match,          row.typeCompDescr};
}

// A row listed at the version; else the nearest in time: the earliest row listed after it (the lists of the oldest
// versions are incomplete), then the latest row listed before it.
const VehicleRecord* rowOfTime(const QList<const VehicleRecord*>& rows, const GameVersion& version)
{
    if (rows.isEmpty())
        return nullptr;
    if (!version.isValid())
        return *std::max_element(rows.cbegin(), rows.cend(), [](const VehicleRecord* a, const VehicleRecord* b) {
            return a->lastVersion < b->lastVersion;
        });
    const VehicleRecord* listed = nullptr;
    const VehicleRecord* later = nullptr;
    const VehicleRecord* earlier = nullptr;
    for (const VehicleRecord* row : rows) {
        if (row->isListedAt(version)) {
            if (!listed || row->firstVersion > listed->firstVersion)
                listed = row;
        } else if (row->firstVersion > version) {
            if (!later || row->firstVersion < later->firstVersion)
                later = row;
        } else if (!earlier || row->lastVersion > earlier->lastVersion) {
            earlier = row;
        }
    }
    return listed ? listed : later ? later : earlier;
}

// The one row the old tag ends; among several, the one row listed at the battle's version.
const VehicleRecord* rowEndingWith(const GameReferenceData& data, const QString& tag, const GameVersion& version)
{
    const qsizetype colon = tag.indexOf(u':');
    if (colon <= 0 || colon + 1 == tag.size())
        return nullptr;
    QList<const VehicleRecord*> rows = data.vehiclesEndingWith(tag.first(colon), tag.sliced(colon + 1));
    if (rows.size() > 1)
        rows.removeIf([&version](const VehicleRecord* row) { return !row->isListedAt(version); });
    return rows.size() == 1 ? rows.first() : nullptr;
}

// A new patch's vehicle shares words with older ones ("M46 Patton", "Super Conqueror"), so its name tells nothing of
// its tier or class.
VehicleIdentity unlistedVehicle(const QString& tag)
{
    const QString name = vehicleNameFromTag(listTag(tag));
    return {tag, name, name, 0, VehicleClass::Unknown, false, VehicleMatch::Unlisted};
}

} // namespace

QString vehicleMatchName(VehicleMatch match)
{
    for (const MatchName& entry : matchNames) {
        if (entry.match == match)
            return entry.name.toString();
    }
    return {};
}

VehicleIdentity identifyVehicle(const VehicleQuery& query, const GameReferenceData& data)
{
    const QString tag = listTag(query.tag);
    if (const VehicleRecord* row = data.vehicle(tag))
        return identityOf(*row, query.version, VehicleMatch::Tag);
    if (query.typeCompDescr != 0) {
        if (const VehicleRecord* row = rowOfTime(data.vehiclesWithId(query.typeCompDescr), query.version))
            return identityOf(*row, query.version, VehicleMatch::TypeCompDescr);
    }
    if (const VehicleRecord* row = rowEndingWith(data, tag, query.version))
        return identityOf(*row, query.version, VehicleMatch::OldTagSuffix);
    return unlistedVehicle(query.tag);
}

VehicleIdentity identifyVehicle(const VehicleQuery& query)
{
    return identifyVehicle(query, GameReferenceData::instance());
}
