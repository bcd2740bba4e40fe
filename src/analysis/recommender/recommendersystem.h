#pragma once

#include "analysis/behavior/behaviorassessment.h"
#include "analysis/metrics/battlemetrics.h"
#include "analysis/recommender/recommendation.h"

#include <QList>

// One battle's coaching remarks, which the report words. Every rule that holds adds its remark, in rule order; when
// none holds, one general remark chosen by the grade. A data-error grade gives only the data-error remark.
QList<Recommendation> recommend(const BattleMetrics& metrics, const BehaviorAssessment& behavior);
