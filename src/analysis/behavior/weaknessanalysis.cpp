/*
 * Sorts a battle's figure verdicts into strengths and weaknesses, and grades the battle's WN8 when
 * one is given.
 */
#include "analysis/behavior/weaknessanalysis.h"

#include "analysis/behavior/performancegrade.h"

WeaknessAnalysis assessWeaknesses(const QList<FigureVerdict>& verdicts, std::optional<double> battleWn8)
{
    WeaknessAnalysis analysis;
    for (const FigureVerdict& verdict : verdicts) {
        if (verdict.verdict == Verdict::Strong) {
            analysis.strengths.append(verdict.figure);
        } else if (verdict.verdict == Verdict::Weak) {
            // A weak figure of the Play group is a primary weakness and any other weak figure a
            // secondary one; verdicts neither strong nor weak are dropped.
            const bool ofPlay = FigureJudgements::groupOf(verdict.figure) == FigureGroup::Play;
            (ofPlay ? analysis.primaryWeaknesses : analysis.secondaryWeaknesses).append(verdict.figure);
        }
    }
    // Without a WN8 the overall rating keeps its default.
    if (battleWn8)
        analysis.overallRating = gradeScale(*battleWn8);
    return analysis;
}
