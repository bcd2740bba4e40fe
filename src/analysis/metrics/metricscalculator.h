#pragma once

#include "analysis/metrics/battlemetrics.h"

#include <QObject>
#include <QVariantMap>

#include <optional>

// Turns a parsed replay into the recording player's battle metrics: his result figures and the vehicle he fought in.
// Stateless; the figures come from the replay's "personal" results only.
class MetricsCalculator final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MetricsCalculator)

public:
    explicit MetricsCalculator(QObject* parent = nullptr);

    // Nothing when the replay has no "personal" or no "playerID". The figures are the recorder's results as
    // ReplayIdentity::recorderResults finds them in every layout of "personal" (flat in 0.9.7, by account id later,
    // else the only vehicle entry). A player missing from "personal" still gets metrics, with the vehicle filled and
    // every figure at its default. The vehicle is told with the game's lists at the battle's version.
    std::optional<BattleMetrics> calculateMetrics(const QVariantMap& replay) const;
};
