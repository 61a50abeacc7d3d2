/*
 * Sends a print job to a printer queue or, when none has the given name, to a PDF file. Both ways
 * end in printOn, which sizes the job before printing it.
 */
#include "scheduler/ui/SchedPrintOutput.h"

#include "platform/core/NumberedFiles.h"
#include "scheduler/ui/TSchedPrint.h"

#include <QDir>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace tolvane::scheduler {

namespace {

constexpr int screenDpi = 96;

Result<> printOn(TSchedPrint &job, QPagedPaintDevice &device)
{
    device.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    // The layout is measured at 96 dpi, about 794 by 1123 pixels, whatever the device's own
    // resolution.
    job.SizeToPage(device.pageLayout().fullRectPixels(screenDpi).size());
    return job.Print(device);
}

} // namespace

QSize a4PageSize()
{
    return QPageSize(QPageSize::A4).sizePixels(screenDpi);
}

Result<> printScheduleJob(TSchedPrint &job, const QString &printerName)
{
    const QPrinterInfo queue = QPrinterInfo::printerInfo(printerName);
    if (queue.isNull()) {
        const QString stem = nextNumberedPath(
            QDir::current().absoluteFilePath(QStringLiteral("printouts")), job.objectName());
        // Checked before the writer is created, as no file name can be built without a stem.
        if (stem.isEmpty())
            return Failure::message(QStringLiteral("Unable to create the folder printouts."));
        QPdfWriter writer(stem + QStringLiteral(".pdf"));
        writer.setResolution(1200);
        return printOn(job, writer);
    }
    QPrinter printer(queue, QPrinter::HighResolution);
    // Puts the origin at the sheet's corner, matching the zero margins set in printOn.
    printer.setFullPage(true);
    printer.setDocName(QStringLiteral("Tolvane Scheduler"));
    return printOn(job, printer);
}

} // namespace tolvane::scheduler
