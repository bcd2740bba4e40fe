#pragma once

#include <QImage>
#include <QList>
#include <QString>

// A picture of the report handed beside its HTML rather than inside it: the HTML names it by `name` in an image's
// source, and the document that reads the HTML is given the image under that name first
// (QTextDocument::addResource). The window's view takes the pictures so, which spares encoding them as PNG and
// decoding them again; a file or a PDF keeps them inside as PNG data.
struct ReportImage
{
    QString name;
    QImage image;
};

using ReportImages = QList<ReportImage>;
