#pragma once

#include "members/ui/HistoryPage.h"

class QDateEdit;
class QLineEdit;
class QPushButton;

namespace tolvane::members {

// "Licence": the member's current licence and its licence history, and the quick licence edit
// that works while browsing.
class LicencePage : public HistoryPage
{
    Q_OBJECT

public:
    LicencePage(CurrentRow &member, const MemberEditorSettings &settings,
                QWidget *parent = nullptr);

    void setEditing(bool editing) override;
    bool isQuickEditing() const { return m_quick; }

public Q_SLOTS:
    void btnLicenceAddClick();
    void btnLicenceEditClick();
    void btnLicenceDeleteClick();
    void btnLicenceCurrentClick();
    void btnQuickEditClick();
    void btnQuickCancelClick();
    void btnQuickCurrentClick();
    void btnLicenceOKAddClick();
    void btnLicenceOKUpdateClick();
    void btnLicenceCancelClick();

Q_SIGNALS:
    void quickEditChanged(bool on);

private:
    int takePanelEntries() override;
    void showCurrent();
    // Copies the highlighted licence into the member's current licence after the question.
    bool makeHighlightedCurrent(const QString &noneText);

    QLabel *m_number;
    QLabel *m_expiry;
    QLineEdit *m_numberEdit;
    QDateEdit *m_expiryEdit;
    QPushButton *m_current;
    QPushButton *m_quickEdit;
    QPushButton *m_quickCancel;
    QPushButton *m_quickCurrent;
    bool m_quick = false;
};

} // namespace tolvane::members
