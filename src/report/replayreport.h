#pragma once

#include "analysis/battle/battleanalysis.h"
#include "pictures/reportmedium.h"
#include "replay/parsedreplay.h"
#include "report/reportimages.h"

#include <QString>

// One parsed replay's report HTML.
namespace ReplayReport {

// The report document of a replay and its analysis. A battle without results gets the partial document, from the
// recording alone. The medium picks the look: the page's view, or paper for the PDF.
QString buildHtml(const ParsedReplay& replay, const BattleAnalysis& analysis,
                  ReportMedium medium = ReportMedium::Screen);

// The same, with its pictures handed into `separate` rather than written into the HTML (ReportImage).
QString buildHtml(const ParsedReplay& replay, const BattleAnalysis& analysis, ReportMedium medium,
                  ReportImages& separate);

// The same, analysing the replay first, for callers that have no analysis of it.
QString buildHtml(const ParsedReplay& replay, ReportMedium medium = ReportMedium::Screen);

} // namespace ReplayReport
