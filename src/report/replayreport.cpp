#include "report/replayreport.h"

#include "report/reportdocument.h"

namespace ReplayReport {

QString buildHtml(const ParsedReplay& replay, const BattleAnalysis& analysis, ReportMedium medium)
{
    return ReportDocument::buildHtml(replay, analysis, medium);
}

QString buildHtml(const ParsedReplay& replay, const BattleAnalysis& analysis, ReportMedium medium,
                  ReportImages& separate)
{
    return ReportDocument::buildHtml(replay, analysis, medium, separate);
}

QString buildHtml(const ParsedReplay& replay, ReportMedium medium)
{
    return buildHtml(replay, analyzeBattle(replay), medium);
}

} // namespace ReplayReport
