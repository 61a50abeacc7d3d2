#pragma once

#include "platform/core/CurrentRow.h"
#include "platform/core/TableModel.h"
#include "refeditor/ui/ReferenceEditorSettings.h"
#include "storage/core/PickerEntry.h"

#include <QWidget>
#include <functional>

class QFrame;
class QLabel;
class QLayout;
class QListWidget;
class QPushButton;
class QTableView;
class QVBoxLayout;

namespace tolvane::refeditor {

// A reference table's editor: the list of its rows with the navigator, ADD, DELETE, EDIT,
// MOVE and CLOSE below it, an entry panel for one row and a move panel to rearrange a
// numbered order. Browsing, the list is teal and the buttons usable; in an entry or a move
// the list is silver and out of use.
//
// An editor of one table derives from it, passes its settings, lays its boxes out with
// setEntryFields() and gives its operations: what the boxes show, what is invalid, and what
// stores, deletes and reorders the rows.
class ReferenceEditor : public QWidget
{
    Q_OBJECT

public:
    enum class Mode
    {
        Browse,
        Entry,
        Move,
    };

    struct Operations
    {
        // The boxes as for this row (EDIT), or as for a new row (ADD: nullptr).
        std::function<void(const Row *row)> showEntry;
        // How many of the entry's boxes hold what cannot be stored.
        std::function<int()> countInvalid;
        // Stores the entry as a new row (key 0) or over the row with this key; the stored
        // row's key.
        std::function<Result<qint32>(qint32 key)> store;
        std::function<Result<>(qint32 key)> remove;
        // The question asked before a delete; the settings' question when not given.
        std::function<QString(const Row &row)> deleteQuestion;
        // The move list's entries and storing its order; only with a move panel.
        std::function<Result<PickerEntries>()> moveEntries;
        std::function<Result<>(const QList<qint32> &keys)> reorder;
        // The message for invalid entries (their count, whether a new row is saved); the
        // count with the settings' tag when not given.
        std::function<QString(int invalid, bool adding)> invalidMessage = {};
    };

    explicit ReferenceEditor(ReferenceEditorSettings settings, QWidget *parent = nullptr);

    // Reads the list again in its order.
    Result<> refresh();
    // Lists the rows of another select (a detail list following its master).
    Result<> setSelect(const Select &select);

    Mode mode() const { return m_mode; }

public Q_SLOTS:
    void addClick();
    void editClick();
    void deleteClick();
    void saveClick();
    void updateClick();
    void cancelClick();
    void moveClick();
    void moveUpClick();
    void moveDownClick();
    void moveOKClick();
    void moveCancelClick();

Q_SIGNALS:
    // A row was saved or updated, or deleted: whatever lists the table's rows reads them again.
    void stored();
    void deleted();
    void closeRequested();
    // The editor changed between browsing, an entry and a move.
    void modeChanged(tolvane::refeditor::ReferenceEditor::Mode mode);

protected:
    void setOperations(Operations operations);
    CurrentRow &current() { return m_current; }
    const CurrentRow &current() const { return m_current; }

    // The editor's boxes between the entry panel's heading and its buttons; `first` takes the
    // keyboard when the entry opens.
    void setEntryFields(QLayout *fields, QWidget *first);
    // A row of controls between the title and the list.
    void addAboveList(QLayout *controls);
    // ADD usable or not while browsing (no row can be added yet).
    void setAddUsable(bool usable);
    // Reads the list again, stays on the row with this key and browses.
    void showStored(qint32 key);

private:
    QWidget *makeBrowseRow();
    QFrame *makeEntryPanel();
    QFrame *makeMovePanel();
    void setMode(Mode mode);
    void openEntry(const QString &title, bool adding);
    void storeEntry(const QString &invalidTag);
    QString invalidMessage(int invalid, const QString &invalidTag) const;
    void moveSelected(int step, const QString &noneSelected);
    void showRead(const Result<> &read);

    ReferenceEditorSettings m_settings;
    Operations m_operations;
    TableModel m_model;
    CurrentRow m_current;
    Select m_select;
    Mode m_mode = Mode::Browse;
    qint32 m_editing = 0; // the row being edited; 0 while adding
    bool m_addUsable = true;
    QVBoxLayout *m_aboveList = nullptr;
    QTableView *m_grid = nullptr;
    QWidget *m_buttons = nullptr;
    QList<QPushButton *> m_usableButtons; // those an entry takes out of use
    QPushButton *m_add = nullptr;
    QFrame *m_entryPanel = nullptr;
    QVBoxLayout *m_entryLayout = nullptr;
    QLabel *m_heading = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_update = nullptr;
    QWidget *m_firstField = nullptr;
    QFrame *m_movePanel = nullptr;
    QListWidget *m_moveList = nullptr;
};

} // namespace tolvane::refeditor
