#pragma once

#include "reports/core/MemberExport.h"

#include <QByteArray>
#include <optional>

// The writers of each export format, used by exportToFile. Each calls the progress after
// every row and gives up (nullopt, or Cancelled) when it answers false.
namespace tolvane::reports::exports {

// Tells the progress that `done` rows are written; false when the user cancelled.
inline bool keepGoing(const ExportProgress &progress, int done, int total)
{
    return !progress || progress(done, total);
}

// A value as one line: memo line ends and tabs become spaces.
QString oneLine(const QString &text);

std::optional<QByteArray> csv(const ExportTable &table, const ExportHeading &heading,
                              const ExportProgress &progress);
std::optional<QByteArray> text(const ExportTable &table, const ExportHeading &heading,
                               const ExportProgress &progress);
std::optional<QByteArray> rtf(const ExportTable &table, const ExportHeading &heading,
                              const ExportProgress &progress);
Result<ExportEnd> odt(const ExportTable &table, const ExportHeading &heading, const QString &path,
                      const ExportProgress &progress);
Result<ExportEnd> xlsx(const ExportTable &table, const ExportHeading &heading, const QString &path,
                       const ExportProgress &progress);

} // namespace tolvane::reports::exports
