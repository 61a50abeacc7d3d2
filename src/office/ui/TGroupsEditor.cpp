#include "office/ui/TGroupsEditor.h"

#include "office/core/TrainingGroups.h"
#include "office/ui/EditorWidgets.h"
#include "platform/core/InvalidEntries.h"
#include "platform/core/Messages.h"
#include "platform/ui/Picker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

namespace tolvane::office {

TGroupsEditor::TGroupsEditor(QWidget *parent)
    : QWidget(parent),
      m_model(Table(u"groupnames"), {{QStringLiteral("Clubname"), QStringLiteral("Group Name")},
                                     {QStringLiteral("Maxnumber"), QStringLiteral("Class Max")}}),
      m_current(m_model)
{
    setObjectName(QStringLiteral("TGroupsEditor"));
    m_model.setSelect(groupsInOrder());
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(makeTitle(QStringLiteral("  GROUPS EDITOR  "), this));
    m_grid = makeGrid(QStringLiteral("DBGridGRPedit"), m_model, m_current, this);
    layout->addWidget(m_grid, 1);

    QPushButton *add = makeButton(QStringLiteral("btnAddGroup"), QStringLiteral("ADD"), this);
    QPushButton *remove = makeButton(QStringLiteral("btnDelGroup"), QStringLiteral("DELETE"), this);
    QPushButton *edit = makeButton(QStringLiteral("btnEditGroup"), QStringLiteral("EDIT"), this);
    QPushButton *close =
        makeButton(QStringLiteral("btnCloseGroups"), QStringLiteral("CLOSE"), this);
    m_buttons = makeBrowseRow({add, remove, edit},
                              makeNavigator(QStringLiteral("DBNavigatorGroups"), m_current, this),
                              close, this);
    layout->addWidget(m_buttons);
    m_entryPanel = makeEntryPanel();
    layout->addWidget(m_entryPanel);

    connect(add, &QPushButton::clicked, this, &TGroupsEditor::btnAddGroupClick);
    connect(remove, &QPushButton::clicked, this, &TGroupsEditor::btnDelGroupClick);
    connect(edit, &QPushButton::clicked, this, &TGroupsEditor::btnEditGroupClick);
    connect(close, &QPushButton::clicked, this, &TGroupsEditor::closeRequested);
    showBrowsing(true);
}

QFrame *TGroupsEditor::makeEntryPanel()
{
    QFormLayout *form = nullptr;
    QFrame *panel = makePanel(QStringLiteral("PanelGRPedit"), m_entryTitle, form, this);
    m_entryTitle->setObjectName(QStringLiteral("Labelgroupeditor"));
    m_name =
        makeFieldBox(QStringLiteral("DBEditGroupName"), Table(u"groupnames"), u"Clubname", panel);
    m_name->setToolTip(QStringLiteral("the only compulsory field!"));
    m_instructor = new QComboBox(panel);
    m_instructor->setObjectName(QStringLiteral("cbInstructor"));
    m_instructor->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_instructor->setMinimumContentsLength(24);
    m_type = new QComboBox(panel);
    m_type->setObjectName(QStringLiteral("cbEditGroupType"));
    m_type->addItems(groupTypeChoices());
    m_largestClass = new QSpinBox(panel);
    m_largestClass->setObjectName(QStringLiteral("DBEditMaxnumber"));
    m_largestClass->setRange(0, 9999);
    auto *days = new QGridLayout;
    for (int day = 0; day < 7; ++day) {
        const QString field = groupWeekdayFields().at(day);
        auto *box = new QCheckBox(field, panel);
        box->setObjectName(QStringLiteral("DBCheckBox") + field);
        days->addWidget(box, day / 4, day % 4);
        m_days.append(box);
    }
    form->addRow(QStringLiteral("Group Name:"), m_name);
    form->addRow(QStringLiteral("Instructor:"), m_instructor);
    form->addRow(QStringLiteral("Type:"), m_type);
    form->addRow(QStringLiteral("Max Class Size:"), m_largestClass);
    form->addRow(QStringLiteral("Training Days:"), days);
    m_save = makeButton(QStringLiteral("btnGRPsave"), QStringLiteral("&Save"), panel);
    m_update = makeButton(QStringLiteral("btnGRPupdate"), QStringLiteral("&Update"), panel);
    QPushButton *cancel =
        makeButton(QStringLiteral("btnGRPcancel"), QStringLiteral("&Cancel"), panel);
    form->addRow(makeEntryButtons({m_save, m_update, cancel}));
    connect(m_save, &QPushButton::clicked, this, &TGroupsEditor::btnGRPsaveClick);
    connect(m_update, &QPushButton::clicked, this, &TGroupsEditor::btnGRPupdateClick);
    connect(cancel, &QPushButton::clicked, this, &TGroupsEditor::btnGRPcancelClick);
    return panel;
}

DbResult TGroupsEditor::refresh()
{
    return m_model.refresh();
}

void TGroupsEditor::showBrowsing(bool browsing)
{
    m_buttons->setVisible(browsing);
    m_entryPanel->setVisible(!browsing);
    showGridBrowsing(m_grid, browsing);
}

void TGroupsEditor::openEntry(const QString &title, bool adding)
{
    showEntryHeading(m_entryTitle, m_save, m_update, title, adding);
    showBrowsing(false);
    m_name->setFocus();
}

void TGroupsEditor::btnAddGroupClick()
{
    m_editing = 0;
    Q_EMIT instructorPickerWanted();
    const QSignalBlocker blocker(m_type);
    m_type->setCurrentIndex(0);
    const Row defaults = Table(u"groupnames").newRow();
    m_name->clear();
    m_largestClass->setValue(defaults.integer(u"Maxnumber"));
    for (int day = 0; day < 7; ++day)
        m_days.at(day)->setChecked(defaults.logical(groupWeekdayFields().at(day)));
    openEntry(QStringLiteral("ADDING GROUP DETAILS"), true);
}

void TGroupsEditor::btnEditGroupClick()
{
    if (!m_current.hasRow()) {
        showError(QStringLiteral("There are no GROUP Detail Records to EDIT. [TL:L5473]"));
        return;
    }
    Q_EMIT instructorPickerWanted();
    const Row &row = m_current.row();
    m_editing = row.key();
    const QSignalBlocker blocker(m_type);
    const qint32 type = row.integer(u"ClubType");
    m_type->setCurrentIndex(type >= 1 && type <= 2 ? type : 0);
    // An instructor deleted since leaves the prompt chosen, so that the store asks for one.
    if (!selectPickerKey(*m_instructor, row.integer(u"Clubinstructor")))
        m_instructor->setCurrentIndex(m_instructor->count() > 0 ? 0 : -1);
    m_name->setText(row.text(u"Clubname"));
    m_largestClass->setValue(row.integer(u"Maxnumber"));
    for (int day = 0; day < 7; ++day)
        m_days.at(day)->setChecked(row.logical(groupWeekdayFields().at(day)));
    openEntry(QStringLiteral("EDITING GROUP DETAILS"), false);
}

GroupEntry TGroupsEditor::entry() const
{
    GroupEntry group{m_name->text(),
                     pickerKey(*m_instructor),
                     qint32(m_type->currentIndex()),
                     qint32(m_largestClass->value()),
                     {}};
    for (int day = 0; day < 7; ++day)
        group.days.at(day) = m_days.at(day)->isChecked();
    if (group.type < 0)
        group.type = 0;
    return group;
}

void TGroupsEditor::showStored(qint32 key)
{
    m_model.refresh();
    m_current.moveToKey(key);
    showBrowsing(true);
}

void TGroupsEditor::btnGRPsaveClick()
{
    const GroupEntry group = entry();
    if (const int invalid = countInvalidGroup(group); invalid > 0) {
        showError(invalidEntriesMessage(invalid, QStringLiteral("[TL:L5574]")));
        return;
    }
    const NewGroup added = addGroup(group);
    if (!added.group) {
        showError(QStringLiteral("Unable to INSERT new record in the GROUPS Table [TL:L5605]"));
        showStored(0);
        return;
    }
    if (!added.defaultGrades)
        showError(QStringLiteral(
            "ADDING GROUPS: Unable to INSERT new record in the GRADES Table [TL:L10400]"));
    showStored(*added.group);
    Q_EMIT groupsChanged();
}

void TGroupsEditor::btnGRPupdateClick()
{
    const GroupEntry group = entry();
    if (const int invalid = countInvalidGroup(group); invalid > 0) {
        showError(invalidEntriesMessage(invalid, QStringLiteral("[TL:L5513]")));
        return;
    }
    const DbResult updated = updateGroup(m_editing, group);
    if (!updated)
        showError(QStringLiteral("Unable to UPDATE record in the GROUPS Table [TL:L5544]"));
    showStored(m_editing);
    if (updated)
        Q_EMIT groupsChanged();
}

void TGroupsEditor::btnGRPcancelClick()
{
    showBrowsing(true);
}

void TGroupsEditor::btnDelGroupClick()
{
    if (!m_current.hasRow()) {
        showError(QStringLiteral("There are no GROUP Detail Records to DELETE. [TL:L5419]"));
        return;
    }
    const Row row = m_current.row();
    if (!askYesNo(QStringLiteral("Delete ") + row.text(u"Clubname") + QStringLiteral(" ") +
                      QStringLiteral("?"),
                  Answer::No))
        return;
    if (!deleteGroup(row.key())) {
        showError(QStringLiteral("Unable to DELETE GROUP Details Record. [TL:L5433]"));
        return;
    }
    m_model.refresh();
    Q_EMIT groupDeleted();
}

} // namespace tolvane::office
