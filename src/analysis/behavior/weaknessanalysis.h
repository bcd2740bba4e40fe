#pragma once

#include "analysis/behavior/behaviorrecords.h"

// The battle's weak and strong figures as its verdicts give them, and its overall rating: the grade's place on its
// scale, so that the two never disagree.
WeaknessAnalysis assessWeaknesses(const QList<FigureVerdict>& verdicts, std::optional<double> battleWn8);
