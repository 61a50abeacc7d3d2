#include "office/ui/TGradesEditor.h"

#include "office/core/GradeSets.h"
#include "platform/core/Messages.h"
#include "platform/ui/Picker.h"
#include "refeditor/ui/EditorWidgets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tolvane::office {

using refeditor::makeButton;

namespace {

refeditor::ReferenceEditorSettings settings()
{
    return {
        .name = QStringLiteral("TGradesEditor"),
        .title = QStringLiteral("GRADES EDITOR"),
        .table = QStringLiteral("gradenames"),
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
                  .updateTag = QStringLiteral("[TL:L5858]"),
                  .saveFailed =
                      QStringLiteral("Unable to INSERT record into Grades Table [TL:L5827]"),
                  .updateFailed = QStringLiteral("Unable to UPDATE Grades Table [TL:L5881]")},
        .remove = {.noRow =
                       QStringLiteral("No valid Grade Records are available to Delete [TL:L5684]"),
                   .question =
                       QStringLiteral("Delete the current record from the Grades Database?"),
                   .failed = QStringLiteral("Unable to delete Grade Record. [TL:L5715]"),
                   .renumberingFailed = QStringLiteral(
                       "Unable to perform the renumbering of the Grade Records. [TL:L5708]")},
        .move =
            {.title = QStringLiteral("MOVE GRADE RECORD"),
             .list = QStringLiteral("ListBoxGradeMove"),
             .buttonPrefix = QStringLiteral("btnGradeEditor"),
             .noRow = QStringLiteral("No valid Grade Records are available to move. [TL:L5754]"),
             .listFailed = QStringLiteral("Unable to load Grade Records into list box. [TL:L5774]"),
             .noneSelectedUp = QStringLiteral("No Grade Record has been selected. [TL:L5918]"),
             .noneSelectedDown = QStringLiteral("No Grade Record has been selected. [TL:L5940]"),
             .failed = QStringLiteral("Unable to update the Grades Table after move. [TL:L5990]")},
    };
}

} // namespace

// The messages of one default mark.
struct TGradesEditor::MarkTexts
{
    QString noGrade, question, alreadyMarked, clearFailed, notFound, setFailed, failed;
};

TGradesEditor::TGradesEditor(QWidget *parent) : ReferenceEditor(settings(), parent)
{
    addAboveList(makeGroupChoice());
    m_description = refeditor::makeFieldBox(QStringLiteral("DBEditGradedescription"),
                                            Table(u"gradenames"), u"Gradedescription", this);
    m_sessions = new QLineEdit(this);
    m_sessions->setObjectName(QStringLiteral("DBEditGradeTot"));
    m_sessions->setAlignment(Qt::AlignRight);
    m_sessions->setMaximumWidth(m_sessions->fontMetrics().averageCharWidth() * 12 + 12);
    m_stockPicker = refeditor::makePicker(QStringLiteral("ComboBoxStock"), this);
    QFormLayout *form = refeditor::makeForm();
    form->addRow(QStringLiteral("Grade:"), m_description);
    form->addRow(QStringLiteral("Number of Sessions:"), m_sessions);
    form->addRow(QStringLiteral("Stock Item:"), m_stockPicker);
    setEntryFields(form, m_description);
    setAddUsable(false);
    setOperations({
        .showEntry = [this](const Row *row) { showGrade(row); },
        .countInvalid = [this] { return countInvalidGrade(entry()); },
        .store = [this](qint32 key) { return storeGrade(key); },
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
    connect(m_groupPicker, &QComboBox::activated, this, &TGradesEditor::cbGradeGroupSelectChange);
    connect(m_junior, &QPushButton::clicked, this, &TGradesEditor::btnGradeJuniorDefaultClick);
    connect(m_senior, &QPushButton::clicked, this, &TGradesEditor::btnGradeSeniorDefaultClick);
    return choice;
}

DbResult TGradesEditor::setClubnum(qint32 group)
{
    m_clubnum = group;
    setAddUsable(m_clubnum != 0);
    return setSelect(gradesOfGroup(m_clubnum));
}

void TGradesEditor::followGroup(qint32 group)
{
    m_groupPickerFree = m_groupPicker->isEnabled();
    if (m_mode != Mode::Browse)
        m_groupPicker->setEnabled(false);
    if (const DbResult listed = setClubnum(group); !listed)
        showError(listed.error().text);
}

// An entry or a move keeps to the chosen group: its picker and the marks are out of use.
void TGradesEditor::followMode(Mode mode)
{
    if (m_mode == Mode::Browse && mode != Mode::Browse)
        m_groupPickerFree = m_groupPicker->isEnabled();
    m_mode = mode;
    const bool browsing = mode == Mode::Browse;
    m_junior->setEnabled(browsing);
    m_senior->setEnabled(browsing);
    m_groupPicker->setEnabled(browsing && m_groupPickerFree);
}

void TGradesEditor::cbGradeGroupSelectChange()
{
    if (const DbResult listed = setClubnum(pickerKey(*m_groupPicker)); !listed)
        showError(listed.error().text);
}

void TGradesEditor::showGrade(const Row *row)
{
    m_description->setText(row ? row->text(u"Gradedescription") : QString());
    m_sessions->setText(row ? row->text(u"GradeTot")
                            : QString::number(Table(u"gradenames").newRow().integer(u"GradeTot")));
    // A belt item deleted since leaves the prompt chosen, so that the store asks for one.
    if (!row || !selectPickerKey(*m_stockPicker, row->integer(u"GradeStockCode")))
        m_stockPicker->setCurrentIndex(m_stockPicker->count() > 0 ? 0 : -1);
}

GradeEntry TGradesEditor::entry() const
{
    return {m_description->text(), m_sessions->text(), pickerKey(*m_stockPicker)};
}

DbExpected<qint32> TGradesEditor::storeGrade(qint32 key) const
{
    if (key == 0)
        return addGrade(m_clubnum, entry());
    if (const DbResult updated = updateGrade(key, entry()); !updated)
        return updated.error();
    return key;
}

void TGradesEditor::setMark(QChar mark, const MarkTexts &texts)
{
    if (!current().hasRow()) {
        showError(texts.noGrade);
        return;
    }
    if (!askYesNo(texts.question, Answer::No))
        return;
    const qint32 key = current().row().key();
    using Outcome = MarkResult::Outcome;
    switch (setDefaultMark(key, mark).outcome) {
    case Outcome::Set:
        break;
    case Outcome::AlreadyMarked:
        showError(texts.alreadyMarked);
        return;
    case Outcome::ClearFailed:
        showError(texts.clearFailed);
        break;
    case Outcome::NotFound:
        showError(texts.notFound);
        break;
    case Outcome::SetFailed:
        showError(texts.setFailed);
        break;
    case Outcome::Failed:
        showError(texts.failed);
        break;
    }
    showStored(key);
}

void TGradesEditor::btnGradeJuniorDefaultClick()
{
    setMark(QLatin1Char('J'),
            {QStringLiteral("No valid Grade Records are available. [TL:L6013]"),
             QStringLiteral("Set the default Junior Grade: Are you sure?"),
             QStringLiteral("Unable to set the default: possibly already set! [TL:L6022]"),
             QStringLiteral("Unable to update grade code. [TL:L6037]"),
             QStringLiteral("Unable to locate grade record to update. [TL:L6046]"),
             QStringLiteral("Unable to update grade code. [TL:L6054]"),
             QStringLiteral("Unable to remove and reset default. [TL:L6059]")});
}

void TGradesEditor::btnGradeSeniorDefaultClick()
{
    setMark(QLatin1Char('S'),
            {QStringLiteral("No valid Grade Records are available. [TL:L6077]"),
             QStringLiteral("Set the default Senior Grade: Are you sure?"),
             QStringLiteral("Unable to set the default: possibly already set! [TL:L6086]"),
             QStringLiteral("Unable to update grade code. [TL:L6101]"),
             QStringLiteral("Unable to locate grade record to update. [TL:L6110]"),
             QStringLiteral("Unable to update grade code. [TL:L6118]"),
             QStringLiteral("Unable to remove and reset default. [TL:L6123]")});
}

} // namespace tolvane::office
