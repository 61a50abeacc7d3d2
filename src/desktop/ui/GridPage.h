#pragma once

#include "desktop/core/GridPages.h"
#include "desktop/ui/NavigatorBar.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tolvane::desktop {

class DesktopGrid;
class GridModel;

// One tab of the table desktop: the heading, the table's grid and its navigator, and what the
// page adds: a bar that steps through the members with the current member's name above a
// history grid, the day's text beside the diary grid, a warning below the fees, and the
// members' "RESET TAG".
class GridPage : public QWidget
{
    Q_OBJECT

public:
    GridPage(const GridPageSetup &setup, GridModel &model, QWidget *parent = nullptr);

    const GridPageSetup &setup() const { return m_setup; }
    DesktopGrid *grid() const { return m_grid; }
    // The member whose rows a history page shows: first name and surname.
    void showMemberName(const QString &name);

Q_SIGNALS:
    void resetTagRequested();
    void memberStepRequested(tolvane::desktop::NavigatorBar::Button step);

private:
    void showState();
    void showEntry();
    void entryEdited();
    void entryLeft();

    GridPageSetup m_setup;
    DesktopGrid *m_grid;
    NavigatorBar *m_navigator;
    QLabel *m_memberName = nullptr;
    QPlainTextEdit *m_entry = nullptr;
    // The day's text is being written from the box.
    bool m_typing = false;
};

} // namespace tolvane::desktop
