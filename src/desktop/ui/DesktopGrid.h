#pragma once

#include "desktop/core/GridModel.h"
#include "desktop/ui/NavigatorBar.h"

#include <QTableView>

namespace tolvane::desktop {

// A table's grid that edits in place: a cell typed into puts its row into edit, and the row is
// written when the user leaves it or posts it. A row the table refuses stays current and in
// edit, with the database's message shown, until it is corrected or cancelled.
class DesktopGrid : public QTableView
{
    Q_OBJECT

public:
    DesktopGrid(const QString &name, GridModel &model, QWidget *parent = nullptr);

    GridModel &gridModel() const { return m_model; }
    // The current row, -1 when the grid shows none.
    int currentRow() const;
    // Makes a row current, after writing the row being left; false when that was refused.
    bool moveTo(int position);
    // What a navigator button asks for.
    void act(NavigatorBar::Button button);
    // Writes the row being edited, as leaving it does; false, with the user told, when the
    // table refuses it (the row then stays in edit).
    bool finishEdit();
    // Reads the rows again and shows the first when none was current.
    void reload();

Q_SIGNALS:
    // Another row is current (or the same row read again).
    void currentRowChanged(int position);
    // The grid's state changed: editing, the current row or the number of rows.
    void stateChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void sizeColumns();
    void rowLeft(const QModelIndex &current, const QModelIndex &previous);
    // Writes the edited row, then makes current the record that stood at a position before the
    // write (-1: the record written), wherever the order now puts it; false when the row was
    // refused.
    bool postRowThenGoTo(int position);
    void showCurrent(int position);
    bool leavesEditedRow(const QKeyEvent *event);
    QWidget *openEditor() const;
    void commitOpenEditor();
    void askToDelete();
    void showFailure(const Failure &failure);

    GridModel &m_model;
    bool m_returning = false;
};

} // namespace tolvane::desktop
