#pragma once

#include "members/ui/HistoryPage.h"

class QDateEdit;
class QLineEdit;
class QPushButton;

namespace tolvane::members {

class MemberSession;

// "Licence": the member's current licence and its licence history, and the quick licence edit
// that works while browsing.
class LicencePage : public HistoryPage
{
    Q_OBJECT

public:
    LicencePage(MemberSession &session, const MemberEditorSettings &settings,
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
    // The licence panel holds "&Search" back while it is open; closing it may give it back.
    void searchAllowed(bool allowed);

private:
    int takePanelEntries() override;
    void storeLicence();
    void showCurrent();
    // The highlighted licence once the user confirmed making it current; nullopt (reported
    // with noneText when there is none) otherwise.
    std::optional<Row> highlightedToMakeCurrent(const QString &noneText);

    MemberSession &m_session;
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
