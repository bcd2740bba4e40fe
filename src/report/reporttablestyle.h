#pragma once

#include <QString>

// How the report's tables and their headings look, kept apart from what the tables hold (ReportTable and the
// tables' own files), so that their look can change in one place. Each is the value of a style attribute.
namespace ReportTableStyle {

inline const QString sectionHeading = QStringLiteral("margin-top:14px; font-size:16px; color:#9fc4ff;");
// %1 is the colour, which tells a group's outcome.
inline const QString groupHeading = QStringLiteral("margin:10px 0 4px 0; font-size:14px; color:%1;");
inline const QString table = QStringLiteral("width:100%; border-collapse:collapse; font-size:12px;");
inline const QString highlightedRow = QStringLiteral("background-color:#2c3b55; font-weight:600;");

// Cells: a header cell states its alignment; a data cell only when it is not the left one that cells have anyway.
inline const QString leftAligned = QStringLiteral("text-align:left;");
inline const QString rightAligned = QStringLiteral("text-align:right;");
inline const QString centred = QStringLiteral("text-align:center;");

} // namespace ReportTableStyle
