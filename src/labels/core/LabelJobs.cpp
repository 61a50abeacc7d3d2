/*
 * Describes label prints as plain data and runs them against a LabelPrinter. The two builders
 * choose the label file and format its field texts without touching the printer; printLabel then
 * opens, fills and prints in that order, and its outcome names the step that failed.
 */
#include "labels/core/LabelJobs.h"

#include "platform/core/Formats.h"

#include <QDir>

namespace tolvane::labels {

LabelJob prepaidTicketLabel(const QString &installationFolder, const QString &centreName,
                            const QString &ticketBarcode, qint32 memberNumber, Money sessionPrice,
                            int copies)
{
    LabelJob job;
    job.labelFile = QDir(installationFolder).absoluteFilePath(QStringLiteral("prepaid.lwl"));
    // Only the title is trimmed; the bar code goes to the label exactly as passed.
    job.fields = {{QStringLiteral("labeltitle"), centreName.trimmed()},
                  {QStringLiteral("bctext"), ticketBarcode},
                  {QStringLiteral("membnum"), QString::number(memberNumber)},
                  {QStringLiteral("moneytotal"), formatCurrency(sessionPrice)}};
    job.copies = copies;
    return job;
}

LabelJob stockLabel(const QString &installationFolder, const QString &description,
                    const QString &barcode, Money price)
{
    LabelJob job;
    job.labelFile = QDir(installationFolder).absoluteFilePath(QStringLiteral("stockid.lwl"));
    job.fields = {{QStringLiteral("stocktitle"), description.trimmed()},
                  {QStringLiteral("bctext"), barcode},
                  {QStringLiteral("moneytotal"), formatCurrency(price)}};
    job.copies = 1;
    return job;
}

LabelOutcome printLabel(LabelPrinter &printer, const LabelJob &job)
{
    if (!printer.openLabelFile(job.labelFile))
        return LabelOutcome::OpenFailed;
    bool allSet = true;
    for (const auto &[name, text] : job.fields)
        allSet = printer.setField(name, text) && allSet;
    if (!allSet)
        return LabelOutcome::FieldFailed;
    return printer.print(job.copies) ? LabelOutcome::Printed : LabelOutcome::PrintFailed;
}

} // namespace tolvane::labels
