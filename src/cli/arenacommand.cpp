/*
 * Prints one JSON line for each replay given, holding its file, map tag, kind of battle, battle
 * version and arena geometry. ReplayInput::forEach reads each file with its map and hands the
 * parsed replay to the callback. The helpers turn the arena's box, each team's bases and spawns,
 * and the control points into nested maps and lists.
 */
#include "analysis/metrics/replayidentity.h"
#include "cli/clioutput.h"
#include "cli/commands.h"
#include "cli/replayinput.h"

#include <QVariantList>
#include <QVariantMap>

namespace {

// [[x, z], ...] in world metres.
QVariantList pointsJson(const QList<QPointF>& points)
{
    QVariantList list;
    list.reserve(points.size());
    for (const QPointF& point : points)
        list.append(QVariant(QVariantList{point.x(), point.y()}));
    return list;
}

QVariantMap boxJson(const ArenaBox& box)
{
    return {{QStringLiteral("minX"), box.minX},
            {QStringLiteral("minZ"), box.minZ},
            {QStringLiteral("maxX"), box.maxX},
            {QStringLiteral("maxZ"), box.maxZ}};
}

QVariant arenaJson(const std::optional<ArenaGeometry>& arena)
{
    // A replay with no known arena gives JSON null, so the "arena" key is still present in every
    // line.
    if (!arena)
        return QVariant::fromValue(nullptr);
    // Entry 0 of bases and spawns belongs to team 1 and entry 1 to team 2; the point's y holds the
    // world's z, as the box's "minZ" and "maxZ" keys show.
    return QVariantMap{{QStringLiteral("box"), boxJson(arena->box)},
                       {QStringLiteral("team1Bases"), pointsJson(arena->bases[0])},
                       {QStringLiteral("team2Bases"), pointsJson(arena->bases[1])},
                       {QStringLiteral("team1Spawns"), pointsJson(arena->spawns[0])},
                       {QStringLiteral("team2Spawns"), pointsJson(arena->spawns[1])},
                       {QStringLiteral("controlPoints"), pointsJson(arena->controlPoints)}};
}

} // namespace

int runArenaCommand(const QStringList& arguments)
{
    // The status forEach returns, which follows what happened to the files, is the command's
    // status.
    return ReplayInput::forEach(arguments, ReplayInput::Need::Map, [](const ParsedReplay& replay) {
        CliOutput::printJsonLine({{QStringLiteral("filePath"), replay.filePath},
                                  {QStringLiteral("map"), replay.mapTag},
                                  {QStringLiteral("gameplay"), ReplayIdentity::gameplay(replay)},
                                  {QStringLiteral("version"), ReplayIdentity::battleVersion(replay).toString()},
                                  {QStringLiteral("arena"), arenaJson(ReplayIdentity::arenaOf(replay))}});
    });
}
