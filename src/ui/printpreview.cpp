/*
 * Opens a print preview whose paper layout comes from ReportPdf and whose pages
 * ReportPdf::printHtml paints each time the preview or the printer asks for them.
 */
#include "ui/printpreview.h"

#include "report/reportpdf.h"
#include "ui/uilog.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

namespace PrintPreview {

QPrintPreviewDialog* open(const QString& html, const QString& footerLine, QWidget* parent)
{
    auto* dialog = new QPrintPreviewDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    ReportPdf::setPaperLayout(*dialog->printer());
    // The lambda keeps its own copies of the text because it runs on every repaint long after open
    // returns. A failed print is only logged.
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog, [html, footerLine](QPrinter* printer) {
        if (!ReportPdf::printHtml(html, footerLine, *printer))
            qCWarning(uiLog) << "Could not print to" << printer->printerName() << printer->outputFileName();
    });
    dialog->open();
    return dialog;
}

} // namespace PrintPreview
