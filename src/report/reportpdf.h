#pragma once

#include "fileoutput/wholefile.h"
#include "replay/parsedreplay.h"

#include <QString>

class QIODevice;
class QPagedPaintDevice;
class QPrinter;

// Printing of the replay report to a PDF file: the paper look of the report (ReportMedium::Print), not the screen's.
namespace ReportPdf {

// Prints the report of a parsed replay: A4 portrait, 15 mm margins, and at the foot of every page the battle
// (battleLine) and "Сторінка N з M". The file is written whole or not at all (WholeFile); the result says why not.
// Needs a QGuiApplication.
WholeFile::WriteResult printReport(const ParsedReplay& replay, const QString& filePath);

// The same for a document already built for paper, with the footer's battle line given. The pages are cut between
// lines and table rows, never right after a heading, and a table that runs over pages repeats its header row at the
// top of each (ReportPages). Lengths in the HTML are CSS pixels (1/96 inch), type sizes best given in points.
WholeFile::WriteResult printHtml(const QString& html, const QString& battleLine, const QString& filePath);

// The PDF onto an open device; false when it could not be drawn. Whether every byte reached the device, the device
// tells.
bool printHtml(const QString& html, const QString& battleLine, QIODevice& device);

// The same on a printer set up by its caller (a print preview's, a real printer), on the printer's paper and
// margins.
bool printHtml(const QString& html, const QString& battleLine, QPrinter& printer);

// What the report is printed on unless the user chooses otherwise: A4 portrait, 15 mm margins.
void setPaperLayout(QPagedPaintDevice& device);

// The battle as the footer names it: the map (ReplayIdentity::mapName) and the recorder's "dateTime",
// "Перевал · 15.03.2023 20:14:33"; whichever is missing is left out.
QString battleLine(const ParsedReplay& replay);

} // namespace ReportPdf
