#pragma once

#include "analysis/positions/battletracks.h"

#include <QList>
#include <QPointF>

// Where the recorder's team and the enemy's started a battle: bases and spawn points in world metres, a point's x()
// the world x (east) and its y() the world z (north), as in ArenaGeometry.
struct TeamStarts
{
    QList<QPointF> own;
    QList<QPointF> enemy; // empty when nothing tells it
};

namespace TeamStartLimits {

// The opening of a recording in which every vehicle still stands where the battle placed it: the countdown before a
// battle lasts far longer, and nobody moves during it.
inline constexpr double openingSeconds = 10;

} // namespace TeamStartLimits

// The starts of both teams: each team's bases and spawn points as the arena list gives them for the battle's kind.
// Where the list has none for a team (kinds of battle it describes by their ground alone, an arena it does not know)
// the battle itself tells them:
// - the recorder's team: where he and his allies stood in the opening seconds of the recording;
// - the enemy's, whom the recorder does not see at the opening: the point opposite his team's start across the centre
//   of the arena's box. The arenas are laid out about their centre: over the list's rows that give both teams'
//   starts, the way from one start to that point lies within 7° of the way to the other start for half of them and
//   within 21° for three in four.
// Nothing tells the enemy's start on an arena the list does not know.
TeamStarts teamStarts(const BattleTracks& tracks);
