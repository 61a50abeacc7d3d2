/*
 * Builds a three-step page and runs its buttons: a lookup turns the calendar's date into a list of
 * classes, the class picked there supplies a session id, and the last step adds or deletes that
 * session's bookings. The first two steps share page 0 of a stack, each hidden while the other
 * shows, and the booking step is page 1. No field stores the chosen session: selectedSession()
 * reads it from the list's current item each time, so the list must stay filled while the booking
 * step is open. Reads and writes that fail are reported through showFailure.
 */
#include "scheduler/ui/ClassBookingPage.h"

#include "platform/core/Formats.h"
#include "platform/core/Messages.h"
#include "platform/core/TableModel.h"
#include "scheduler/core/ClassBookings.h"
#include "storage/core/Fields.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace tolvane::scheduler {

namespace {

namespace pd = fields::personaldetails;
namespace cb = fields::classbooking;

// The button has no parent yet; the layout it is added to hands it to that layout's widget, which
// then owns it.
QPushButton *button(const QString &text, const QString &name)
{
    auto *b = new QPushButton(text);
    b->setObjectName(name);
    return b;
}

// Whole-row, single selection means that the current index names one record whichever cell was
// clicked, which is what the add and delete handlers rely on.
QTableView *grid(TableModel *model, const QString &name)
{
    auto *view = new QTableView;
    view->setObjectName(name);
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    return view;
}

// White marks a list filled by a lookup, grey one that has been cleared.
void setListColour(QListWidget *list, bool white)
{
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, white ? QColor(Qt::white) : QColor(0xc0, 0xc0, 0xc0));
    list->setPalette(palette);
}

} // namespace

// The step builders use widgets and models made in the initialiser list, while the step panels,
// the stack and the two grids are set in the body. The builders therefore have to run before
// anything here lays out or hides a step.
ClassBookingPage::ClassBookingPage(QWidget *parent)
    : QWidget(parent), m_calendar(new QCalendarWidget), m_l1(new QLabel), m_heading(new QLabel),
      m_classes(new QListWidget),
      m_selectClass(button(QStringLiteral("Select Class"), QStringLiteral("btnselectclass"))),
      m_bookings(new TableModel(
          Table(tables::classbooking),
          {{cb::PersonID, QStringLiteral("#")}, {cb::Surname}, {cb::Firstname}}, this)),
      m_members(new TableModel(Table(tables::personaldetails),
                               {{pd::PersonalUnique, QStringLiteral("#")},
                                {pd::Surname},
                                {pd::Firstname, QStringLiteral("First Name(s)")}},
                               this)),
      m_number(new QLineEdit), m_surname(new QLineEdit), m_firstname(new QLineEdit),
      m_delete(button(QStringLiteral("DELETE"), QStringLiteral("btnDel"))), m_st2(new QLabel)
{
    setObjectName(QStringLiteral("tsSchedule2"));
    auto *title = new QLabel(QStringLiteral("CLASS BOOKING SYSTEM"));
    QFont titleFont = title->font();
    titleFont.setPointSize(titleFont.pointSize() + 6);
    titleFont.setBold(true);
    title->setFont(titleFont);
    m_l1->setObjectName(QStringLiteral("l1"));
    m_dateStep = dateStep();
    m_classStep = classStep();
    m_bookingStep = bookingStep();
    auto *close = button(QStringLiteral("Close"), QStringLiteral("btnCloseEdit"));

    // The date and the class choice keep their halves while one of them is covered; the
    // booking step covers both.
    for (QWidget *step : {m_dateStep, m_classStep}) {
        QSizePolicy policy = step->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        step->setSizePolicy(policy);
    }
    auto *choice = new QWidget;
    auto *choiceLayout = new QHBoxLayout(choice);
    choiceLayout->setContentsMargins(0, 0, 0, 0);
    // Equal stretch gives each step half the width.
    choiceLayout->addWidget(m_dateStep, 1);
    choiceLayout->addWidget(m_classStep, 1);
    m_steps = new QStackedWidget;
    // The order of adding fixes the indexes: the date and class pair is 0, which btnbackbookClick
    // and btnCloseEditClick return to by number.
    m_steps->addWidget(choice);
    m_steps->addWidget(m_bookingStep);
    auto *foot = new QHBoxLayout;
    foot->addStretch();
    foot->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(m_l1);
    layout->addWidget(m_steps, 1);
    layout->addLayout(foot);
    connect(close, &QPushButton::clicked, this, &ClassBookingPage::btnCloseEditClick);

    // The page starts at the date step, with an empty grey list and "Select Class" disabled.
    m_classStep->hide();
    clearClassList();
}

QWidget *ClassBookingPage::dateStep()
{
    auto *step = new QGroupBox(QStringLiteral("Select Date to View"));
    step->setObjectName(QStringLiteral("pnlDate"));
    m_calendar->setObjectName(QStringLiteral("bookingcalendar"));
    m_calendar->setToolTip(QStringLiteral("select date to view"));
    m_calendar->setFirstDayOfWeek(Qt::Monday);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    auto *lookup = button(QStringLiteral("Class Lookup"), QStringLiteral("btnretrieveclasses"));
    auto *layout = new QVBoxLayout(step);
    layout->addWidget(m_calendar);
    layout->addWidget(lookup, 0, Qt::AlignRight);
    layout->addStretch();
    connect(lookup, &QPushButton::clicked, this, &ClassBookingPage::btnretrieveclassesClick);
    return step;
}

// Builds the list of classes with its BACK and "Select Class" buttons.
QWidget *ClassBookingPage::classStep()
{
    auto *step = new QWidget;
    step->setObjectName(QStringLiteral("pnlClass"));
    m_heading->setObjectName(QStringLiteral("lClassHeading"));
    m_classes->setObjectName(QStringLiteral("classlistbox"));
    auto *back = button(QStringLiteral("BACK"), QStringLiteral("btnback1"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addStretch();
    buttons->addWidget(m_selectClass);
    auto *layout = new QVBoxLayout(step);
    layout->addWidget(m_heading);
    layout->addWidget(m_classes, 1);
    layout->addLayout(buttons);
    connect(m_selectClass, &QPushButton::clicked, this, &ClassBookingPage::btnselectclassClick);
    // A double click does the same as the button; the signal's item argument is dropped, as the
    // slot reads the current item itself.
    connect(m_classes, &QListWidget::itemDoubleClicked, this,
            &ClassBookingPage::btnselectclassClick);
    connect(back, &QPushButton::clicked, this, &ClassBookingPage::btnback1Click);
    return step;
}

// Creates both grids over the models from the constructor, which stay empty of any chosen
// session's rows until btnselectclassClick runs its queries.
QWidget *ClassBookingPage::bookingStep()
{
    auto *step = new QWidget;
    step->setObjectName(QStringLiteral("p2"));
    m_bookingGrid = grid(m_bookings, QStringLiteral("gridBooked"));
    m_memberGrid = grid(m_members, QStringLiteral("gridAvailable"));
    m_number->setObjectName(QStringLiteral("Edit1"));
    m_surname->setObjectName(QStringLiteral("Edit2"));
    m_firstname->setObjectName(QStringLiteral("Edit3"));
    m_st2->setObjectName(QStringLiteral("st2"));
    // The ampersand makes Alt+F press this button.
    auto *find = button(QStringLiteral("&FIND"), QStringLiteral("btnEd"));
    auto *add = button(QStringLiteral("ADD"), QStringLiteral("btnAdd"));
    auto *back = button(QStringLiteral("BACK"), QStringLiteral("btnbackbook"));

    auto *booked = new QGroupBox(QStringLiteral("  MEMBERS BOOKED IN  "));
    auto *bookedLayout = new QVBoxLayout(booked);
    bookedLayout->addWidget(m_bookingGrid);
    auto *available = new QGroupBox(QStringLiteral("  MEMBERS AVAILABLE  "));
    auto *availableLayout = new QVBoxLayout(available);
    availableLayout->addWidget(m_memberGrid);
    auto *search = new QGridLayout;
    search->addWidget(new QLabel(QStringLiteral("Number")), 0, 0);
    search->addWidget(new QLabel(QStringLiteral("Surname")), 0, 1);
    search->addWidget(new QLabel(QStringLiteral("Firstname")), 0, 2);
    search->addWidget(m_number, 1, 0);
    search->addWidget(m_surname, 1, 1);
    search->addWidget(m_firstname, 1, 2);
    search->addWidget(find, 1, 3);
    availableLayout->addLayout(search);

    auto *grids = new QHBoxLayout;
    grids->addWidget(booked, 1);
    grids->addWidget(available, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(m_delete);
    buttons->addStretch();
    buttons->addWidget(back);
    auto *description = new QHBoxLayout;
    description->addWidget(new QLabel(QStringLiteral("SESSION DESCRIPTION:")));
    description->addWidget(m_st2, 1);
    auto *layout = new QVBoxLayout(step);
    layout->addLayout(description);
    layout->addLayout(grids, 1);
    layout->addLayout(buttons);
    connect(find, &QPushButton::clicked, this, &ClassBookingPage::btnEdClick);
    connect(add, &QPushButton::clicked, this, &ClassBookingPage::btnAddClick);
    connect(m_delete, &QPushButton::clicked, this, &ClassBookingPage::btnDelClick);
    connect(back, &QPushButton::clicked, this, &ClassBookingPage::btnbackbookClick);
    return step;
}

// The steps are not reset here, because btnCloseEditClick has already done so on the way out. On
// failure the calendar keeps the date it had.
bool ClassBookingPage::enter(const QDate &today)
{
    m_l1->clear();
    if (const Result<> exist = checkBookableMembersExist(); !exist) {
        showFailure(exist.failure());
        return false;
    }
    m_calendar->setSelectedDate(today);
    return true;
}

// Returns the list to its state before a lookup. With the items gone there is no current one, so
// selectedSession() gives 0 until the next lookup.
void ClassBookingPage::clearClassList()
{
    m_classes->clear();
    setListColour(m_classes, false);
    m_selectClass->setEnabled(false);
    m_heading->clear();
}

void ClassBookingPage::btnretrieveclassesClick()
{
    // Clearing comes first, so a failed lookup leaves an empty list and the date step still
    // showing.
    clearClassList();
    const QDate date = m_calendar->selectedDate();
    const Result<QList<ClassEntry>> classes = classesOn(date);
    if (!classes) {
        showFailure(classes.failure());
        return;
    }
    for (const ClassEntry &entry : *classes) {
        // Passing the list to the constructor appends the item and gives the list ownership. The
        // session id travels with it under UserRole, where selectedSession() finds it.
        auto *item = new QListWidgetItem(entry.text, m_classes);
        item->setData(Qt::UserRole, entry.sessionId);
    }
    m_l1->setText(formatDate(date));
    m_dateStep->hide();
    m_classStep->show();
    setListColour(m_classes, true);
    // Makes the first class current, so that "Select Class" works without a click in the list.
    // With no classes nothing becomes current, and btnselectclassClick returns at its check.
    m_classes->setCurrentRow(0);
    m_selectClass->setEnabled(true);
    m_heading->setText(QStringLiteral("Class Selection for ") + formatDate(date));
}

// Gives 0 when no item is current.
int ClassBookingPage::selectedSession() const
{
    const QListWidgetItem *item = m_classes->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

// Runs the query again for the current session, after opening the step and after each change.
// DELETE follows the number of rows the model then holds, also when the read failed.
void ClassBookingPage::refreshBookings()
{
    if (const Result<> read = m_bookings->setSelect(bookingsOf(selectedSession())); !read)
        showFailure(read.failure());
    m_delete->setEnabled(m_bookings->rowCount() > 0);
}

// Loads both grids before switching to the booking step. A failed read shows its message, but the
// step still opens.
void ClassBookingPage::btnselectclassClick()
{
    const QListWidgetItem *item = m_classes->currentItem();
    if (!item)
        return;
    refreshBookings();
    if (const Result<> read = m_members->setSelect(bookableMembers()); !read)
        showFailure(read.failure());
    // Selecting a row also makes it current, so ADD has a member to book straight away.
    if (m_members->rowCount() > 0)
        m_memberGrid->selectRow(0);
    m_steps->setCurrentWidget(m_bookingStep);
    // The calendar is hidden during the class step, so its date is still the one the classes were
    // looked up for.
    m_l1->setText(formatDate(m_calendar->selectedDate()) + u' ' + item->text());
    m_st2->setText(item->text());
}

// Goes back to the date step and drops the classes found; another lookup is needed to see them
// again.
void ClassBookingPage::btnback1Click()
{
    m_l1->setText(formatDate(m_calendar->selectedDate()));
    m_classStep->hide();
    m_dateStep->show();
    clearClassList();
}

// Positions count rows of m_members. A negative one stands for no match and leaves the selection
// alone.
void ClassBookingPage::showMemberAt(int position)
{
    if (position < 0)
        return;
    m_memberGrid->selectRow(position);
    m_memberGrid->scrollTo(m_members->index(position, 0));
}

// A number takes precedence over the names: with both filled in, the number alone is searched and
// the names stay in their fields. Input that readMemberSearch rejects is kept as typed.
void ClassBookingPage::btnEdClick()
{
    const Result<MemberSearch> search =
        readMemberSearch(m_number->text(), m_surname->text(), m_firstname->text());
    if (!search) {
        showFailure(search.failure());
        return;
    }
    if (search->number) {
        // The number is cleared found or not, so that a later search by name is not the same
        // failure again.
        const Result<> found = checkMemberFound(*search);
        m_number->clear();
        if (!found)
            showFailure(found.failure());
        else
            showMemberAt(m_members->positionOfKey(*search->number));
        return;
    }
    // A first name by itself starts no search; the surname must hold more than blanks.
    if (search->surname.trimmed().isEmpty())
        return;
    // The position found in these rows is used as a row of the grid, so bookableMemberRows() has
    // to list the members in the same order as the bookableMembers() query behind m_members.
    const Result<QList<Row>> members = bookableMemberRows();
    if (!members) {
        showFailure(members.failure());
        return;
    }
    showMemberAt(nearestMember(*members, search->surname, search->firstname));
    // The names are cleared whether or not a member was near enough to show.
    m_surname->clear();
    m_firstname->clear();
}

// Books the member in the current row, whichever column is current, into the selected session. The
// list of available members is not read again afterwards, so its current row stays put for the
// next booking.
void ClassBookingPage::btnAddClick()
{
    const QModelIndex current = m_memberGrid->currentIndex();
    if (!current.isValid())
        return;
    const qint32 member = m_members->row(current.row()).integer(pd::PersonalUnique);
    if (const Result<> added = addBooking(selectedSession(), member); !added) {
        showFailure(added.failure());
        return;
    }
    refreshBookings();
}

// Deletes one booking after a question, then reads the list again, which also disables DELETE once
// the last booking is gone.
void ClassBookingPage::btnDelClick()
{
    const QModelIndex current = m_bookingGrid->currentIndex();
    // With no current row the first booking is meant: of three bookings and none picked, the
    // question is about row 0. The check below catches an empty list, where 0 is already past the
    // end.
    const int position = current.isValid() ? current.row() : 0;
    if (position >= m_bookings->rowCount())
        return;
    // This copy supplies both the question and the key, so the booking deleted is the one the user
    // was asked about.
    const Row booking = m_bookings->row(position);
    if (!askYesNo(deleteBookingQuestion(booking)))
        return;
    if (const Result<> deleted = deleteBooking(booking.key()); !deleted) {
        showFailure(deleted.failure());
        return;
    }
    refreshBookings();
}

// The class list was left filled and keeps its current row, so another class can be chosen without
// a new lookup.
void ClassBookingPage::btnbackbookClick()
{
    m_st2->clear();
    m_steps->setCurrentIndex(0);
}

// Resets the page from whichever step is showing, so that the next enter() begins at the date
// step.
void ClassBookingPage::btnCloseEditClick()
{
    clearClassList();
    m_steps->setCurrentIndex(0);
    m_classStep->hide();
    m_dateStep->show();
    m_st2->clear();
    // Emitted last, so whoever handles it finds the page already reset.
    Q_EMIT closeRequested();
}

} // namespace tolvane::scheduler
