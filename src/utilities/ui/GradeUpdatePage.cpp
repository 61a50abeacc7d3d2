/*
 * Leads the user through a grading run: day and group, a tolerance for simulations, the members
 * one by one, and a picker for another grade. The page keeps little state of the run itself. Most
 * buttons call the GradingSession, and the transition it returns goes to follow(), which shows the
 * messages, switches the inner page and emits finished() when the run is over. Update and
 * simulation share the member and grade pages, which startRun() relabels for the kind of run.
 * fillGroupPicker() must come before fillGradePicker(), which uses the group it sets.
 */
#include "utilities/ui/GradeUpdatePage.h"

#include "platform/core/Clock.h"
#include "platform/core/Messages.h"
#include "platform/ui/Picker.h"
#include "platform/ui/ShowReport.h"
#include "storage/core/Fields.h"
#include "utilities/core/BeltOrder.h"
#include "utilities/ui/BeltOrderReport.h"
#include "utilities/ui/GroupPicker.h"
#include "utilities/ui/PageWidgets.h"
#include "utilities/ui/PageSwitch.h"
#include "utilities/ui/TfrmProgress.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tolvane::utilities {

namespace {

// Restores the cursor on every way out of a run.
class WaitCursor
{
public:
    // Qt keeps override cursors on a stack, so each one set here needs exactly one restore.
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    // A copy would restore a second time for a single set and could take away the cursor of an
    // outer run.
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace

GradeUpdatePage::GradeUpdatePage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tsGradeUpdate"));
    // Made before the pages, because each build method uses m_steps as the parent of its page. The
    // first step is shown only after all four pages have become tabs.
    m_steps = new QTabWidget(this);
    m_steps->setObjectName(QStringLiteral("PageControlGrades"));
    m_datePage = buildDatePage();
    m_stagePage = buildStagePage();
    m_newGradePage = buildNewGradePage();
    m_simulationPage = buildSimulationPage();
    m_steps->addTab(m_datePage, QStringLiteral("SELECT TYPE OF UPDATE"));
    m_steps->addTab(m_stagePage, QStringLiteral("GRADE UPDATE - STAGE 2"));
    m_steps->addTab(m_newGradePage, QStringLiteral("NEW GRADE SELECTION"));
    m_steps->addTab(m_simulationPage, QStringLiteral("GRADE UPDATE SIMULATION - STAGE 1"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_steps);
    showStep(m_datePage);
}

QWidget *GradeUpdatePage::buildDatePage()
{
    auto *page = new QWidget(m_steps);
    page->setObjectName(QStringLiteral("tsGU"));
    m_calendar = new QCalendarWidget(page);
    m_calendar->setObjectName(QStringLiteral("GUCalendar"));
    m_calendar->setToolTip(QStringLiteral("select the day"));
    m_month = new QComboBox(page);
    m_month->setObjectName(QStringLiteral("GUMonth"));
    const QLocale english(QLocale::English);
    // The item index is the month less one, and showCalendarDay() and setCalendarMonth() both
    // count on that. The names come from a fixed English locale, so they do not follow the
    // system's language.
    for (int month = 1; month <= 12; ++month)
        m_month->addItem(english.monthName(month).toUpper(), month);
    m_year = new QSpinBox(page);
    m_year->setObjectName(QStringLiteral("GUYear"));
    m_year->setRange(1930, 9999);
    // The inner line edit is read-only, so the year can be stepped but not typed.
    m_year->findChild<QLineEdit *>()->setReadOnly(true);
    m_group = new QComboBox(page);
    m_group->setObjectName(QStringLiteral("GUClub"));
    QPushButton *update = button(page, "btnGradeUpdate", QStringLiteral("Update"));
    QPushButton *simulation = button(page, "btnGradeUpdateSim", QStringLiteral("Simulation"));
    QPushButton *close = button(page, "btnGradeUpdateCancel", QStringLiteral("&Close"));

    auto *pickers = new QHBoxLayout;
    pickers->addWidget(m_month);
    pickers->addWidget(m_year);
    pickers->addWidget(m_group, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(update);
    buttons->addWidget(simulation);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(heading(QStringLiteral("  GRADING UPDATE  "), page));
    layout->addWidget(new QLabel(QStringLiteral("Select Date and Group"), page));
    layout->addWidget(m_calendar);
    layout->addLayout(pickers);
    layout->addStretch();
    layout->addLayout(buttons);

    // Calendar and pickers follow each other. A new day on the calendar sets the pickers with
    // their signals blocked, and a change in a picker moves the calendar, so the two cannot chase
    // each other.
    connect(m_calendar, &QCalendarWidget::selectionChanged, this,
            &GradeUpdatePage::showCalendarDay);
    connect(m_month, &QComboBox::activated, this, &GradeUpdatePage::setCalendarMonth);
    connect(m_year, &QSpinBox::valueChanged, this, &GradeUpdatePage::setCalendarMonth);
    connect(update, &QPushButton::clicked, this, &GradeUpdatePage::btnGradeUpdateClick);
    connect(simulation, &QPushButton::clicked, this, &GradeUpdatePage::btnGradeUpdateSimClick);
    connect(close, &QPushButton::clicked, this, &GradeUpdatePage::btnGradeUpdateCancelClick);
    // The calendar may hold today already and then says nothing: the pickers are set here.
    m_calendar->setSelectedDate(clock::today());
    showCalendarDay();
    return page;
}

// Builds the member page with the wording of an update; startRun() changes the captions, object
// name and buttons to suit the run. The labels stay empty until showMember() fills them.
QWidget *GradeUpdatePage::buildStagePage()
{
    auto *page = new QWidget(m_steps);
    page->setObjectName(QStringLiteral("tsUpdate2"));
    m_stageCaption = heading(QStringLiteral("  GRADING UPDATE  "), page);
    m_groupName = new QLabel(page);
    m_dayShown = new QLabel(page);
    m_firstname = new QLabel(page);
    m_surname = new QLabel(page);
    m_present = new QLabel(page);
    m_proposed = new QLabel(page);
    m_proposed->setObjectName(QStringLiteral("GDesc"));
    m_selected = new QCheckBox(QStringLiteral("Include this person"), page);
    m_selected->setObjectName(QStringLiteral("Selected"));
    // The box only displays the stored choice. Without mouse and focus the user cannot tick it, so
    // the Include and Exclude buttons remain the way to change it and the session hears of each
    // change.
    m_selected->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_selected->setFocusPolicy(Qt::NoFocus);
    m_bar = new QProgressBar(page);
    m_bar->hide();

    auto *fields = new QGridLayout;
    const QList<QPair<QString, QLabel *>> shown = {{QStringLiteral("First Name:"), m_firstname},
                                                   {QStringLiteral("Surname:"), m_surname},
                                                   {QStringLiteral("Present Grade:"), m_present},
                                                   {QStringLiteral("New Grade:"), m_proposed}};
    for (int row = 0; row < shown.size(); ++row) {
        fields->addWidget(new QLabel(shown[row].first, page), row, 0);
        fields->addWidget(shown[row].second, row, 1);
    }
    // The list has four rows, 0 to 3, so its size places the box in row 4, directly beneath them.
    fields->addWidget(m_selected, int(shown.size()), 1);

    auto *navigator = new QHBoxLayout;
    QPushButton *first = button(page, "navFirst", QStringLiteral("|<"));
    QPushButton *prior = button(page, "navPrior", QStringLiteral("<"));
    QPushButton *next = button(page, "navNext", QStringLiteral(">"));
    QPushButton *last = button(page, "navLast", QStringLiteral(">|"));
    for (QPushButton *each : {first, prior, next, last})
        navigator->addWidget(each);
    navigator->addStretch();

    QPushButton *allIn = button(page, "btnGUIncALL", QStringLiteral("In&clude All"));
    QPushButton *allOut = button(page, "btnGUExcALL", QStringLiteral("E&xclude All"));
    QPushButton *includeOne = button(page, "btnGUinclude", QStringLiteral("&Include"));
    QPushButton *excludeOne = button(page, "btnGUexclude", QStringLiteral("&Exclude"));
    QPushButton *change = button(page, "btnGUChange", QStringLiteral("Change &New Grade"));
    m_commit = button(page, "btnGUupdate", QStringLiteral("&Update records now"));
    m_viewOrder = button(page, "btnGradeView", QStringLiteral("&View Order"));
    m_abort = button(page, "btnGUClose", QStringLiteral("&Abort all updates"));
    auto *buttons = new QGridLayout;
    buttons->addWidget(allIn, 0, 0);
    buttons->addWidget(allOut, 0, 1);
    buttons->addWidget(includeOne, 1, 0);
    buttons->addWidget(excludeOne, 1, 1);
    buttons->addWidget(change, 2, 0);
    buttons->addWidget(m_commit, 2, 1);
    // Shares its cell with m_commit. startRun() makes exactly one of the two visible: the commit
    // button for an update, the order button for a simulation.
    buttons->addWidget(m_viewOrder, 2, 1);
    buttons->addWidget(m_abort, 3, 1);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(m_stageCaption);
    layout->addWidget(m_groupName);
    layout->addWidget(m_dayShown);
    layout->addLayout(fields);
    layout->addLayout(navigator);
    layout->addWidget(m_bar);
    layout->addStretch();
    layout->addLayout(buttons);

    // The navigator does no range check of its own. Prior on the first member asks for -1, and
    // Next on the last of 20 asks for 20; moveTo() passes the index to the session as it is.
    connect(first, &QPushButton::clicked, this, [this] { moveTo(0); });
    connect(prior, &QPushButton::clicked, this, [this] { moveTo(m_session.current() - 1); });
    connect(next, &QPushButton::clicked, this, [this] { moveTo(m_session.current() + 1); });
    connect(last, &QPushButton::clicked, this,
            [this] { moveTo(int(m_session.members().size()) - 1); });
    connect(allIn, &QPushButton::clicked, this, [this] { includeAll(true); });
    connect(allOut, &QPushButton::clicked, this, [this] { includeAll(false); });
    connect(includeOne, &QPushButton::clicked, this, [this] { include(true); });
    connect(excludeOne, &QPushButton::clicked, this, [this] { include(false); });
    connect(change, &QPushButton::clicked, this, &GradeUpdatePage::changeNewGrade);
    connect(m_commit, &QPushButton::clicked, this, &GradeUpdatePage::btnGUupdateClick);
    connect(m_viewOrder, &QPushButton::clicked, this, &GradeUpdatePage::btnGradeViewClick);
    connect(m_abort, &QPushButton::clicked, this, &GradeUpdatePage::abortRun);
    return page;
}

// The picker is created empty here; showGrades() fills it, and showNewGrade() sets the member's
// details each time the step is entered.
QWidget *GradeUpdatePage::buildNewGradePage()
{
    auto *page = new QWidget(m_steps);
    page->setObjectName(QStringLiteral("tsnewgrade1"));
    m_newGradeCaption = heading(QStringLiteral("NEW GRADE SELECTION (UPDATE)"), page);
    m_newFirstname = new QLabel(page);
    m_newSurname = new QLabel(page);
    m_newCurrent = new QLabel(page);
    m_newGrade = new QComboBox(page);
    m_newGrade->setObjectName(QStringLiteral("GUgradeselect"));
    QPushButton *update = button(page, "btnNewGradeUpdate", QStringLiteral("&Update"));
    QPushButton *cancel = button(page, "btnNewGradeCancel", QStringLiteral("&Cancel"));
    auto *fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("First Name:"), page), 0, 0);
    fields->addWidget(m_newFirstname, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Surname:"), page), 1, 0);
    fields->addWidget(m_newSurname, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("Current Grade:"), page), 2, 0);
    fields->addWidget(m_newCurrent, 2, 1);
    fields->addWidget(new QLabel(QStringLiteral("Select the New Grade:"), page), 3, 0);
    fields->addWidget(m_newGrade, 3, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(update);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(m_newGradeCaption);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addLayout(buttons);
    connect(update, &QPushButton::clicked, this, &GradeUpdatePage::newGradeUpdate);
    connect(cancel, &QPushButton::clicked, this, &GradeUpdatePage::newGradeCancel);
    return page;
}

QWidget *GradeUpdatePage::buildSimulationPage()
{
    auto *page = new QWidget(m_steps);
    page->setObjectName(QStringLiteral("tsSim1"));
    m_allMembers = new QRadioButton(QStringLiteral("Include ALL Members"), page);
    m_within = new QRadioButton(QStringLiteral("Only Within x Sessions"), page);
    m_within->setObjectName(QStringLiteral("rbWithinSessions"));
    auto *choice = new QButtonGroup(page);
    choice->addButton(m_allMembers);
    choice->addButton(m_within);
    m_allMembers->setChecked(true);
    m_toleranceLabel = new QLabel(QStringLiteral("Session Tolerance:"), page);
    m_tolerance = new QSpinBox(page);
    m_tolerance->setObjectName(QStringLiteral("udTolerance"));
    m_tolerance->setRange(0, 100);
    m_tolerance->findChild<QLineEdit *>()->setReadOnly(true);
    QPushButton *next = button(page, "btnSimNext", QStringLiteral("Next"));
    QPushButton *back = button(page, "btnSimBack", QStringLiteral("Back"));
    auto *tolerance = new QHBoxLayout;
    tolerance->addWidget(m_toleranceLabel);
    tolerance->addWidget(m_tolerance);
    tolerance->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(next);
    buttons->addWidget(back);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(heading(QStringLiteral("  GRADING SIMULATION  "), page));
    layout->addWidget(new QLabel(QStringLiteral("Select Attendance Tolerance"), page));
    layout->addWidget(m_allMembers);
    layout->addWidget(m_within);
    layout->addLayout(tolerance);
    layout->addStretch();
    layout->addLayout(buttons);
    // Switching the choice in either direction sets the tolerance back to 0, so a value from an
    // earlier choice is not carried over. The field and its label show only while the limit
    // applies.
    connect(m_within, &QRadioButton::toggled, this, [this](bool within) {
        m_toleranceLabel->setVisible(within);
        m_tolerance->setVisible(within);
        m_tolerance->setValue(0);
    });
    connect(next, &QPushButton::clicked, this, &GradeUpdatePage::simulationNext);
    connect(back, &QPushButton::clicked, this, &GradeUpdatePage::simulationBack);
    return page;
}

void GradeUpdatePage::showStep(QWidget *page)
{
    showOnlyTab(m_steps, page);
}

// Copies the calendar's day into the pickers. The blockers are needed because setting the year
// would otherwise call setCalendarMonth(), which selects the first of the month: choosing 17 March
// 2024 while the year shows 2023 would end on 1 March 2024.
void GradeUpdatePage::showCalendarDay()
{
    const QDate day = m_calendar->selectedDate();
    const QSignalBlocker monthQuiet(m_month);
    const QSignalBlocker yearQuiet(m_year);
    m_month->setCurrentIndex(day.month() - 1);
    m_year->setValue(day.year());
}

void GradeUpdatePage::setCalendarMonth()
{
    // Day 1 exists in every month, whereas keeping the old day could give an invalid date such as
    // 31 February. Index 1 with the year 2024 selects 1 February 2024.
    m_calendar->setSelectedDate(QDate(m_year->value(), m_month->currentIndex() + 1, 1));
}

void GradeUpdatePage::fillGroupPicker()
{
    // The namespace is spelled out because this method's own name would hide the free function.
    // The group becomes 1 when that function returns more than 0, and 0 otherwise.
    m_firstGroup = utilities::fillGroupPicker(*m_group) > 0 ? 1 : 0;
}

// A failed load is reported, yet the picker is still filled from whatever grades the session
// holds, so its contents match the session in both cases.
void GradeUpdatePage::fillGradePicker()
{
    if (const Result<> loaded = m_session.loadGrades(m_firstGroup); !loaded)
        showFailure(loaded.failure());
    showGrades();
}

// Lists the session's grades in the session's order, with the grade number as the key. The order
// matters because showNewGrade() selects an entry by position, while newGradeUpdate() reads the
// key.
void GradeUpdatePage::showGrades()
{
    PickerEntries entries;
    for (const Grade &grade : m_session.grades())
        entries.append({grade.description, grade.number});
    fillPicker(*m_newGrade, QStringLiteral("SELECT GRADE"), QStringLiteral("GRADES N/A"), entries);
}

void GradeUpdatePage::prepare()
{
    // Checking a button that is already checked emits no toggled signal, so the handler that
    // resets and hides the tolerance may not run. The lines below therefore do it directly.
    m_allMembers->setChecked(true);
    m_tolerance->setValue(0);
    m_toleranceLabel->hide();
    m_tolerance->hide();
    showStep(m_datePage);
}

void GradeUpdatePage::btnGradeUpdateCancelClick()
{
    // The page is reset before it is left, so the date step is in place when finished() is
    // handled.
    prepare();
    Q_EMIT finished();
}

// Carries out what the session decided, in a fixed order: the messages while the old step is still
// on screen, then the new step, and finished() last, when the page already stands where it should.
void GradeUpdatePage::follow(const GradingTransition &transition)
{
    for (const Failure &message : transition.messages)
        showFailure(message);
    switch (transition.next) {
    case GradingStep::DateAndGroup:
        showStep(m_datePage);
        break;
    case GradingStep::Tolerance:
        showStep(m_simulationPage);
        break;
    case GradingStep::Members:
        // The fields are read again before the page appears, so a grade just chosen in the picker
        // shows up on return to the member.
        showMember();
        showStep(m_stagePage);
        break;
    case GradingStep::NewGrade:
        // A refused choice stays on the picker for the user to correct.
        if (m_steps->currentWidget() != m_newGradePage)
            showNewGrade();
        showStep(m_newGradePage);
        break;
    }
    if (transition.finished)
        Q_EMIT finished();
}

// Starts either kind of run and dresses the shared pages for it before follow() displays them. The
// relabelling also takes place when the session refuses to start, since it goes by the kind the
// session reports and not by the argument.
void GradeUpdatePage::startRun(RunKind kind)
{
    const GradingTransition started = [&] {
        // The cursor lasts only as long as the lambda, so the messages follow() may show
        // afterwards appear with the normal one.
        const WaitCursor wait;
        return m_session.start(kind, m_month->currentIndex() >= 0, pickerKey(*m_group),
                               m_calendar->selectedDate());
    }();
    // The session keeps the kind of the run that last started: its captions and pickers.
    const bool update = m_session.kind() == RunKind::Update;
    m_newGrade->setObjectName(update ? QStringLiteral("GUgradeselect")
                                     : QStringLiteral("GUgradeselect2"));
    // The session may hold other grades after the start, so the picker is filled again before the
    // user can reach it.
    showGrades();
    m_groupName->setText(m_group->currentText());
    m_dayShown->setText(m_session.gradingDay().toString(QStringLiteral("dd/MM/yyyy")));
    m_stagePage->setObjectName(update ? QStringLiteral("tsUpdate2") : QStringLiteral("tsSim2"));
    m_steps->setTabText(m_steps->indexOf(m_stagePage),
                        update ? QStringLiteral("GRADE UPDATE - STAGE 2")
                               : QStringLiteral("GRADE SIMULATION - STAGE 2"));
    m_stageCaption->setText(update ? QStringLiteral("  GRADING UPDATE  ")
                                   : QStringLiteral("  GRADING SIMULATION  "));
    m_commit->setVisible(update);
    m_viewOrder->setVisible(!update);
    m_abort->setText(update ? QStringLiteral("&Abort all updates")
                            : QStringLiteral("&Abort simulation"));
    m_newGradePage->setObjectName(update ? QStringLiteral("tsnewgrade1")
                                         : QStringLiteral("tsnewgrade2"));
    m_newGradeCaption->setText(update ? QStringLiteral("NEW GRADE SELECTION (UPDATE)")
                                      : QStringLiteral("NEW GRADE SELECTION (SIMULATION)"));
    follow(started);
}

void GradeUpdatePage::btnGradeUpdateClick()
{
    startRun(RunKind::Update);
}

void GradeUpdatePage::btnGradeUpdateSimClick()
{
    startRun(RunKind::Simulation);
}

void GradeUpdatePage::simulationNext()
{
    // No value means that all members are included, which differs from a tolerance of 0: that is a
    // real limit and is passed on when the second choice is checked.
    std::optional<qint32> tolerance;
    if (m_within->isChecked())
        tolerance = m_tolerance->value();
    const WaitCursor wait;
    follow(m_session.propose(tolerance));
}

void GradeUpdatePage::simulationBack()
{
    follow(m_session.back());
}

void GradeUpdatePage::moveTo(int member)
{
    m_session.moveTo(member);
    showMember();
}

int GradeUpdatePage::currentMember() const
{
    return m_session.current();
}

const QList<RunMember> &GradeUpdatePage::members() const
{
    return m_session.members();
}

// Shows the session's current member; with none, the fields keep what they had. The member's
// details come from the run's list, while the proposed grade and the tick are fetched anew on each
// call.
void GradeUpdatePage::showMember()
{
    const std::optional<RunMember> member = m_session.currentMember();
    if (!member)
        return;
    m_firstname->setText(member->firstname);
    m_surname->setText(member->surname);
    m_present->setText(member->gradeDescription);
    const Result<std::optional<Row>> proposal = m_session.currentProposal();
    if (!proposal)
        showFailure(proposal.failure());
    // Reading the proposal can fail, find nothing or find a row. Only a row counts here; the other
    // two leave the grade blank and the box unticked, so nothing remains from the member shown
    // before.
    const bool has = proposal && *proposal;
    m_proposed->setText(has ? (*proposal)->text(fields::tempgrade::GDesc) : QString());
    m_selected->setChecked(has && (*proposal)->value(fields::tempgrade::Selected).toBool());
}

QString GradeUpdatePage::newGradeShown() const
{
    return m_proposed->text();
}

bool GradeUpdatePage::includedShown() const
{
    return m_selected->isChecked();
}

void GradeUpdatePage::include(bool included)
{
    if (const Result<> set = m_session.include(included); !set)
        showFailure(set.failure());
    // Read again after a failure too, so the tick shows what is stored and not what was asked for.
    showMember();
}

void GradeUpdatePage::includeAll(bool included)
{
    // Beyond sparing the work, this keeps the bar from getting a range of 0 to 0, which Qt draws
    // as an endless busy indicator.
    if (m_session.members().isEmpty())
        return;
    m_bar->setRange(0, int(m_session.members().size()));
    m_bar->setValue(0);
    m_bar->show();
    // The callback reports how many members are done: 10 of 25 puts the bar at 40%. A failure is
    // shown while the bar is still visible, and the lines after it then run as they do on success.
    const Result<> set = m_session.includeAll(included, [this](int done) { m_bar->setValue(done); });
    if (!set)
        showFailure(set.failure());
    m_bar->hide();
    showMember();
}

void GradeUpdatePage::changeNewGrade()
{
    follow(m_session.changeNewGrade());
}

// Called by follow() only when the step is entered from another page. Calling it after a refused
// choice would replace the user's selection with the session's entry.
void GradeUpdatePage::showNewGrade()
{
    const std::optional<RunMember> member = m_session.currentMember();
    if (!member)
        return;
    m_newFirstname->setText(member->firstname);
    m_newSurname->setText(member->surname);
    m_newCurrent->setText(member->gradeDescription);
    m_newGrade->setCurrentIndex(m_session.newGradeEntry());
}

void GradeUpdatePage::newGradeUpdate()
{
    // The picker's key goes to the session unchecked; if the choice is refused, the returned
    // transition names the same step again and the picker stays open.
    follow(m_session.chooseNewGrade(pickerKey(*m_newGrade)));
}

void GradeUpdatePage::newGradeCancel()
{
    follow(m_session.cancelNewGrade());
}

void GradeUpdatePage::abortRun()
{
    // Uses the same session call as simulationBack(); the transition it returns determines which
    // step is shown.
    follow(m_session.back());
}

// Commits the promotions while the progress window counts them. The lambda bounds the wait cursor,
// so both cursor and window are gone before follow() shows any message.
void GradeUpdatePage::btnGUupdateClick()
{
    const GradingTransition committed = [&] {
        const WaitCursor wait;
        GradingTransition done = m_session.commit([this](int promoted, int rows) {
            // The progress window is optional: without one the commit runs just the same, only
            // unseen.
            if (!m_progress)
                return;
            m_progress->setDone(promoted, rows);
            m_progress->show();
            // Painted as it counts; the user's input waits for the end of the run.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
        if (m_progress)
            m_progress->hide();
        return done;
    }();
    follow(committed);
}

// Fetches the order lines on every click instead of keeping them, so a later report is built from
// a new reading. The session and the current step are left alone, and the user can go on with the
// simulation afterwards.
void GradeUpdatePage::btnGradeViewClick()
{
    const Result<QList<BeltOrderLine>> lines = beltOrder();
    if (!lines) {
        showFailure(lines.failure());
        return;
    }
    if (const Result<> shown = report::showReport(beltOrderReport(*lines), this); !shown)
        showFailure(shown.failure());
}

} // namespace tolvane::utilities
