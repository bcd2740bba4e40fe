#pragma once

#include <QString>

// Printing of the report document to a PDF file.
namespace ReportPdf {

// Prints the HTML as a high-resolution PDF with 15 mm margins on every side and
// 10-point "Segoe UI" for text without a size of its own; page size and
// orientation are the printer's defaults. Returns false when the file could not
// be written (missing or read-only folder). Needs a QGuiApplication.
bool printHtml(const QString& html, const QString& filePath);

} // namespace ReportPdf
