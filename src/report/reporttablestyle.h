#pragma once

#include <QString>

// How the report's tables and their headings look, kept apart from what the tables hold (ReportTable and the
// tables' own files), so that their look can change in one place. Each is the value of a style attribute. What
// differs between screen and paper (headings, the table's type size, the highlighted row) is the medium's
// ReportLook (report/reportlook.h).
namespace ReportTableStyle {

// Cells: a header cell states its alignment; a data cell only when it is not the left one that cells have anyway.
inline const QString leftAligned = QStringLiteral("text-align:left;");
inline const QString rightAligned = QStringLiteral("text-align:right;");
inline const QString centred = QStringLiteral("text-align:center;");

} // namespace ReportTableStyle
