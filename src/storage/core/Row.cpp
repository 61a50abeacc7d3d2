#include "storage/core/Row.h"

#include "storage/core/Storage.h"

#include <QtDebug>

namespace tolvane {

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

QVariant Row::value(QStringView field) const
{
    const int number = m_table ? m_table->fieldNumber(field) : 0;
    if (number == 0) {
        qWarning() << "Row: no field" << field << "in"
                   << (m_table ? m_table->sqlName() : QStringLiteral("an empty row"));
        return {};
    }
    return m_values.at(number - 1);
}

void Row::set(QStringView field, const QVariant &value)
{
    const int number = m_table ? m_table->fieldNumber(field) : 0;
    if (number == 0) {
        if (m_unknownField.isEmpty())
            m_unknownField = field.toString();
        return;
    }
    const FieldDefinition &definition = m_table->fields[number - 1];
    const QVariant kept = storage::fromStored(definition, storage::toStored(definition, value));
    if (kept == m_values[number - 1] && kept.isNull() == m_values[number - 1].isNull())
        return;
    m_values[number - 1] = kept;
    m_changed[number - 1] = true;
}

bool Row::isChanged() const
{
    return m_changed.contains(true) || !m_unknownField.isEmpty();
}

bool Row::isChanged(QStringView field) const
{
    const int number = m_table ? m_table->fieldNumber(field) : 0;
    return number != 0 && m_changed.at(number - 1);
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
