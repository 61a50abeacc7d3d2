#pragma once

#include "members/core/EditorSettings.h"
#include "members/core/MemberRecords.h"
#include "members/core/ReferencePickers.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace tolvane {
class CurrentRow;
}

namespace tolvane::members {

// "Primary Group and Membership Type": the member's group and membership type, changed in the
// open member record and stored with its update.
class GroupTypePage : public QWidget
{
    Q_OBJECT

public:
    GroupTypePage(CurrentRow &member, const MemberEditorSettings &settings,
                  QWidget *parent = nullptr);

    QComboBox *groupPicker() const { return m_group; }
    QComboBox *membershipTypePicker() const { return m_type; }
    void setEditing(bool editing);

public Q_SLOTS:
    void btnClubAddClick();
    void btnClubEditClick();
    void btnClubDeleteClick();
    void cbSelectGrpTypeChange();
    void btnClubOKAddClick();
    void btnClubOKUpdateClick();
    void btnClubOKCancelClick();
    void btnAddMembTypeClick();
    void btnEditMembTypeClick();
    void btnDelMembTypeClick();
    void btnTypeSaveOKClick();
    void btnTypeSaveUpdateClick();
    void btnTypeSaveCancelClick();

Q_SIGNALS:
    void panelOpened(bool open);
    // The group pickers are to list only groups of this type.
    void groupFilterChanged(tolvane::members::GroupTypeFilter filter);
    // The group pickers are to be filled again under the group-type choice in force.
    void groupPickersStale();

private:
    void openPanel(QGroupBox *panel, QPushButton *save, QPushButton *update, bool adding);
    void openGroupPanel(bool adding);
    // Reports an existing or a missing membership type in the box the settings name.
    void reportTypeAssignment(const QString &text);
    void closePanels();
    void takeGroup(const QString &notChosenText, const QString &failedText);
    void takeMembershipType();
    void showCurrent();

    CurrentRow &m_member;
    const MemberEditorSettings &m_settings;
    const GroupTypeTexts &m_texts;
    QLabel *m_groupName;
    QLabel *m_typeName;
    QWidget *m_groupControls;
    QWidget *m_typeControls;
    QGroupBox *m_groupPanel;
    QGroupBox *m_typePanel;
    QComboBox *m_group;
    QComboBox *m_groupType;
    QComboBox *m_type;
    QPushButton *m_groupSave;
    QPushButton *m_groupUpdate;
    QPushButton *m_typeSave;
    QPushButton *m_typeUpdate;
    bool m_editing = false;
};

} // namespace tolvane::members
