#pragma once

#include "analysis/metrics/battleeconomy.h"
#include "analysis/metrics/vehicleidentification.h"

// The recording player's figures of one battle with results, as the battle results give them, and the vehicle he
// fought in. Every figure the results lack stays at its default.
struct BattleMetrics
{
    VehicleIdentity vehicle;

    double damage = 0;    // dealt to others
    double assisted = 0;  // by spotting and by tracking
    double blocked = 0;   // by armour
    double potential = 0; // damage received and blocked, the threat the player stood in
    double kills = 0;
    double spotted = 0;
    double shots = 0;
    double hits = 0; // direct hits
    double piercings = 0;
    double capturePoints = 0;        // earned in the enemies' base
    double droppedCapturePoints = 0; // defence: points taken from the enemies' capture
    double xp = 0;
    double originalXP = 0;
    double freeXP = 0;
    BattleEconomy economy;
    int team = 0;
    int health = 0;        // left at the end; 0 when destroyed
    int deathReason = -1;  // -1 when the player survived
    int markOfMastery = 0; // 0 none, 1 to 3 the third class to the first, 4 the mastery badge
    int marksOnGun = 0;
    bool firstBlood = false;
    int achievements = 0; // achievements earned in the battle

    // hits / shots and piercings / hits as percentages rounded to hundredths (BattleRatios): 7 of 9 -> 77.78.
    double accuracy() const;
    double penetration() const;
    // Damage per piercing as a whole number, halves away from zero; 0 without piercings.
    double damagePerPenetration() const;
    // Damage dealt, assisted and blocked together, halves away from zero.
    int combinedContribution() const;
};
