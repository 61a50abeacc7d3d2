#pragma once

#include "storage/core/Row.h"
#include "platform/core/TableModel.h"

#include <QObject>

namespace tolvane {

// The row of a grid that the navigator stands on, and the buffer in which it is edited: what
// a window's edit boxes show and change (their binding is in platform/ui). Changes stay in the
// buffer until post() writes them or cancel() drops them; moving to another row is refused
// while there are changes. After a post the grid is read again and the row stays current.
class CurrentRow : public QObject
{
    Q_OBJECT

public:
    explicit CurrentRow(TableModel &model, QObject *parent = nullptr);

    TableModel &model() const { return m_model; }
    // Position in the grid, -1 when it has no row.
    int position() const { return m_position; }
    // A row stands under the navigator, or a new one is being entered.
    bool hasRow() const { return m_position >= 0 || m_inserting; }

    // The row with the changes made so far (all fields empty when there is no row).
    const Row &row() const { return m_row; }
    QVariant value(Field field) const { return m_row.value(field); }
    QVariant value(QStringView field) const { return m_row.value(field); }
    void setValue(Field field, const QVariant &value);
    void setValue(QStringView field, const QVariant &value);
    bool isModified() const { return m_inserting || m_row.isChanged(); }
    bool isInserting() const { return m_inserting; }
    // Takes a value that another statement has just stored (a counter changed in the table)
    // into the buffer without counting it as a change, so that neither a later post nor a
    // cancel of the other changes writes or brings back the old value. Read the grid again
    // first, so that a cancel shows the stored row.
    void takeStoredValue(Field field, const QVariant &value);
    void takeStoredValue(QStringView field, const QVariant &value);

    // Navigation; false when refused (changes pending) or when there is no such row.
    bool first();
    bool prior();
    bool next();
    bool last();
    bool moveTo(int position);
    bool moveToKey(qint32 key);

    // Starts a new row holding the table's defaults.
    void insert();
    // Writes the changes (validity checks first) and reads the grid again.
    Result<> post();
    // Drops the changes, or the new row, and shows the current row as stored.
    void cancel();

Q_SIGNALS:
    // Another row, a new row, or the current row read again: every field may differ.
    void rowChanged();
    // One field was changed through setValue().
    void valueChanged(const QString &field);

private:
    void load(int position);
    void setValueAt(int index, const QVariant &value);
    void takeStoredValueAt(int index, const QVariant &value);
    void gridRead();

    TableModel &m_model;
    Row m_row;
    int m_position = -1;
    bool m_inserting = false;
};

} // namespace tolvane
