#pragma once

#include "reports/core/ExportOptions.h"
#include "reports/core/MemberExport.h"
#include "reports/core/MemberFilter.h"

#include <QList>
#include <QString>

namespace tolvane::reports {

// The custom member report as the user builds it: the conditions, the members that meet them
// and the file the filter was last saved to or opened from. Every change of the conditions
// reads the members again; a change the query refuses leaves conditions and members as they
// were.
class CustomReport
{
public:
    const QList<FilterCondition> &conditions() const { return m_conditions; }
    const QList<Row> &members() const { return m_members; }
    // The full path of the filter last saved or opened; empty before the first.
    const QString &fileName() const { return m_fileName; }

    // Reads the members again with the same conditions.
    Result<> refresh();
    Result<> addCondition(const FilterCondition &condition);
    Result<> changeCondition(int position, const FilterCondition &condition);
    Result<> removeCondition(int position);

    // Saves the conditions under the name, ".flt" added when missing; the name is kept.
    Result<> saveAs(const QString &path);
    // Saves under the kept name (there must be one).
    Result<> save();
    // Takes the conditions of a saved filter; a refused file changes nothing.
    Result<> open(const QString &path);

    // The file an export proposes (see proposedExportName).
    QString exportName(ExportFormat format) const;
    // Exports the members shown. The filter file itself is never a target.
    Result<ExportEnd> exportTo(ExportFormat format, const ExportHeading &heading,
                               const QString &path, const ExportProgress &progress = {}) const;
    ClipboardContent clipboard(const ExportHeading &heading) const;

private:
    Result<> apply(const QList<FilterCondition> &conditions);

    QList<FilterCondition> m_conditions;
    QList<Row> m_members;
    QString m_fileName;
};

} // namespace tolvane::reports
