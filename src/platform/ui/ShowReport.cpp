/*
 * Takes a report either to the modal preview or, when TOLVANE_REPORT_DIR names a folder, to a PDF
 * and a text file there. A report definition is first turned into a page plan, which gives the
 * whole model for the files or a page sequence for the preview; pages already laid out go straight
 * to either.
 */
#include "platform/ui/ShowReport.h"

#include "platform/core/NumberedFiles.h"
#include "platform/core/ReportLayout.h"
#include "platform/ui/Printers.h"
#include "platform/ui/ReportPainter.h"
#include "platform/ui/ReportPreview.h"

#include <QFile>
#include <QPrinterInfo>

namespace tolvane::report {

namespace {

Result<> writeReportFiles(const ReportPages &pages, const QString &folder)
{
    // One numbered stem serves both files, so the PDF and its text carry the same number. An empty
    // stem means there is no folder to write to.
    const QString stem = nextNumberedPath(folder, pages.name);
    if (stem.isEmpty())
        return Failure::message(QStringLiteral("Unable to create the folder %1.").arg(folder));
    if (const Result<Completion> written = writePdf(pages, stem + QStringLiteral(".pdf")); !written)
        return written.failure();
    QFile text(stem + QStringLiteral(".txt"));
    if (!text.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        text.write(pages.dump().toUtf8()) < 0)
        return Failure::message(QStringLiteral("Unable to write %1.").arg(text.fileName()));
    return {};
}

} // namespace

QStringList previewPrinters()
{
    // A check's printer list stands in for the queues here too, so that "PDF" can be chosen.
    if (qEnvironmentVariableIsSet("TOLVANE_PRINTERS"))
        return installedPrinters();
    QStringList printers = QPrinterInfo::availablePrinterNames();
    const QString standard = QPrinterInfo::defaultPrinterName();
    if (!standard.isEmpty()) {
        // Moves the default to the front without listing it twice: A, B, C with default B becomes
        // B, A, C.
        printers.removeAll(standard);
        printers.prepend(standard);
    }
    return printers;
}

// The preview reads and draws only the page it shows: a long report opens as soon as its pages
// are counted.
Result<> showReport(const ReportDefinition &report, QWidget *parent)
{
    const PagePlan plan(report);
    const QString folder = qEnvironmentVariable("TOLVANE_REPORT_DIR");
    if (!folder.isEmpty()) {
        // The files need every page, so the whole model is built here, and a failure in that ends
        // the call before anything is written.
        const Result<ReportPages> pages = plan.model();
        if (!pages)
            return pages.failure();
        return writeReportFiles(*pages, folder);
    }
    ReportPreview preview(plan.sequence(), previewPrinters(), parent);
    // The constructor has already tried the first page, so a failure goes back to the caller and
    // no window opens.
    if (!preview.firstPageRead())
        return preview.firstPageRead().failure();
    preview.exec();
    return {};
}

Result<> showPages(const ReportPages &pages, QWidget *parent)
{
    const QString folder = qEnvironmentVariable("TOLVANE_REPORT_DIR");
    if (!folder.isEmpty())
        return writeReportFiles(pages, folder);
    ReportPreview preview(pages, previewPrinters(), parent);
    preview.exec();
    return {};
}

} // namespace tolvane::report
