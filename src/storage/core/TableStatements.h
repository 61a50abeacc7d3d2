#pragma once

#include "storage/core/Result.h"
#include "storage/core/Select.h"
#include "storage/core/TableDefinition.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace tolvane {

// A statement text built from a definition, with the values to bind in order.
struct Statement
{
    QString sql;
    QVariantList values;
};

// The parts of the data layer's statements: the WHERE and ORDER BY of a Select, built only
// from the definition's names (quoted) with every value bound.
class TableStatements
{
public:
    explicit TableStatements(const TableDefinition &table) : m_table(table) {}

    QString table() const;
    // Every column in the definition's order.
    QString columns() const;
    // The columns of these fields (indexes into the definition's fields), in that order.
    QString columns(const QList<int> &fields) const;
    // " WHERE ..." (empty when nothing is chosen) and its values; an unknown field or index, or
    // a key longer than its index, is an error.
    Result<Statement> where(const Select &select) const;
    // " ORDER BY ..." of the select's order, the row key last so that equal keys keep one order;
    // reversed reads the same order backwards.
    Result<QString> orderBy(const Select &select, bool reversed = false) const;
    // The columns of the select's order fields, and " GROUP BY ... ORDER BY ..." over them as
    // that order compares them: one row for each value of those fields.
    struct Groups
    {
        QString columns;
        QString clauses;
        QList<const FieldDefinition *> fields;
    };
    Result<Groups> groups(const Select &select) const;
    // The condition "at or after the key" in the index's order, to join to a where clause.
    Result<Statement> atOrAfter(QStringView index, const QVariantList &key) const;
    // The condition "comes before this row" in the select's order, the row key breaking ties
    // as orderBy() does, to join to a where clause.
    Result<Statement> before(const Select &select, const QVariantList &row) const;

    // The value bound for a comparison with a field: as stored, except that text is not cut.
    static QVariant comparable(const FieldDefinition &field, const QVariant &value);

private:
    struct KeyField
    {
        const FieldDefinition *field;
        QString expression; // the quoted column with the index's collation
        bool descending;
    };
    Result<QList<KeyField>> keyFields(const Select &select) const;
    DataError unknown(DataError::Kind kind, QStringView name) const;

    const TableDefinition &m_table;
};

} // namespace tolvane
