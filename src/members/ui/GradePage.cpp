/*
 * Shows the member's current grade and session count above the grading history, and lets the user
 * change both. Add and Edit load the grade picker, preset the entry widgets and open the panel;
 * Save and Update both go to storePanel(), while takePanelEntries() checks the widgets and writes
 * them into the row held by m_entry. Making a grade current and adjusting the session count go
 * through m_session instead, not through the panel. The top box is redrawn by showCurrent()
 * whenever m_member signals a change or panelOpened is emitted.
 */
#include "members/ui/GradePage.h"

#include "members/core/MemberHistory.h"
#include "members/core/MemberSession.h"
#include "members/ui/FormParts.h"
#include "platform/core/Clock.h"
#include "platform/core/CurrentRow.h"
#include "platform/core/Formats.h"
#include "platform/core/Messages.h"
#include "platform/ui/Picker.h"
#include "storage/core/Fields.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace tolvane::members {

// The base class is built first, which is why m_panel can already serve as a parent in the
// initialiser list. The session and m_pickerTexts are held by reference, so what they refer to
// must outlive the page.
GradePage::GradePage(MemberSession &session, const MemberEditorSettings &settings, QWidget *parent)
    : HistoryPage(session.member(), settings, HistoryKind::Gradings,
                  {{fields::oldgrades::Gradedescription, QStringLiteral("Grade Description")},
                   {fields::oldgrades::Gradepassdate, QStringLiteral("Pass Date")}},
                  settings.gradeHistoryOrder, parent),
      m_session(session), m_pickerTexts(gradePickerTexts(settings.program)),
      m_description(named<QLabel>("CurrentGradeDescription", this)),
      m_passDate(named<QLabel>("CurrentGradePass", this)),
      m_sessions(named<QLabel>("DBEdit2", this)),
      m_grade(named<QComboBox>("ComboBoxGrade", m_panel)),
      m_passEdit(dateBox("gradedate", m_panel)),
      m_up(button(QStringLiteral("Adjust Session +1"), "btnAdjustSessionUP", this)),
      m_down(button(QStringLiteral("Adjust Session -1"), "btnAdjustSessionDOWN", this))
{
    m_view->setObjectName(QStringLiteral("DBGridGradeHistory"));
    m_view->setToolTip(QStringLiteral("grade history list"));
    m_panel->setObjectName(QStringLiteral("PanelGradeBottom"));
    m_grade->setToolTip(QStringLiteral("select a grade"));

    auto *add = button(QStringLiteral("ADD"), "btnGradeAdd", m_controls,
                       QStringLiteral("add new grade to history file"));
    auto *edit = button(QStringLiteral("EDIT"), "btnGradeEdit", m_controls);
    auto *remove = button(QStringLiteral("DELETE"), "btnGradeDelete", m_controls);
    auto *current = button(QStringLiteral("CURRENT"), "btnGradeCurrent", m_controls,
                           QStringLiteral("make current grade the default"));
    addControls({add, edit, remove, current}, "DBNavigatorGrade");

    auto *save = button(QStringLiteral("&Save"), "btnGradeOKAdd", m_panel);
    auto *update = button(QStringLiteral("&Update"), "btnGradeOKUpdate", m_panel);
    auto *cancel = button(QStringLiteral("&Cancel"), "btnGradeCancel", m_panel);
    buildPanel({{QStringLiteral("Grade:"), m_grade}, {QStringLiteral("Pass Date:"), m_passEdit}},
               save, update, cancel);

    auto *currentBox = new QGroupBox(QStringLiteral("CURRENT GRADE  DETAILS"), this);
    auto *currentForm = new QFormLayout;
    currentForm->addRow(QStringLiteral("Grade:"), m_description);
    currentForm->addRow(QStringLiteral("Pass Date:"), m_passDate);
    currentForm->addRow(QStringLiteral("Sessions:"), m_sessions);
    auto *adjust = new QVBoxLayout;
    adjust->addWidget(m_up);
    adjust->addWidget(m_down);
    auto *currentLayout = new QHBoxLayout(currentBox);
    currentLayout->addLayout(currentForm, 1);
    currentLayout->addLayout(adjust);
    // Position 0 puts the current grade above what HistoryPage has already laid out. The cast is
    // unchecked and relies on the base class having installed a QVBoxLayout.
    static_cast<QVBoxLayout *>(layout())->insertWidget(0, currentBox);

    connect(add, &QPushButton::clicked, this, &GradePage::btnGradeAddClick);
    connect(edit, &QPushButton::clicked, this, &GradePage::btnGradeEditClick);
    connect(remove, &QPushButton::clicked, this, &GradePage::btnGradeDeleteClick);
    connect(current, &QPushButton::clicked, this, &GradePage::btnGradeCurrentClick);
    connect(m_up, &QPushButton::clicked, this, &GradePage::btnAdjustSessionUPClick);
    connect(m_down, &QPushButton::clicked, this, &GradePage::btnAdjustSessionDOWNClick);
    connect(save, &QPushButton::clicked, this, &GradePage::btnGradeOKAddClick);
    connect(update, &QPushButton::clicked, this, &GradePage::btnGradeOKUpdateClick);
    connect(cancel, &QPushButton::clicked, this, &GradePage::btnGradeCancelClick);
    connect(&m_member, &CurrentRow::rowChanged, this, &GradePage::showCurrent);
    connect(&m_member, &CurrentRow::valueChanged, this, &GradePage::showCurrent);
    // Opening the panel changes no member value, yet it can change whether the session buttons may
    // be used, so it needs its own connection.
    connect(this, &HistoryPage::panelOpened, this, &GradePage::showCurrent);
    // The connections only bring later changes; this call shows the row that is already current.
    showCurrent();
}

// Reads everything afresh from the current row, so it can be called at any time and in any order.
// A member whose Gradenumber is 0 still gets the labels filled, but both session buttons are
// disabled.
void GradePage::showCurrent()
{
    const Row &member = m_member.row();
    m_description->setText(member.text(fields::personaldetails::Gradedescription));
    m_passDate->setText(formatDate(member.date(fields::personaldetails::GradePassdate)));
    m_sessions->setText(QString::number(member.integer(fields::personaldetails::GradeTot)));
    // The count moves only for a member with a grade (and, where the settings say so, not while
    // a grading is open).
    const bool adjustable = m_member.hasRow() && !m_member.isInserting() &&
                            member.integer(fields::personaldetails::Gradenumber) != 0 &&
                            !(isPanelOpen() && m_settings.gradingPanelHoldsSessionCount);
    m_up->setEnabled(adjustable);
    m_down->setEnabled(adjustable);
}

// Leaves the picker untouched on failure, and tells a failed lookup from an empty list by separate
// texts. Callers pass their own wording and must stop on false, before the panel is opened.
bool GradePage::loadGradePicker(const QString &failedText, const QString &noGradesText)
{
    const Result<PickerEntries> grades =
        gradePickerEntries(m_member.row().integer(fields::personaldetails::Clubnumber));
    if (!grades) {
        showError(failedText);
        return false;
    }
    if (grades->isEmpty()) {
        showError(noGradesText);
        return false;
    }
    fillPicker(*m_grade, QStringLiteral("SELECT GRADE"), QString(), *grades);
    return true;
}

void GradePage::btnGradeAddClick()
{
    if (!loadGradePicker(m_pickerTexts.addFailed, m_pickerTexts.addNoGrades))
        return;
    // The picker holds the "SELECT GRADE" prompt plus the grades, so a count of 2 means a single
    // grade. That one is chosen at index 1 and locked, and the focus goes straight to Save; with
    // three grades the count is 4 and the prompt at index 0 is shown.
    const bool onlyOne = m_grade->count() == 2;
    m_grade->setCurrentIndex(onlyOne ? 1 : 0);
    m_grade->setEnabled(!onlyOne);
    const Row row = m_entry.newRow(memberKey());
    m_passEdit->setDate(clock::today());
    openPanel(row, QStringLiteral("ADDING GRADING RECORD"), true);
    if (onlyOne)
        m_panelSave->setFocus();
    else
        m_grade->setFocus();
}

void GradePage::btnGradeEditClick()
{
    const std::optional<Row> row = highlightedOr(m_entry.texts().editNone);
    if (!row)
        return;
    if (!loadGradePicker(m_pickerTexts.editFailed, m_pickerTexts.editNoGrades))
        return;
    // The recorded grade may not be among those offered for the member's present group. The picker
    // then falls back to the prompt, so a grade has to be chosen again.
    if (!selectPickerKey(*m_grade, row->integer(fields::oldgrades::Gradenumber)))
        m_grade->setCurrentIndex(0);
    // An earlier Add with a single grade may have left the picker locked.
    m_grade->setEnabled(true);
    m_passEdit->setDate(row->date(fields::oldgrades::Gradepassdate));
    openPanel(*row, QStringLiteral("EDITING GRADING RECORD"), false);
    m_grade->setFocus();
}

void GradePage::btnGradeDeleteClick()
{
    const std::optional<Row> row = highlightedOr(m_entry.texts().deleteNone);
    if (!row)
        return;
    deleteRow(*row, QStringLiteral("Delete grade: ") +
                        row->text(fields::oldgrades::Gradedescription) + QStringLiteral(" ?"));
}

// Checks before it writes: a positive result from invalidGradingEntries() is returned at once and
// the row in m_entry stays as it was. Zero means that the entries have been taken.
int GradePage::takePanelEntries()
{
    const qint32 grade = pickerKey(*m_grade);
    const int invalid = invalidGradingEntries(grade, m_passEdit->date());
    if (invalid > 0)
        return invalid;
    // Description and number come from the same picker choice and must be set together, or the
    // history would name one grade and point to another.
    m_entry.row().set(fields::oldgrades::Gradedescription, m_grade->currentText());
    m_entry.row().set(fields::oldgrades::Gradenumber, grade);
    m_entry.row().set(fields::oldgrades::Gradepassdate, m_passEdit->date());
    return 0;
}

// Save and Update share one path; whether a row is added or changed was settled by the flag given
// to openPanel().
void GradePage::btnGradeOKAddClick()
{
    storePanel();
}

void GradePage::btnGradeOKUpdateClick()
{
    storePanel();
}

void GradePage::btnGradeCancelClick()
{
    closePanel();
}

// Needs a highlighted history row and a yes from the user before anything changes. The entry panel
// plays no part.
void GradePage::btnGradeCurrentClick()
{
    const std::optional<Row> grading = highlightedOr(m_entry.texts().currentNone);
    if (!grading)
        return;
    if (!askYesNo(
            QStringLiteral("Make the highlighted Grading Record the Current for this person?")))
        return;
    // The Result tests true on success, whatever the variable's name suggests, so the message
    // appears only on failure.
    if (const Result<> notFound = m_session.makeGradeCurrent(*grading); !notFound)
        showFailure(notFound.failure());
}

void GradePage::btnAdjustSessionUPClick()
{
    adjustSessions(1);
}

void GradePage::btnAdjustSessionDOWNClick()
{
    adjustSessions(-1);
}

// Takes +1 or -1 from the two buttons. The label is not touched here: it follows when m_member
// signals the change to showCurrent().
void GradePage::adjustSessions(qint32 by)
{
    if (const Result<> failed = m_session.adjustSessions(by); !failed)
        showFailure(failed.failure());
}

} // namespace tolvane::members
