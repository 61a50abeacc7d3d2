#pragma once

#include "members/core/EditorSettings.h"
#include "members/core/MemberSession.h"
#include "members/core/ReferencePickers.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;

namespace tolvane {
class TCompletingComboBox;
}

namespace tolvane::members {

class AwardsPage;
class CopyPanel;
class GradePage;
class GroupTypePage;
class InsertPanel;
class LicencePage;
class MemberPersonalPage;
class MemberSummaryPage;

// The member record editor: one member at a time, browsed in surname order, searched, edited,
// inserted, copied and (in the member office) deleted, with its history pages. The member
// office hosts it on its "Personal" page, the cashbox on "Personal Details"; the settings say
// how the two programs differ. The record state and every write are the session's; the editor
// shows the session and asks the user.
class MemberEditor : public QWidget
{
    Q_OBJECT

public:
    explicit MemberEditor(MemberEditorSettings settings, QWidget *parent = nullptr);
    ~MemberEditor() override;

    MemberSession &session() { return m_session; }
    CurrentRow &member() { return m_session.member(); }
    bool isEditing() const { return m_session.isEditing(); }

    // The pickers the hosting window may fill: choosegroup and ComboBoxClubDetails (groups),
    // cbSelectMT and cbSelectType (membership types).
    QList<QComboBox *> groupPickers() const;
    QList<QComboBox *> membershipTypePickers() const;
    // Fills the pickers from the tables; a failure is shown.
    void loadPickers();
    // Fills the group pickers with the groups of one type (all of them by default).
    void loadGroupPickers(GroupTypeFilter filter = GroupTypeFilter::All);
    // The hosting window fills the pickers together with its own (groupPickersWanted tells it
    // when); the editor then no longer fills them itself.
    void leavePickersToHost();
    // Loads the counties and the remembered towns and award descriptions (at the desk also
    // the post codes) into their boxes; a failure is returned.
    Result<> loadLists();
    // Loads the counties into the county picker; a failure is returned.
    Result<> loadCounties();
    TCompletingComboBox *townBox() const;
    TCompletingComboBox *postcodeBox() const;
    TCompletingComboBox *awardDescriptionBox() const;

    // Moves to the nearest member at or after (surname, first name) in surname order.
    void searchFor(const QString &surname, const QString &firstName);

public Q_SLOTS:
    void btnMemberEnableEditClick();
    void btnMemberEditDisableClick();
    void btnSearchClick();
    void btnEditRecClick();
    void btnInsertClick();
    void btnInsertYesClick();
    void btnInsertNoClick();
    void btnSaveNewClick();
    void btnSaveCopyClick();
    void btnSaveClick();
    void btnSaveCancelClick();
    void btnDeleteClick();
    void btnToggleStatusClick();
    void btntogglephototagClick();
    void btnCopyClick();
    void btnMemberCopyOKClick();
    void btnMemberCopyCancelClick();

Q_SIGNALS:
    // The user leaves the editor ("Cl&ose", "&Back").
    void closeRequested();
    // A group type was chosen (insert panel, group page): the group pickers are to list only
    // that type's groups.
    void groupPickersWanted(tolvane::members::GroupTypeFilter filter);
    // "Print Card" for this member, 0 when there is none (the cashbox prints the card on the
    // spot).
    void cardPrintRequested(qint32 member);

private:
    QWidget *buildHeader();
    void buildPages(QWidget *header);
    // Shows the session's mode: the browsing or the editing arrangement, as a whole.
    void showMode();
    void arrange(bool editing);
    void saveRecord();
    // Shows a refused or failed step's message; true when there was one.
    static bool shown(const Result<> &step);
    // Shows the insert or copy panel in place of the pages and the browsing controls.
    void openPanelOverBrowsing(QWidget *panel);
    // Closes the insert or copy panel and shows the pages and browsing controls again.
    void closePanelToBrowsing();
    void showOverlay(QWidget *overlay);
    void showName();
    void setQuickEdit(bool on);

    MemberEditorSettings m_settings;
    MemberSession m_session;
    QMetaObject::Connection m_ownGroupPickers;

    QLabel *m_name = nullptr;
    QPushButton *m_search = nullptr;
    QWidget *m_browseControls = nullptr;
    QWidget *m_editControls = nullptr;
    QPushButton *m_saveNew = nullptr;
    QPushButton *m_saveCopy = nullptr;
    QPushButton *m_update = nullptr;
    QStackedWidget *m_stack = nullptr;
    QTabWidget *m_pages = nullptr;
    MemberSummaryPage *m_summary = nullptr;
    MemberPersonalPage *m_personal = nullptr;
    LicencePage *m_licences = nullptr;
    GradePage *m_grades = nullptr;
    AwardsPage *m_awards = nullptr;
    GroupTypePage *m_groupType = nullptr;
    QList<QPlainTextEdit *> m_memos;
    QLabel *m_pendingNote = nullptr;
    InsertPanel *m_insert = nullptr;
    CopyPanel *m_copy = nullptr;
};

} // namespace tolvane::members
