/*
 * Turns a Select, a key or a row into pieces of SQL text with the values to bind beside them;
 * nothing is run here. keyFields() settles which fields order the rows, how each is compared and
 * in which direction, and where(), orderBy(), groups(), atOrAfter() and before() build on its
 * answer, so that conditions and sort order agree. Values pass through comparable() or
 * foldedValue() and are listed in the order of their placeholders, so a change to a text must
 * change its list too. The results point into the table definition, which has to outlive them.
 */
#include "storage/core/TableStatements.h"

#include "storage/core/Storage.h"
#include "storage/core/TableDefinition.h"

#include <algorithm>

namespace tolvane {

QString TableStatements::table() const
{
    return storage::quote(m_table.sqlName());
}

QString TableStatements::columns() const
{
    QStringList names;
    for (const FieldDefinition &field : m_table.fields)
        names << storage::quote(field.name);
    return names.join(QStringLiteral(", "));
}

// The numbers count from 0 and are not checked here, unlike an index's keyFields, which count from
// 1.
QString TableStatements::columns(const QList<int> &fields) const
{
    QStringList names;
    for (const int field : fields)
        names << storage::quote(m_table.fields[field].name);
    return names.join(QStringLiteral(", "));
}

QVariant TableStatements::comparable(const FieldDefinition &field, const QVariant &value)
{
    // Empty text becomes null, so that IS finds the empty fields with it. Text skips toStored(),
    // which would cut it: a cut value could equal a stored one that the caller's longer text does
    // not.
    if (field.type == FieldType::Alpha || field.type == FieldType::Memo) {
        const QString text = value.toString();
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    return storage::toStored(field, value);
}

DataError TableStatements::unknown(DataError::Kind kind, QStringView name) const
{
    const QString what =
        kind == DataError::Kind::UnknownIndex ? QStringLiteral("index") : QStringLiteral("field");
    return {kind, m_table.sqlName(), name.toString(),
            QStringLiteral("The table %1 has no %2 %3").arg(m_table.sqlName(), what, name)};
}

// Key fields compare as the indexes were created (storage::collatedColumn). An order of fields
// is ascending.
Result<QList<TableStatements::KeyField>> TableStatements::keyFields(const Select &select) const
{
    const auto keyField = [this](const FieldDefinition &field, bool descending) {
        return KeyField{&field, storage::collatedColumn(m_table, field), descending};
    };
    QList<KeyField> fields;
    // Fields named by the select win over its index, which is then not looked at.
    if (!select.orderFields().isEmpty()) {
        for (const QString &name : select.orderFields()) {
            const FieldDefinition *field = m_table.field(name);
            if (!field)
                return unknown(DataError::Kind::UnknownField, name);
            fields.append(keyField(*field, false));
        }
        return fields;
    }
    // Without an index name the first index gives the order, so the table must have at least one.
    const IndexDefinition *definition =
        select.index().isEmpty() ? &m_table.indexes.first() : m_table.index(select.index());
    if (!definition)
        return unknown(DataError::Kind::UnknownIndex, select.index());
    // Key fields are numbered from 1, hence the step back by one. The direction belongs to the
    // index as a whole, so its fields share it.
    for (int number : definition->keyFields)
        fields.append(keyField(m_table.fields[number - 1], definition->isDescending()));
    return fields;
}

// IS and IS NOT treat null as a value: a null bound to them finds the empty or the filled fields,
// where = and <> would match nothing. The ordering comparisons match no row when null is bound.
static QString comparison(Select::Compare compare)
{
    switch (compare) {
    case Select::Compare::Equal:
        return QStringLiteral(" IS ?");
    case Select::Compare::NotEqual:
        return QStringLiteral(" IS NOT ?");
    case Select::Compare::Less:
        return QStringLiteral(" < ?");
    case Select::Compare::LessOrEqual:
        return QStringLiteral(" <= ?");
    case Select::Compare::Greater:
        return QStringLiteral(" > ?");
    case Select::Compare::Contains:
    case Select::Compare::StartsWith:
        return QStringLiteral(" LIKE ? ESCAPE '\\'");
    case Select::Compare::GreaterOrEqual:
        break;
    }
    return QStringLiteral(" >= ?");
}

// The value compared with a folded field: the folded text, or for Contains and StartsWith the
// LIKE pattern of it, in which the text's own % and _ match only themselves.
static QVariant foldedValue(Select::Compare compare, const QVariant &value)
{
    QString text = value.toString().toCaseFolded();
    if (compare != Select::Compare::Contains && compare != Select::Compare::StartsWith)
        return text.isEmpty() ? QVariant() : QVariant(text);
    // The backslash has to be doubled first; done later, it would double the ones put before % and
    // _ as well. For Contains, 50%_a becomes %50\%\_a%, and for StartsWith the leading % is left
    // off.
    text.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'%', QStringLiteral("\\%"))
        .replace(u'_', QStringLiteral("\\_"));
    return (compare == Select::Compare::Contains ? QStringLiteral("%") : QString()) + text +
           QStringLiteral("%");
}

// The terms joined by AND as a balanced tree: a select of a thousand conditions stays well
// within the engine's limit on the depth of an expression.
static QString allOf(const QStringList &terms, qsizetype from, qsizetype to)
{
    // There must be at least one term, since an empty range would call itself without end. Five
    // terms give ((a AND b) AND (c AND (d AND e))), and a thousand nest about ten deep. The terms
    // keep their order, which the list of bound values relies on.
    if (to - from == 1)
        return terms[from];
    const qsizetype middle = from + (to - from) / 2;
    return u'(' + allOf(terms, from, middle) + QStringLiteral(" AND ") + allOf(terms, middle, to) +
           u')';
}

Result<Statement> TableStatements::where(const Select &select) const
{
    QStringList terms;
    Statement statement;
    if (!select.keyValues().isEmpty()) {
        const auto keys = keyFields(select);
        if (!keys)
            return keys.failure();
        // Fewer values than fields are fine: they fix the leading fields of the order and leave
        // the rest open.
        if (select.keyValues().size() > keys->size()) {
            return DataError{DataError::Kind::UnknownIndex, m_table.sqlName(), select.index(),
                             QStringLiteral("The key has more values than its order has fields")};
        }
        for (qsizetype i = 0; i < select.keyValues().size(); ++i) {
            const KeyField &key = keys->at(i);
            terms << key.expression + QStringLiteral(" IS ?");
            statement.values << comparable(*key.field, select.keyValues()[i]);
        }
    }
    for (const Select::Condition &condition : select.conditions()) {
        const FieldDefinition *field = m_table.field(condition.field);
        if (!field)
            return unknown(DataError::Kind::UnknownField, condition.field);
        const QString column = storage::quote(field->name);
        const QString collated = storage::collatedColumn(m_table, *field);
        const Select::Compare compare = condition.compare;
        // A range is decided first, so compare and ignoreCase play no part in it. Both ends belong
        // to the range, and an end that comes out as null matches no row.
        if (condition.isRange) {
            terms << column + QStringLiteral(" BETWEEN ? AND ?");
            statement.values << comparable(*field, condition.value)
                             << comparable(*field, condition.upTo);
        } else if (condition.ignoreCase || compare == Select::Compare::Contains ||
                   compare == Select::Compare::StartsWith) {
            // The column is folded by the database function and the bound value by foldedValue(),
            // so both sides are compared in folded form.
            terms << QStringLiteral("%1(%2)").arg(QLatin1StringView(storage::CaseFoldFunction),
                                                  column) +
                         comparison(compare);
            statement.values << foldedValue(compare, condition.value);
        } else if (compare == Select::Compare::Equal && collated != column) {
            // The first term seeks on the index, the second keeps the comparison exact.
            const QVariant value = comparable(*field, condition.value);
            terms << collated + QStringLiteral(" IS ?") << column + QStringLiteral(" IS ?");
            statement.values << value << value;
        } else {
            terms << column + comparison(compare);
            statement.values << comparable(*field, condition.value);
        }
    }
    // With no terms the text stays empty, and allOf() is not called.
    if (!terms.isEmpty())
        statement.sql = QStringLiteral(" WHERE ") + allOf(terms, 0, terms.size());
    return statement;
}

Result<QString> TableStatements::orderBy(const Select &select, bool reversed) const
{
    const auto keys = keyFields(select);
    if (!keys)
        return keys.failure();
    QStringList terms;
    bool hasRowKey = false;
    for (const KeyField &key : *keys) {
        // Reversing flips each field's own direction: a descending field read backwards becomes
        // ASC.
        terms << key.expression + (key.descending != reversed ? QStringLiteral(" DESC")
                                                              : QStringLiteral(" ASC"));
        hasRowKey = hasRowKey || key.field == &m_table.fields.first();
    }
    // The row key is the definition's first field, recognised by its address. It is added
    // ascending, as in before(), and flips along with the others: Name DESC, Id ASC reversed is
    // Name ASC, Id DESC, an exact mirror.
    if (!hasRowKey) {
        terms << storage::quote(m_table.fields.first().name) +
                     (reversed ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
    }
    return QStringLiteral(" ORDER BY ") + terms.join(QStringLiteral(", "));
}

Result<TableStatements::Groups> TableStatements::groups(const Select &select) const
{
    const auto keys = keyFields(select);
    if (!keys)
        return keys.failure();
    Groups groups;
    QStringList columns;
    QStringList expressions;
    QStringList order;
    // The column list has the plain names while grouping uses the collated expressions, so values
    // that the collation holds equal share one row, which shows the value of one of them. The row
    // key is not added here, since it would split the groups into single rows.
    for (const KeyField &key : *keys) {
        columns << storage::quote(key.field->name);
        groups.fields << key.field;
        expressions << key.expression;
        order << key.expression +
                     (key.descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
    }
    groups.columns = columns.join(QStringLiteral(", "));
    groups.clauses = QStringLiteral(" GROUP BY ") + expressions.join(QStringLiteral(", ")) +
                     QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
    return groups;
}

// Lexicographic "at or after" over the key fields: (a > x) OR (a = x AND (b > y OR ...)),
// the last field with >=. In a descending index "after" means smaller, and an empty field,
// which SQLite sorts first, comes after every value.
Result<Statement> TableStatements::atOrAfter(QStringView index, const QVariantList &key) const
{
    const auto keys = keyFields(Select(index));
    if (!keys)
        return keys.failure();
    QVariantList values;
    // The key ends at its first null, and values beyond the index's fields are ignored: (x, null,
    // z) counts as x alone. If the first value is null, the returned text is empty.
    for (qsizetype i = 0; i < key.size() && i < keys->size(); ++i) {
        const QVariant value = comparable(*keys->at(i).field, key[i]);
        if (value.isNull())
            break;
        values << value;
    }
    Statement statement;
    // Built from the last field inwards to the first, each round wrapping the one before. For
    // ascending a, b and the key (1, 2) it gives (b > ? OR b = ?), then (a > ? OR (a = ? AND (b >
    // ? OR b = ?))), bound to 1, 1, 2, 2.
    for (qsizetype i = values.size() - 1; i >= 0; --i) {
        const KeyField &key = keys->at(i);
        QString after = key.descending ? QStringLiteral("(%1 < ? OR %2 IS NULL)")
                                             .arg(key.expression, storage::quote(key.field->name))
                                       : QStringLiteral("%1 > ?").arg(key.expression);
        QVariantList bound{values[i], values[i]};
        if (i == values.size() - 1) {
            after = QStringLiteral("(%1 OR %2 = ?)").arg(after, key.expression);
        } else {
            // One arg() call fills all the places at once, so a percent sign and digit inside a
            // name or the inner text is not taken for a place.
            after =
                QStringLiteral("(%1 OR (%2 = ? AND %3))").arg(after, key.expression, statement.sql);
            bound << statement.values;
        }
        statement = {after, bound};
    }
    return statement;
}

// Lexicographic "before" over the order's fields and then the row key, as the engine sorts:
// an empty field comes first in an ascending order and last in a descending one.
Result<Statement> TableStatements::before(const Select &select, const QVariantList &row) const
{
    auto keys = keyFields(select);
    if (!keys)
        return keys.failure();
    const FieldDefinition &rowKey = m_table.fields.first();
    if (std::none_of(keys->cbegin(), keys->cend(),
                     [&](const KeyField &key) { return key.field == &rowKey; }))
        keys->append(KeyField{&rowKey, storage::quote(rowKey.name), false});
    // The innermost condition is false, because a row equal in all the fields is the row itself
    // and does not come before itself.
    Statement statement{QStringLiteral("0"), {}};
    for (qsizetype i = keys->size() - 1; i >= 0; --i) {
        const KeyField &key = keys->at(i);
        const QString column = storage::quote(key.field->name);
        // The field's distance from the start of the list is its place in the row, so the row must
        // hold its values in the definition's order. A place past the row's end reads as null.
        const qsizetype place = key.field - m_table.fields.constData();
        const QVariant value = comparable(*key.field, row.value(place));
        Statement earlier;
        Statement same;
        // An empty field has nothing before it in an ascending order, and every filled one before
        // it in a descending order. Equality needs IS NULL here, since = is not true for null.
        if (value.isNull()) {
            earlier.sql =
                key.descending ? column + QStringLiteral(" IS NOT NULL") : QStringLiteral("0");
            same.sql = column + QStringLiteral(" IS NULL");
        } else {
            earlier.sql =
                key.descending
                    ? QStringLiteral("%1 > ?").arg(key.expression)
                    : QStringLiteral("(%1 < ? OR %2 IS NULL)").arg(key.expression, column);
            earlier.values << value;
            // The collated expression is used so that values the order treats as equal pass on to
            // the next field, as they do in the sort.
            same.sql = key.expression + QStringLiteral(" = ?");
            same.values << value;
        }
        // For Name ascending and the row (7, B) with Id as its row key, the values bound are B, B,
        // 7, 7: the earlier and same parts of the outer field, then those of the inner one.
        statement = {
            QStringLiteral("(%1 OR (%2 AND %3))").arg(earlier.sql, same.sql, statement.sql),
            earlier.values + same.values + statement.values};
    }
    return statement;
}

} // namespace tolvane
