#pragma once

#include "storage/core/Row.h"

#include <QList>
#include <QTableView>

class QPushButton;
class QStandardItemModel;

namespace tolvane::cashbox {

// A read-only grid of rows read by an operation: whole rows selected, one column a field in its
// display form, each line keeping its row's key.
class RowGrid : public QTableView
{
    Q_OBJECT

public:
    struct Column
    {
        Field field;
        QString title;
    };

    RowGrid(QList<Column> columns, QWidget *parent = nullptr);

    void setRows(const QList<Row> &rows);
    // The key of the selected line; 0 when none is selected.
    qint32 selectedKey() const;
    const Row *selectedRow() const;

private:
    QList<Column> m_columns;
    QList<Row> m_rows;
    QStandardItemModel *m_model = nullptr;
};

} // namespace tolvane::cashbox
