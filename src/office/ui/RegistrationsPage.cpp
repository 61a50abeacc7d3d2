/*
 * Lets the user choose a member, lists that member's register rows within a period and opens one
 * row as a grid of days. m_period holds the applied dates, while the date boxes hold edits that
 * count only after OK or UPDATE DISPLAY. m_member is the current member and m_registerRow the
 * current register row; a change of either refreshes the labels through rowChanged. DETAILS leads
 * from the member choice to the month list and ZOOM IN from there to the month view, and BACK on
 * these two returns one step. Calling open() reads the members and puts the page in its starting
 * state.
 */
#include "office/ui/RegistrationsPage.h"

#include "members/core/MemberLookups.h"
#include "members/ui/DateBox.h"
#include "office/core/RegisterViewer.h"
#include "platform/core/Formats.h"
#include "platform/core/Messages.h"
#include "platform/ui/FieldBinding.h"
#include "refeditor/ui/EditorWidgets.h"
#include "storage/core/Fields.h"
#include "storage/core/Table.h"
#include "storage/core/TableDefinition.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace tolvane::office {

namespace pd = fields::personaldetails;
namespace reg = fields::register_;

namespace {

// The hourglass while the register is read; the cursor comes back however the read ends.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    // Qt keeps override cursors on a stack, so each set needs exactly one restore. A copy would
    // restore a second time and take away a cursor set by someone else.
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

// Takes the columns from the table's definition, in its order, so a field added there appears in
// the grid without a change here.
QList<TableModel::Column> everyField(TableId table)
{
    QList<TableModel::Column> columns;
    for (const FieldDefinition &field : Table(table).definition()->fields)
        columns.append(TableModel::Column(field.name));
    return columns;
}

// A bold label for a value that changes while the page is open; the minimum width keeps the column
// from shrinking when the value is short or still empty.
QLabel *makeValue(QWidget *parent)
{
    auto *value = new QLabel(parent);
    value->setTextFormat(Qt::PlainText); // stored text, never markup
    QFont font = value->font();
    font.setBold(true);
    value->setFont(font);
    value->setMinimumWidth(160);
    return value;
}

QWidget *makePanel(const QString &name, QWidget *parent)
{
    auto *panel = new QGroupBox(parent);
    panel->setObjectName(name);
    return panel;
}

} // namespace

// Each row cursor is built on its model, and members are initialised in the order of their
// declaration, so m_members has to stay declared before m_member and m_register before
// m_registerRow.
RegistrationsPage::RegistrationsPage(const RegistrationPeriod &period, QWidget *parent)
    : QWidget(parent), m_period(period),
      m_members(Table(tables::personaldetails), {{pd::Surname}, {pd::Firstname}}),
      m_member(m_members), m_register(Table(tables::register_), everyField(tables::register_)),
      m_registerRow(m_register)
{
    setObjectName(QStringLiteral("TabRegisters"));
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl5"));
    // The first page added to a stacked widget becomes the current one, so the member choice comes
    // first.
    m_pages->addWidget(makeMemberChoice());
    m_pages->addWidget(makeMonthList());
    m_pages->addWidget(makeMonthView());
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    // Connected only after the pages are built, since both slots write to labels that the make
    // functions create. The same holds for the call of showPeriod() below.
    connect(&m_member, &CurrentRow::rowChanged, this, &RegistrationsPage::showMember);
    connect(&m_registerRow, &CurrentRow::rowChanged, this, &RegistrationsPage::showRegisterRow);
    showPeriod();
}

// Builds the member choice. Its three panels stand side by side in one row and are shown and
// hidden by the slots, not swapped like the pages.
QWidget *RegistrationsPage::makeMemberChoice()
{
    m_choice = new QWidget(this);
    m_choice->setObjectName(QStringLiteral("tsdisplayreg1"));
    m_surname = makeValue(m_choice);
    m_firstname = makeValue(m_choice);
    m_start = makeValue(m_choice);
    m_start->setObjectName(QStringLiteral("lblRegStart"));
    m_end = makeValue(m_choice);
    m_end->setObjectName(QStringLiteral("lblRegEnd"));
    // "to:" stands right after the start date.
    m_start->setMinimumWidth(0);
    auto *form = refeditor::makeForm();
    form->addRow(QStringLiteral("Surname:"), m_surname);
    form->addRow(QStringLiteral("First Name:"), m_firstname);
    auto *dates = new QHBoxLayout;
    dates->addWidget(m_start);
    dates->addWidget(new QLabel(QStringLiteral("to:"), m_choice));
    dates->addWidget(m_end);
    dates->addStretch();
    form->addRow(QStringLiteral("Search Dates:"), dates);

    // Makes a button of this page and connects it in one go. The clicked signal carries a checked
    // flag, which Qt drops because these slots take no argument.
    const auto button = [this](const char *name, const char *text,
                               void (RegistrationsPage::*slot)()) {
        QPushButton *made =
            refeditor::makeButton(QLatin1StringView(name), QLatin1StringView(text), m_choice);
        connect(made, &QPushButton::clicked, this, slot);
        return made;
    };
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(
        button("btnChangeRegdates", "DATES", &RegistrationsPage::btnChangeRegdatesClick));
    buttons->addWidget(
        button("btnCloseRegisters", "CLOSE", &RegistrationsPage::btnRegEditDisableClick));
    buttons->addWidget(button("btnRegSearch", "SEARCH", &RegistrationsPage::btnRegSearchClick));
    // The navigator is given the same cursor that the name list moves and DETAILS reads, so the
    // ways of choosing a member cannot disagree.
    buttons->addWidget(refeditor::makeNavigator(QStringLiteral("navReg"), m_member, m_choice));
    buttons->addWidget(button("btnRegDetails", "DETAILS", &RegistrationsPage::btnRegDetailsClick));
    buttons->addStretch();

    auto *panels = new QHBoxLayout;
    panels->addWidget(makeDatePanel(m_choice));
    panels->addWidget(makeNamePanel(m_choice));
    panels->addWidget(makeNoRecordsPanel(m_choice));
    panels->addStretch();

    auto *layout = new QVBoxLayout(m_choice);
    layout->addWidget(refeditor::makeTitle(QStringLiteral("  REGISTER DETAILS  "), m_choice));
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addLayout(panels);
    layout->addStretch();
    return m_choice;
}

// Builds the date panel with all four buttons in it. Which pair is seen is settled by
// showDatePanel(), which has to run before the panel is used.
QWidget *RegistrationsPage::makeDatePanel(QWidget *parent)
{
    m_datePanel = makePanel(QStringLiteral("panelregisterdates"), parent);
    m_dt3 = new members::DateBox(m_datePanel);
    m_dt3->setObjectName(QStringLiteral("dt3"));
    m_dt4 = new members::DateBox(m_datePanel);
    m_dt4->setObjectName(QStringLiteral("dt4"));
    // Two pairs of buttons in the same place: those of the page's entry and those of "DATES".
    m_initialOk =
        refeditor::makeButton(QStringLiteral("btnRegInitialDatesOK"), QStringLiteral("OK"), parent);
    m_changeOk =
        refeditor::makeButton(QStringLiteral("btnChangeRegDatesOK"), QStringLiteral("OK"), parent);
    m_goBackMainMenu =
        refeditor::makeButton(QStringLiteral("btnGoBackMainMenu"), QStringLiteral("BACK"), parent);
    m_changeCancel = refeditor::makeButton(QStringLiteral("btnChangeRegDatesCancel"),
                                           QStringLiteral("BACK"), parent);
    for (QPushButton *back : {m_goBackMainMenu, m_changeCancel})
        back->setToolTip(QStringLiteral("close this section and select a new person"));
    // Both OK buttons end in takePanelDates(). The two BACK buttons differ: the one of the page's
    // entry leaves the page, the one of "DATES" only hides the panel.
    connect(m_initialOk, &QPushButton::clicked, this,
            &RegistrationsPage::btnRegInitialDatesOKClick);
    connect(m_changeOk, &QPushButton::clicked, this, &RegistrationsPage::btnChangeRegDatesOKClick);
    connect(m_goBackMainMenu, &QPushButton::clicked, this,
            &RegistrationsPage::btnGoBackMainMenuClick);
    connect(m_changeCancel, &QPushButton::clicked, this,
            &RegistrationsPage::btnChangeRegDatesCancelClick);

    auto *form = refeditor::makeForm();
    form->addRow(QStringLiteral("From:"), m_dt3);
    form->addRow(QStringLiteral("To:"), m_dt4);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *made : {m_initialOk, m_changeOk, m_goBackMainMenu, m_changeCancel})
        buttons->addWidget(made);
    // The buttons and the caption were made as children of parent. Adding them to a layout
    // installed on m_datePanel makes that panel their parent, so they are hidden and shown along
    // with it.
    auto *layout = new QVBoxLayout(m_datePanel);
    layout->addWidget(new QLabel(QStringLiteral("  Start and End Dates for search:  "), parent));
    layout->addLayout(form);
    layout->addLayout(buttons);
    return m_datePanel;
}

QWidget *RegistrationsPage::makeNamePanel(QWidget *parent)
{
    m_namePanel = makePanel(QStringLiteral("panelRegSearch"), parent);
    m_names = new QComboBox(m_namePanel);
    m_names->setObjectName(QStringLiteral("regcombo"));
    m_names->setMinimumContentsLength(30);
    // activated comes only from a choice by the user, not from setCurrentIndex(), so filling and
    // preselecting the list in btnRegSearchClick() does not move the member or close the panel.
    connect(m_names, &QComboBox::activated, this, &RegistrationsPage::regcomboClick);
    QPushButton *close = refeditor::makeButton(QStringLiteral("btnCancelRegSearch"),
                                               QStringLiteral("CLOSE"), m_namePanel);
    connect(close, &QPushButton::clicked, this, &RegistrationsPage::btnCancelRegSearchClick);
    auto *layout = new QVBoxLayout(m_namePanel);
    layout->addWidget(new QLabel(QStringLiteral("Select name:"), m_namePanel));
    layout->addWidget(m_names);
    layout->addWidget(close, 0, Qt::AlignRight);
    m_namePanel->hide();
    return m_namePanel;
}

// Builds the message panel, hidden until btnRegDetailsClick() finds no register rows. It is a part
// of the page and not a dialog, so the other controls stay usable while it shows.
QWidget *RegistrationsPage::makeNoRecordsPanel(QWidget *parent)
{
    m_noRecords = makePanel(QStringLiteral("panelNoRecords"), parent);
    QPushButton *ok =
        refeditor::makeButton(QStringLiteral("btnOk"), QStringLiteral("OK"), m_noRecords);
    connect(ok, &QPushButton::clicked, this, &RegistrationsPage::btnOkClick);
    auto *layout = new QVBoxLayout(m_noRecords);
    layout->addWidget(
        refeditor::makeTitle(QStringLiteral("NO RECORDS AVAILABLE FOR THIS PERSON"), m_noRecords));
    layout->addWidget(ok, 0, Qt::AlignCenter);
    m_noRecords->hide();
    return m_noRecords;
}

QWidget *RegistrationsPage::makeMonthList()
{
    m_monthList = new QWidget(this);
    m_monthList->setObjectName(QStringLiteral("tsdisplayreg2"));
    auto *form = refeditor::makeForm();
    // showRegisterRow() fills m_rowLabels by index, so the order of these captions and the order
    // of its first list have to change together.
    for (const char *caption : {"First Name:", "Surname:", "Month/Year:", "Total Sessions:"}) {
        m_rowLabels.append(makeValue(m_monthList));
        form->addRow(QLatin1StringView(caption), m_rowLabels.last());
    }
    m_dt1 = new members::DateBox(m_monthList);
    m_dt1->setObjectName(QStringLiteral("dt1"));
    m_dt2 = new members::DateBox(m_monthList);
    m_dt2->setObjectName(QStringLiteral("dt2"));
    auto *period = new QGroupBox(QStringLiteral("  Start and End Dates  "), m_monthList);
    auto *periodForm = refeditor::makeForm();
    periodForm->addRow(QStringLiteral("From:"), m_dt1);
    periodForm->addRow(QStringLiteral("To:"), m_dt2);
    period->setLayout(periodForm);
    auto *top = new QHBoxLayout;
    top->addLayout(form);
    top->addStretch();
    top->addWidget(period);

    m_list = refeditor::makeGrid(QStringLiteral("dbgRegister"), m_register, m_monthList);
    // Binds the grid to m_registerRow, the cursor that the labels and ZOOM IN read, so the row
    // marked in the grid is the one described and opened.
    bindView(m_registerRow, m_list);

    QPushButton *update = refeditor::makeButton(QStringLiteral("btnUpdateReg"),
                                                QStringLiteral("UPDATE DISPLAY"), m_monthList);
    QPushButton *back =
        refeditor::makeButton(QStringLiteral("btnGoBack"), QStringLiteral("BACK"), m_monthList);
    m_zoomIn =
        refeditor::makeButton(QStringLiteral("btnZoomIn"), QStringLiteral("&ZOOM IN"), m_monthList);
    connect(update, &QPushButton::clicked, this, &RegistrationsPage::btnUpdateRegClick);
    connect(back, &QPushButton::clicked, this, &RegistrationsPage::btnGoBackClick);
    connect(m_zoomIn, &QPushButton::clicked, this, &RegistrationsPage::btnZoomInClick);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(update);
    buttons->addWidget(back);
    buttons->addWidget(m_zoomIn);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(m_monthList);
    layout->addWidget(
        refeditor::makeTitle(QStringLiteral("  REGISTER DETAILS FOR PERSON  "), m_monthList));
    layout->addLayout(top);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    // Has to come after m_list and m_zoomIn are made, as it uses both.
    showListUsable(true);
    return m_monthList;
}

// Builds the month view once with cells for 31 days; btnZoomInClick() later fills them and hides
// those that the month does not have.
QWidget *RegistrationsPage::makeMonthView()
{
    m_monthView = new QWidget(this);
    m_monthView->setObjectName(QStringLiteral("tsdisplayreg4"));
    auto *form = refeditor::makeForm();
    // The total stands before the month here, the other way round than in the month list; the
    // second list in showRegisterRow() follows this order.
    for (const char *caption : {"First Name:", "Surname:", "Total Training:", "Month/Year:"}) {
        m_viewLabels.append(makeValue(m_monthView));
        form->addRow(QLatin1StringView(caption), m_viewLabels.last());
    }
    auto *register_ = new QGroupBox(QStringLiteral("  Register Details  "), m_monthView);
    auto *cells = new QGridLayout(register_);
    for (int day = 1; day <= 31; ++day) {
        // Two digits with a leading zero: day 7 is shown as 07.
        const QString number = QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0'));
        auto *label = new QLabel(number, register_);
        label->setAlignment(Qt::AlignCenter);
        auto *cell = new QLineEdit(register_);
        cell->setObjectName(QStringLiteral("RegDetails_%1").arg(day));
        cell->setReadOnly(true);
        cell->setAlignment(Qt::AlignCenter);
        // Room for four capital X in the cell's own font, plus 12 pixels.
        cell->setFixedWidth(cell->fontMetrics().horizontalAdvance(QStringLiteral("XXXX")) + 12);
        // Sixteen days stand side by side, and each such band takes two grid rows, numbers above
        // cells. Day 16 gives 15 / 16 * 2 = 0 and column 15; day 17 gives 16 / 16 * 2 = 2 and
        // column 0; day 31 ends in row 2, column 14. The integer division has to come before the
        // multiplication, or cells would land on label rows.
        const int row = (day - 1) / 16 * 2;
        const int column = (day - 1) % 16;
        cells->addWidget(label, row, column);
        cells->addWidget(cell, row + 1, column);
        // Day n is kept at index n - 1 in both lists, which btnZoomInClick() relies on.
        m_dayLabels.append(label);
        m_dayCells.append(cell);
    }
    QPushButton *back =
        refeditor::makeButton(QStringLiteral("BitBtn5"), QStringLiteral("BACK"), m_monthView);
    connect(back, &QPushButton::clicked, this, &RegistrationsPage::BitBtn5Click);

    auto *layout = new QVBoxLayout(m_monthView);
    layout->addWidget(
        refeditor::makeTitle(QStringLiteral("  REGISTER DETAILS (ZOOM)  "), m_monthView));
    layout->addLayout(form);
    layout->addWidget(new QLabel(QStringLiteral("  Training Days  "), m_monthView));
    layout->addWidget(register_);
    layout->addWidget(back, 0, Qt::AlignLeft);
    layout->addStretch();
    return m_monthView;
}

// Has three outcomes: a failure when the members cannot be read, false when there are none, and
// true when the page is ready. In the first two the current page and the panels stay as they were,
// so the caller should not bring the page forward.
Result<bool> RegistrationsPage::open()
{
    const WaitCursor waiting;
    if (const Result<> read = m_members.setSelect(membersInTrainingOrder()); !read)
        return read.failure();
    if (m_members.rowCount() == 0)
        return false;
    m_member.first();
    // The page may have been left in another state on an earlier visit, so the stack and the
    // panels are put back. The period is not reset: the date panel opens with the one last
    // applied.
    m_pages->setCurrentWidget(m_choice);
    m_namePanel->hide();
    m_noRecords->hide();
    showDatePanel(true);
    return true;
}

// Fills the boxes from the applied period each time, so edits given up with BACK do not come back.
// onEntry picks the pair of buttons, and exactly one OK and one BACK are visible afterwards.
void RegistrationsPage::showDatePanel(bool onEntry)
{
    m_dt3->setDate(m_period.first);
    m_dt4->setDate(m_period.last);
    m_initialOk->setVisible(onEntry);
    m_goBackMainMenu->setVisible(onEntry);
    m_changeOk->setVisible(!onEntry);
    m_changeCancel->setVisible(!onEntry);
    m_datePanel->show();
}

// No check of the order here: a period that ends before it starts finds no rows.
void RegistrationsPage::takePanelDates()
{
    // The period has to be stored before showPeriod(), which reads it. The register itself is not
    // read here; the new dates take effect with the next DETAILS.
    m_period = {m_dt3->date(), m_dt4->date()};
    showPeriod();
    m_datePanel->hide();
}

// Copies the applied period to the labels of the member choice and to the boxes of the month list.
// The boxes of the date panel are left out, since showDatePanel() fills them whenever the panel
// opens.
void RegistrationsPage::showPeriod()
{
    m_start->setText(formatDate(m_period.first));
    m_end->setText(formatDate(m_period.last));
    m_dt1->setDate(m_period.first);
    m_dt2->setDate(m_period.last);
}

// Runs on rowChanged of m_member, whichever control moved it, so the slots that move the member
// need not refresh the names themselves.
void RegistrationsPage::showMember()
{
    m_surname->setText(m_member.row().text(pd::Surname));
    m_firstname->setText(m_member.row().text(pd::Firstname));
    // "No records" was said of the member DETAILS was asked for, not of the one shown now.
    m_noRecords->hide();
}

// Writes the current register row to the labels of both the month list and the month view, so the
// headings of the view are already right when ZOOM IN opens it.
void RegistrationsPage::showRegisterRow()
{
    const Row &row = m_registerRow.row();
    // A month of 3 and a year of 2024 are shown as 3/2024.
    const QString monthYear = row.text(reg::RegMonth) + u'/' + row.text(reg::RegYear);
    const QString total = row.text(reg::RegGradeTot);
    const QStringList month = {row.text(reg::RegFirstname), row.text(reg::RegSurname), monthYear,
                               total};
    for (qsizetype i = 0; i < month.size(); ++i)
        m_rowLabels[i]->setText(month[i]);
    const QStringList view = {row.text(reg::RegFirstname), row.text(reg::RegSurname), total,
                              monthYear};
    for (qsizetype i = 0; i < view.size(); ++i)
        m_viewLabels[i]->setText(view[i]);
}

// Switches the grid and ZOOM IN together and greys the background of a grid that cannot be used.
void RegistrationsPage::showListUsable(bool usable)
{
    m_zoomIn->setEnabled(usable);
    QPalette palette = m_list->palette();
    // The colour is set for all three groups because the grid is painted with the Disabled group
    // once it is disabled and with the Inactive one when its window loses the focus. Setting just
    // one would let the old colour return in the other states.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, usable ? Qt::white : QColor(192, 192, 192));
    m_list->setPalette(palette);
    m_list->setEnabled(usable);
}

// Reads the rows of the current member within m_period, so both have to be up to date before the
// call. It shows no message: the two callers report a failure and decide what becomes of the page.
Result<> RegistrationsPage::readRegister()
{
    const WaitCursor waiting;
    const Result<> read =
        m_register.setSelect(registerRows(m_member.row().integer(pd::PersonalUnique), m_period));
    // The cursor is moved whether or not the read succeeded, as it may still stand on a row of the
    // earlier list.
    m_registerRow.first();
    return read;
}

void RegistrationsPage::btnRegInitialDatesOKClick()
{
    takePanelDates();
}

void RegistrationsPage::btnChangeRegDatesOKClick()
{
    takePanelDates();
}

// BACK on the page's entry does the same as CLOSE.
void RegistrationsPage::btnGoBackMainMenuClick()
{
    btnRegEditDisableClick();
}

void RegistrationsPage::btnChangeRegdatesClick()
{
    showDatePanel(false);
}

// There is nothing to undo: m_period was not touched, and the boxes are filled from it again when
// the panel next opens.
void RegistrationsPage::btnChangeRegDatesCancelClick()
{
    m_datePanel->hide();
}

// Only asks to be closed. The page neither hides itself nor changes its state, which open() puts
// in order on the next visit.
void RegistrationsPage::btnRegEditDisableClick()
{
    Q_EMIT closeRequested();
}

void RegistrationsPage::btnRegSearchClick()
{
    if (m_members.rowCount() == 0) {
        showError(QStringLiteral("Unable to search = no records in database. [TL:L7359]"));
        return;
    }
    // Read before the old names are cleared, so a failed read leaves the list as it was and the
    // panel unopened.
    const Result<QList<Row>> members = members::membersInTraining();
    if (!members) {
        showFailure(members.failure());
        return;
    }
    m_names->clear();
    for (const Row &member : *members)
        m_names->addItem(memberChoiceText(member), member.key());
    // The current member is preselected by position and not by key, so this read has to give the
    // members in the same order as the one in open().
    m_names->setCurrentIndex(m_member.position());
    m_namePanel->show();
    m_names->setFocus();
}

// The member chosen, by his number: two members of one surname are each found.
void RegistrationsPage::regcomboClick(int index)
{
    m_member.moveToKey(m_names->itemData(index).toInt());
    m_namePanel->hide();
}

void RegistrationsPage::btnCancelRegSearchClick()
{
    m_namePanel->hide();
}

// Reads the register of the current member and opens the month list only when there are rows.
// After a failure or an empty result the member choice stays in front, where another member or
// period can be chosen.
void RegistrationsPage::btnRegDetailsClick()
{
    if (const Result<> read = readRegister(); !read) {
        showFailure(read.failure());
        return;
    }
    if (m_register.rowCount() == 0) {
        m_noRecords->show();
        return;
    }
    m_noRecords->hide();
    // Dates edited over an earlier list but never applied give way to the period just listed.
    showPeriod();
    m_pages->setCurrentWidget(m_monthList);
}

void RegistrationsPage::btnOkClick()
{
    m_noRecords->hide();
}

void RegistrationsPage::btnUpdateRegClick()
{
    // The edited dates are checked as a value of their own. If they are refused, m_period and the
    // rows on display stay as they were, and the boxes keep the dates for correction.
    const RegistrationPeriod edited{m_dt1->date(), m_dt2->date()};
    if (const Result<> checked = checkDisplayPeriod(edited); !checked) {
        showFailure(checked.failure());
        return;
    }
    m_period = edited;
    showPeriod();
    const Result<> read = readRegister();
    if (!read)
        showFailure(read.failure());
    // A failed read and an empty one both leave the grid grey and ZOOM IN off. The page stays
    // open, unlike with DETAILS, so other dates can be tried; an update that finds at least one
    // row makes the list usable again.
    showListUsable(read && m_register.rowCount() > 0);
}

void RegistrationsPage::btnGoBackClick()
{
    // An update without rows may have left the list grey. It is restored here because
    // btnRegDetailsClick() opens the list without doing so.
    showListUsable(true);
    m_pages->setCurrentWidget(m_choice);
}

void RegistrationsPage::btnZoomInClick()
{
    // Without a current row there is nothing to open, and row() below must not be asked for one.
    if (!m_registerRow.hasRow())
        return;
    const Row &row = m_registerRow.row();
    const QStringList cells = registerDayCells(row);
    const int days = registerMonthDays(row);
    // Runs over all 31 cells and not just the month's days, so nothing of a month shown earlier
    // remains. This needs a text for each of the 31 indexes. With 28 days, indexes 0 to 27 are
    // visible and 28 to 30, the days 29 to 31, are hidden with their numbers.
    for (int day = 0; day < 31; ++day) {
        m_dayCells[day]->setText(cells[day]);
        m_dayCells[day]->setVisible(day < days);
        m_dayLabels[day]->setVisible(day < days);
    }
    m_pages->setCurrentWidget(m_monthView);
}

// Nothing is read again: the month list still has its rows and its current row.
void RegistrationsPage::BitBtn5Click()
{
    m_pages->setCurrentWidget(m_monthList);
}

} // namespace tolvane::office
