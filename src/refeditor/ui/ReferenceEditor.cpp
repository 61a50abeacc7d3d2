/*
 * Runs the editor page of one table as a switch between three modes: browsing the list, entering a
 * row and rearranging rows. The constructor builds the widgets from the settings, and setMode()
 * shows, hides, enables or disables them for the mode. A click checks that there is a row to work
 * on, calls the operations the derived editor gave, and after a write goes through showStored(),
 * which reads the list again and returns to browsing. m_editing carries the key of the row from
 * opening an entry to storing it. setOperations() has to come before the first click, since the
 * operations are called without a check except for the two optional messages.
 */
#include "refeditor/ui/ReferenceEditor.h"

#include "platform/core/InvalidEntries.h"
#include "platform/core/Messages.h"
#include "platform/ui/FieldBinding.h"
#include "platform/ui/TabOrder.h"
#include "refeditor/ui/EditorWidgets.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tolvane::refeditor {

namespace {

QList<TableModel::Column> columnsOf(const ReferenceEditorSettings &settings)
{
    if (!settings.columns.isEmpty())
        return settings.columns;
    QList<TableModel::Column> columns;
    // The fields come in the order of the table's definition, which becomes the order of the
    // columns.
    for (const FieldDefinition &field : settings.table.definition().fields)
        columns.append({field.name, {}});
    return columns;
}

void fillMoveList(QListWidget *list, const PickerEntries &entries)
{
    list->clear();
    for (const PickerEntry &entry : entries) {
        // Giving the list as parent also appends the item, so the entries keep their order. The
        // key travels in the item's user data, where moveListKeys() finds it again after any
        // rearranging.
        auto *item = new QListWidgetItem(entry.text, list);
        item->setData(Qt::UserRole, entry.key);
    }
    list->setCurrentRow(-1); // nothing is chosen until the user picks an entry
}

// The keys from top to bottom as the list stands now, which is the new order that reorder()
// receives.
QList<qint32> moveListKeys(const QListWidget *list)
{
    QList<qint32> keys;
    for (int i = 0; i < list->count(); ++i)
        keys.append(list->item(i)->data(Qt::UserRole).toInt());
    return keys;
}

} // namespace

// Members are initialised in the order the header declares them, so m_settings must stay declared
// before the model, the current row and the select. The initialisers read m_settings and not the
// parameter, which has been moved from by then. No rows are asked for here: refresh() and
// setSelect() do that.
ReferenceEditor::ReferenceEditor(ReferenceEditorSettings settings, QWidget *parent)
    : QWidget(parent), m_settings(std::move(settings)),
      m_model(Table(m_settings.table), columnsOf(m_settings)), m_current(m_model),
      m_select(m_settings.order)
{
    setObjectName(m_settings.name);
    auto *layout = new QVBoxLayout(this);
    if (!m_settings.title.isEmpty())
        layout->addWidget(makeTitle(m_settings.title, this));
    // Empty for now, it holds the place between title and list for whatever addAboveList() brings
    // later.
    m_aboveList = new QVBoxLayout;
    layout->addLayout(m_aboveList);
    m_grid = makeGrid(m_settings.grid, m_model, this);
    bindView(m_current, m_grid);
    layout->addWidget(m_grid, 1);
    m_buttons = makeBrowseRow();
    layout->addWidget(m_buttons);
    m_entryPanel = makeEntryPanel();
    layout->addWidget(m_entryPanel);
    if (!m_settings.move.title.isEmpty()) {
        m_movePanel = makeMovePanel();
        layout->addWidget(m_movePanel);
    }
    // Comes last because it works on the grid, the button row and the panels made above.
    setMode(Mode::Browse);
}

QWidget *ReferenceEditor::makeBrowseRow()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    const ReferenceEditorSettings::Buttons &names = m_settings.buttons;
    const auto add = [&](const QString &name, const QString &text,
                         void (ReferenceEditor::*click)()) {
        // A button without a name is not made, so m_add and the local pointers may be null from
        // here on.
        if (name.isEmpty())
            return static_cast<QPushButton *>(nullptr);
        QPushButton *button = makeButton(name, text, row);
        connect(button, &QPushButton::clicked, this, click);
        layout->addWidget(button);
        return button;
    };
    m_add = add(names.add, QStringLiteral("ADD"), &ReferenceEditor::addClick);
    QPushButton *remove =
        add(names.remove, QStringLiteral("DELETE"), &ReferenceEditor::deleteClick);
    QPushButton *edit = add(names.edit, QStringLiteral("EDIT"), &ReferenceEditor::editClick);
    // MOVE needs its title as well as its name: without the title the constructor makes no move
    // panel, and moveClick() would have no list to fill.
    QPushButton *move = m_settings.move.title.isEmpty()
                            ? nullptr
                            : add(names.move, QStringLiteral("MOVE"), &ReferenceEditor::moveClick);
    layout->addStretch();
    if (!m_settings.navigator.isEmpty()) {
        QWidget *navigator = makeNavigator(m_settings.navigator, m_current, row);
        navigator->setEnabled(!m_settings.oneFixedRow);
        layout->addWidget(navigator);
        layout->addStretch();
    }
    QPushButton *close = makeButton(names.close, QStringLiteral("CLOSE"), row);
    connect(close, &QPushButton::clicked, this, &ReferenceEditor::closeRequested);
    layout->addWidget(close);

    // With one fixed row, ADD and DELETE are disabled and also left out of m_usableButtons, as
    // setMode() would otherwise enable them again on every return to browsing.
    if (m_settings.oneFixedRow) {
        for (QPushButton *outOfUse : {m_add, remove})
            outOfUse->setEnabled(false);
        m_usableButtons = {edit, close};
    } else {
        m_usableButtons = {m_add, remove, edit, move, close};
    }
    // setMode() calls each button in this list without a check, so those that were not made have
    // to go.
    m_usableButtons.removeAll(nullptr);
    return row;
}

QFrame *ReferenceEditor::makeEntryPanel()
{
    const ReferenceEditorSettings::Entry &names = m_settings.entry;
    auto *panel = new QFrame(this);
    panel->setObjectName(names.panel);
    panel->setFrameShape(QFrame::StyledPanel);
    m_heading = makeTitle(QString(), panel);
    m_heading->setObjectName(names.heading);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    const auto add = [&](const QString &name, const QString &text,
                         void (ReferenceEditor::*click)()) {
        if (name.isEmpty())
            return static_cast<QPushButton *>(nullptr);
        QPushButton *button = makeButton(name, text, panel);
        connect(button, &QPushButton::clicked, this, click);
        buttons->addWidget(button);
        return button;
    };
    // Save and Update are kept as members because openEntry() shows only one of them at a time.
    // Cancel serves both cases and needs no pointer.
    m_update = add(names.update, QStringLiteral("&Update"), &ReferenceEditor::updateClick);
    m_save = add(names.save, QStringLiteral("&Save"), &ReferenceEditor::saveClick);
    add(names.cancel, QStringLiteral("&Cancel"), &ReferenceEditor::cancelClick);
    auto *layout = new QVBoxLayout(panel);
    layout->addWidget(m_heading);
    m_entryLayout = new QVBoxLayout;
    layout->addLayout(m_entryLayout);
    layout->addLayout(buttons);
    return panel;
}

// Move Up and Move Down only shift items within the list widget. Nothing is stored until OK hands
// the whole order to reorder().
QFrame *ReferenceEditor::makeMovePanel()
{
    const ReferenceEditorSettings::Move &names = m_settings.move;
    auto *panel = new QFrame(this);
    panel->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(panel);
    layout->addWidget(makeTitle(names.title, panel));
    auto *row = new QHBoxLayout;
    m_moveList = new QListWidget(panel);
    m_moveList->setObjectName(names.list);
    row->addWidget(m_moveList, 1);
    auto *buttons = new QVBoxLayout;
    const auto add = [&](const char *part, const char *text, void (ReferenceEditor::*click)()) {
        QPushButton *button = makeButton(names.buttonPrefix + QLatin1StringView(part),
                                         QString::fromLatin1(text), panel);
        connect(button, &QPushButton::clicked, this, click);
        buttons->addWidget(button);
    };
    add("MoveUp", "Move &Up", &ReferenceEditor::moveUpClick);
    add("MoveDown", "Move &Down", &ReferenceEditor::moveDownClick);
    add("MoveOK", "&OK", &ReferenceEditor::moveOKClick);
    add("MoveCancel", "&Cancel", &ReferenceEditor::moveCancelClick);
    buttons->addStretch();
    row->addLayout(buttons);
    layout->addLayout(row);
    return panel;
}

void ReferenceEditor::setEntryFields(QLayout *fields, QWidget *first)
{
    m_entryLayout->addLayout(fields);
    m_firstField = first;
    // Must follow addLayout(), so that the new boxes are in the panel when the order is worked
    // out.
    setTabOrderFromLayout(m_entryPanel);
}

void ReferenceEditor::addAboveList(QLayout *controls)
{
    m_aboveList->addLayout(controls);
}

void ReferenceEditor::setAddUsable(bool usable)
{
    m_addUsable = usable;
    // Where the button row is hidden during an entry, setMode() never touches the enabled state,
    // so it is set here in any mode. Where the buttons stay in sight, ADD must not come alive in
    // the middle of an entry; the remembered flag is applied when setMode() returns to browsing.
    if (m_add)
        m_add->setEnabled(usable &&
                          (m_mode == Mode::Browse || m_settings.hideButtonsWhileEntering));
}

Result<> ReferenceEditor::refresh()
{
    return m_model.setSelect(m_select);
}

Result<> ReferenceEditor::setSelect(const Select &select)
{
    // Remembered before reading, so that after a failed read a later refresh() asks for the same
    // rows.
    m_select = select;
    return refresh();
}

void ReferenceEditor::showRead(const Result<> &read)
{
    if (!read)
        showFailure(read.failure());
}

void ReferenceEditor::setMode(Mode mode)
{
    m_mode = mode;
    const bool browsing = mode == Mode::Browse;
    if (m_settings.hideButtonsWhileEntering) {
        m_buttons->setVisible(browsing);
    } else {
        // After setAddUsable(false), browsing enables EDIT but leaves ADD disabled. In an entry or
        // a move all of them are disabled.
        for (QPushButton *button : std::as_const(m_usableButtons))
            button->setEnabled(browsing && (button != m_add || m_addUsable));
    }
    m_entryPanel->setVisible(mode == Mode::Entry);
    if (m_movePanel)
        m_movePanel->setVisible(mode == Mode::Move);
    showGridBrowsing(m_grid, browsing);
    // Emitted last, so that listeners find mode() and the widgets already changed.
    Q_EMIT modeChanged(mode);
}

void ReferenceEditor::showStored(qint32 key)
{
    // The list is read before moveToKey(), since a row just added is not in it until then. A
    // failed read is reported, and the page still returns to browsing.
    showRead(m_model.refresh());
    m_current.moveToKey(key);
    setMode(Mode::Browse);
}

void ReferenceEditor::openEntry(const QString &title, bool adding)
{
    m_heading->setText(title);
    if (m_save)
        m_save->setVisible(adding);
    if (m_update)
        m_update->setVisible(!adding);
    setMode(Mode::Entry);
    // Only after setMode() has shown the panel, because a hidden box cannot take the keyboard at
    // once.
    if (m_firstField)
        m_firstField->setFocus();
}

void ReferenceEditor::addClick()
{
    // 0 makes storeEntry() ask for a new row and tells invalidMessage() that one is being added.
    m_editing = 0;
    m_operations.showEntry(nullptr);
    openEntry(m_settings.entry.addingTitle, true);
}

void ReferenceEditor::editClick()
{
    if (!m_current.hasRow()) {
        showError(m_settings.entry.noRowToEdit);
        return;
    }
    // The key is noted now, and the store goes by it and not by the current row.
    m_editing = m_current.row().key();
    m_operations.showEntry(&m_current.row());
    openEntry(m_settings.entry.editingTitle, false);
}

void ReferenceEditor::storeEntry(const QString &invalidTag)
{
    // Invalid boxes end the attempt with the entry still open, so what was typed can be corrected.
    if (const int invalid = m_operations.countInvalid(); invalid > 0) {
        showError(invalidMessage(invalid, invalidTag));
        return;
    }
    const Result<qint32> key = m_operations.store(m_editing);
    if (!key) {
        showFailure(key.failure());
        // What was typed is dropped with the refused write.
        m_current.cancel();
    }
    // A new row stored under key 12 is shown as row 12; a refused update of row 7 returns to row
    // 7. Either way the entry closes.
    showStored(key ? *key : m_editing);
    // Sent only for a successful write, and after this editor's own list has been read again.
    if (key)
        Q_EMIT stored();
}

QString ReferenceEditor::invalidMessage(int invalid, const QString &invalidTag) const
{
    if (m_operations.invalidMessage)
        return m_operations.invalidMessage(invalid, m_editing == 0);
    return invalidEntriesMessage(invalid, invalidTag);
}

void ReferenceEditor::saveClick()
{
    // Save and Update differ only in the tag of their message. Whether a row is added or
    // overwritten depends on m_editing, not on the button.
    storeEntry(m_settings.entry.saveTag);
}

void ReferenceEditor::updateClick()
{
    storeEntry(m_settings.entry.updateTag);
}

void ReferenceEditor::cancelClick()
{
    m_current.cancel();
    setMode(Mode::Browse);
}

void ReferenceEditor::deleteClick()
{
    if (!m_current.hasRow()) {
        showError(m_settings.remove.noRow);
        return;
    }
    // Held for the whole method, so that the question, the delete and the return to the list all
    // concern the same row.
    const Row row = m_current.row();
    const QString question =
        m_operations.deleteQuestion ? m_operations.deleteQuestion(row) : m_settings.remove.question;
    if (!askYesNo(question, Answer::No))
        return;
    const Result<> removal = m_operations.remove(row.key());
    if (!removal)
        showFailure(removal.failure());
    // Also runs after a refused delete, so the list shows the rows as they now stand.
    showStored(row.key());
    if (removal)
        Q_EMIT deleted();
}

void ReferenceEditor::setOperations(Operations operations)
{
    m_operations = std::move(operations);
}

void ReferenceEditor::moveClick()
{
    // A current row is required even though the whole order is rearranged, because moveOKClick()
    // returns to its key.
    if (!m_current.hasRow()) {
        showError(m_settings.move.noRow);
        return;
    }
    const Result<PickerEntries> entries = m_operations.moveEntries();
    if (!entries) {
        showFailure(entries.failure());
        return;
    }
    fillMoveList(m_moveList, *entries);
    setMode(Mode::Move);
}

// Swaps the selected entry with its neighbour, keeping it selected; the first entry does not
// move up nor the last down.
void ReferenceEditor::moveSelected(int step, const QString &noneSelected)
{
    const int from = m_moveList->currentRow();
    // Both checks are needed: fillMoveList() leaves no current row, and a list can also have a
    // current item that is not selected.
    if (from < 0 || !m_moveList->currentItem()->isSelected()) {
        showWarning(noneSelected);
        return;
    }
    // With four entries, moving the last one down gives 4, which equals the count, and moving the
    // first one up gives -1; both are ignored.
    const int to = from + step;
    if (to < 0 || to >= m_moveList->count())
        return;
    // takeItem() hands the item over to the caller and insertItem() gives it back to the list.
    // Taking B out of A, B, C leaves A, C, and inserting it at 2 gives A, C, B, so the index needs
    // no correction.
    QListWidgetItem *item = m_moveList->takeItem(from);
    m_moveList->insertItem(to, item);
    m_moveList->setCurrentRow(to);
}

void ReferenceEditor::moveUpClick()
{
    moveSelected(-1, m_settings.move.noneSelectedUp);
}

void ReferenceEditor::moveDownClick()
{
    moveSelected(+1, m_settings.move.noneSelectedDown);
}

void ReferenceEditor::moveOKClick()
{
    // A refused order is reported, and the page returns to browsing all the same. The arrangement
    // is not kept, as the next moveClick() fills the list anew.
    if (const Result<> reordered = m_operations.reorder(moveListKeys(m_moveList)); !reordered)
        showFailure(reordered.failure());
    showStored(m_current.row().key());
}

void ReferenceEditor::moveCancelClick()
{
    // The rearranged items stay in the hidden list until the next moveClick() clears them; the
    // table was not touched.
    setMode(Mode::Browse);
}

} // namespace tolvane::refeditor
