#include "office/ui/TGradesEditor.h"

#include "office/core/GradeSets.h"
#include "office/ui/EditorWidgets.h"
#include "platform/core/InvalidEntries.h"
#include "platform/core/Messages.h"
#include "platform/ui/Picker.h"

#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tolvane::office {

// The messages of one default mark.
struct TGradesEditor::MarkTexts
{
    QString noGrade, question, alreadyMarked, clearFailed, notFound, setFailed, failed;
};

TGradesEditor::TGradesEditor(QWidget *parent)
    : QWidget(parent), m_model(Table(u"gradenames"), everyField(Table(u"gradenames"))),
      m_current(m_model)
{
    setObjectName(QStringLiteral("TGradesEditor"));
    m_model.setSelect(gradesOfGroup(m_clubnum));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(makeTitle(QStringLiteral("GRADES EDITOR"), this));
    auto *choice = new QHBoxLayout;
    m_groupPicker = new QComboBox(this);
    m_groupPicker->setObjectName(QStringLiteral("cbGradeGroupSelect"));
    m_groupPicker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_groupPicker->setMinimumContentsLength(24);
    choice->addWidget(new QLabel(QStringLiteral("Select a Group:"), this));
    choice->addWidget(m_groupPicker);
    choice->addStretch();
    m_junior =
        makeButton(QStringLiteral("btnGradeJuniorDefault"), QStringLiteral("Junior Default"), this);
    m_senior =
        makeButton(QStringLiteral("btnGradeSeniorDefault"), QStringLiteral("Senior Default"), this);
    choice->addWidget(m_junior);
    choice->addWidget(m_senior);
    layout->addLayout(choice);
    m_grid = makeGrid(QStringLiteral("DBGridGradesEditor"), m_model, m_current, this);
    layout->addWidget(m_grid, 1);
    m_buttons = makeBrowseButtons();
    layout->addWidget(m_buttons);
    m_entryPanel = makeEntryPanel();
    layout->addWidget(m_entryPanel);
    m_movePanel =
        makeMovePanel(QStringLiteral("MOVE GRADE RECORD"), QStringLiteral("ListBoxGradeMove"),
                      QStringLiteral("btnGradeEditor"), m_moveList, this);
    layout->addWidget(m_movePanel);

    connect(m_groupPicker, &QComboBox::activated, this, &TGradesEditor::cbGradeGroupSelectChange);
    connect(m_junior, &QPushButton::clicked, this, &TGradesEditor::btnGradeJuniorDefaultClick);
    connect(m_senior, &QPushButton::clicked, this, &TGradesEditor::btnGradeSeniorDefaultClick);
    const auto moveButton = [this](const char *name) {
        return m_movePanel->findChild<QPushButton *>(QLatin1String(name));
    };
    connect(moveButton("btnGradeEditorMoveUp"), &QPushButton::clicked, this,
            &TGradesEditor::btnGradeEditorMoveUpClick);
    connect(moveButton("btnGradeEditorMoveDown"), &QPushButton::clicked, this,
            &TGradesEditor::btnGradeEditorMoveDownClick);
    connect(moveButton("btnGradeEditorMoveOK"), &QPushButton::clicked, this,
            &TGradesEditor::btnGradeEditorMoveOKClick);
    connect(moveButton("btnGradeEditorMoveCancel"), &QPushButton::clicked, this,
            &TGradesEditor::btnGradeEditorMoveCancelClick);
    m_add->setEnabled(false);
    showLayout(Layout::Browse);
}

QWidget *TGradesEditor::makeBrowseButtons()
{
    m_add = makeButton(QStringLiteral("btnGradeEditorAdd"), QStringLiteral("ADD"), this);
    QPushButton *remove =
        makeButton(QStringLiteral("btnGradeEditorDelete"), QStringLiteral("DELETE"), this);
    QPushButton *edit =
        makeButton(QStringLiteral("btnGradeEditorEdit"), QStringLiteral("EDIT"), this);
    QPushButton *move =
        makeButton(QStringLiteral("btnGradeEditorMove"), QStringLiteral("MOVE"), this);
    QPushButton *close =
        makeButton(QStringLiteral("btnGradeEditDisable"), QStringLiteral("CLOSE"), this);
    QWidget *panel = makeBrowseRow(
        {m_add, remove, edit, move},
        makeNavigator(QStringLiteral("DBNavigatorGrades"), m_current, this), close, this);
    connect(m_add, &QPushButton::clicked, this, &TGradesEditor::btnGradeEditorAddClick);
    connect(remove, &QPushButton::clicked, this, &TGradesEditor::btnGradeEditorDeleteClick);
    connect(edit, &QPushButton::clicked, this, &TGradesEditor::btnGradeEditorEditClick);
    connect(move, &QPushButton::clicked, this, &TGradesEditor::btnGradeEditorMoveClick);
    connect(close, &QPushButton::clicked, this, &TGradesEditor::closeRequested);
    return panel;
}

QFrame *TGradesEditor::makeEntryPanel()
{
    QFormLayout *form = nullptr;
    QFrame *panel = makePanel(QStringLiteral("PanelGradeEditor"), m_entryTitle, form, this);
    m_entryTitle->setObjectName(QStringLiteral("lblGradeEditor"));
    m_description = makeFieldBox(QStringLiteral("DBEditGradedescription"), Table(u"gradenames"),
                                 u"Gradedescription", panel);
    m_sessions = new QLineEdit(panel);
    m_sessions->setObjectName(QStringLiteral("DBEditGradeTot"));
    m_sessions->setMaximumWidth(m_sessions->fontMetrics().averageCharWidth() * 12 + 12);
    m_stockPicker = new QComboBox(panel);
    m_stockPicker->setObjectName(QStringLiteral("ComboBoxStock"));
    m_stockPicker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_stockPicker->setMinimumContentsLength(24);
    form->addRow(QStringLiteral("Grade:"), m_description);
    form->addRow(QStringLiteral("Number of Sessions:"), m_sessions);
    form->addRow(QStringLiteral("Stock Item:"), m_stockPicker);
    m_update =
        makeButton(QStringLiteral("btnGradeEditorOKUpdate"), QStringLiteral("&Update"), panel);
    m_save = makeButton(QStringLiteral("btnGradeEditorOKSave"), QStringLiteral("&Save"), panel);
    QPushButton *cancel =
        makeButton(QStringLiteral("btnGradeEditorCancel"), QStringLiteral("&Cancel"), panel);
    form->addRow(makeEntryButtons({m_update, m_save, cancel}));
    connect(m_save, &QPushButton::clicked, this, &TGradesEditor::btnGradeEditorOKSaveClick);
    connect(m_update, &QPushButton::clicked, this, &TGradesEditor::btnGradeEditorOKUpdateClick);
    connect(cancel, &QPushButton::clicked, this, &TGradesEditor::btnGradeEditorCancelClick);
    return panel;
}

DbResult TGradesEditor::setClubnum(qint32 group)
{
    m_clubnum = group;
    m_add->setEnabled(m_clubnum != 0);
    return m_model.setSelect(gradesOfGroup(m_clubnum));
}

void TGradesEditor::followGroup(qint32 group)
{
    m_groupPickerFree = m_groupPicker->isEnabled();
    if (m_layout != Layout::Browse)
        m_groupPicker->setEnabled(false);
    if (const DbResult listed = setClubnum(group); !listed)
        showError(listed.error().text);
}

void TGradesEditor::showLayout(Layout layout)
{
    if (m_layout == Layout::Browse && layout != Layout::Browse)
        m_groupPickerFree = m_groupPicker->isEnabled();
    m_layout = layout;
    const bool browsing = layout == Layout::Browse;
    m_buttons->setVisible(browsing);
    m_entryPanel->setVisible(layout == Layout::Entry);
    m_movePanel->setVisible(layout == Layout::Move);
    m_junior->setEnabled(browsing);
    m_senior->setEnabled(browsing);
    m_groupPicker->setEnabled(browsing && m_groupPickerFree);
    showGridBrowsing(m_grid, browsing);
}

void TGradesEditor::openEntry(const QString &title, bool adding)
{
    showEntryHeading(m_entryTitle, m_save, m_update, title, adding);
    showLayout(Layout::Entry);
    m_description->setFocus();
}

void TGradesEditor::showStored(qint32 key)
{
    m_model.refresh();
    m_current.moveToKey(key);
    showLayout(Layout::Browse);
}

void TGradesEditor::cbGradeGroupSelectChange()
{
    if (const DbResult listed = setClubnum(pickerKey(*m_groupPicker)); !listed)
        showError(listed.error().text);
}

void TGradesEditor::btnGradeEditorAddClick()
{
    if (m_clubnum == 0)
        return;
    m_editing = 0;
    m_description->clear();
    m_sessions->setText(QString::number(Table(u"gradenames").newRow().integer(u"GradeTot")));
    m_stockPicker->setCurrentIndex(m_stockPicker->count() > 0 ? 0 : -1);
    openEntry(QStringLiteral("ADDIING GRADE RECORD"), true);
}

void TGradesEditor::btnGradeEditorEditClick()
{
    if (!m_current.hasRow()) {
        showError(QStringLiteral("No valid Grade Records are available to edit. [TL:L5727]"));
        return;
    }
    const Row &row = m_current.row();
    m_editing = row.key();
    m_description->setText(row.text(u"Gradedescription"));
    m_sessions->setText(row.text(u"GradeTot"));
    // A belt item deleted since leaves the prompt chosen, so that the store asks for one.
    if (!selectPickerKey(*m_stockPicker, row.integer(u"GradeStockCode")))
        m_stockPicker->setCurrentIndex(m_stockPicker->count() > 0 ? 0 : -1);
    openEntry(QStringLiteral("EDITING GRADE RECORD"), false);
}

void TGradesEditor::store(bool adding)
{
    const GradeEntry grade{m_description->text(), m_sessions->text(), pickerKey(*m_stockPicker)};
    if (const int invalid = countInvalidGrade(grade); invalid > 0) {
        showError(invalidEntriesMessage(invalid, adding ? QStringLiteral("[TL:L5804]")
                                                        : QStringLiteral("[TL:L5858]")));
        return;
    }
    if (adding) {
        const DbExpected<qint32> added = addGrade(m_clubnum, grade);
        if (!added)
            showError(QStringLiteral("Unable to INSERT record into Grades Table [TL:L5827]"));
        showStored(added ? *added : 0);
        return;
    }
    if (!updateGrade(m_editing, grade))
        showError(QStringLiteral("Unable to UPDATE Grades Table [TL:L5881]"));
    showStored(m_editing);
}

void TGradesEditor::btnGradeEditorOKSaveClick()
{
    store(true);
}

void TGradesEditor::btnGradeEditorOKUpdateClick()
{
    store(false);
}

void TGradesEditor::btnGradeEditorCancelClick()
{
    showLayout(Layout::Browse);
}

void TGradesEditor::btnGradeEditorDeleteClick()
{
    if (!m_current.hasRow()) {
        showError(QStringLiteral("No valid Grade Records are available to Delete [TL:L5684]"));
        return;
    }
    if (!askYesNo(QStringLiteral("Delete the current record from the Grades Database?"),
                  Answer::No))
        return;
    const OrderedDelete deleted = deleteGrade(m_current.row().key());
    if (deleted.failed == OrderedDelete::Failed::Delete)
        showError(QStringLiteral("Unable to delete Grade Record. [TL:L5715]"));
    else if (deleted.failed == OrderedDelete::Failed::Renumbering)
        showError(
            QStringLiteral("Unable to perform the renumbering of the Grade Records. [TL:L5708]"));
    showStored(m_current.row().key());
}

void TGradesEditor::btnGradeEditorMoveClick()
{
    if (!m_current.hasRow()) {
        showError(QStringLiteral("No valid Grade Records are available to move. [TL:L5754]"));
        return;
    }
    const DbExpected<PickerEntries> entries = gradeMoveEntries(m_clubnum);
    if (!entries) {
        showError(QStringLiteral("Unable to load Grade Records into list box. [TL:L5774]"));
        return;
    }
    fillMoveList(m_moveList, *entries);
    showLayout(Layout::Move);
}

void TGradesEditor::btnGradeEditorMoveUpClick()
{
    if (!moveSelectedEntry(m_moveList, -1))
        showWarning(QStringLiteral("No Grade Record has been selected. [TL:L5918]"));
}

void TGradesEditor::btnGradeEditorMoveDownClick()
{
    if (!moveSelectedEntry(m_moveList, +1))
        showWarning(QStringLiteral("No Grade Record has been selected. [TL:L5940]"));
}

void TGradesEditor::btnGradeEditorMoveOKClick()
{
    if (!reorderGrades(moveListKeys(m_moveList)))
        showError(QStringLiteral("Unable to update the Grades Table after move. [TL:L5990]"));
    showStored(m_current.row().key());
}

void TGradesEditor::btnGradeEditorMoveCancelClick()
{
    showLayout(Layout::Browse);
}

void TGradesEditor::setMark(QChar mark, const MarkTexts &texts)
{
    if (!m_current.hasRow()) {
        showError(texts.noGrade);
        return;
    }
    if (!askYesNo(texts.question, Answer::No))
        return;
    const qint32 key = m_current.row().key();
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
