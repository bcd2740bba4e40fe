#pragma once

#include "replay/parsedreplay.h"

#include <optional>

// Where a figure of the battle's clock comes from.
enum class ClockSource
{
    ArenaPeriods,  // the stream's announcements of the arena's periods
    BattleResults, // the results' "duration"
    RecordingEnd,  // the recording's last moment: it stopped before the battle's end was heard
    None,          // nothing tells it
};

// The battle's own time within its recording. The recording starts as the arena loads, before the countdown (30 s,
// of which a client that joins late records less), and runs on for a few seconds after the battle; the game counts
// the battle's time from the countdown's end.
struct BattleClock
{
    // The moment of the recording, in its seconds, at which the battle began. 0 when nothing tells it (startSource
    // None): times then count from the recording's start, as before the battle clock was known.
    float start = 0.0f;
    ClockSource startSource = ClockSource::None;
    // The moment of the recording at which the battle ended; nothing when neither the stream nor the results tell it.
    std::optional<float> end;
    // The battle's length in whole seconds, as the results count it: 317.7 s of battle are 317. Nothing when nothing
    // tells it; with lengthSource RecordingEnd only the part that was recorded, the battle lasted longer.
    std::optional<int> lengthSeconds;
    ClockSource lengthSource = ClockSource::None;

    // Seconds of the battle at a moment of the recording, negative in the countdown: with the battle starting at
    // 32.3 s of the recording, 30 -> -2.3 and 100 -> 67.7.
    float battleTime(float recordingClock) const { return recordingClock - start; }
    float recordingClock(float battleTime) const { return battleTime + start; }

    friend bool operator==(const BattleClock&, const BattleClock&) = default;
};

// The battle's clock of a replay. The start is the stream's change to the battle period; failing that (no stream, or
// a recording that began in the battle), the battle's end less the results' duration, the end being the stream's
// change to the after-battle period or else the recording's last moment. The end is that change, else the start plus
// the results' duration. The length is the results' duration; without results, the stream's battle period (from its
// start to the after-battle period), else from its start to the recording's last moment.
BattleClock battleClock(const ParsedReplay& replay);
