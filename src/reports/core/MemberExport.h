#pragma once

#include "reports/core/ExportOptions.h"
#include "reports/core/ExportTable.h"
#include "storage/core/Result.h"

#include <QString>
#include <functional>

namespace tolvane::reports {

// Told after each row written (rows done, rows in all); answers false when the user cancels.
using ExportProgress = std::function<bool(int done, int total)>;

enum class ExportEnd
{
    Done,
    Cancelled, // nothing is left at the target
};

// Writes the table to the file in the format (not the clipboard). Any failure is
// "Unable to EXPORT report. [L0699]".
Result<ExportEnd> exportToFile(const ExportTable &table, ExportFormat format,
                               const ExportHeading &heading, const QString &path,
                               const ExportProgress &progress = {});

// What the clipboard receives: tab-separated text for any program and an HTML table for
// those that paste tables.
struct ClipboardContent
{
    QString text;
    QString html;
};
ClipboardContent clipboardContent(const ExportTable &table, const ExportHeading &heading);

inline constexpr char exportFailedMessage[] = "Unable to EXPORT report. [L0699]";

} // namespace tolvane::reports
