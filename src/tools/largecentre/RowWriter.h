#pragma once

#include "storage/core/Row.h"
#include "storage/core/Table.h"

#include <QSqlQuery>
#include <QString>

namespace tolvane::tools {

// Adds many rows to one table through a single prepared INSERT of every field of its
// definition (names quoted, values bound in their stored form), so that filling a large
// centre compiles each statement once. Rows start from the table's defaults, as the data
// layer's new rows do; a key left empty is given by the table.
class RowWriter
{
public:
    explicit RowWriter(TableId table);

    Row newRow() const { return m_table.newRow(); }
    // Writes the row and returns its key; a refused row ends the program with the driver's
    // text, since a generator that silently skips rows would measure another centre.
    qint32 add(const Row &row);

private:
    Table m_table;
    QSqlQuery m_insert;
};

} // namespace tolvane::tools
