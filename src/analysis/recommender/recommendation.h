#pragma once

// One coaching remark: a rule's finding about shooting, armour and survival, team play, kills or positions; the general
// remark of a battle no rule has anything to say about, by its grade; or the one remark of a battle whose vehicle could
// not be identified. The report words each.
enum class Recommendation
{
    HitsWithoutPenetration,
    LowAccuracy,
    CleanPenetrations,
    HeavyArmourUnused,
    EarlyDeath,
    ArmourMastery,
    LightScoutingWeak,
    MediumSupportWeak,
    TeamPlayPraise,
    DamageWithoutKills,
    FinishingMaster,
    DamageAboveVehicleAverage,
    DamageBelowVehicleAverage,
    HeavyStayedBehind,
    LightNeverAdvanced,
    DamageTakenEarly,
    ExcellentBattle,
    WorthyResult,
    StandardBattle,
    DataError,
};
