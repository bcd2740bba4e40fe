#pragma once

#include <QByteArrayView>
#include <QList>
#include <QSet>

// The arena's periods, as the game numbers them when it tells the recorder's client of a change.
enum class ArenaPeriod
{
    Waiting = 1,     // the arena loads and waits for the players
    Prebattle = 2,   // the countdown before the battle
    Battle = 3,      // the battle itself
    AfterBattle = 4, // the battle is over; the recording runs on for a few seconds
};

// One change of the arena's period: the recording's clock at which the client heard of it.
struct ArenaPeriodChange
{
    float clock = 0.0f;
    ArenaPeriod period = ArenaPeriod::Waiting;

    friend bool operator==(const ArenaPeriodChange&, const ArenaPeriodChange&) = default;
};

// What the battle stream tells of its own time.
struct StreamTimes
{
    QList<ArenaPeriodChange> periodChanges; // in stream order; empty when the stream announces none
    float recordingEnd = 0.0f;              // the latest clock of any packet

    friend bool operator==(const StreamTimes&, const StreamTimes&) = default;
};

// The period changes and the recording's end of an inflated battle stream, whose vehicles are the entity ids of the
// replay's first block. Packets after a cut are not read; what comes before it counts.
//
// The game tells the recorder's avatar, an entity that is none of the battle's vehicles, of each update of the arena
// through one method whose id shifts between versions (34 in 0.9.8, 77 in 1.11.1, 65 in 1.19.0), so the calls are
// known by their shape rather than a table of ids: the arguments are a uint8 kind of update, then a string (a uint8
// length, or 255 and a uint24 length) that fills the rest, holding a pickled tuple, zlib-compressed in every version
// seen. A period update's tuple begins with the period (1 to 4), the period's end on the server's clock (a float) and
// its length in seconds: (3, 83207.2, 900, []) announces the battle, (4, 82684.9, 60.0, (2, 1)) its end. Where calls
// of more than one method and kind have that shape, those of the one called most often are the period changes, and
// none are when their periods ever go back.
StreamTimes readStreamTimes(QByteArrayView packets, const QSet<quint32>& vehicleEntityIds);
