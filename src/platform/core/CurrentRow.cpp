/*
 * Holds one row of the grid in a buffer beside its position and keeps the two in step through
 * resets, moves, edits and posts. load() refills the buffer and signals it; gridRead(), run on
 * each model reset, decides whether to reload or to leave pending changes alone. Edits reach the
 * table only through post(), which then refreshes the model.
 */
#include "platform/core/CurrentRow.h"

namespace tolvane {

CurrentRow::CurrentRow(TableModel &model, QObject *parent) : QObject(parent), m_model(model)
{
    connect(&m_model, &TableModel::modelReset, this, &CurrentRow::gridRead);
    load(m_model.rowCount() > 0 ? 0 : -1);
}

void CurrentRow::load(int position)
{
    m_position = position;
    m_inserting = false;
    const TableDefinition *definition = m_model.table().definition();
    if (position >= 0)
        m_row = m_model.row(position);
    else
        m_row = definition ? Row(*definition) : Row();
    Q_EMIT rowChanged();
}

// The grid was read again: stay on the same row where it is still shown, keeping any changes.
void CurrentRow::gridRead()
{
    if (m_inserting)
        return;
    const int found = m_row.isNew() ? -1 : m_model.positionOfKey(m_row.key());
    // The row may have moved, so the position follows the key, but the buffer is not reloaded:
    // that would drop the changes.
    if (found >= 0 && m_row.isChanged()) {
        m_position = found;
        return;
    }
    // A row no longer shown gives way to the one now at its position: from position 4 with 3 rows
    // left, qBound(0, 4, 2) gives 2.
    const int rows = m_model.rowCount();
    if (found >= 0)
        load(found);
    else
        load(rows == 0 ? -1 : qBound(0, m_position, rows - 1));
}

// A field the row's table does not have is a fault of the program: the row warns of it.
void CurrentRow::setValue(Field field, const QVariant &value)
{
    if (hasRow())
        setValueAt(m_row.indexOf(field), value);
}

void CurrentRow::setValue(QStringView field, const QVariant &value)
{
    if (hasRow())
        setValueAt(m_row.indexOf(field), value);
}

void CurrentRow::setValueAt(int index, const QVariant &value)
{
    if (index < 0)
        return;
    const QVariant before = m_row.at(index);
    m_row.setAt(index, value);
    const QVariant &after = m_row.at(index);
    // Values can compare equal while only one is null, such as a null and an empty text, so
    // nullness is compared too.
    if (after != before || after.isNull() != before.isNull())
        Q_EMIT valueChanged(m_row.table()->fields.at(index).name);
}

void CurrentRow::takeStoredValue(Field field, const QVariant &value)
{
    if (hasRow())
        takeStoredValueAt(m_row.indexOf(field), value);
}

void CurrentRow::takeStoredValue(QStringView field, const QVariant &value)
{
    if (hasRow())
        takeStoredValueAt(m_row.indexOf(field), value);
}

void CurrentRow::takeStoredValueAt(int index, const QVariant &value)
{
    if (index < 0)
        return;
    m_row.load(index, value);
    Q_EMIT valueChanged(m_row.table()->fields.at(index).name);
}

bool CurrentRow::moveTo(int position)
{
    if (position < 0 || position >= m_model.rowCount())
        return false;
    if (position == m_position && !m_inserting)
        return true;
    if (isModified())
        return false;
    load(position);
    return true;
}

bool CurrentRow::first()
{
    return moveTo(0);
}

bool CurrentRow::prior()
{
    return moveTo(m_position - 1);
}

bool CurrentRow::next()
{
    return moveTo(m_position + 1);
}

bool CurrentRow::last()
{
    return moveTo(m_model.rowCount() - 1);
}

bool CurrentRow::moveToKey(qint32 key)
{
    return moveTo(m_model.positionOfKey(key));
}

void CurrentRow::insert()
{
    // m_position stays as it was, so that cancel() can load the row left behind.
    m_row = m_model.table().newRow();
    m_inserting = true;
    Q_EMIT rowChanged();
}

Result<> CurrentRow::post()
{
    if (!isModified())
        return {};
    const Result<qint32> posted = m_model.table().post(m_row);
    if (!posted)
        return posted.failure();
    // gridRead() ignores resets during an insert, so the flag must fall before the refresh. A
    // failed post returns earlier and keeps the buffer and the flag.
    m_inserting = false;
    return m_model.refresh();
}

void CurrentRow::cancel()
{
    load(m_position);
}

} // namespace tolvane
