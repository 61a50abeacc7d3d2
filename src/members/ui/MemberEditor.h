#pragma once

#include "members/core/EditorSettings.h"
#include "members/core/MemberRecords.h"
#include "members/core/ReferencePickers.h"
#include "platform/core/CurrentRow.h"
#include "platform/core/TableModel.h"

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
// how the two programs differ.
class MemberEditor : public QWidget
{
    Q_OBJECT

public:
    explicit MemberEditor(MemberEditorSettings settings, QWidget *parent = nullptr);
    ~MemberEditor() override;

    CurrentRow &member() { return m_member; }
    bool isEditing() const { return m_mode != Mode::Browsing; }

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
    DbResult loadLists();
    // Loads the counties into the county picker; a failure is returned.
    DbResult loadCounties();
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
    // "Print Card" for this member (the cashbox prints the card on the spot).
    void cardPrintRequested(qint32 member);

private:
    enum class Mode
    {
        Browsing,
        NewMember,
        CopiedMember,
        Editing,
    };

    void buildHeader();
    void buildPages();
    void arrange(bool editing);
    void startNewRecord(const Row &row, Mode mode);
    void saveNewRecord();
    void leaveEditing();
    // Shows the insert or copy panel in place of the pages and the browsing controls.
    void openPanelOverBrowsing(QWidget *panel);
    // Closes the insert or copy panel and shows the pages and browsing controls again.
    void closePanelToBrowsing();
    void showOverlay(QWidget *overlay);
    void showName();
    void setQuickEdit(bool on);
    void refreshMembers();
    bool hasMembers() const { return m_members.rowCount() > 0; }
    qint32 memberKey() const { return m_member.row().key(); }

    MemberEditorSettings m_settings;
    TableModel m_members;
    CurrentRow m_member;
    Mode m_mode = Mode::Browsing;
    QMetaObject::Connection m_ownGroupPickers;
    // The group-type choice the group pickers were last filled under.
    GroupTypeFilter m_groupFilter = GroupTypeFilter::All;
    std::optional<FirstLicence> m_newLicence;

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
