#pragma once

#include "replay/parsedreplay.h"

#include <QString>

class QPrinter;

// Printing of the replay report to a PDF file: the paper look of the report (ReportMedium::Print), not the screen's.
namespace ReportPdf {

// Prints the report of a parsed replay: A4 portrait, 15 mm margins, and at the foot of every page the battle
// (battleLine) and "Сторінка N з M". Returns false when the file could not be written (missing or read-only
// folder). Needs a QGuiApplication.
bool printReport(const ParsedReplay& replay, const QString& filePath);

// The same for a document already built for paper, with the footer's battle line given. The pages are cut between
// lines and table rows, never right after a heading, and a table that runs over pages repeats its header row at the
// top of each (ReportPages). Lengths in the HTML are CSS pixels (1/96 inch), type sizes best given in points.
bool printHtml(const QString& html, const QString& battleLine, const QString& filePath);

// The same on a printer set up by its caller (a print preview's, a real printer), on the printer's paper and
// margins.
bool printHtml(const QString& html, const QString& battleLine, QPrinter& printer);

// What the report is printed on unless the user chooses otherwise: A4 portrait, 15 mm margins.
void setPaperLayout(QPrinter& printer);

// The battle as the footer names it: the map (ReplayIdentity::mapName) and the recorder's "dateTime",
// "Перевал · 15.03.2023 20:14:33"; whichever is missing is left out.
QString battleLine(const ParsedReplay& replay);

} // namespace ReportPdf
