#pragma once

#include "desktop/core/GridPages.h"
#include "storage/core/Result.h"
#include "storage/core/Table.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <map>
#include <optional>
#include <utility>

namespace tolvane::desktop {

// A table in a grid that edits in place, as the table desktop shows it. Rows are read a window
// at a time when the grid shows them, so a table of half a million rows opens at once. One row
// at a time is edited: typed values go into its buffer and post() writes them through the data
// layer, whose checks refuse a bad value and leave the row in edit with its buffer.
class GridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum class State
    {
        Browse,
        Edit,
        Insert,
    };

    GridModel(const GridPageSetup &page, QObject *parent = nullptr);

    const Table &table() const { return m_table; }
    const QList<GridColumn> &columns() const { return m_columns; }
    State state() const { return m_state; }
    // The row being edited or inserted, -1 while browsing.
    int editRow() const { return m_editRow; }
    bool isModified() const;

    // Reads the rows again (their number and the window shown); the positions stay.
    Result<> reload();
    // The rows of one member only, through the page's member field; none without a member.
    Result<> showMember(std::optional<qint32> member);

    // A field of the row at a position, as stored (the buffer's value for the edited row).
    QVariant value(int position, Field field) const;
    // Sets a field of the row at a position into the edit buffer, starting the edit.
    Result<> setValue(int position, Field field, const QVariant &value);
    // Puts the row into edit state without changing it.
    void edit(int position);
    // A new row holding the table's defaults (and the member it belongs to), after the last;
    // its position. A page of a member's history refuses it while no member is current.
    Result<int> insertNew();
    // Writes the edited row; on failure it stays in edit with what was typed. A text its field
    // refused is refused again until it is corrected. A field another program changed since the
    // row was read is not overwritten: nothing is written, and the row shows the field's current
    // value. Gives the position the written row now has in the order (-1 when nothing was being
    // edited), so that the grid can keep it current.
    Result<int> post();
    // The stored row at a position, as read; nullopt past the end or when it cannot be read.
    std::optional<Row> rowAt(int position) const;
    // Where a stored row now stands in the grid's order: the position guessed when the row is
    // still there, otherwise its position found again; -1 when it is no longer shown.
    Result<int> positionOf(const Row &row, int guess) const;
    // Drops the edit, or the new row.
    void cancel();
    // Deletes the row at a position.
    Result<> remove(int position);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    void stateChanged();
    // A typed value was refused before it reached the buffer.
    void refused(const tolvane::Failure &failure);
    // A window of rows could not be read; the grid shows those rows empty.
    void readFailed(const tolvane::Failure &failure);

private:
    static constexpr int WindowSize = 200;
    static constexpr int WindowsKept = 50;

    const Row *storedRow(int position) const;
    Select select() const;
    void setState(State state, int row);
    void forgetWindows();
    Failure changedMeanwhile();

    Table m_table;
    IndexId m_index;
    QList<GridColumn> m_columns;
    bool m_gridEdits;
    std::optional<Field> m_memberField;
    std::optional<qint32> m_member;

    int m_count = 0;
    mutable QHash<int, QList<Row>> m_windows;
    mutable QList<int> m_windowOrder; // least recently read first

    State m_state = State::Browse;
    int m_editRow = -1;
    Row m_buffer;
    Row m_read; // the edited row as it was read, to find what another program changed meanwhile
    // Texts typed into cells of the edited row that their field refused, by column, with the
    // refusal: the cell keeps showing what was typed until it is corrected or cancelled.
    std::map<int, std::pair<QString, Failure>> m_refusedTexts;
};

} // namespace tolvane::desktop
