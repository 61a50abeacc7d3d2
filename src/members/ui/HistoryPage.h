#pragma once

#include "members/core/EditorSettings.h"
#include "members/core/HistoryPanel.h"
#include "platform/core/TableModel.h"

#include <QWidget>
#include <optional>
#include <utility>

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTableView;

namespace tolvane {
class CurrentRow;
}

namespace tolvane::members {

// A history page of the member editor: a grid of the member's rows of one table, a control row
// shown while the member is being edited, and a bottom panel that adds or edits one row at a
// time. The panel's row is written to its table when the panel is saved (HistoryPanel decides
// and writes; the page shows it).
class HistoryPage : public QWidget
{
    Q_OBJECT

public:
    HistoryPage(CurrentRow &member, const MemberEditorSettings &settings, HistoryKind kind,
                const QList<TableModel::Column> &columns, const QString &order,
                QWidget *parent = nullptr);

    bool isPanelOpen() const { return m_entry.isOpen(); }
    // The editing arrangement: control row shown, grid white.
    virtual void setEditing(bool editing);

Q_SIGNALS:
    // A bottom panel opened or closed: the member's edit buttons hide while one is open.
    void panelOpened(bool open);

protected:
    // Puts the control row's buttons in order, then the navigator over the history rows, named
    // navigatorName, its buttons navigatorName + "First", "Prior", "Next" and "Last".
    void addControls(const QList<QPushButton *> &controls, const char *navigatorName);
    // Lays out the bottom panel: each input after its caption, then "&Save", "&Update" and
    // "&Cancel" (which the page names and connects to its handlers).
    void buildPanel(const QList<std::pair<QString, QWidget *>> &inputs, QPushButton *save,
                    QPushButton *update, QPushButton *cancel);
    // The highlighted row of the grid; nullopt when the member has none.
    std::optional<Row> highlighted() const;
    // The highlighted row, or nullopt after reporting noneText when the member has none.
    std::optional<Row> highlightedOr(const QString &noneText) const;
    // Opens the panel for the row, captioned adding or editing, with its Save or its Update.
    void openPanel(const Row &row, const QString &caption, bool adding);
    void closePanel();
    // Checks the panel's entries and writes them into its row (the page's part): the number of
    // invalid entries, and nothing is written while there is one.
    virtual int takePanelEntries() = 0;
    // "&Save" and "&Update": invalid entries give one count message and keep the panel open;
    // otherwise the row is posted (reported on failure) and the panel closes either way.
    void storePanel();
    // Asks, then deletes the row (the highlighted one, as highlightedOr gave it).
    void deleteRow(const Row &row, const QString &question);
    qint32 memberKey() const;

    CurrentRow &m_member;
    const MemberEditorSettings &m_settings;
    HistoryPanel m_entry;
    TableModel m_grid;
    QTableView *m_view;
    QWidget *m_controls;
    QHBoxLayout *m_controlLayout;
    QGroupBox *m_panel;
    QPushButton *m_panelSave = nullptr;
    QPushButton *m_panelUpdate = nullptr;
    bool m_editing = false;

private:
    // Shows a failed read of the history rows.
    static void showRead(const Result<> &read);
    // Highlights the history row at position (kept within the rows).
    void highlight(int position);
    int highlightedPosition() const;
};

} // namespace tolvane::members
