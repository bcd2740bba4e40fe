#pragma once

#include "gamedata/vehicleclass.h"

#include <QString>
#include <QStringView>

#include <optional>

// The eight-step grade of one battle, best first, and the grade of a battle whose vehicle is not known.
enum class PerformanceGrade
{
    Reference,
    VeryGood,
    Good,
    Decent,
    Average,
    BelowAverage,
    Poor,
    Terrible,
    DataError,
};

// The grade as data keeps it: a word of its own that no rewording touches (gamewords/gradenames holds the words),
// VeryGood -> "veryGood", DataError -> "dataError".
QString gradeCode(PerformanceGrade grade);
// The grade of a code; nothing for "" or a code that names no grade.
std::optional<PerformanceGrade> gradeFromCode(QStringView code);

inline bool isDataError(PerformanceGrade grade)
{
    return grade == PerformanceGrade::DataError;
}

// Grades one battle by the band of its WN8, which already sets it against the same vehicle's average player: 2,450 and
// above Reference, 2,000 VeryGood, 1,600 Good, 1,200 Decent, 900 Average, 650 BelowAverage, 450 Poor, below Terrible.
// A tier 0 or Unknown vehicle, or a battle without a WN8, gives DataError.
PerformanceGrade gradePerformance(VehicleClass vehicleClass, int tier, std::optional<double> battleWn8);

// The battle's place on the grade's scale, 0 to 100: each of the eight grades holds an eighth, filled by how far the
// WN8 is within the grade's span (Terrible 0 to 12.5, Reference from 87.5; 100 from 1,000 above Reference's floor).
double gradeScale(double battleWn8);
