/*
 * Presents member rows as a read-only table whose columns come from the table definition, so
 * column n is field n in titles, values and alignment alike.
 */
#include "reports/ui/MemberResultModel.h"

#include "platform/core/TableModel.h"
#include "storage/core/Fields.h"

namespace tolvane::reports {

namespace {

const TableDefinition &members()
{
    return tables::personaldetails.definition();
}

} // namespace

void MemberResultModel::setMembers(const QList<Row> &rows)
{
    // The reset pair makes attached views drop their old indexes and read the new rows.
    beginResetModel();
    m_members = rows;
    endResetModel();
}

int MemberResultModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells in a flat table have no children.
    return parent.isValid() ? 0 : int(m_members.size());
}

int MemberResultModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(members().fields.size());
}

QVariant MemberResultModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const FieldDefinition &field = members().fields[index.column()];
    const bool number =
        field.type == FieldType::LongInteger || field.type == FieldType::Autoincrement;
    if (role == Qt::TextAlignmentRole && number)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    // Leaves the other roles, such as fonts and colours, to the view's defaults.
    if (role != Qt::DisplayRole)
        return {};
    const QVariant value = m_members[index.row()].value(
        Field(tables::personaldetails.position(), index.column(), field.name));
    // Checked before displayText(), so picture bytes are not turned into text; a member without a
    // picture gets an empty cell.
    if (field.type == FieldType::Graphic)
        return value.toByteArray().isEmpty() ? QString() : QStringLiteral("(GRAPHIC)");
    return displayText(field, value);
}

QVariant MemberResultModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return members().fields[section].name;
    // Row titles count from 1, while sections count from 0.
    return section + 1;
}

} // namespace tolvane::reports
