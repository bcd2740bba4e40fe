#pragma once

#include "replay/parsedreplay.h"

#include <optional>

// When in the battle the recording player dealt his damage: the share of the damage of his hits on other teams'
// vehicles, as the battle stream shows them, in each phase of the battle's clock (BattleClock).
struct DamagePhases
{
    // The phases' bounds in seconds of the battle, counted from the countdown's end: the early game is the first three
    // minutes, the late game begins after the seventh.
    static constexpr double earlyGameEnd = 180;
    static constexpr double lateGameStart = 420;

    double earlyGame = 0; // percent of the damage
    double midGame = 0;
    double lateGame = 0;
};

// Nothing when the stream was not read, the recorder has no vehicle in it, or his hits there did no damage.
std::optional<DamagePhases> damagePhases(const ParsedReplay& replay);

// The battle's clock (BattleClock, seconds from the countdown's end) at the first hit that did the recording player
// damage; nothing when the stream was not read, the recorder has no vehicle in it, or no hit on him did damage.
std::optional<double> firstDamageTakenAt(const ParsedReplay& replay);
