#include "replay/battleclock.h"

#include <algorithm>
#include <cmath>

namespace {

// The first change to the period that follows a change to an earlier one: a recording that begins in the battle
// does not tell when the battle began.
std::optional<float> changeTo(const StreamTimes& times, ArenaPeriod period)
{
    bool earlierSeen = false;
    for (const ArenaPeriodChange& change : times.periodChanges) {
        if (change.period == period && earlierSeen)
            return change.clock;
        earlierSeen = earlierSeen || change.period < period;
    }
    return std::nullopt;
}

int wholeSeconds(float seconds)
{
    return int(std::floor(std::max(seconds, 0.0f)));
}

} // namespace

BattleClock battleClock(const ParsedReplay& replay)
{
    BattleClock clock;
    // The results' duration; null without it.
    const int* duration =
        replay.results && replay.results->durationSeconds ? &*replay.results->durationSeconds : nullptr;
    const StreamTimes times = replay.streamTimes.value_or(StreamTimes());
    const std::optional<float> streamStart = changeTo(times, ArenaPeriod::Battle);
    // The after-battle period of a stream whose battle start is unknown still marks the battle's end.
    std::optional<float> streamEnd = changeTo(times, ArenaPeriod::AfterBattle);
    if (streamStart && streamEnd && *streamEnd < *streamStart)
        streamEnd.reset();

    if (streamStart) {
        clock.start = *streamStart;
        clock.startSource = ClockSource::ArenaPeriods;
    } else if (duration && replay.streamTimes) {
        clock.start = streamEnd.value_or(times.recordingEnd) - float(*duration);
        clock.startSource = ClockSource::BattleResults;
    }

    if (streamEnd)
        clock.end = streamEnd;
    else if (duration && clock.startSource != ClockSource::None)
        clock.end = clock.start + float(*duration);

    if (duration) {
        clock.lengthSeconds = *duration;
        clock.lengthSource = ClockSource::BattleResults;
    } else if (streamStart && streamEnd) {
        clock.lengthSeconds = wholeSeconds(*streamEnd - *streamStart);
        clock.lengthSource = ClockSource::ArenaPeriods;
    } else if (streamStart) {
        clock.lengthSeconds = wholeSeconds(times.recordingEnd - *streamStart);
        clock.lengthSource = ClockSource::RecordingEnd;
    }
    return clock;
}
