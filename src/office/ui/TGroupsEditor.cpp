/*
 * Edits the training groups through an entry panel whose boxes are not tied to the table.
 * showGroup copies a row, or the defaults of a new one, into the boxes, and entry() reads them
 * back as a GroupEntry for both the check and the store. The instructor picker is filled from
 * outside: showGroup emits instructorPickerWanted and then selects the group's instructor.
 * storeGroup decides by the key between updating a group and adding one.
 */
#include "office/ui/TGroupsEditor.h"

#include "office/core/TrainingGroups.h"
#include "platform/core/Messages.h"
#include "platform/ui/Picker.h"
#include "refeditor/ui/EditorWidgets.h"
#include "storage/core/Fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QSignalBlocker>

namespace tolvane::office {

namespace group = fields::groupnames;

namespace {

// The move texts and the move button are left empty, matching the empty moveEntries and reorder
// functions in the constructor. The delete question is empty as well, because it is built from the
// row's name there.
refeditor::ReferenceEditorSettings settings()
{
    return {.name = QStringLiteral("TGroupsEditor"),
            .title = QStringLiteral("  GROUPS EDITOR  "),
            .table = tables::groupnames,
            .columns = {{group::Clubname, QStringLiteral("Group Name")},
                        {group::Maxnumber, QStringLiteral("Class Max")}},
            .order = groupsInOrder(),
            .grid = QStringLiteral("DBGridGRPedit"),
            .navigator = QStringLiteral("DBNavigatorGroups"),
            .buttons = {.add = QStringLiteral("btnAddGroup"),
                        .remove = QStringLiteral("btnDelGroup"),
                        .edit = QStringLiteral("btnEditGroup"),
                        .move = {},
                        .close = QStringLiteral("btnCloseGroups")},
            .entry = {.panel = QStringLiteral("PanelGRPedit"),
                      .heading = QStringLiteral("Labelgroupeditor"),
                      .update = QStringLiteral("btnGRPupdate"),
                      .save = QStringLiteral("btnGRPsave"),
                      .cancel = QStringLiteral("btnGRPcancel"),
                      .addingTitle = QStringLiteral("ADDING GROUP DETAILS"),
                      .editingTitle = QStringLiteral("EDITING GROUP DETAILS"),
                      .noRowToEdit =
                          QStringLiteral("There are no GROUP Detail Records to EDIT. [TL:L5473]"),
                      .saveTag = QStringLiteral("[TL:L5574]"),
                      .updateTag = QStringLiteral("[TL:L5513]")},
            .remove = {.noRow = QStringLiteral(
                           "There are no GROUP Detail Records to DELETE. [TL:L5419]"),
                       .question = {}},
            .move = {}};
}

} // namespace

TGroupsEditor::TGroupsEditor(QWidget *parent) : ReferenceEditor(settings(), parent)
{
    // makeFields runs in a statement of its own because it also creates m_name. Written as an
    // argument beside m_name it could be evaluated second, and a null pointer would be passed.
    QLayout *fields = makeFields();
    setEntryFields(fields, m_name);
    setOperations({
        .showEntry = [this](const Row *row) { showGroup(row); },
        .countInvalid = [this] { return countInvalidGroup(entry()); },
        .store = [this](qint32 key) { return storeGroup(key); },
        .remove = &deleteGroup,
        .deleteQuestion =
            [](const Row &row) {
                // A group named Juniors gives "Delete Juniors ?".
                return QStringLiteral("Delete ") + row.text(group::Clubname) + QStringLiteral(" ?");
            },
        .moveEntries = {},
        .reorder = {},
    });
}

QLayout *TGroupsEditor::makeFields()
{
    m_name = refeditor::makeFieldBox(QStringLiteral("DBEditGroupName"), group::Clubname, this);
    m_name->setToolTip(QStringLiteral("the only compulsory field!"));
    m_instructor = refeditor::makePicker(QStringLiteral("cbInstructor"), this);
    m_type = new QComboBox(this);
    m_type->setObjectName(QStringLiteral("cbEditGroupType"));
    m_type->addItems(groupTypeChoices());
    m_largestClass = new QLineEdit(this);
    m_largestClass->setObjectName(QStringLiteral("DBEditMaxnumber"));
    // The validator limits typing to whole numbers from 0 to 9999 but does not act on setText, so
    // showGroup can still put in an empty text for a group without a size.
    m_largestClass->setValidator(new QIntValidator(0, 9999, m_largestClass));
    m_largestClass->setAlignment(Qt::AlignRight);
    m_largestClass->setMaximumWidth(m_largestClass->fontMetrics().averageCharWidth() * 8 + 12);
    auto *days = new QGridLayout;
    for (int day = 0; day < 7; ++day) {
        const QString field = groupWeekdayFields().at(day).name().toString();
        auto *box = new QCheckBox(field, this);
        box->setObjectName(QStringLiteral("DBCheckBox") + field);
        // Four boxes to a row: day 3 goes to row 0, column 3, and day 5 to row 1, column 1. m_days
        // keeps the order of groupWeekdayFields(), and showGroup and entry() rely on that to match
        // box and field by index.
        days->addWidget(box, day / 4, day % 4);
        m_days.append(box);
    }
    QFormLayout *form = refeditor::makeForm();
    form->addRow(QStringLiteral("Group Name:"), m_name);
    form->addRow(QStringLiteral("Instructor:"), m_instructor);
    form->addRow(QStringLiteral("Type:"), m_type);
    form->addRow(QStringLiteral("Max Class Size:"), m_largestClass);
    form->addRow(QStringLiteral("Training Days:"), days);
    return form;
}

void TGroupsEditor::showGroup(const Row *row)
{
    // This must come before the instructor is selected below: a directly connected slot fills the
    // picker before the emit returns, while a later fill could undo the selection.
    Q_EMIT instructorPickerWanted();
    // A new group is shown from a fresh row, so name, size and days take the table's defaults
    // through the same lines as a stored group.
    const Row shown = row ? *row : Table(tables::groupnames).newRow();
    const QSignalBlocker blocker(m_type);
    const qint32 type = shown.integer(group::ClubType);
    // The stored type doubles as the index in the list. Type 2 selects index 2, while type 7, or
    // any new group, falls back to index 0.
    m_type->setCurrentIndex(row && type >= 1 && type <= 2 ? type : 0);
    // An instructor deleted since leaves the prompt chosen, so that the store asks for one.
    if (row && !selectPickerKey(*m_instructor, row->integer(group::Clubinstructor)))
        m_instructor->setCurrentIndex(m_instructor->count() > 0 ? 0 : -1);
    m_name->setText(shown.text(group::Clubname));
    m_largestClass->setText(shown.text(group::Maxnumber));
    for (int day = 0; day < 7; ++day)
        m_days.at(day)->setChecked(shown.logical(groupWeekdayFields().at(day)));
}

// The picker's key and the type's index are taken as they are, and a box without a number leaves
// largestClass unset.
GroupEntry TGroupsEditor::entry() const
{
    GroupEntry group{
        m_name->text(), pickerKey(*m_instructor), qint32(m_type->currentIndex()), std::nullopt, {}};
    // toInt sets typed before the condition tests it. An empty box therefore gives no size at all,
    // which differs from a typed 0, stored as 0.
    bool typed = false;
    if (const qint32 largest = m_largestClass->text().toInt(&typed); typed)
        group.largestClass = largest;
    for (int day = 0; day < 7; ++day)
        group.days.at(day) = m_days.at(day)->isChecked();
    // A combo box with nothing selected reports index -1, which becomes type 0.
    if (group.type < 0)
        group.type = 0;
    return group;
}

// A new group whose default grades could not be made stays saved without them.
Result<qint32> TGroupsEditor::storeGroup(qint32 key) const
{
    // Key 0 stands for a new group; any other key names the group to update.
    if (key != 0)
        return updateGroup(key, entry());
    const NewGroup added = addGroup(entry());
    // The two results are kept apart: a failure of the default grades is shown here, while the
    // caller gets only the result for the group and so does not take the save as failed.
    if (!added.defaultGrades)
        showFailure(added.defaultGrades.failure());
    return added.group;
}

} // namespace tolvane::office
