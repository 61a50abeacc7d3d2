#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>

namespace tolvane::test {

// The standard output of a command-line tool, or an empty text when it failed.
QString runTool(const QString &program, const QStringList &arguments);

// The first page's size in points as pdfinfo reports it, rounded to whole points.
QSize pdfPageSize(const QString &pdfFile);

// The texts of every bar code on the first page, rendered at a scanner's 300 dpi (or at a
// lower resolution, quicker to read, where another test reads a whole page at 300) and read
// by zbarimg, sorted.
QStringList decodeBarcodes(const QString &pdfFile, int dotsPerInch = 300);
// The texts of every bar code in a picture file, read by zbarimg, sorted.
QStringList decodeImageBarcodes(const QString &imageFile);

// The text of the first page as pdftotext lays it out.
QString pdfText(const QString &pdfFile);

} // namespace tolvane::test
