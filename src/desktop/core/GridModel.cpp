/*
 * Serves a database table to a Qt grid through cached windows of rows, with one edited row laid
 * over them in m_buffer. Painting goes from data() through value() to storedRow(); typed text goes
 * from setData() through typedValue() and setValue() into the buffer, until post() or cancel()
 * ends the edit. m_state and m_editRow together decide which position is served from the buffer,
 * so they must change together. After a write, reload() drops the windows and counts the rows
 * again.
 */
#include "desktop/core/GridModel.h"

#include "desktop/core/TypedValue.h"
#include "platform/core/TableModel.h"
#include "storage/core/Storage.h"

#include <QMetaObject>
#include <algorithm>

namespace tolvane::desktop {

GridModel::GridModel(const GridPageSetup &page, QObject *parent)
    : QAbstractTableModel(parent), m_table(page.table), m_index(page.index),
      m_columns(page.columns), m_gridEdits(page.gridEdits), m_memberField(page.memberField)
{
    setObjectName(page.tableName);
}

// A new row counts as modified even before anything is typed; an edited row needs a changed buffer
// or a refused text.
bool GridModel::isModified() const
{
    return m_state == State::Insert ||
           (m_state == State::Edit && (m_buffer.isChanged() || !m_refusedTexts.empty()));
}

Select GridModel::select() const
{
    Select chosen(m_index);
    // Without a member the filter falls back to 0, but reload() then skips the count and leaves
    // m_count at 0, so storedRow() reads nothing with it.
    if (m_memberField)
        chosen.where(*m_memberField, m_member.value_or(0));
    return chosen;
}

void GridModel::forgetWindows()
{
    m_windows.clear();
    m_windowOrder.clear();
}

void GridModel::setState(State state, int row)
{
    m_state = state;
    m_editRow = row;
    m_refusedTexts.clear();
    Q_EMIT stateChanged();
}

Result<> GridModel::reload()
{
    forgetWindows();
    // The count stays 0 when it fails or no member is set, which empties the grid; a failure is
    // still returned at the end.
    int count = 0;
    Result<> result;
    if (!m_memberField || m_member) {
        const Result<int> counted = m_table.count(select());
        if (counted)
            count = *counted;
        else
            result = counted.failure();
    }
    // rowCount() still answers with the old m_count here. After a posted insert, post() has
    // already raised it, say from 10 to 11, so a count of 11 announces no second insertion.
    const int shownBefore = rowCount();
    const int shownAfter = count + (m_state == State::Insert ? 1 : 0);
    // Only the difference is announced, at the end: going from 10 rows to 12 inserts positions 10
    // and 11. Qt needs m_count to change between the begin and end calls.
    if (shownAfter > shownBefore) {
        beginInsertRows({}, shownBefore, shownAfter - 1);
        m_count = count;
        endInsertRows();
    } else if (shownAfter < shownBefore) {
        beginRemoveRows({}, shownAfter, shownBefore - 1);
        m_count = count;
        endRemoveRows();
    }
    m_count = count;
    // The new row stands after the last stored one, so its position moves with the count.
    if (m_state == State::Insert)
        m_editRow = m_count;
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    return result;
}

Result<> GridModel::showMember(std::optional<qint32> member)
{
    // The edit belongs to a row of the previous member, and its position would mean another row
    // after the reload.
    if (m_state != State::Browse)
        cancel();
    m_member = member;
    return reload();
}

// The pointer leads into the window cache, and a later call that reads another window can remove
// its row. Copy the row before calling again, as edit() and rowAt() do.
const Row *GridModel::storedRow(int position) const
{
    if (position < 0 || position >= m_count)
        return nullptr;
    // Position 437 falls into window 2, which starts at row 400, and is entry 37 there.
    const int window = position / WindowSize;
    auto found = m_windows.find(window);
    if (found == m_windows.end()) {
        const Result<QList<Row>> rows = m_table.window(select(), window * WindowSize, WindowSize, m_count);
        if (!rows) {
            // The grid asks while it paints; the failure is told after the paint.
            auto *self = const_cast<GridModel *>(this);
            QMetaObject::invokeMethod(
                self, [self, failure = rows.failure()] { Q_EMIT self->readFailed(failure); },
                Qt::QueuedConnection);
            // Nothing is cached for the failed window, so the next request tries to read it again.
            return nullptr;
        }
        // At 50 windows of 200 rows, up to 10,000 rows are held. The window read first goes first;
        // a hit does not renew its place.
        if (m_windowOrder.size() >= WindowsKept)
            m_windows.remove(m_windowOrder.takeFirst());
        found = m_windows.insert(window, *rows);
        m_windowOrder.append(window);
    }
    const int inWindow = position % WindowSize;
    // The window can be shorter than m_count promised if rows were deleted after the count.
    return inWindow < found->size() ? &found->at(inWindow) : nullptr;
}

QVariant GridModel::value(int position, Field field) const
{
    if (m_state != State::Browse && position == m_editRow)
        return m_buffer.value(field);
    const Row *row = storedRow(position);
    return row ? row->value(field) : QVariant();
}

void GridModel::edit(int position)
{
    // Does nothing when an edit is running or the row cannot be read; callers compare m_editRow
    // with their position to see whether it started.
    if (m_state != State::Browse || !storedRow(position))
        return;
    m_buffer = *storedRow(position);
    // The untouched copy goes with the write in post() and is the base of comparison in
    // changedMeanwhile().
    m_read = m_buffer;
    setState(State::Edit, position);
}

Result<> GridModel::setValue(int position, Field field, const QVariant &value)
{
    if (m_editRow != position) {
        if (m_state != State::Browse) {
            return Failure::message(QStringLiteral("Another row is being edited"));
        }
        edit(position);
        if (m_editRow != position) {
            return Failure::message(QStringLiteral("The row is no longer there"));
        }
    }
    m_buffer.set(field, value);
    const int column = int(std::find_if(m_columns.cbegin(), m_columns.cend(),
                                        [&](const GridColumn &shown) {
                                            return shown.field.index() == field.index();
                                        }) -
                           m_columns.cbegin());
    // A field without a column gives column == size; its value is in the buffer, but there is no
    // cell to repaint.
    if (column < m_columns.size())
        Q_EMIT dataChanged(index(position, column), index(position, column));
    Q_EMIT stateChanged();
    return {};
}

Result<int> GridModel::insertNew()
{
    // A running edit is kept, and its position is returned instead of a new row's.
    if (m_state != State::Browse)
        return m_editRow;
    if (m_memberField && !m_member) {
        // A history row without its member would never be shown on any page again.
        return Failure::message(
            QStringLiteral("There is no current member. Choose a member on the Personal page "
                           "before adding a row here."));
    }
    beginInsertRows({}, m_count, m_count);
    m_buffer = m_table.newRow();
    if (m_memberField && m_member)
        m_buffer.load(m_memberField->index(), *m_member);
    // setState() would emit stateChanged() before endInsertRows(), while the views do not know the
    // row yet, so the members are set here and the signal follows.
    m_state = State::Insert;
    m_editRow = m_count;
    m_refusedTexts.clear();
    endInsertRows();
    Q_EMIT stateChanged();
    return m_editRow;
}

Result<int> GridModel::post()
{
    if (m_state == State::Browse)
        return -1;
    // The map is ordered by column, so the refusal of the leftmost column is reported first.
    if (!m_refusedTexts.empty())
        return m_refusedTexts.begin()->second.second;
    // An unchanged row is not written: the edit just ends, and an untouched new row is dropped.
    if (!m_buffer.isChanged()) {
        const int row = m_editRow;
        cancel();
        return row;
    }
    Row written = m_buffer;
    const bool inserted = m_state == State::Insert;
    // An edit also passes the row as read, so that a change made by another program comes back as
    // DataError::Kind::Changed.
    const Result<qint32> posted = inserted ? m_table.post(written) : m_table.post(written, m_read);
    if (!posted) {
        if (posted.failure().is(DataError::Kind::Changed))
            return changedMeanwhile();
        return posted.failure();
    }
    const int wasAt = m_editRow;
    // Browse has to be set before reload(), which would otherwise add a place for the new row to
    // the count.
    m_state = State::Browse;
    m_editRow = -1;
    if (inserted)
        ++m_count; // the new row now counts among the stored ones
    const Result<> read = reload();
    Q_EMIT stateChanged();
    if (!read)
        return read.failure();
    return positionOf(written, wasAt);
}

// Compares three versions of each field: as read, as typed and as stored now. If 5 was read and 7
// typed, a stored 6 replaces the 7 and is named in the message; a stored 5 leaves the 7 in the
// buffer.
Failure GridModel::changedMeanwhile()
{
    const Result<std::optional<Row>> stored = m_table.get(m_read.key());
    if (!stored)
        return stored.failure();
    if (!stored->has_value())
        return Failure::message(QStringLiteral("The row is no longer there"));
    const Row &current = **stored;
    QStringList changes;
    for (qsizetype column = 0; column < m_columns.size(); ++column) {
        const Field field = m_columns.at(column).field;
        const FieldDefinition &definition = m_table.definition()->fields.at(field.index());
        // Only fields both typed here and visibly changed there are named; the other changes are
        // taken over without mention.
        if (!m_buffer.isChanged(field) || displayText(definition, current.value(field)) ==
                                              displayText(definition, m_read.value(field)))
            continue;
        const QString now = displayText(definition, current.value(field));
        changes << QStringLiteral("%1 to %2")
                       .arg(m_columns.at(column).shownTitle(),
                            now.isEmpty() ? QStringLiteral("empty")
                                          : QStringLiteral("\"%1\"").arg(now));
    }
    // The row shows what is stored now: the fields the other program changed take its values,
    // what was typed into the others stays for the next post.
    for (qsizetype i = 0; i < m_table.definition()->fields.size(); ++i) {
        if (!m_buffer.isChangedAt(int(i)) ||
            storage::toStored(m_table.definition()->fields[i], current.at(int(i))) !=
                storage::toStored(m_table.definition()->fields[i], m_read.at(int(i))))
            m_buffer.load(int(i), current.at(int(i)));
    }
    // The next post() compares with this row; keeping the old one would make it meet the same
    // conflict again.
    m_read = current;
    forgetWindows();
    Q_EMIT dataChanged(index(m_editRow, 0), index(m_editRow, columnCount() - 1));
    Q_EMIT stateChanged();
    return Failure::message(
        QStringLiteral("Another program changed %1 while this row was being edited, so nothing "
                       "was written. The row now shows the stored value: type the change again "
                       "or cancel it.")
            .arg(changes.isEmpty() ? QStringLiteral("this row")
                                   : changes.join(QStringLiteral(", "))));
}

std::optional<Row> GridModel::rowAt(int position) const
{
    const Row *row = storedRow(position);
    return row ? std::optional<Row>(*row) : std::nullopt;
}

Result<int> GridModel::positionOf(const Row &row, int guess) const
{
    // The guess is tried first, which spares a search when the row has not moved.
    if (const Row *there = storedRow(guess); there && there->key() == row.key())
        return guess;
    const Result<int> found = m_table.position(select(), row);
    if (!found)
        return found.failure();
    const Row *there = storedRow(*found);
    // The key is checked again, so that a row the filter no longer shows gives -1 and not the
    // position of a neighbour.
    return there && there->key() == row.key() ? *found : -1;
}

void GridModel::cancel()
{
    if (m_state == State::Browse)
        return;
    const int row = m_editRow;
    m_refusedTexts.clear();
    if (m_state == State::Insert) {
        // rowCount() depends on m_state, so the state has to change between the begin and end
        // calls.
        beginRemoveRows({}, row, row);
        m_state = State::Browse;
        m_editRow = -1;
        endRemoveRows();
    } else {
        m_state = State::Browse;
        m_editRow = -1;
        Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
    }
    Q_EMIT stateChanged();
}

Result<> GridModel::remove(int position)
{
    if (position == m_editRow && m_state == State::Insert) {
        cancel();
        return {};
    }
    const Row *row = storedRow(position);
    if (!row)
        return Failure::message(QStringLiteral("The row is no longer there"));
    // A failed removal leaves a running edit as it was. A successful one ends it even on another
    // row, because the positions may have shifted.
    if (const Result<> removed = m_table.remove(row->key()); !removed)
        return removed;
    if (m_state != State::Browse)
        cancel();
    return reload();
}

int GridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_count + (m_state == State::Insert ? 1 : 0);
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() ||
        (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::TextAlignmentRole))
        return {};
    const Field field = m_columns.at(index.column()).field;
    const FieldDefinition &definition = m_table.definition()->fields.at(field.index());
    if (role == Qt::TextAlignmentRole) {
        switch (definition.type) {
        case FieldType::Money:
        case FieldType::Number:
        case FieldType::LongInteger:
        case FieldType::Autoincrement:
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return {};
        }
    }
    // A refused text takes precedence over the buffer, which still holds the last accepted value.
    if (m_state != State::Browse && index.row() == m_editRow) {
        if (const auto refused = m_refusedTexts.find(index.column());
            refused != m_refusedTexts.end())
            return refused->second.first;
    }
    // Cells are edited as the text they show, so that an empty field can be typed empty.
    return displayText(definition, value(index.row(), field));
}

bool GridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const Field field = m_columns.at(index.column()).field;
    const FieldDefinition &definition = m_table.definition()->fields.at(field.index());
    // The comparison is with the text on display, so leaving a cell that shows a refused text
    // keeps its refusal.
    if (value.toString() == data(index, Qt::EditRole).toString())
        return true; // leaving a cell unchanged does not start an edit
    const Result<QVariant> typed = typedValue(definition, value.toString());
    if (!typed) {
        // The row goes into edit with the text as typed, for the user to correct or cancel.
        if (m_state == State::Browse)
            edit(index.row());
        // edit() may have found no row, or another row is in edit; the text then has nowhere to
        // stay and the cell is refused.
        if (m_editRow != index.row()) {
            Q_EMIT refused(typed.failure());
            return false;
        }
        m_refusedTexts.insert_or_assign(index.column(),
                                        std::pair(value.toString(), typed.failure()));
        Q_EMIT dataChanged(index, index);
        Q_EMIT stateChanged();
        Q_EMIT refused(typed.failure());
        // True although the value was refused: the model has taken the text and goes on showing
        // it.
        return true;
    }
    // This has to go before setValue() announces the cell, or data() would still return the
    // refused text.
    m_refusedTexts.erase(index.column());
    if (const Result<> set = setValue(index.row(), field, *typed); !set) {
        Q_EMIT refused(set.failure());
        return false;
    }
    return true;
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (!index.isValid() || !m_gridEdits)
        return flags;
    const FieldDefinition &definition =
        m_table.definition()->fields.at(m_columns.at(index.column()).field.index());
    // The row's own number is given by the table and never typed.
    if (definition.type != FieldType::Autoincrement)
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < m_columns.size())
        return m_columns.at(section).shownTitle();
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace tolvane::desktop
