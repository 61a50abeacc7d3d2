/*
 * Shows the grades of one group at a time, with entry, delete, reorder and default marks.
 * settings() gives the base class its names and texts, and the constructor gives it the functions
 * that do the work: they copy a row into the boxes, read the boxes back as a GradeEntry and store
 * it under m_clubnum. The group changes by the user's choice in the picker or by followGroup after
 * a refill, and both go through setClubnum, which selects the rows again. followMode switches the
 * picker and the two mark buttons off while the editor is in a mode other than Browse.
 */
#include "office/ui/TGradesEditor.h"

#include "office/core/GradeSets.h"
#include "platform/core/Messages.h"
#include "platform/ui/Picker.h"
#include "refeditor/ui/EditorWidgets.h"
#include "storage/core/Fields.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tolvane::office {

namespace grade = fields::gradenames;

using refeditor::makeButton;

namespace {

// The order starts as the selection for group 0, the value m_clubnum also starts with, so the list
// and the number agree until setClubnum runs. The delete question is a fixed text here, which is
// why the constructor passes no deleteQuestion function.
refeditor::ReferenceEditorSettings settings()
{
    return {
        .name = QStringLiteral("TGradesEditor"),
        .title = QStringLiteral("GRADES EDITOR"),
        .table = tables::gradenames,
        .columns = {},
        .order = gradesOfGroup(0),
        .grid = QStringLiteral("DBGridGradesEditor"),
        .navigator = QStringLiteral("DBNavigatorGrades"),
        .buttons = {.add = QStringLiteral("btnGradeEditorAdd"),
                    .remove = QStringLiteral("btnGradeEditorDelete"),
                    .edit = QStringLiteral("btnGradeEditorEdit"),
                    .move = QStringLiteral("btnGradeEditorMove"),
                    .close = QStringLiteral("btnGradeEditDisable")},
        .entry = {.panel = QStringLiteral("PanelGradeEditor"),
                  .heading = QStringLiteral("lblGradeEditor"),
                  .update = QStringLiteral("btnGradeEditorOKUpdate"),
                  .save = QStringLiteral("btnGradeEditorOKSave"),
                  .cancel = QStringLiteral("btnGradeEditorCancel"),
                  .addingTitle = QStringLiteral("ADDIING GRADE RECORD"),
                  .editingTitle = QStringLiteral("EDITING GRADE RECORD"),
                  .noRowToEdit =
                      QStringLiteral("No valid Grade Records are available to edit. [TL:L5727]"),
                  .saveTag = QStringLiteral("[TL:L5804]"),
                  .updateTag = QStringLiteral("[TL:L5858]")},
        .remove = {.noRow =
                       QStringLiteral("No valid Grade Records are available to Delete [TL:L5684]"),
                   .question =
                       QStringLiteral("Delete the current record from the Grades Database?")},
        .move = {.title = QStringLiteral("MOVE GRADE RECORD"),
                 .list = QStringLiteral("ListBoxGradeMove"),
                 .buttonPrefix = QStringLiteral("btnGradeEditor"),
                 .noRow =
                     QStringLiteral("No valid Grade Records are available to move. [TL:L5754]"),
                 .noneSelectedUp = QStringLiteral("No Grade Record has been selected. [TL:L5918]"),
                 .noneSelectedDown =
                     QStringLiteral("No Grade Record has been selected. [TL:L5940]")},
    };
}

} // namespace

TGradesEditor::TGradesEditor(QWidget *parent) : ReferenceEditor(settings(), parent)
{
    addAboveList(makeGroupChoice());
    m_description = refeditor::makeFieldBox(QStringLiteral("DBEditGradedescription"),
                                            grade::Gradedescription, this);
    m_sessions = new QLineEdit(this);
    m_sessions->setObjectName(QStringLiteral("DBEditGradeTot"));
    m_sessions->setAlignment(Qt::AlignRight);
    // Room for 12 average characters plus 12 pixels: with an average width of 7 pixels the box is
    // at most 96 wide.
    m_sessions->setMaximumWidth(m_sessions->fontMetrics().averageCharWidth() * 12 + 12);
    m_stockPicker = refeditor::makePicker(QStringLiteral("ComboBoxStock"), this);
    QFormLayout *form = refeditor::makeForm();
    form->addRow(QStringLiteral("Grade:"), m_description);
    form->addRow(QStringLiteral("Number of Sessions:"), m_sessions);
    form->addRow(QStringLiteral("Stock Item:"), m_stockPicker);
    setEntryFields(form, m_description);
    // No group is chosen yet, so ADD stays off until setClubnum gets a number other than 0.
    setAddUsable(false);
    // The functions capture this and not the group number, so store and moveEntries read m_clubnum
    // when they run and follow a later change of group. A number copied here would stay 0.
    setOperations({
        .showEntry = [this](const Row *row) { showGrade(row); },
        .countInvalid = [this] { return countInvalidGrade(entry()); },
        .store = [this](qint32 key) { return storeGrade(m_clubnum, key, entry()); },
        .remove = &deleteGrade,
        .deleteQuestion = {},
        .moveEntries = [this] { return gradeMoveEntries(m_clubnum); },
        .reorder = &reorderGrades,
    });
    connect(this, &ReferenceEditor::modeChanged, this, &TGradesEditor::followMode);
}

QLayout *TGradesEditor::makeGroupChoice()
{
    m_groupPicker = refeditor::makePicker(QStringLiteral("cbGradeGroupSelect"), this);
    m_junior =
        makeButton(QStringLiteral("btnGradeJuniorDefault"), QStringLiteral("Junior Default"), this);
    m_senior =
        makeButton(QStringLiteral("btnGradeSeniorDefault"), QStringLiteral("Senior Default"), this);
    auto *choice = new QHBoxLayout;
    choice->addWidget(new QLabel(QStringLiteral("Select a Group:"), this));
    choice->addWidget(m_groupPicker);
    choice->addStretch();
    choice->addWidget(m_junior);
    choice->addWidget(m_senior);
    // activated is emitted for a user's choice only, not when code sets the index, so a refill of
    // the picker lists nothing through this connection; followGroup covers that case.
    connect(m_groupPicker, &QComboBox::activated, this, &TGradesEditor::cbGradeGroupSelectChange);
    connect(m_junior, &QPushButton::clicked, this, &TGradesEditor::btnGradeJuniorDefaultClick);
    connect(m_senior, &QPushButton::clicked, this, &TGradesEditor::btnGradeSeniorDefaultClick);
    return choice;
}

// The number and the ADD state change before the rows are selected, so when setSelect fails the
// new group is already in m_clubnum and only the failure goes back to the caller.
Result<> TGradesEditor::setClubnum(qint32 group)
{
    m_clubnum = group;
    setAddUsable(m_clubnum != 0);
    return setSelect(gradesOfGroup(m_clubnum));
}

void TGradesEditor::followGroup(qint32 group)
{
    // Takes the picker's state as it stands at this call as the one to return to. Outside Browse
    // the picker is then switched off again, so that a refill during an entry does not open it.
    m_groupPickerFree = m_groupPicker->isEnabled();
    if (m_mode != Mode::Browse)
        m_groupPicker->setEnabled(false);
    if (const Result<> listed = setClubnum(group); !listed)
        showFailure(listed.failure());
}

// An entry or a move keeps to the chosen group: its picker and the marks are out of use.
void TGradesEditor::followMode(Mode mode)
{
    // The state is read only on the step out of Browse. Between two other modes the picker is
    // already off, and reading it then would leave it off after the return to Browse.
    if (m_mode == Mode::Browse && mode != Mode::Browse)
        m_groupPickerFree = m_groupPicker->isEnabled();
    m_mode = mode;
    const bool browsing = mode == Mode::Browse;
    m_junior->setEnabled(browsing);
    m_senior->setEnabled(browsing);
    // A picker that was disabled before the entry stays disabled afterwards: browsing is true but
    // m_groupPickerFree is false.
    m_groupPicker->setEnabled(browsing && m_groupPickerFree);
}

void TGradesEditor::cbGradeGroupSelectChange()
{
    if (const Result<> listed = setClubnum(pickerKey(*m_groupPicker)); !listed)
        showFailure(listed.failure());
}

// A null row means a new grade: the description is empty, the number of sessions is the default of
// a fresh table row, and the stock picker goes to its first entry, or to -1 if it has none.
void TGradesEditor::showGrade(const Row *row)
{
    m_description->setText(row ? row->text(grade::Gradedescription) : QString());
    m_sessions->setText(
        row ? row->text(grade::GradeTot)
            : QString::number(Table(tables::gradenames).newRow().integer(grade::GradeTot)));
    // A belt item deleted since leaves the prompt chosen, so that the store asks for one.
    if (!row || !selectPickerKey(*m_stockPicker, row->integer(grade::GradeStockCode)))
        m_stockPicker->setCurrentIndex(m_stockPicker->count() > 0 ? 0 : -1);
}

// The number of sessions is passed on as typed text; nothing is converted here, so
// countInvalidGrade and storeGrade receive exactly what the box holds.
GradeEntry TGradesEditor::entry() const
{
    return {m_description->text(), m_sessions->text(), pickerKey(*m_stockPicker)};
}

void TGradesEditor::setMark(QChar mark, const QString &noGrade, const QString &question)
{
    if (!current().hasRow()) {
        showError(noGrade);
        return;
    }
    // No is the preselected answer, and any answer but yes leaves the marks as they are.
    if (!askYesNo(question, Answer::No))
        return;
    const qint32 key = current().row().key();
    if (const Result<> marked = setDefaultMark(key, mark); !marked)
        showFailure(marked.failure());
    // Runs after a failed write too, with the key read before the write, so both outcomes end on
    // the same grade.
    showStored(key);
}

void TGradesEditor::btnGradeJuniorDefaultClick()
{
    setMark(QLatin1Char('J'), QStringLiteral("No valid Grade Records are available. [TL:L6013]"),
            QStringLiteral("Set the default Junior Grade: Are you sure?"));
}

void TGradesEditor::btnGradeSeniorDefaultClick()
{
    setMark(QLatin1Char('S'), QStringLiteral("No valid Grade Records are available. [TL:L6077]"),
            QStringLiteral("Set the default Senior Grade: Are you sure?"));
}

} // namespace tolvane::office
