/*
 * Declares a history page for awards, with widgets for one entry and slots for adding, editing,
 * deleting, storing and cancelling it.
 */
#pragma once

#include "members/ui/HistoryPage.h"

class QDateEdit;
class QLineEdit;
class QPushButton;

namespace tolvane {
class TCompletingComboBox;
}

namespace tolvane::members {

// "Awards": the member's awards; descriptions are remembered and offered again.
class AwardsPage : public HistoryPage
{
    Q_OBJECT

public:
    AwardsPage(CurrentRow &member, const MemberEditorSettings &settings, QWidget *parent = nullptr);

    // Hands out the page's own widget, so the pointer is good only while that widget lives.
    TCompletingComboBox *descriptionBox() const { return m_description; }

public Q_SLOTS:
    void btnAwardAddClick();
    void btnAwardEditClick();
    void btnAwardDeleteClick();
    void DBEditAwardDescriptionExit();
    void btnAwardOKAddClick();
    void btnAwardOKUpdateClick();
    void btnAwardOKCancelClick();

private:
    // GradePage's override of this hook returns 0 once its entries are written and a positive
    // number to refuse them.
    int takePanelEntries() override;

    QDateEdit *m_date;
    TCompletingComboBox *m_description;
    QLineEdit *m_score;
    QLineEdit *m_venue;
};

} // namespace tolvane::members
