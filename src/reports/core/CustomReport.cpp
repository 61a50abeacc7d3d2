/*
 * Keeps a member query, its result and the name of its filter file in step. The methods that alter
 * conditions build a new list and hand it to apply, which runs the query first and takes the list
 * over only when that succeeds. Opening and saving follow the same pattern: the file name changes
 * last, after the work it stands for has succeeded. Exports work on the members already held,
 * without another query.
 */
#include "reports/core/CustomReport.h"

#include "reports/core/FilterFile.h"

#include <QFileInfo>

namespace tolvane::reports {

Result<> CustomReport::apply(const QList<FilterCondition> &conditions)
{
    Result<QList<Row>> found = filterMembers(conditions);
    if (!found)
        return found.failure();
    // Reached only after the query succeeded, so conditions and rows are replaced as a pair.
    m_conditions = conditions;
    m_members = std::move(*found);
    return {};
}

Result<> CustomReport::refresh()
{
    return apply(m_conditions);
}

Result<> CustomReport::addCondition(const FilterCondition &condition)
{
    return apply(m_conditions + QList<FilterCondition>{condition});
}

Result<> CustomReport::changeCondition(int position, const FilterCondition &condition)
{
    // Edits a copy, so a refused query leaves the held conditions alone; position must be a valid
    // index into them.
    QList<FilterCondition> changed = m_conditions;
    changed[position] = condition;
    return apply(changed);
}

Result<> CustomReport::removeCondition(int position)
{
    QList<FilterCondition> left = m_conditions;
    left.removeAt(position);
    return apply(left);
}

Result<> CustomReport::saveAs(const QString &path)
{
    // The extension goes on before the path is made absolute, so the kept name is the file really
    // written and exportTo can compare against it.
    const QString named = QFileInfo(withFilterExtension(path)).absoluteFilePath();
    if (const Result<> written = writeFilterFile(named, m_conditions); !written)
        return written;
    m_fileName = named;
    return {};
}

Result<> CustomReport::save()
{
    return saveAs(m_fileName);
}

Result<> CustomReport::open(const QString &path)
{
    const Result<QList<FilterCondition>> read = readFilterFile(path);
    if (!read)
        return read.failure();
    if (const Result<> applied = apply(*read); !applied)
        return applied;
    m_fileName = QFileInfo(path).absoluteFilePath();
    return {};
}

QString CustomReport::exportName(ExportFormat format) const
{
    return proposedExportName(m_fileName, format);
}

Result<ExportEnd> CustomReport::exportTo(ExportFormat format, const ExportHeading &heading,
                                         const QString &path, const ExportProgress &progress) const
{
    // An export over the filter it came from would lose the filter.
    if (!m_fileName.isEmpty() && QFileInfo(path).absoluteFilePath() == m_fileName)
        return Failure::message(QString::fromUtf8(exportFailedMessage));
    return exportToFile(memberExportTable(m_members), format, heading, path, progress);
}

ClipboardContent CustomReport::clipboard(const ExportHeading &heading) const
{
    return clipboardContent(memberExportTable(m_members), heading);
}

} // namespace tolvane::reports
