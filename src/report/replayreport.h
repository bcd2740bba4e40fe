#pragma once

#include "replay/parsedreplay.h"
#include "report/reportmedium.h"

#include <QString>

class BehaviorAnalyzer;
class MetricsCalculator;
class RecommenderSystem;

// One parsed replay through the three analysis stages into the report HTML.
namespace ReplayReport {

// given stage objects and returns the report document for the replay. A battle
// without results gets the partial document, from the recording alone. The
// medium picks the look: the page's view, or paper for the PDF.
QString buildHtml(const ParsedReplay& replay, const MetricsCalculator& metricsCalculator,
                  const BehaviorAnalyzer& behaviorAnalyzer, const RecommenderSystem& recommender,
                  ReportMedium medium = ReportMedium::Screen);

// The same with stage objects of its own, for callers without a page.
QString buildHtml(const ParsedReplay& replay, ReportMedium medium = ReportMedium::Screen);

} // namespace ReplayReport
