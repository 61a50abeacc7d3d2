#pragma once

#include "members/core/EditorSettings.h"
#include "platform/core/TableModel.h"

#include <QWidget>
#include <optional>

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
// time. The panel's row is written to its table when the panel is saved.
class HistoryPage : public QWidget
{
    Q_OBJECT

public:
    HistoryPage(CurrentRow &member, const MemberEditorSettings &settings, Table table,
                const QList<TableModel::Column> &columns, const QString &order,
                const QString &memberField, QWidget *parent = nullptr);

    bool isPanelOpen() const { return m_row.has_value(); }
    // The editing arrangement: control row shown, grid white.
    virtual void setEditing(bool editing);

Q_SIGNALS:
    // A bottom panel opened or closed: the member's edit buttons hide while one is open.
    void panelOpened(bool open);

protected:
    // The highlighted row of the grid; nullopt when the member has none.
    std::optional<Row> highlighted() const;
    // The panel's "&Save" (adding) and "&Update" (editing) buttons, which the page names.
    void setPanelButtons(QPushButton *save, QPushButton *update);
    // Opens the panel for the row, captioned adding or editing, with its Save or its Update.
    void openPanel(const Row &row, const QString &caption, bool adding);
    void closePanel();
    // Checks the panel's entries and writes them into its row (the page's part): the number of
    // invalid entries, and nothing is written while there is one.
    virtual int takePanelEntries() = 0;
    // Saves or updates the panel: invalid entries give one count message ending invalidTag and
    // keep the panel open; otherwise the row is posted (failedText on failure) and the panel
    // closes either way.
    void storePanel(const QString &invalidTag, const QString &failedText);
    // Asks, then deletes the highlighted row.
    void deleteHighlighted(const QString &question, const QString &failedText);
    qint32 memberKey() const;

    CurrentRow &m_member;
    const MemberEditorSettings &m_settings;
    TableModel m_grid;
    QTableView *m_view;
    QWidget *m_controls;
    QHBoxLayout *m_controlLayout;
    QGroupBox *m_panel;
    QPushButton *m_panelSave = nullptr;
    QPushButton *m_panelUpdate = nullptr;
    std::optional<Row> m_row;
    bool m_editing = false;
};

} // namespace tolvane::members
