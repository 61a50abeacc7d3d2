/*
 * Lets the user assign, change or clear a member's group and membership type. The two halves work
 * alike: a button checks the current row, presets the pickers and opens a bottom panel, and Save
 * or Update then changes a local Row and hands it to applyChanges() with m_member. The names shown
 * come back through m_member's signals, not from the pickers. setEditing() decides whether the
 * ADD, EDIT and DELETE buttons can be seen, and panelOpened tells listeners when a panel opens or
 * the panels close. The group list itself is filled elsewhere, asked for through
 * groupFilterChanged and groupPickersStale.
 */
#include "members/ui/GroupTypePage.h"

#include "members/core/MemberRecords.h"
#include "members/core/RecordChanges.h"
#include "members/ui/FormParts.h"
#include "platform/core/CurrentRow.h"
#include "platform/core/Messages.h"
#include "platform/ui/Picker.h"
#include "storage/core/Fields.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tolvane::members {

namespace {

// The buttons are moved from the page to the new row widget, so hiding that row hides them with
// it.
QWidget *controlRow(QWidget *parent, const QList<QPushButton *> &buttons)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QPushButton *control : buttons) {
        control->setParent(row);
        layout->addWidget(control);
    }
    layout->addStretch();
    return row;
}

// Takes over the given form and buttons and starts hidden; openPanel() is what shows it.
QGroupBox *bottomPanel(const char *name, QWidget *parent, QFormLayout *form,
                       const QList<QPushButton *> &buttons)
{
    auto *panel = named<QGroupBox>(name, parent);
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton *control : buttons) {
        control->setParent(panel);
        row->addWidget(control);
    }
    auto *layout = new QVBoxLayout(panel);
    layout->addLayout(form);
    layout->addLayout(row);
    panel->hide();
    return panel;
}

} // namespace

// The four Save and Update buttons are members because openPanel() switches them; the others are
// needed only for their connections. All start as children of the page and move into a row or
// panel when the layout is built.
GroupTypePage::GroupTypePage(CurrentRow &member, const MemberEditorSettings &settings,
                             QWidget *parent)
    : QWidget(parent), m_member(member), m_settings(settings),
      m_texts(groupTypeTexts(settings.program)), m_groupName(named<QLabel>("DBText3", this)),
      m_typeName(named<QLabel>("DBText23", this)),
      m_group(named<QComboBox>("ComboBoxClubDetails", this)), m_groupType(new QComboBox(this)),
      m_type(named<QComboBox>("cbSelectType", this)),
      m_groupSave(button(QStringLiteral("&Save"), "btnClubOKAdd", this)),
      m_groupUpdate(button(QStringLiteral("&Update"), "btnClubOKUpdate", this)),
      m_typeSave(button(QStringLiteral("&Save"), "btnTypeSaveOK", this)),
      m_typeUpdate(button(QStringLiteral("&Update"), "btnTypeSaveUpdate", this))
{
    m_groupType->setObjectName(settings.groupPageTypePickerName);
    m_groupType->addItems(settings.groupPageTypeItems);
    auto *groupAdd = button(QStringLiteral("ADD"), "btnClubAdd", this);
    auto *groupEdit = button(QStringLiteral("EDIT"), "btnClubEdit", this);
    auto *groupDelete = button(QStringLiteral("DELETE"), "btnClubDelete", this);
    auto *groupCancel = button(QStringLiteral("&Cancel"), "btnClubOKCancel", this);
    auto *typeAdd = button(QStringLiteral("ADD"), "btnAddMembType", this);
    auto *typeEdit = button(QStringLiteral("EDIT"), "btnEditMembType", this);
    auto *typeDelete = button(QStringLiteral("DELETE"), "btnDelMembType", this);
    auto *typeCancel = button(QStringLiteral("&Cancel"), "btnTypeSaveCancel", this);
    m_groupControls = controlRow(this, {groupAdd, groupEdit, groupDelete});
    m_typeControls = controlRow(this, {typeAdd, typeEdit, typeDelete});
    auto *groupForm = new QFormLayout;
    groupForm->addRow(settings.groupPageGroupCaption, m_group);
    groupForm->addRow(QStringLiteral("Select Type:"), m_groupType);
    m_groupPanel =
        bottomPanel("PanelClubBottom", this, groupForm, {m_groupSave, m_groupUpdate, groupCancel});
    auto *typeForm = new QFormLayout;
    typeForm->addRow(QStringLiteral("Select Type:"), m_type);
    m_typePanel =
        bottomPanel("PanelMembTypeBotttom", this, typeForm, {m_typeSave, m_typeUpdate, typeCancel});

    auto *groupBox = new QGroupBox(QStringLiteral("CURRENT GROUP  DETAILS"), this);
    auto *groupLayout = new QVBoxLayout(groupBox);
    groupLayout->addWidget(m_groupName);
    groupLayout->addWidget(m_groupControls);
    groupLayout->addWidget(m_groupPanel);
    auto *typeBox = new QGroupBox(QStringLiteral("MEMBERSHIP TYPE  DETAILS"), this);
    auto *typeLayout = new QVBoxLayout(typeBox);
    typeLayout->addWidget(m_typeName);
    typeLayout->addWidget(m_typeControls);
    typeLayout->addWidget(m_typePanel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(groupBox);
    layout->addWidget(typeBox);
    layout->addStretch();

    connect(groupAdd, &QPushButton::clicked, this, &GroupTypePage::btnClubAddClick);
    connect(groupEdit, &QPushButton::clicked, this, &GroupTypePage::btnClubEditClick);
    connect(groupDelete, &QPushButton::clicked, this, &GroupTypePage::btnClubDeleteClick);
    // The activated signal comes only from a choice by the user, so presetting the type in code
    // does not ask for another filter. It also fires when the same entry is picked again.
    connect(m_groupType, &QComboBox::activated, this, &GroupTypePage::cbSelectGrpTypeChange);
    connect(m_groupSave, &QPushButton::clicked, this, &GroupTypePage::btnClubOKAddClick);
    connect(m_groupUpdate, &QPushButton::clicked, this, &GroupTypePage::btnClubOKUpdateClick);
    connect(groupCancel, &QPushButton::clicked, this, &GroupTypePage::btnClubOKCancelClick);
    connect(typeAdd, &QPushButton::clicked, this, &GroupTypePage::btnAddMembTypeClick);
    connect(typeEdit, &QPushButton::clicked, this, &GroupTypePage::btnEditMembTypeClick);
    connect(typeDelete, &QPushButton::clicked, this, &GroupTypePage::btnDelMembTypeClick);
    connect(m_typeSave, &QPushButton::clicked, this, &GroupTypePage::btnTypeSaveOKClick);
    connect(m_typeUpdate, &QPushButton::clicked, this, &GroupTypePage::btnTypeSaveUpdateClick);
    connect(typeCancel, &QPushButton::clicked, this, &GroupTypePage::btnTypeSaveCancelClick);
    connect(&m_member, &CurrentRow::rowChanged, this, &GroupTypePage::showCurrent);
    connect(&m_member, &CurrentRow::valueChanged, this, &GroupTypePage::showCurrent);
    // The page starts read-only: the buttons stay hidden until setEditing(true) is called.
    setEditing(false);
    showCurrent();
}

void GroupTypePage::showCurrent()
{
    m_groupName->setText(m_member.row().text(fields::personaldetails::Clubname));
    m_typeName->setText(m_member.row().text(fields::personaldetails::MemberTypeDesc));
}

// The state is kept in m_editing because closePanels() needs it later to decide whether the group
// buttons may come back.
void GroupTypePage::setEditing(bool editing)
{
    m_editing = editing;
    m_groupControls->setVisible(editing);
    m_typeControls->setVisible(editing);
}

// Shows exactly one of the two store buttons, depending on adding, then announces the open panel.
// Presets belong before this call, so that listeners find the pickers ready.
void GroupTypePage::openPanel(QGroupBox *panel, QPushButton *save, QPushButton *update, bool adding)
{
    save->setVisible(adding);
    update->setVisible(!adding);
    panel->show();
    Q_EMIT panelOpened(true);
}

// Only the group half can hide its buttons while its panel is open, and only if the settings ask
// for it. closePanels() undoes this.
void GroupTypePage::openGroupPanel(bool adding)
{
    if (m_settings.groupPanelHidesControls)
        m_groupControls->hide();
    openPanel(m_groupPanel, m_groupSave, m_groupUpdate, adding);
}

// Closes both panels, whichever one was in use. The group buttons return only if the page is still
// being edited; showing them unconditionally would offer changes on a read-only page.
void GroupTypePage::closePanels()
{
    m_groupControls->setVisible(m_editing);
    m_groupPanel->hide();
    m_typePanel->hide();
    Q_EMIT panelOpened(false);
}

void GroupTypePage::btnClubAddClick()
{
    // A member has one group, so adding is refused while Clubnumber is above 0; it must be edited
    // or deleted instead.
    if (m_member.row().integer(fields::personaldetails::Clubnumber) > 0) {
        showWarning(m_texts.groupAlreadyAssigned);
        return;
    }
    {
        const QSignalBlocker blocker(m_groupType);
        m_groupType->setCurrentIndex(m_settings.groupAddTypeIndex);
    }
    // Sent before the panel opens, so that a directly connected listener has refilled the pickers
    // by the time they are seen.
    if (m_settings.groupAddRefillsPickers)
        Q_EMIT groupPickersStale();
    openGroupPanel(true);
}

void GroupTypePage::btnClubEditClick()
{
    const Row &member = m_member.row();
    if (member.integer(fields::personaldetails::Clubnumber) == 0) {
        showWarning(m_texts.groupEditNone);
        return;
    }
    {
        const QSignalBlocker blocker(m_groupType);
        // ClubType counts from 1 and the picker from 0: type 2 selects index 1. A stored 0 gives
        // -1, which leaves the picker without a choice, and takeGroup() refuses that when
        // groupChoiceNeedsType is set.
        m_groupType->setCurrentIndex(member.integer(fields::personaldetails::ClubType) - 1);
    }
    // The member's group may be absent from the list as now filtered; the picker then shows its
    // first entry, which takeGroup() does not accept as a group.
    if (!selectPickerKey(*m_group, member.integer(fields::personaldetails::Clubnumber)))
        m_group->setCurrentIndex(0);
    openGroupPanel(false);
}

void GroupTypePage::btnClubDeleteClick()
{
    if (m_member.row().integer(fields::personaldetails::Clubnumber) == 0) {
        showWarning(m_texts.groupDeleteNone);
        return;
    }
    if (!askYesNo(m_texts.groupDeleteQuestion))
        return;
    // The group is cleared on a local Row first; m_member learns of it only through
    // applyChanges().
    Row member = m_member.row();
    clearGroup(member);
    applyChanges(m_member, member);
}

void GroupTypePage::cbSelectGrpTypeChange()
{
    // An editable choice is required here, because -1 would otherwise fall into the second branch
    // below and filter for NonMartialArt.
    if (m_groupType->currentIndex() < 0) {
        showError(m_texts.groupPageTypeNotChosen);
        return;
    }
    // Index 0 stands for MartialArt and every later index for NonMartialArt, so the first item in
    // groupPageTypeItems must be the martial art one.
    Q_EMIT groupFilterChanged(m_groupType->currentIndex() == 0 ? GroupTypeFilter::MartialArt
                                                               : GroupTypeFilter::NonMartialArt);
}

// The type stored is the chosen group's own, whatever the type picker shows.
void GroupTypePage::takeGroup(const QString &notChosenText, const QString &failedText)
{
    const bool typeMissing = m_settings.groupChoiceNeedsType && m_groupType->currentIndex() < 0;
    // Below 1 covers both no selection (-1) and the first entry (0), which is not a group. Here
    // and on a failed assignment the panel stays open, so the user can choose again.
    if (m_group->currentIndex() < 1 || typeMissing) {
        showError(notChosenText);
        return;
    }
    Row member = m_member.row();
    if (!assignGroup(member, pickerKey(*m_group))) {
        showError(failedText);
        return;
    }
    applyChanges(m_member, member);
    closePanels();
}

// Saving and updating differ only in the texts shown when something is wrong.
void GroupTypePage::btnClubOKAddClick()
{
    takeGroup(m_texts.groupSaveNotChosen, m_texts.groupSaveFailed);
}

void GroupTypePage::btnClubOKUpdateClick()
{
    takeGroup(m_texts.groupUpdateNotChosen, m_texts.groupUpdateFailed);
}

void GroupTypePage::btnClubOKCancelClick()
{
    closePanels();
}

// The kind of message comes from the settings, so the same text can appear with a different
// severity from one set-up to another.
void GroupTypePage::reportTypeAssignment(const QString &text)
{
    messages().show(m_settings.typeAssignmentMessageKind, text);
}

void GroupTypePage::btnAddMembTypeClick()
{
    if (m_member.row().integer(fields::personaldetails::MemberTypeNo) > 0) {
        reportTypeAssignment(m_texts.typeAlreadyAssigned);
        return;
    }
    // A count of 1 is the leading entry alone, with no types to choose. The warning depends on its
    // text: where that is empty, the panel opens regardless.
    if (m_type->count() <= 1 && !m_texts.typeNoneDefined.isEmpty()) {
        showWarning(m_texts.typeNoneDefined);
        return;
    }
    m_type->setCurrentIndex(0);
    openPanel(m_typePanel, m_typeSave, m_typeUpdate, true);
}

void GroupTypePage::btnEditMembTypeClick()
{
    // MemberTypeNo holds a place in the picker list, so it is used as an index below and not
    // looked up with selectPickerKey().
    const qint32 position = m_member.row().integer(fields::personaldetails::MemberTypeNo);
    if (position == 0) {
        reportTypeAssignment(m_texts.typeEditNone);
        return;
    }
    if (m_type->count() <= 1 && !m_texts.typeEditNoneDefined.isEmpty()) {
        showWarning(m_texts.typeEditNoneDefined);
        return;
    }
    // The list may have become shorter since the type was stored. With a count of 4, position 3 is
    // still selected, while position 4 falls back to index 0 and a new choice is needed.
    m_type->setCurrentIndex(position < m_type->count() ? position : 0);
    // The last argument only decides which button is seen; Save and Update both end in
    // takeMembershipType().
    openPanel(m_typePanel, m_typeSave, m_typeUpdate, m_settings.typeEditOpensWithSave);
}

void GroupTypePage::btnDelMembTypeClick()
{
    if (m_member.row().integer(fields::personaldetails::MemberTypeNo) == 0) {
        reportTypeAssignment(m_texts.typeDeleteNone);
        return;
    }
    if (!askYesNo(m_texts.typeDeleteQuestion))
        return;
    Row member = m_member.row();
    clearMembershipType(member);
    applyChanges(m_member, member);
}

// A member keeps the type's position in the list, not its key.
void GroupTypePage::takeMembershipType()
{
    // Index 0 is not a type, and storing it would look the same as having none, since the checks
    // above read MemberTypeNo 0 as unassigned.
    if (m_type->currentIndex() < 1) {
        showError(m_texts.typeNotChosen);
        return;
    }
    Row member = m_member.row();
    // Position and text are taken from the same choice, so the stored description matches the
    // stored number. Reordering the list later would make the number point to a different type.
    assignMembershipType(member, m_type->currentIndex(), m_type->currentText());
    applyChanges(m_member, member);
    closePanels();
}

void GroupTypePage::btnTypeSaveOKClick()
{
    takeMembershipType();
}

void GroupTypePage::btnTypeSaveUpdateClick()
{
    takeMembershipType();
}

void GroupTypePage::btnTypeSaveCancelClick()
{
    closePanels();
}

} // namespace tolvane::members
