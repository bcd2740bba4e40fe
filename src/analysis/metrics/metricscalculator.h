#pragma once

#include <QObject>
#include <QVariantMap>

// Turns a parsed replay into the battle metrics map: the recording player's
// result figures, the vehicle's tier and class, and four derived values.
// Stateless; the figures come from the replay's "personal" results only.
class MetricsCalculator final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MetricsCalculator)

public:
    explicit MetricsCalculator(QObject* parent = nullptr);

    // Returns exactly 32 keys, or an empty map when the replay has no
    // "personal" or no "playerID". The figures are the recorder's results as
    // ReplayIdentity::recorderResults finds them in every layout of "personal"
    // (flat in 0.9.7, by account id later, else the only vehicle entry). A
    // player missing from "personal" still gives all 32 keys, with the vehicle filled and every figure at its
    // default. "accuracy" and "penetrationRatio" are texts such as "77.78%",
    // written from "hits", "shots" and "piercings" through BattleRatios
    // (battleratios.h); a reader that wants the percentages as numbers takes
    // them from those counts through the same functions.
    //
    // The vehicle, as the game's lists tell it at the battle's version:
    // "cleanVehicleName" (short name), "vehicleFullName", "vehicleTier",
    // "vehicleType" (class), "vehiclePremium", "vehicleTag" ("nation:tag")
    // and "vehicleIdentifiedBy" ("tag", "typeCompDescr", "oldTag" or
    // "catalogue"). Readers name the keys through MetricKeys (metrickeys.h).
    QVariantMap calculateMetrics(const QVariantMap& replay) const;
};
