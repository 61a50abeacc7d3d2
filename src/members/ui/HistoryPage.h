#pragma once

#include "members/core/EditorSettings.h"
#include "platform/core/TableModel.h"

#include <QWidget>
#include <optional>

class QGroupBox;
class QHBoxLayout;
class QLabel;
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
    // Opens the panel for the row, captioned adding or editing.
    void openPanel(const Row &row, const QString &caption);
    void closePanel();
    // Posts the panel's row, reports failedText on failure, and closes the panel either way.
    void postPanel(const QString &failedText);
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
    std::optional<Row> m_row;
    bool m_editing = false;
};

} // namespace tolvane::members
