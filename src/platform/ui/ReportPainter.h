#pragma once

#include "platform/core/ReportPages.h"

#include <QString>

class QPainter;

namespace tolvane::report {

// Paints one page of the model with the painter's origin at the page's top-left corner and
// `pixelsPerMm` device pixels to the millimetre.
void paintPage(QPainter &painter, const ReportPage &page, double pixelsPerMm);

// Writes every page into a PDF file of the model's page size.
bool writePdf(const ReportPages &pages, const QString &path, QString *error = nullptr);

struct PrintResult
{
    bool ok = false;
    QString pdfFile; // the file written when the printer is no print queue
    QString error;
};

// Prints every page on the named print queue; a name that is no print queue of this
// computer writes the pages as a PDF into printouts/ under the installation folder.
PrintResult printPages(const ReportPages &pages, const QString &printerName);

} // namespace tolvane::report
