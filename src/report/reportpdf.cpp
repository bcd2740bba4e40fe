#include "report/reportpdf.h"

#include <QFont>
#include <QMarginsF>
#include <QPageLayout>
#include <QPrinter>
#include <QTextDocument>

namespace ReportPdf {

bool printHtml(const QString& html, const QString& filePath)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(filePath);
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);

    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("Segoe UI"), 10));
    document.setHtml(html);
    document.print(&printer);
    // QTextDocument::print is silent about an output file it could not open;
    // the printer remembers it.
    return printer.printerState() != QPrinter::Error;
}

} // namespace ReportPdf
