/*
 * Shows a list of rows as text items and keeps a copy of the rows in the same order, so a line
 * number in the view leads straight back to its row. That link holds because setRows replaces both
 * together and the grid offers no sorting or editing of its own.
 */
#include "cashbox/ui/RowGrid.h"

#include "platform/core/TableModel.h"

#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>

namespace tolvane::cashbox {

RowGrid::RowGrid(QList<Column> columns, QWidget *parent)
    : QTableView(parent), m_columns(std::move(columns)), m_model(new QStandardItemModel(this))
{
    setModel(m_model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    setRows({});
}

void RowGrid::setRows(const QList<Row> &rows)
{
    m_rows = rows;
    // clear() drops the column headers too, so the titles are set again each time, which also
    // keeps the columns in place when there are no rows.
    m_model->clear();
    QStringList titles;
    for (const Column &column : m_columns)
        titles << column.title;
    m_model->setHorizontalHeaderLabels(titles);
    for (const Row &row : rows) {
        QList<QStandardItem *> items;
        for (const Column &column : m_columns) {
            // Each column's field must exist in the row's table, as the definition found here is
            // used without a check.
            const FieldDefinition *field = row.table()->field(column.field.name());
            auto *item = new QStandardItem(displayText(*field, row.value(column.field)));
            if (field->type == FieldType::Money || field->type == FieldType::LongInteger)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            items << item;
        }
        m_model->appendRow(items);
    }
    resizeColumnsToContents();
    if (!rows.isEmpty())
        selectRow(0);
}

// The pointer leads into the grid's own copy and is good only until the next setRows.
const Row *RowGrid::selectedRow() const
{
    const QModelIndexList chosen = selectionModel()->selectedRows();
    if (chosen.isEmpty() || chosen.first().row() >= m_rows.size())
        return nullptr;
    return &m_rows.at(chosen.first().row());
}

qint32 RowGrid::selectedKey() const
{
    const Row *row = selectedRow();
    return row ? row->key() : 0;
}

} // namespace tolvane::cashbox
