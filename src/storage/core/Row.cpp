#include "storage/core/Row.h"

#include "storage/core/Storage.h"

#include <QtDebug>

namespace tolvane {

namespace {

// A field the row's table does not have: the program names it wrongly. The read gives an
// empty value so that a release build goes on; tests fail on the warning.
void warnUnknownField(const TableDefinition *table, QStringView field)
{
    qWarning() << "Row: no field" << field << "in"
               << (table ? table->sqlName() : QStringLiteral("an empty row"));
    Q_ASSERT_X(false, "Row", "a field the table does not have");
}

} // namespace

Row::Row(const TableDefinition &table)
    : m_table(&table), m_values(table.fields.size()), m_changed(table.fields.size(), false)
{
}

qint32 Row::key() const
{
    return m_values.isEmpty() ? 0 : m_values.first().toInt();
}

bool Row::hasField(QStringView field) const
{
    return m_table && m_table->fieldNumber(field) != 0;
}

int Row::indexOf(Field field) const
{
    if (m_table && m_table == &tableDefinitions()[field.table()])
        return field.index();
    return indexOf(field.name());
}

int Row::indexOf(QStringView field) const
{
    const int number = m_table ? m_table->fieldNumber(field) : 0;
    if (number == 0)
        warnUnknownField(m_table, field);
    return number - 1;
}

QVariant Row::value(Field field) const
{
    const int index = indexOf(field);
    return index < 0 ? QVariant() : m_values.at(index);
}

QVariant Row::value(QStringView field) const
{
    const int index = indexOf(field);
    return index < 0 ? QVariant() : m_values.at(index);
}

void Row::set(Field field, const QVariant &value)
{
    const int index = indexOf(field);
    if (index < 0) {
        if (m_unknownField.isEmpty())
            m_unknownField = field.name().toString();
        return;
    }
    setAt(index, value);
}

void Row::set(QStringView field, const QVariant &value)
{
    const int index = indexOf(field);
    if (index < 0) {
        if (m_unknownField.isEmpty())
            m_unknownField = field.toString();
        return;
    }
    setAt(index, value);
}

void Row::setAt(int index, const QVariant &value)
{
    const FieldDefinition &definition = m_table->fields[index];
    // Compared as stored: two times on either side of a clock change can be the same instant
    // and still differ as written.
    const QVariant stored = storage::toStored(definition, value);
    if (stored == storage::toStored(definition, m_values[index]) &&
        stored.isNull() == m_values[index].isNull())
        return;
    m_values[index] = storage::fromStored(definition, stored);
    m_changed[index] = true;
}

bool Row::isChanged() const
{
    return m_changed.contains(true) || !m_unknownField.isEmpty();
}

bool Row::isChanged(Field field) const
{
    const int index = indexOf(field);
    return index >= 0 && m_changed.at(index);
}

bool Row::isChanged(QStringView field) const
{
    const int index = indexOf(field);
    return index >= 0 && m_changed.at(index);
}

void Row::clearChanges()
{
    m_changed.fill(false);
}

void Row::load(int index, const QVariant &value)
{
    m_values[index] = value;
    m_changed[index] = false;
}

} // namespace tolvane
