#pragma once

#include "reports/core/MemberExport.h"

#include <QByteArray>

// The writers of each export format, used by exportToFile. Each writes the file at the path,
// calls the progress after every row and gives up (Cancelled, nothing written) when it answers
// false; a file that cannot be written is the export's failure.
namespace tolvane::reports::exports {

// Tells the progress that `done` rows are written; false when the user cancelled.
inline bool keepGoing(const ExportProgress &progress, int done, int total)
{
    return !progress || progress(done, total);
}

// A value as one line: memo line ends and tabs become spaces.
QString oneLine(const QString &text);

// The export's failure: "Unable to EXPORT report. [L0699]".
Failure exportFailed();

// Writes the whole of a finished export to the path, or leaves the file as it was.
Result<ExportEnd> saveExport(const QByteArray &bytes, const QString &path);

Result<ExportEnd> csv(const ExportTable &table, const ExportHeading &heading, const QString &path,
                      const ExportProgress &progress);
Result<ExportEnd> text(const ExportTable &table, const ExportHeading &heading, const QString &path,
                       const ExportProgress &progress);
Result<ExportEnd> rtf(const ExportTable &table, const ExportHeading &heading, const QString &path,
                      const ExportProgress &progress);
Result<ExportEnd> odt(const ExportTable &table, const ExportHeading &heading, const QString &path,
                      const ExportProgress &progress);
Result<ExportEnd> xlsx(const ExportTable &table, const ExportHeading &heading, const QString &path,
                       const ExportProgress &progress);

} // namespace tolvane::reports::exports
