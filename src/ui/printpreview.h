#pragma once

#include <QString>

class QPrintPreviewDialog;
class QWidget;

// A printed document shown as it will come out on paper, with page setup, and printed from there to a printer or a
// PDF file.
namespace PrintPreview {

// Opens the preview of a paper-look HTML document (footer line as the PDF export prints it) over the parent, window
// modal, without blocking; the dialog deletes itself when closed.
QPrintPreviewDialog* open(const QString& html, const QString& footerLine, QWidget* parent);

} // namespace PrintPreview
