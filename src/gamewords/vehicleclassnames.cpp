/*
 * Maps the game's vehicle class tags to full and short display names in the installed language.
 * One table pairs each tag with two source texts, a linear search finds a tag's row, and translate
 * looks the chosen text up under the context of its form. A tag absent from the table comes back
 * unchanged from both name functions, and tags() lists the table's tags in its order.
 */
#include "gamewords/vehicleclassnames.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>

namespace VehicleClassNames {

namespace {

// The full and the short name are told apart by their contexts: a class may be called the same in both ("САУ").
constexpr char fullContext[] = "VehicleClassNames";
// Must equal the context given to every short name in the table, or the lookup misses and the
// source text is shown.
constexpr char shortContext[] = "VehicleClassShortNames";

// One row of the table; its members point at string literals, so the rows live in static storage.
struct ClassName
{
    QStringView tag;
    const char* full;
    const char* brief;
};

constexpr std::array classNames{
    ClassName{u"lightTank", QT_TRANSLATE_NOOP("VehicleClassNames", "Легкий танк"),
              QT_TRANSLATE_NOOP("VehicleClassShortNames", "ЛТ")},
    ClassName{u"mediumTank", QT_TRANSLATE_NOOP("VehicleClassNames", "Середній танк"),
              QT_TRANSLATE_NOOP("VehicleClassShortNames", "СТ")},
    ClassName{u"heavyTank", QT_TRANSLATE_NOOP("VehicleClassNames", "Важкий танк"),
              QT_TRANSLATE_NOOP("VehicleClassShortNames", "ТТ")},
    ClassName{u"AT-SPG", QT_TRANSLATE_NOOP("VehicleClassNames", "ПТ-САУ"),
              QT_TRANSLATE_NOOP("VehicleClassShortNames", "ПТ-САУ")},
    ClassName{u"SPG", QT_TRANSLATE_NOOP("VehicleClassNames", "САУ"),
              QT_TRANSLATE_NOOP("VehicleClassShortNames", "САУ")},
};

// Exact, case-sensitive comparison of the tag; nullptr when no row has it, which both name
// functions answer with the tag itself.
const ClassName* find(const QString& classTag)
{
    const auto* found = std::find_if(classNames.begin(), classNames.end(),
                                     [&classTag](const ClassName& name) { return name.tag == classTag; });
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
    return name ? QCoreApplication::translate(fullContext, name->full) : classTag;
}

QString shortName(const QString& classTag)
{
    const ClassName* name = find(classTag);
    return name ? QCoreApplication::translate(shortContext, name->brief) : classTag;
}

} // namespace VehicleClassNames
