#pragma once

#include <QString>

// Where a report is read: the analysis page's dark view, or white paper (the PDF). Both are built from the same data;
// the medium only picks the look.
enum class ReportMedium
{
    Screen,
    Print,
};

// A colour that carries meaning (a result, a figure's kind) in its shade for each medium: the screen's light accents
// would fade on white paper, so the paper shade is the same hue, darkened until it reads there.
struct AccentColour
{
    QString screen;
    QString paper;

    const QString& on(ReportMedium medium) const { return medium == ReportMedium::Print ? paper : screen; }
};
