/*
 * Builds the two-tab session dialog and turns the user's typing into checked session values. The
 * constructor creates both pages, fills the pickers and boxes from the setup, then runs the
 * display handlers by hand so that enabling, visibility and labels match those values. While the
 * dialog is open, the widgets hold the dates and times as plain text, which the handlers parse
 * again when they need it. On OK, done() calls FormCloseQuery(), which takes the raw state from
 * input(), checks it, asks about doubtful cases and fills m_values last. A stored kind that the
 * list lacks is carried past the widgets in m_storedKind and m_storedRoom.
 */
#include "scheduler/ui/TFrmEditApt.h"

#include "platform/core/Clock.h"
#include "platform/core/Formats.h"
#include "platform/core/Messages.h"
#include "scheduler/core/SchedDateTime.h"
#include "scheduler/ui/DropDownCalendar.h"
#include "scheduler/ui/TRemSndFrm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace tolvane::scheduler {

namespace {

// Placeholder entries, added by fillPickers() with key 0. That key is how input() and
// cbClassChange() tell a placeholder from a real session type.
const QString sessionPrompt = QStringLiteral("SELECT SESSION TYPE");
const QString noSessions = QStringLiteral("DETAILS NOT AVAILABLE");
const QString instructorPrompt = QStringLiteral("SELECT INSTRUCTOR/THERAPIST");
const QString noInstructors = QStringLiteral("NO NAMES ARE AVAILABLE");

// Hands back the same pointer with its concrete type, so a widget can be created, named and
// assigned in one expression.
template <typename W> W *named(W *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

// The box has no parent yet; the layout it is added to gives it one. With items its first entry
// becomes current, without items its index stays -1.
QComboBox *dropDownList(const QString &name, const QStringList &items = {})
{
    auto *box = named(new QComboBox, name);
    box->addItems(items);
    return box;
}

QToolButton *toolButton(const QString &name, const QString &text)
{
    auto *button = named(new QToolButton, name);
    button->setText(text);
    return button;
}

// The days covered by a finish: an all-day session's finish is the midnight after its last
// day, which the editor shows as that last day.
QDateTime shownFinish(const QDateTime &finish, bool allDay)
{
    // A finish of 4 May 00:00 is shown as 3 May, so a session covering just that day has the same
    // date in both boxes.
    return allDay ? startOfDay(finish.date().addDays(-1)) : finish;
}

// True from 23:59:59 up to the end of 00:00:01, so a time that is off by a second still counts.
// The division drops the milliseconds: 00:00:01.900 gives 1 and passes, 00:00:02 gives 2 and
// fails.
bool nearMidnight(const QDateTime &x)
{
    const int second = x.time().msecsSinceStartOfDay() / 1000;
    return second <= 1 || second >= 86399;
}

} // namespace

// The calendar is created in the initialiser list because sessionPage(), called from the body,
// connects to it.
TFrmEditApt::TFrmEditApt(const SessionEditorSetup &setup, QWidget *parent)
    : QDialog(parent), m_captionBox(setup.caption), m_interval(setup.interval),
      m_existing(setup.existing), m_playSound(setup.playSound), m_soundPath(setup.soundPath),
      m_storedKind(setup.kind), m_storedRoom(setup.room), m_types(setup.sessionTypes),
      m_instructors(setup.instructors),
      m_pages(named(new QTabWidget, QStringLiteral("PageControl1"))),
      m_calendar(new DropDownCalendar(this))
{
    setObjectName(QStringLiteral("FrmEditApt"));
    setWindowTitle(QStringLiteral("Session Editor"));
    // Modal to the main window only: reminder windows opened meanwhile stay usable.
    setWindowModality(Qt::WindowModal);
    m_calendar->setHasSessions(setup.hasSessions);

    // These two calls assign the widget pointers used by everything below, so they have to come
    // first. The recurrence page must stay at index 1, the tab chbApptReccurenceClick() shows and
    // hides.
    m_pages->addTab(sessionPage(), QStringLiteral("Session"));
    m_pages->addTab(recurrencePage(), QStringLiteral("Session Recurrence"));

    auto *ok = named(new QPushButton(QStringLiteral("OK")), QStringLiteral("OKButton"));
    ok->setDefault(true);
    auto *cancel = named(new QPushButton(QStringLiteral("Cancel")), QStringLiteral("CancelButton"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addLayout(buttons);
    // accept() ends in done(Accepted), which the override below can refuse; reject() ends in
    // done(Rejected), which closes without checking.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The values shown.
    fillPickers(setup);
    // A kind outside the list leaves the kind box at -1, the mark by which input() knows to give
    // back the stored kind and room. For a listed kind the room is derived again and the stored
    // room is not used.
    if (hasStoredKind()) {
        cbShowTimeAs->setCurrentIndex(-1);
        cbSelectResource->setCurrentIndex(m_storedRoom); // blank for a room the list lacks
    } else {
        cbShowTimeAs->setCurrentIndex(setup.kind);
        setRoomOfKind();
    }
    // An existing session also counts as all-day when both its ends lie at midnight, such as 3 May
    // 00:00 to 4 May 00:00. A new session starting at midnight does not, unless the setup says so.
    chbAllDayEvent->setChecked(setup.allDay || (setup.existing && nearMidnight(setup.start) &&
                                                nearMidnight(setup.finish)));
    setDateTime(edStartDate, StartTimeEdit, setup.start);
    // The finish is moved back a day just for an existing all-day session that ends on a later
    // date than it starts. Without the date test, a finish on the start's own day would be shown
    // as the day before the start.
    setDateTime(edEndDate, EndTimeEdit,
                shownFinish(setup.finish, setup.existing && chbAllDayEvent->isChecked() &&
                                              setup.finish.date() > setup.start.date()));
    // A new session starts with the reminder off whatever the setup holds, but its advance is
    // still filled in, ready for when the box is ticked.
    chbReminder->setChecked(setup.existing && setup.reminder);
    cbReminder->setEditText(FormatDuration(setup.alarmAdvance));
    DescMemo->setPlainText(setup.description);
    chbApptReccurence->setChecked(setup.recurrence);
    // setChecked() sends no signal when the state does not change, so a box that was left unticked
    // would not have run its handler. Calling all four here sets the display in either case.
    chbReminderClick();
    chbAllDayEventClick();
    chbApptReccurenceClick();
    rgPatternClick();
    // Needed after chbApptReccurenceClick(), which switches to the recurrence tab when the box is
    // ticked.
    m_pages->setCurrentIndex(0);
    resize(560, 420);
}

TFrmEditApt::~TFrmEditApt() = default;

// Creates the first page and its connections but puts no session values in. The page is returned
// without a parent and addTab() takes it over.
QWidget *TFrmEditApt::sessionPage()
{
    auto *page = new QWidget;
    cbClass = dropDownList(QStringLiteral("cbClass"));
    cbSelectInstructor = dropDownList(QStringLiteral("cbSelectInstructor"));
    cbSelectResource = dropDownList(QStringLiteral("cbSelectResource"),
                                    {QStringLiteral("SELECT RESOURCE"), QStringLiteral("Main Hall"),
                                     QStringLiteral("The Holistic Room")});
    // The room follows from the kind through setRoomOfKind(), so the user sees it but cannot pick
    // it.
    cbSelectResource->setEnabled(false);
    // The position in this list is the kind's number: the constructor selects by it and input()
    // returns it. Reordering or inserting entries would change the meaning of kinds already
    // stored; a new one belongs at the end.
    cbShowTimeAs = dropDownList(QStringLiteral("cbShowTimeAs"),
                                {QStringLiteral("Martial Arts"), QStringLiteral("Fitness"),
                                 QStringLiteral("Relaxation"), QStringLiteral("Other"),
                                 QStringLiteral("Holistic")});
    edStartDate = named(new QLineEdit, QStringLiteral("edStartDate"));
    StartTimeEdit = named(new QLineEdit, QStringLiteral("StartTimeEdit"));
    edEndDate = named(new QLineEdit, QStringLiteral("edEndDate"));
    EndTimeEdit = named(new QLineEdit, QStringLiteral("EndTimeEdit"));
    sbStartTime = toolButton(QStringLiteral("sbStartTime"), QStringLiteral("..."));
    sbEndTime = toolButton(QStringLiteral("sbEndTime"), QStringLiteral("..."));
    // The position here is the tag DownBtn2Click() receives: 0 and 1 move the start, 2 and 3 the
    // end, even ones back and odd ones forward.
    m_moveButtons = {toolButton(QStringLiteral("UpBtn1"), QStringLiteral("-")),
                     toolButton(QStringLiteral("DownBtn1"), QStringLiteral("+")),
                     toolButton(QStringLiteral("UpBtn2"), QStringLiteral("-")),
                     toolButton(QStringLiteral("DownBtn2"), QStringLiteral("+"))};
    chbAllDayEvent =
        named(new QCheckBox(QStringLiteral("All da&y event")), QStringLiteral("chbAllDayEvent"));
    chbReminder = named(new QCheckBox(QStringLiteral("&Reminder:")), QStringLiteral("chbReminder"));
    QStringList advances = {QStringLiteral("0 minutes"), QStringLiteral("5 minutes"),
                            QStringLiteral("10 minutes"), QStringLiteral("15 minutes"),
                            QStringLiteral("30 minutes")};
    advances << QStringLiteral("1 hour");
    for (int hours = 2; hours <= 11; ++hours)
        advances << QStringLiteral("%1 hour").arg(hours);
    advances << QStringLiteral("0.5 days") << QStringLiteral("1 day") << QStringLiteral("2 days");
    cbReminder = dropDownList(QStringLiteral("cbReminder"), advances);
    // Free text is allowed, since the advance set by the constructor need not match an entry.
    // NoInsert keeps typed text out of the list, and without a completer a typed "1 h" is not
    // extended to "1 hour" on its own.
    cbReminder->setEditable(true);
    cbReminder->setInsertPolicy(QComboBox::NoInsert);
    cbReminder->setCompleter(nullptr);
    auto *sound = toolButton(QStringLiteral("SpeedButton1"), QStringLiteral("Sound..."));
    DescMemo = named(new QPlainTextEdit, QStringLiteral("DescMemo"));
    DescMemo->setPlaceholderText(QStringLiteral("enter a description for the session"));
    chbApptReccurence =
        named(new QCheckBox(QStringLiteral("Reccurence")), QStringLiteral("chbApptReccurence"));

    auto *grid = new QGridLayout;
    int row = 0;
    // Places one caption and a widget across columns 1 to 6, then moves on through the shared row
    // counter. The buddy makes a caption's shortcut work: Alt+W in "Sho&w time as:" moves the
    // focus to the kind box.
    const auto addRow = [&](const QString &label, QWidget *widget) {
        auto *caption = new QLabel(label);
        caption->setBuddy(widget);
        grid->addWidget(caption, row, 0);
        grid->addWidget(widget, row, 1, 1, 6);
        ++row;
    };
    addRow(QStringLiteral("Session type:"), cbClass);
    addRow(QStringLiteral("Instructor:"), cbSelectInstructor);
    addRow(QStringLiteral("Sho&w time as:"), cbShowTimeAs);
    addRow(QStringLiteral("Room:"), cbSelectResource);
    // Uses columns 0 to 5 of the same grid, one widget to a column, so the start and end rows line
    // up.
    const auto addTimes = [&](const QString &label, QLineEdit *date, QToolButton *calendar,
                              QLineEdit *time, QToolButton *up, QToolButton *down) {
        grid->addWidget(new QLabel(label), row, 0);
        grid->addWidget(date, row, 1);
        grid->addWidget(calendar, row, 2);
        grid->addWidget(time, row, 3);
        grid->addWidget(up, row, 4);
        grid->addWidget(down, row, 5);
        ++row;
    };
    addTimes(QStringLiteral("Start time:"), edStartDate, sbStartTime, StartTimeEdit,
             m_moveButtons[0], m_moveButtons[1]);
    addTimes(QStringLiteral("End time:"), edEndDate, sbEndTime, EndTimeEdit, m_moveButtons[2],
             m_moveButtons[3]);
    grid->addWidget(chbAllDayEvent, row++, 1, 1, 3);
    // The row counter stays put until the recurrence box is added, so the reminder, its advance,
    // the sound button and that box share one row.
    grid->addWidget(chbReminder, row, 0);
    grid->addWidget(cbReminder, row, 1);
    grid->addWidget(sound, row, 2, 1, 2);
    grid->addWidget(chbApptReccurence, row++, 4, 1, 3);
    // Column 6 takes the spare width. The date and time boxes therefore stay next to their buttons
    // while the long pickers, which reach into it, grow.
    grid->setColumnStretch(6, 1);

    auto *layout = new QVBoxLayout(page);
    layout->addLayout(grid);
    layout->addWidget(DescMemo, 1);

    connect(chbReminder, &QCheckBox::toggled, this, &TFrmEditApt::chbReminderClick);
    connect(chbAllDayEvent, &QCheckBox::toggled, this, &TFrmEditApt::chbAllDayEventClick);
    connect(chbApptReccurence, &QCheckBox::toggled, this, &TFrmEditApt::chbApptReccurenceClick);
    // activated comes from a choice by the user and not from setCurrentIndex(). Filling the boxes
    // in code thus leaves a stored room and the preselected instructor alone.
    connect(cbShowTimeAs, &QComboBox::activated, this, &TFrmEditApt::setRoomOfKind);
    connect(cbClass, &QComboBox::activated, this, &TFrmEditApt::cbClassChange);
    // textEdited is sent for typing but not for setText(), so times written by the constructor or
    // the move buttons do not set the flag.
    connect(StartTimeEdit, &QLineEdit::textEdited, this, [this] { m_startTimeEdited = true; });
    connect(StartTimeEdit, &QLineEdit::editingFinished, this, &TFrmEditApt::StartTimeEditExit);
    // The tag is captured by value; a reference to the loop variable would dangle by the time a
    // button is clicked.
    for (int tag = 0; tag < m_moveButtons.size(); ++tag)
        connect(m_moveButtons[tag], &QToolButton::clicked, this,
                [this, tag] { DownBtn2Click(tag); });
    connect(cbReminder->lineEdit(), &QLineEdit::editingFinished, this,
            &TFrmEditApt::cbReminderExit);
    connect(sound, &QToolButton::clicked, this, &TFrmEditApt::SpeedButton1Click);
    connect(sbStartTime, &QToolButton::clicked, this,
            [this] { sbStartTimeClick(sbStartTime, edStartDate); });
    connect(sbEndTime, &QToolButton::clicked, this,
            [this] { sbStartTimeClick(sbEndTime, edEndDate); });
    // One calendar serves the start, end and end-by boxes. The box that gets the picked date is
    // the one sbStartTimeClick() stored last.
    connect(m_calendar, &DropDownCalendar::datePicked, this, [this](const QDate &date) {
        if (m_calendarTarget)
            m_calendarTarget->setText(editorDateText(date));
    });
    return page;
}

// Builds the second page with its defaults: weekly, ending after 10 occurrences. It is created for
// existing sessions too, although input() reports no recurrence for them.
QWidget *TFrmEditApt::recurrencePage()
{
    auto *page = new QWidget;
    auto *pattern =
        named(new QGroupBox(QStringLiteral("Reccurence Pattern")), QStringLiteral("rgPattern"));
    rgPattern = new QButtonGroup(this);
    auto *patternLayout = new QVBoxLayout(pattern);
    const QStringList patterns = {QStringLiteral("Daily"), QStringLiteral("Weekly"),
                                  QStringLiteral("Monthly"), QStringLiteral("Yearly")};
    for (int index = 0; index < patterns.size(); ++index) {
        auto *button = named(new QRadioButton(patterns[index]), "rb" + patterns[index]);
        // The id doubles as the RecurrencePattern value that input() casts back and as the index
        // of the unit in rgPatternClick(), so the three orders must agree.
        rgPattern->addButton(button, index);
        patternLayout->addWidget(button);
    }
    rgPattern->button(int(RecurrencePattern::Weekly))->setChecked(true);
    edEveryDays = named(new QLineEdit(QStringLiteral("1")), QStringLiteral("edEveryDays"));
    edEveryDays->setMaximumWidth(50);
    m_unit = named(new QLabel, QStringLiteral("laUnit"));
    auto *every = new QHBoxLayout;
    every->addWidget(new QLabel(QStringLiteral("Every")));
    every->addWidget(edEveryDays);
    every->addWidget(m_unit);
    every->addStretch();
    patternLayout->addLayout(every);

    auto *range = new QGroupBox(QStringLiteral("Range of recurrence"));
    rbEndAfter =
        named(new QRadioButton(QStringLiteral("End af&ter:")), QStringLiteral("rbEndAfter"));
    // The two end choices are in no button group; sharing the range box as parent makes them
    // exclusive. That is why input() needs to read just this one.
    rbEndAfter->setChecked(true);
    edEndAfter = named(new QLineEdit(QStringLiteral("10")), QStringLiteral("edEndAfter"));
    rbEndBy = named(new QRadioButton(QStringLiteral("End &by:")), QStringLiteral("rbEndBy"));
    edEndBy = named(new QLineEdit, QStringLiteral("edEndBy"));
    sbEndBy = toolButton(QStringLiteral("sbEndBy"), QStringLiteral("..."));
    auto *rangeLayout = new QGridLayout(range);
    rangeLayout->addWidget(rbEndAfter, 0, 0);
    rangeLayout->addWidget(edEndAfter, 0, 1);
    rangeLayout->addWidget(new QLabel(QStringLiteral("occurrences")), 0, 2);
    rangeLayout->addWidget(rbEndBy, 1, 0);
    rangeLayout->addWidget(edEndBy, 1, 1);
    rangeLayout->addWidget(sbEndBy, 1, 2, Qt::AlignLeft);
    rangeLayout->setColumnStretch(3, 1);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(pattern);
    layout->addWidget(range);
    layout->addStretch();
    // Connected after the weekly button was checked and the unit label created, as the handler
    // writes to that label. The signal comes for the button switched off as well as the one
    // switched on, so the handler asks for the checked id itself.
    connect(rgPattern, &QButtonGroup::idToggled, this, &TFrmEditApt::rgPatternClick);
    connect(sbEndBy, &QToolButton::clicked, this, [this] { sbStartTimeClick(sbEndBy, edEndBy); });
    return page;
}

// Fills both pickers with the keys input() returns. If the types could not be read or there are no
// instructors, the type box stays empty and input() gives group key 0 and an empty caption.
void TFrmEditApt::fillPickers(const SessionEditorSetup &setup)
{
    if (setup.instructors.isEmpty()) {
        cbSelectInstructor->addItem(noInstructors, 0);
    } else {
        cbSelectInstructor->addItem(instructorPrompt, 0);
        for (const PickerEntry &entry : setup.instructors)
            cbSelectInstructor->addItem(entry.text, entry.key);
        // findData() returns -1 for an instructor who is not listed; qMax() turns that into 0, the
        // prompt.
        cbSelectInstructor->setCurrentIndex(
            qMax(0, cbSelectInstructor->findData(setup.instructor)));
    }
    // Without instructors no session can be saved: the types are not offered either.
    if (!setup.sessionTypesLoaded || setup.instructors.isEmpty())
        return;
    if (setup.sessionTypes.isEmpty()) {
        cbClass->addItem(noSessions, 0);
        return;
    }
    cbClass->addItem(sessionPrompt, 0);
    for (const SessionType &type : setup.sessionTypes)
        cbClass->addItem(type.name, type.group);
    // The session's type is found by its name, ignoring spaces at either end. The + 1 skips the
    // prompt: the type at position 2 is entry 3. Without a match the prompt stays selected, and of
    // equal names the last one is taken.
    for (int index = 0; index < setup.sessionTypes.size(); ++index)
        if (setup.sessionTypes[index].name.trimmed() == setup.caption.trimmed())
            cbClass->setCurrentIndex(index + 1);
}

void TFrmEditApt::setDateTime(QLineEdit *date, QLineEdit *time, const QDateTime &value)
{
    date->setText(editorDateText(value.date()));
    time->setText(editorTimeText(value.time()));
}

// Gives an invalid QDateTime when either text cannot be read, so callers have to test isValid()
// before calculating with it.
QDateTime TFrmEditApt::dateTime(const QLineEdit *date, const QLineEdit *time) const
{
    const QDate day = parseDate(date->text());
    const QTime at = parseEditorTime(time->text());
    return day.isValid() && at.isValid() ? wallTime(day, at) : QDateTime();
}

// With five entries in the kind box, 0 to 4 are listed kinds, while -1 or 5 is a stored one to
// preserve. The answer depends on the box being filled, so it can be asked only after
// sessionPage().
bool TFrmEditApt::hasStoredKind() const
{
    return m_storedKind < 0 || m_storedKind >= cbShowTimeAs->count();
}

// Runs for a listed kind in the constructor and whenever the user picks one. After a pick the kind
// box is no longer at -1, so input() stops returning the stored kind and room.
void TFrmEditApt::setRoomOfKind()
{
    cbSelectResource->setCurrentIndex(roomOfKind(cbShowTimeAs->currentIndex()));
}

// Collects the fields without judging them. Dates, times and numbers stay as typed text, which
// lets checkSessionInput() report unreadable ones.
SessionEditorInput TFrmEditApt::input() const
{
    SessionEditorInput in;
    in.startDate = edStartDate->text();
    in.startTime = StartTimeEdit->text();
    in.endDate = edEndDate->text();
    in.endTime = EndTimeEdit->text();
    in.allDay = chbAllDayEvent->isChecked();
    const int type = cbClass->currentIndex();
    in.groupKey = type >= 0 ? cbClass->currentData().toInt() : 0;
    // Key 0 means a placeholder or an empty box; the caption is then left empty so that a prompt
    // text is not taken for a session name.
    in.caption = in.groupKey != 0 ? cbClass->currentText() : QString();
    in.instructorKey = cbSelectInstructor->currentData().toInt();
    const bool keepsKind = cbShowTimeAs->currentIndex() < 0;
    in.kind = keepsKind ? m_storedKind : cbShowTimeAs->currentIndex();
    // A room is passed along just with a kept kind. For a picked kind it is -1, even though the
    // room box shows an entry.
    in.room = keepsKind ? m_storedRoom : -1;
    in.description = DescMemo->toPlainText();
    in.reminder = chbReminder->isChecked();
    in.reminderText = cbReminder->currentText();
    in.playSound = m_playSound;
    in.soundPath = m_soundPath;
    // The recurrence is used only when a session is made.
    in.recurrence = !m_existing && chbApptReccurence->isChecked();
    // checkedId() is -1 when no button is checked; qMax() makes that 0, the first pattern.
    in.pattern = RecurrencePattern(qMax(0, rgPattern->checkedId()));
    in.endAfter = rbEndAfter->isChecked();
    in.endAfterText = edEndAfter->text();
    in.endByText = edEndBy->text();
    return in;
}

// Accepting and cancelling both pass through here. Returning without the base call leaves the
// dialog open with its input untouched.
void TFrmEditApt::done(int result)
{
    if (result == QDialog::Accepted && !FormCloseQuery())
        return;
    QDialog::done(result);
}

// Runs the field check first, because the three questions need its parsed values. A question
// without text is skipped, and the first one the user declines returns false and keeps the editor
// open.
bool TFrmEditApt::FormCloseQuery()
{
    const Result<SessionValues> checked = checkSessionInput(input());
    if (!checked) {
        showFailure(checked.failure());
        return false;
    }
    if (const std::optional<QString> question =
            reminderPassedQuestion(*checked, m_captionBox, clock::now());
        question && !messages().confirm(*question, Answer::Yes, {}, MessageKind::Warning))
        return false;
    if (const std::optional<QString> question = longSessionQuestion(*checked);
        question && !messages().confirm(*question, Answer::No, {}, MessageKind::Warning))
        return false;
    if (const std::optional<QString> question = longSeriesQuestion(*checked);
        question && !messages().confirm(*question, Answer::No, {}, MessageKind::Warning))
        return false;
    // Set after every check has passed. Until then the optional is empty and values(), which
    // dereferences it, must not be called.
    m_values = *checked;
    return true;
}

// Reads the box instead of taking the new state, since the constructor calls it as well. The
// advance keeps its text while greyed out, and input() still reports it next to the unticked
// reminder.
void TFrmEditApt::chbReminderClick()
{
    cbReminder->setEnabled(chbReminder->isChecked());
    QPalette palette = cbReminder->palette();
    palette.setColor(QPalette::Base,
                     chbReminder->isChecked() ? QColor(Qt::white) : QColor(0xc0, 0xc0, 0xc0));
    cbReminder->setPalette(palette);
}

// Hides the time boxes and move buttons but leaves their text, so unticking brings the earlier
// times back. The dates and their calendar buttons remain usable.
void TFrmEditApt::chbAllDayEventClick()
{
    const bool timed = !chbAllDayEvent->isChecked();
    StartTimeEdit->setVisible(timed);
    EndTimeEdit->setVisible(timed);
    for (QToolButton *button : m_moveButtons)
        button->setVisible(timed);
}

void TFrmEditApt::chbApptReccurenceClick()
{
    const bool shown = chbApptReccurence->isChecked();
    m_pages->setTabVisible(1, shown);
    if (shown)
        m_pages->setCurrentIndex(1);
}

void TFrmEditApt::rgPatternClick()
{
    static const QStringList units = {QStringLiteral("day(s)"), QStringLiteral("week(s)"),
                                      QStringLiteral("month(s)"), QStringLiteral("year(s)")};
    // value() gives an empty text for an id outside the list, such as -1 when nothing is checked.
    m_unit->setText(units.value(rgPattern->checkedId()));
}

// Preselects the instructor belonging to the chosen type, or returns to the prompt when a
// placeholder is chosen. Types are matched by group, so where several share one, the last whose
// instructor is listed decides. If none is listed, the current instructor stays.
void TFrmEditApt::cbClassChange(int index)
{
    if (cbClass->itemData(index).toInt() == 0) {
        cbSelectInstructor->setCurrentIndex(0);
        return;
    }
    const int group = cbClass->itemData(index).toInt();
    for (const SessionType &type : m_types) {
        if (type.group != group)
            continue;
        // Position 0 is the prompt and -1 means not found; neither may replace the current choice.
        if (const int found = cbSelectInstructor->findData(type.instructor); found > 0)
            cbSelectInstructor->setCurrentIndex(found);
    }
}

// Keeps the end one interval after a newly typed start. With an interval of 30, typing 10:00 sets
// the end to 10:30, provided both dates are the same; a session over several days keeps its end.
void TFrmEditApt::StartTimeEditExit()
{
    // exchange() clears the flag as it reads it, so passing through the box again without typing
    // does not overwrite an end the user has set since.
    if (!std::exchange(m_startTimeEdited, false) || chbAllDayEvent->isChecked())
        return;
    const QDateTime start = dateTime(edStartDate, StartTimeEdit);
    const QDateTime end = dateTime(edEndDate, EndTimeEdit);
    if (start.isValid() && end.isValid() && start.date() == end.date())
        setDateTime(edEndDate, EndTimeEdit, addMinutes(start, m_interval));
}

// Moves one end of the session by an interval and lets the end follow a moved start. With 30
// minutes, tag 1 takes a 10:00 start to 10:30 and puts the end at 11:00; tag 2 takes an 11:00 end
// to 10:30 and leaves the start. An unreadable date or time changes nothing.
void TFrmEditApt::DownBtn2Click(int tag)
{
    const bool movesStart = tag <= 1;
    QLineEdit *date = movesStart ? edStartDate : edEndDate;
    QLineEdit *time = movesStart ? StartTimeEdit : EndTimeEdit;
    const QDateTime value = dateTime(date, time);
    if (!value.isValid())
        return;
    const QDateTime end = dateTime(edEndDate, EndTimeEdit);
    // Compared before the move, because the move may carry the start over midnight: from 23:45 to
    // 00:15 it lands on the next day, and the end must still follow.
    const bool sameDay = end.isValid() && value.date() == end.date();
    const QDateTime moved = addMinutes(value, tag % 2 == 0 ? -m_interval : m_interval);
    setDateTime(date, time, moved);
    if (movesStart && !chbAllDayEvent->isChecked() && sameDay)
        setDateTime(edEndDate, EndTimeEdit, addMinutes(moved, m_interval));
}

void TFrmEditApt::cbReminderExit()
{
    // The text is corrected when the user leaves the box, not during typing. It is written back
    // only if it differs, as setting it moves the cursor.
    const QString checked = checkedReminderText(cbReminder->currentText());
    if (checked != cbReminder->currentText())
        cbReminder->setEditText(checked);
}

// The sound has no widget of its own on the page; these two members hold it and input() reads
// them.
void TFrmEditApt::SpeedButton1Click()
{
    EditReminderSound(m_playSound, m_soundPath, this);
}

// Tries the box, then the start date, then today. The end-by box starts out empty, so its calendar
// first opens on the session's start date.
void TFrmEditApt::sbStartTimeClick(QToolButton *button, QLineEdit *box)
{
    // An empty or unreadable box starts the calendar on the session's start.
    QDate date = parseEditorDateTime(box->text()).date();
    if (!date.isValid())
        date = parseDate(edStartDate->text());
    if (!date.isValid())
        date = clock::today();
    // Has to be set before the calendar opens, since the picked date is written to this box.
    m_calendarTarget = box;
    m_calendar->dropDown(date, button);
}

} // namespace tolvane::scheduler
