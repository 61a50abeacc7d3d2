#pragma once

#include "reports/core/ExportTable.h"

#include <QString>

namespace tolvane::reports {

// The targets of "EXPORT DATA", in the order the export dialog offers them.
enum class ExportFormat
{
    Excel,
    Word,
    Rtf,
    Text,
    Csv,
    Clipboard,
};

// "Excel", "Word", "RTF", "Text", "CSV", "Clipboard".
QString formatTitle(ExportFormat format);
// The file extension with its dot (".xlsx", ".odt", ...); empty for the clipboard.
QString formatExtension(ExportFormat format);

// What the export dialog keeps between runs.
struct ExportOptions
{
    ExportFormat format = ExportFormat::Excel;
    ExportHeading heading;

    bool operator==(const ExportOptions &) const = default;
};

// The options the dialog used last (the defaults on a first run), kept in the installation
// folder.
ExportOptions loadExportOptions();
void saveExportOptions(const ExportOptions &options);

// The file the export proposes: the filter's folder and base name with the format's extension
// ("Reports/juniors.flt" -> "Reports/juniors.xlsx"), so that an export can never overwrite
// the filter itself. Empty before any filter is saved or opened, and for the clipboard.
QString proposedExportName(const QString &filterPath, ExportFormat format);

} // namespace tolvane::reports
