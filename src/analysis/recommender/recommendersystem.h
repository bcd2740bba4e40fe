#pragma once

#include "analysis/behavior/behaviorassessment.h"
#include "analysis/metrics/battlemetrics.h"
#include "analysis/recommender/recommendation.h"

#include <QList>
#include <QObject>

// Turns one battle's figures and performance grade into coaching remarks, which the report words. Stateless.
class RecommenderSystem final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RecommenderSystem)

public:
    explicit RecommenderSystem(QObject* parent = nullptr);

    // Every rule that holds adds its remark, in rule order; when none holds,
    // one general remark chosen by the grade. A data-error grade gives only
    // the data-error remark.
    QList<Recommendation> generateRecommendations(const BattleMetrics& metrics,
                                                  const BehaviorAssessment& behavior) const;
};
