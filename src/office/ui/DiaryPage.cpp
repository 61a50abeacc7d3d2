/*
 * Lets the user choose a day, lists the events of its month and opens the day's entry for editing.
 * The chosen day lives in m_diary: the slots change it there first, then showDay copies it back
 * into the year, month and calendar controls, and listMonth reads the list where the month may
 * have changed. The page is either listing or in entry. btnDiarySearchClick opens the entry, and
 * saving, cancelling or deleting leads back through showListing.
 */
#include "office/ui/DiaryPage.h"

#include "office/ui/DiaryReport.h"
#include "platform/core/Formats.h"
#include "platform/core/Messages.h"
#include "platform/ui/ShowReport.h"
#include "refeditor/ui/EditorWidgets.h"
#include "storage/core/Fields.h"
#include "storage/core/Table.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace tolvane::office {

namespace cal = fields::calender;

namespace {

// The year spin takes its year from the arrows only: a typed year could name a day the
// calendar cannot show.
class YearSpin : public QSpinBox
{
public:
    explicit YearSpin(QWidget *parent) : QSpinBox(parent) { lineEdit()->setReadOnly(true); }
};

// The "Day" column stands centred.
class CentredDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        // The base call fills the option from the model, alignment included, so the centring has
        // to come after it.
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = Qt::AlignCenter;
    }
};

} // namespace

// showDay writes to the year, month and calendar controls, so it runs after makeTopPanel has
// created them. The month's events are not listed here; open() does that.
DiaryPage::DiaryPage(QDate today, QWidget *parent)
    : QWidget(parent), m_diary(today),
      m_month(Table(tables::calender), {{cal::DiaryDay, QStringLiteral("Day")},
                                        {cal::DiaryTitle, QStringLiteral("Title of Event")}})
{
    setObjectName(QStringLiteral("TabSheetDiary"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(makeTopPanel());
    layout->addWidget(makeListPanel(), 1);
    layout->addWidget(makeEntryPanel(), 1);
    m_entryPanel->hide();
    showDay();
}

QWidget *DiaryPage::makeTopPanel()
{
    m_top = new QWidget(this);
    m_top->setObjectName(QStringLiteral("panelDiaryTop"));
    m_year = new YearSpin(m_top);
    m_year->setObjectName(QStringLiteral("SpinEditDiaryYear"));
    // Set before the signal is connected below: the spin box starts at 0, so this range moves it
    // to 1930, and a connected slot would put that year into m_diary and call showDay before the
    // calendar exists.
    m_year->setRange(1930, 2048);
    m_months = new QComboBox(m_top);
    m_months->setObjectName(QStringLiteral("ComboBoxDiaryMonths"));
    // Added in order from January, so an item's index is its month less one. showDay and
    // ComboBoxDiaryMonthsClick both convert on that basis.
    for (int month = 1; month <= 12; ++month)
        m_months->addItem(monthName(month));
    m_calendar = new QCalendarWidget(m_top);
    m_calendar->setObjectName(QStringLiteral("Calendar1"));
    m_calendar->setToolTip(QStringLiteral("select day of event"));
    m_calendar->setFirstDayOfWeek(Qt::Sunday);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // The year spin and the month list choose the month; the calendar only its day.
    m_calendar->setNavigationBarVisible(false);
    m_calendar->setMaximumSize(360, 200);

    auto *choice = new QGridLayout;
    choice->addWidget(new QLabel(QStringLiteral("select month"), m_top), 0, 1);
    choice->addWidget(new QLabel(QStringLiteral("Month:"), m_top), 1, 0, Qt::AlignRight);
    choice->addWidget(m_months, 1, 1);
    choice->addWidget(new QLabel(QStringLiteral("and year"), m_top), 2, 1);
    choice->addWidget(new QLabel(QStringLiteral("Year:"), m_top), 3, 0, Qt::AlignRight);
    choice->addWidget(m_year, 3, 1);
    choice->setRowStretch(4, 1);
    auto *layout = new QHBoxLayout(m_top);
    layout->addLayout(choice);
    layout->addSpacing(24);
    layout->addWidget(m_calendar);
    layout->addStretch();

    // valueChanged also fires when the program sets the year, so showDay has to block it. The
    // month list's activated signal comes only from the user, even when the same month is picked
    // again.
    connect(m_year, &QSpinBox::valueChanged, this, &DiaryPage::SpinEditDiaryYearChange);
    connect(m_months, &QComboBox::activated, this, &DiaryPage::ComboBoxDiaryMonthsClick);
    connect(m_calendar, &QCalendarWidget::selectionChanged, this, &DiaryPage::Calendar1Change);
    return m_top;
}

QWidget *DiaryPage::makeListPanel()
{
    m_listPanel = new QWidget(this);
    m_listPanel->setObjectName(QStringLiteral("panelDiaryList"));
    m_list = refeditor::makeGrid(QStringLiteral("dbgDiary"), m_month, m_listPanel);
    m_list->setToolTip(QStringLiteral("all events for month and year"));
    // Column 0 is the day, the first column given to m_month. The view does not own a delegate set
    // this way, so m_list is made its parent.
    m_list->setItemDelegateForColumn(0, new CentredDelegate(m_list));
    m_list->horizontalHeader()->setStretchLastSection(true);
    connect(m_list, &QTableView::doubleClicked, this, &DiaryPage::dbgDiaryDblClick);

    QPushButton *print = refeditor::makeButton(QStringLiteral("btnDiaryPrint"),
                                               QStringLiteral("&Print Month"), this);
    print->setToolTip(QStringLiteral("Display all events for month and year"));
    QPushButton *search = refeditor::makeButton(QStringLiteral("btnDiarySearch"),
                                                QStringLiteral("&Search Now"), this);
    search->setToolTip(QStringLiteral("Find events for current month and year"));
    QPushButton *close =
        refeditor::makeButton(QStringLiteral("btnCloseDiary"), QStringLiteral("CLOSE"), this);
    close->setToolTip(QStringLiteral("close this section"));
    connect(print, &QPushButton::clicked, this, &DiaryPage::btnDiaryPrintClick);
    connect(search, &QPushButton::clicked, this, &DiaryPage::btnDiarySearchClick);
    connect(close, &QPushButton::clicked, this, &DiaryPage::closeRequested);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(print);
    buttons->addWidget(search);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(m_listPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(
        new QLabel(QStringLiteral("double click to select an item from the list"), m_listPanel));
    layout->addWidget(m_list, 1);
    // Joining the panel's layout moves the buttons from the page to m_listPanel, so they are
    // hidden and shown with the list. The buttons of the entry panel follow their panel in the
    // same way.
    layout->addLayout(buttons);
    return m_listPanel;
}

QWidget *DiaryPage::makeEntryPanel()
{
    m_entryPanel = new QWidget(this);
    m_entryPanel->setObjectName(QStringLiteral("panelDiaryEntry"));
    m_entryTitle = refeditor::makeTitle(QString(), m_entryPanel);
    m_entryTitle->setObjectName(QStringLiteral("lblDiaryBottomTitle"));
    m_title =
        refeditor::makeFieldBox(QStringLiteral("edtDiaryTitle"), cal::DiaryTitle, m_entryPanel);
    m_info = new QPlainTextEdit(m_entryPanel);
    m_info->setObjectName(QStringLiteral("memoDiaryInfo"));
    m_info->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    QPushButton *save =
        refeditor::makeButton(QStringLiteral("btnDiarySave"), QStringLiteral("&Save"), this);
    QPushButton *cancel =
        refeditor::makeButton(QStringLiteral("btnDiaryCancel"), QStringLiteral("&Cancel"), this);
    QPushButton *remove =
        refeditor::makeButton(QStringLiteral("btnDiaryDelete"), QStringLiteral("&Delete"), this);
    connect(save, &QPushButton::clicked, this, &DiaryPage::btnDiarySaveClick);
    connect(cancel, &QPushButton::clicked, this, &DiaryPage::btnDiaryCancelClick);
    connect(remove, &QPushButton::clicked, this, &DiaryPage::btnDiaryDeleteClick);

    auto *title = new QHBoxLayout;
    title->addWidget(new QLabel(QStringLiteral("Title:"), m_entryPanel));
    title->addWidget(m_title);
    title->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    buttons->addWidget(remove);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(m_entryPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_entryTitle);
    layout->addLayout(title);
    layout->addWidget(m_info, 1);
    layout->addLayout(buttons);
    return m_entryPanel;
}

void DiaryPage::open()
{
    showListing();
}

void DiaryPage::showDay()
{
    const QDate day = m_diary.day();
    // Setting the controls must not call the slots that change m_diary. For a move from 20 March
    // to 10 February, setDateRange first pulls the selection back to the end of February, and
    // without the blocker Calendar1Change would pass that in-between day on as the user's choice.
    const QSignalBlocker yearBlocker(m_year);
    const QSignalBlocker monthBlocker(m_months);
    const QSignalBlocker calendarBlocker(m_calendar);
    m_year->setValue(day.year());
    m_months->setCurrentIndex(day.month() - 1);
    // Only the month's own days can be chosen, so the day never leaves the chosen month.
    m_calendar->setDateRange(QDate(day.year(), day.month(), 1),
                             QDate(day.year(), day.month(), day.daysInMonth()));
    // Comes after setDateRange, because the calendar keeps a selected date within its current
    // range and would not accept a day of the new month while the old range stood.
    m_calendar->setSelectedDate(day);
    m_calendar->setCurrentPage(day.year(), day.month());
}

void DiaryPage::listMonth()
{
    if (const Result<> read =
            m_month.setSelect(diaryMonth(m_diary.day().year(), m_diary.day().month()));
        !read)
        showFailure(read.failure());
}

// The way back from an entry: it swaps the panels, enables the date controls that
// btnDiarySearchClick disabled, and reads the month again so that a saved or deleted entry shows
// in the list.
void DiaryPage::showListing()
{
    m_entryPanel->hide();
    m_listPanel->show();
    m_top->setEnabled(true);
    showDay();
    listMonth();
}

void DiaryPage::SpinEditDiaryYearChange(int year)
{
    // m_diary settles which day results, for instance when 29 February is moved to a year without
    // one. showDay then displays that day rather than one worked out here.
    m_diary.setYear(year);
    showDay();
    listMonth();
}

void DiaryPage::ComboBoxDiaryMonthsClick(int index)
{
    // The list counts from 0 and the diary from 1: index 1 is month 2, February.
    m_diary.chooseMonth(index + 1);
    showDay();
    listMonth();
}

void DiaryPage::Calendar1Change()
{
    // The list is not read again, since the calendar's range holds only days of the month already
    // listed.
    m_diary.chooseDay(m_calendar->selectedDate());
}

void DiaryPage::dbgDiaryDblClick(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // The view's row number is used directly as a row of m_month, so the two must stay in the same
    // order; sorting or filtering between them would pick the wrong day. The listed day lies in
    // the same month, so showDay is enough.
    m_diary.chooseListedDay(m_month.row(index.row()).text(cal::DiaryDay));
    showDay();
}

void DiaryPage::btnDiarySearchClick()
{
    m_entryTitle->setText(m_diary.entryTitle());
    // The panels are swapped only after the entry has opened. On a failure the page stays in its
    // listing state with the date controls enabled.
    if (const Result<> opened = m_diary.searchNow(); !opened) {
        showFailure(opened.failure());
        return;
    }
    m_title->setText(m_diary.entry().text(cal::DiaryTitle));
    m_info->setPlainText(m_diary.entry().text(cal::Info));
    m_listPanel->hide();
    // The date controls are out of use while an entry is open, so the chosen day cannot be moved
    // away from the entry being edited.
    m_top->setEnabled(false);
    m_entryPanel->show();
    m_title->setFocus();
}

void DiaryPage::btnDiarySaveClick()
{
    const Result<> saved = m_diary.save(m_title->text(), m_info->toPlainText());
    if (!saved)
        showFailure(saved.failure());
    // The diary's own state decides, not the result of the save. If a failed save leaves the entry
    // open, the typed title and text stay in their boxes for another try; once the entry is
    // closed, the page returns to the list.
    if (!m_diary.isOpen())
        showListing();
}

void DiaryPage::btnDiaryCancelClick()
{
    // The typed text is not read. It stays in the hidden boxes until the next opened entry
    // overwrites it.
    m_diary.cancel();
    showListing();
}

void DiaryPage::btnDiaryDeleteClick()
{
    if (const Result<> removed = m_diary.remove(); !removed)
        showFailure(removed.failure());
    // Unlike saving, deleting returns to the list even after a failure, and the fresh read shows
    // what the table then holds.
    showListing();
}

void DiaryPage::btnDiaryPrintClick()
{
    // The report gets its entries through diaryMonthReport for the chosen year and month, not from
    // the rows of m_month, so it does not depend on the list having been read.
    const Result<DiaryMonthReport> month =
        diaryMonthReport(m_diary.day().year(), m_diary.day().month());
    if (!month) {
        showFailure(month.failure());
        return;
    }
    if (const Result<> shown = report::showReport(diaryReport(*month), this); !shown)
        showFailure(shown.failure().withMessage(
            QStringLiteral("Unable to set up and view diary report [TL:L3821]")));
}

} // namespace tolvane::office
