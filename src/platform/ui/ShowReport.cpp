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

bool writeReportFiles(const ReportPages &pages, const QString &folder, QString *error)
{
    const QString stem = nextNumberedPath(folder, pages.name);
    if (stem.isEmpty()) {
        if (error)
            *error = QStringLiteral("Unable to create the folder %1.").arg(folder);
        return false;
    }
    if (!writePdf(pages, stem + QStringLiteral(".pdf"), error))
        return false;
    QFile text(stem + QStringLiteral(".txt"));
    if (!text.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        text.write(pages.dump().toUtf8()) < 0) {
        if (error)
            *error = QStringLiteral("Unable to write %1.").arg(text.fileName());
        return false;
    }
    return true;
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
        printers.removeAll(standard);
        printers.prepend(standard);
    }
    return printers;
}

bool showReport(const ReportDefinition &report, QWidget *parent, QString *error)
{
    return showPages(layoutReport(report), parent, error);
}

bool showPages(const ReportPages &pages, QWidget *parent, QString *error)
{
    const QString folder = qEnvironmentVariable("TOLVANE_REPORT_DIR");
    if (!folder.isEmpty())
        return writeReportFiles(pages, folder, error);
    ReportPreview preview(pages, previewPrinters(), parent);
    preview.exec();
    return true;
}

} // namespace tolvane::report
