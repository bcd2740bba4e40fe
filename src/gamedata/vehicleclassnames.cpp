/*
 * Gives each known class tag a full and a short Ukrainian name from one fixed table. Every lookup
 * goes through find, and a tag that is not in the table is shown as it stands.
 */
#include "gamedata/vehicleclassnames.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace VehicleClassNames {

namespace {

struct ClassName
{
    QStringView tag;
    QStringView full;
    QStringView brief;
};

// There is no row for "unknown", so that tag and any other unlisted tag come back unchanged. The
// last two rows use the same word for both names.
constexpr std::array classNames{
    ClassName{u"lightTank", u"Легкий танк", u"ЛТ"},
    ClassName{u"mediumTank", u"Середній танк", u"СТ"},
    ClassName{u"heavyTank", u"Важкий танк", u"ТТ"},
    ClassName{u"AT-SPG", u"ПТ-САУ", u"ПТ-САУ"},
    ClassName{u"SPG", u"САУ", u"САУ"},
};

const ClassName* find(const QString& classTag)
{
    const auto* found = std::find_if(classNames.begin(), classNames.end(),
                                     [&classTag](const ClassName& name) { return name.tag == classTag; });
    // The pointer refers to a constexpr table in static storage, so it stays valid for the whole
    // program.
    return found == classNames.end() ? nullptr : found;
}

} // namespace

QStringList tags()
{
    QStringList result;
    for (const ClassName& name : classNames)
        result << name.tag.toString();
    return result;
}

QString fullName(const QString& classTag)
{
    const ClassName* name = find(classTag);
    // The tag match is exact, so fullName("unknown") returns "unknown".
    return name ? name->full.toString() : classTag;
}

QString shortName(const QString& classTag)
{
    const ClassName* name = find(classTag);
    return name ? name->brief.toString() : classTag;
}

} // namespace VehicleClassNames
