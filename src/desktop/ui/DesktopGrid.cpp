#include "desktop/ui/DesktopGrid.h"

#include "desktop/ui/FieldEditorDelegate.h"
#include "platform/core/Messages.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace tolvane::desktop {

DesktopGrid::DesktopGrid(const QString &name, GridModel &model, QWidget *parent)
    : QTableView(parent), m_model(model)
{
    setObjectName(name);
    setModel(&m_model);
    setItemDelegate(new FieldEditorDelegate(m_model, this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setAlternatingRowColors(true);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // Every row is as high as the others: the grid need not measure rows it has not read.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    sizeColumns();
    horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section { color: maroon; }"));
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &DesktopGrid::rowLeft);
    connect(&m_model, &GridModel::stateChanged, this, &DesktopGrid::stateChanged);
    connect(&m_model, &GridModel::rowsInserted, this, &DesktopGrid::stateChanged);
    connect(&m_model, &GridModel::rowsRemoved, this, &DesktopGrid::stateChanged);
    connect(&m_model, &GridModel::refused, this, &DesktopGrid::showFailure);
    connect(&m_model, &GridModel::readFailed, this, &DesktopGrid::showFailure);
}

void DesktopGrid::sizeColumns()
{
    // Measured from the fields, not from the rows: a large table is never read to size a column.
    const QFontMetrics metrics = fontMetrics();
    const QFontMetrics titles(horizontalHeader()->font());
    for (int column = 0; column < m_model.columns().size(); ++column) {
        const GridColumn &shown = m_model.columns().at(column);
        const FieldDefinition &field = m_model.table().definition()->fields.at(shown.field.index());
        int characters = 10;
        if (field.type == FieldType::Alpha || field.type == FieldType::Memo)
            characters = std::clamp(field.size, 3, 22);
        else if (field.type == FieldType::Logical)
            characters = 5;
        const int width = std::max(metrics.averageCharWidth() * characters + 12,
                                   titles.horizontalAdvance(shown.shownTitle()) + 16);
        horizontalHeader()->resizeSection(column, width);
    }
}

int DesktopGrid::currentRow() const
{
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

void DesktopGrid::showFailure(const Failure &failure)
{
    tolvane::showFailure(failure);
}

bool DesktopGrid::postRowThenGoTo(int position)
{
    const std::optional<Row> target =
        position != m_model.editRow() ? m_model.rowAt(position) : std::nullopt;
    const Result<int> posted = m_model.post();
    if (!posted) {
        showFailure(posted.failure());
        return false;
    }
    // One record is made current, once: the one moved to, else the one just written.
    int current = *posted;
    if (target) {
        const Result<int> found = m_model.positionOf(*target, position);
        if (!found)
            showFailure(found.failure());
        else if (*found >= 0)
            current = *found;
    }
    if (current >= 0)
        showCurrent(current);
    return true;
}

void DesktopGrid::showCurrent(int position)
{
    const int column = currentIndex().isValid() ? currentIndex().column() : 0;
    m_returning = true;
    setCurrentIndex(m_model.index(position, column));
    m_returning = false;
    scrollTo(currentIndex());
    Q_EMIT stateChanged();
    Q_EMIT currentRowChanged(position);
}

void DesktopGrid::rowLeft(const QModelIndex &current, const QModelIndex &previous)
{
    if (m_returning)
        return;
    const bool leftEditedRow = previous.isValid() && m_model.state() != GridModel::State::Browse &&
                               previous.row() == m_model.editRow() &&
                               (!current.isValid() || current.row() != previous.row());
    if (leftEditedRow) {
        if (!postRowThenGoTo(current.isValid() ? current.row() : -1)) {
            // The refused row stays current and in edit, as the user left it.
            m_returning = true;
            setCurrentIndex(m_model.index(previous.row(), previous.column()));
            m_returning = false;
            Q_EMIT stateChanged();
        }
        return;
    }
    Q_EMIT stateChanged();
    if (!current.isValid() || !previous.isValid() || current.row() != previous.row())
        Q_EMIT currentRowChanged(current.isValid() ? current.row() : -1);
}

bool DesktopGrid::moveTo(int position)
{
    if (position < 0 || position >= m_model.rowCount())
        return false;
    commitOpenEditor();
    const int column = currentIndex().isValid() ? currentIndex().column() : 0;
    setCurrentIndex(m_model.index(position, column));
    return currentRow() == position;
}

void DesktopGrid::commitOpenEditor()
{
    if (QWidget *editor = openEditor()) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

bool DesktopGrid::finishEdit()
{
    commitOpenEditor();
    return m_model.state() == GridModel::State::Browse || postRowThenGoTo(-1);
}

QWidget *DesktopGrid::openEditor() const
{
    if (state() != QAbstractItemView::EditingState)
        return nullptr;
    // A cell's editor is the one child of the grid that takes the focus.
    QWidget *editor = focusWidget();
    return editor && editor != this && editor != viewport() ? editor : nullptr;
}

void DesktopGrid::reload()
{
    if (const Result<> read = m_model.reload(); !read)
        showFailure(read.failure());
    if (!currentIndex().isValid() && m_model.rowCount() > 0)
        setCurrentIndex(m_model.index(0, 0));
    Q_EMIT stateChanged();
    Q_EMIT currentRowChanged(currentRow());
}

void DesktopGrid::askToDelete()
{
    const int row = currentRow();
    if (row < 0)
        return;
    if (!askYesNo(QStringLiteral("Are you sure you want to delete the highlighted record?"),
                  Answer::No))
        return;
    if (const Result<> removed = m_model.remove(row); !removed) {
        showFailure(removed.failure());
        return;
    }
    const int rows = m_model.rowCount();
    if (rows > 0)
        setCurrentIndex(
            m_model.index(std::min(row, rows - 1), std::max(currentIndex().column(), 0)));
    Q_EMIT currentRowChanged(currentRow());
}

void DesktopGrid::act(NavigatorBar::Button button)
{
    const int rows = m_model.rowCount();
    switch (button) {
    case NavigatorBar::Button::First:
        moveTo(0);
        break;
    case NavigatorBar::Button::Prior:
        moveTo(currentRow() - 1);
        break;
    case NavigatorBar::Button::Next:
        moveTo(currentRow() + 1);
        break;
    case NavigatorBar::Button::Last:
        moveTo(rows - 1);
        break;
    case NavigatorBar::Button::Insert:
        if (finishEdit()) {
            if (const Result<int> inserted = m_model.insertNew(); !inserted)
                showFailure(inserted.failure());
            else
                moveTo(*inserted);
        }
        break;
    case NavigatorBar::Button::Delete:
        commitOpenEditor();
        askToDelete();
        break;
    case NavigatorBar::Button::Edit:
        m_model.edit(currentRow());
        edit(currentIndex());
        break;
    case NavigatorBar::Button::Post:
        finishEdit();
        break;
    case NavigatorBar::Button::Cancel:
        if (QWidget *editor = openEditor())
            closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
        m_model.cancel();
        break;
    case NavigatorBar::Button::Refresh:
        if (finishEdit())
            reload();
        break;
    }
}

// Whether a key moves the cursor off the row being edited.
bool DesktopGrid::leavesEditedRow(const QKeyEvent *event)
{
    if (m_model.state() == GridModel::State::Browse)
        return false;
    CursorAction action;
    switch (event->key()) {
    case Qt::Key_Up:
        action = MoveUp;
        break;
    case Qt::Key_Down:
        action = MoveDown;
        break;
    case Qt::Key_PageUp:
        action = MovePageUp;
        break;
    case Qt::Key_PageDown:
        action = MovePageDown;
        break;
    case Qt::Key_Home:
        action = MoveHome;
        break;
    case Qt::Key_End:
        action = MoveEnd;
        break;
    case Qt::Key_Tab:
        action = MoveNext;
        break;
    case Qt::Key_Backtab:
        action = MovePrevious;
        break;
    default:
        return false;
    }
    const QModelIndex target = moveCursor(action, event->modifiers());
    return target.isValid() && target.row() != m_model.editRow();
}

void DesktopGrid::keyPressEvent(QKeyEvent *event)
{
    // Esc outside a cell's editor drops the row's changes, as the navigator's cancel does.
    if (event->key() == Qt::Key_Escape && state() != QAbstractItemView::EditingState &&
        m_model.state() != GridModel::State::Browse) {
        act(NavigatorBar::Button::Cancel);
        return;
    }
    // A key that leaves the edited row writes it first; when the table refuses it the key goes
    // nowhere, so that the highlight stays on the row that typing still edits.
    if (leavesEditedRow(event) && !finishEdit()) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void DesktopGrid::mousePressEvent(QMouseEvent *event)
{
    // A click on another row leaves the edited row first. When the table refuses the row the
    // click goes nowhere, so that the refused row is the one both current and highlighted; when
    // the write moves rows, the record that was clicked becomes current where it now stands.
    const QModelIndex clicked = indexAt(event->position().toPoint());
    if (clicked.isValid() && m_model.state() != GridModel::State::Browse &&
        clicked.row() != m_model.editRow()) {
        commitOpenEditor();
        if (!postRowThenGoTo(clicked.row()) || currentRow() != clicked.row()) {
            event->accept();
            return;
        }
    }
    QTableView::mousePressEvent(event);
}

} // namespace tolvane::desktop
