/*
 * Runs one backup or restore job on the GUI thread and turns its outcome into messages, an exit
 * code and, for most outcomes, a closed window. btnOKClick() hands the job a JobContext whose
 * callback is showProgress(). That callback moves the gauge, pumps events and returns false once a
 * cancel was requested, so a click on Cancel reaches the job only through the next progress
 * report. m_busy marks the time in which the job runs and decides what Cancel and closing the
 * window do. With Automate on, showEvent() arms a timer that starts the same path without a click.
 */
#include "backup/ui/TfrmMain.h"

#include "backup/core/BackupJob.h"
#include "backup/core/JobContext.h"
#include "backup/core/Medium.h"
#include "backup/core/RestoreJob.h"
#include "platform/core/Messages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace tolvane::backup {

namespace {

constexpr int windowWidth = 480;
constexpr int heightWithoutGauge = 140;
constexpr int heightWithGauge = 170;
constexpr int automaticStartMs = 600;
const QString version = QStringLiteral("1.1");

} // namespace

TfrmMain::TfrmMain(BackupSettings settings, CommandLine commandLine, MediumFactory mediumFor,
                   QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      m_settings(std::move(settings)), m_commandLine(std::move(commandLine)),
      m_mediumFor(mediumFor ? std::move(mediumFor)
                            : [](const QString &path) -> std::unique_ptr<Medium> {
                                  // Used when the caller passes no factory, so the archive path is
                                  // then handled by a LocalMedium.
                                  return std::make_unique<LocalMedium>(path);
                              }),
      m_instruction(new QLabel(this)), m_prompt(new QLabel(this)),
      m_location(new QLineEdit(this)), m_start(new QPushButton(this)),
      m_cancel(new QPushButton(this)), m_gauge(new QProgressBar(this)), m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("TfrmMain"));
    m_instruction->setObjectName(QStringLiteral("lblMainInstr"));
    m_prompt->setObjectName(QStringLiteral("lblPrompt"));
    m_location->setObjectName(QStringLiteral("editBackupLocation"));
    m_start->setObjectName(QStringLiteral("btnOK"));
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    m_gauge->setObjectName(QStringLiteral("Gauge"));
    m_timer->setObjectName(QStringLiteral("Timer1"));

    // Reads from the member, because the constructor's own settings parameter has already been
    // moved from.
    const BackupSettings &s = m_settings;
    const BackupTexts &texts = s.texts;
    const bool restore = m_commandLine.restore;
    // Every message box and the job context take their title from windowTitle(), so it is set
    // before anything can run.
    setWindowTitle(s.ProgramTitle + (restore ? texts.Restore : texts.Backup));
    QGuiApplication::setApplicationDisplayName(windowTitle());
    m_instruction->setText(restore ? texts.MainInstrRestore : texts.MainInstrBackup);
    m_instruction->setWordWrap(true);
    m_prompt->setText(restore ? texts.RestorePrompt : texts.BackupPrompt);
    m_prompt->setBuddy(m_location);
    m_location->setText(s.BackupLocation);
    m_start->setText(restore ? texts.ButtonOKRestore : texts.ButtonOKBackup);
    m_cancel->setText(texts.ButtonCancel);
    if (!s.Glyphsoff) {
        m_start->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
        m_cancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    }
    m_gauge->setRange(0, 100);
    m_gauge->setValue(0);
    m_gauge->setVisible(false);

    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(m_prompt);
    pathRow->addWidget(m_location, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_start);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_instruction);
    layout->addLayout(pathRow);
    layout->addWidget(m_gauge);
    layout->addStretch(1);
    layout->addLayout(buttons);
    // The height leaves no room for the gauge; showGauge() switches between 140 and 170 as it
    // appears and goes.
    setFixedSize(windowWidth, heightWithoutGauge);

    m_timer->setSingleShot(true);
    m_timer->setInterval(automaticStartMs);
    connect(m_timer, &QTimer::timeout, this, &TfrmMain::Timer1Timer);
    connect(m_start, &QPushButton::clicked, this, &TfrmMain::btnOKClick);
    connect(m_cancel, &QPushButton::clicked, this, &TfrmMain::btnCancelClick);

    // Centres the window: on an available area of 1920 x 1040 at the origin the centres are (959,
    // 519) and (239, 69), so it moves to (720, 450). Without a primary screen the placement is
    // left to the system.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TfrmMain::~TfrmMain() = default;

// Runs the job to its end before returning. The m_busy test is needed besides the disabled button,
// because Timer1Timer() calls this method directly and its tick can arrive through processEvents()
// while a job started by hand is running.
void TfrmMain::btnOKClick()
{
    if (m_busy)
        return;
    m_start->setEnabled(false);
    m_busy = true;
    // endJobWithoutClosing() leaves this flag true, so without the reset a second try would be
    // cancelled at its first progress report.
    m_cancelRequested = false;
    m_started = true;
    const QString archivePath = m_location->text();
    // The context refers to *medium, so the factory must not return null and the pointer must live
    // until the job has returned.
    const std::unique_ptr<Medium> medium = m_mediumFor(archivePath);
    const JobContext context{m_settings, archivePath, m_commandLine.password, windowTitle(),
                             *medium, [this](int gauge) { return showProgress(gauge); }};
    const JobResult result = m_commandLine.restore ? runRestore(context) : runBackup(context);
    // Must come before finishJob(): that may call close(), and closeEvent() refuses to close while
    // m_busy is set.
    m_busy = false;
    finishJob(result);
}

void TfrmMain::btnCancelClick()
{
    if (m_busy)
        m_cancelRequested = true;
    else
        close();
}

// A window can be shown more than once. m_started keeps a later show from running the job again,
// and the isActive() test keeps it from restarting a countdown already under way.
void TfrmMain::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_settings.Automate && !m_started && !m_timer->isActive())
        m_timer->start();
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    // Closing mid-job would pull the window from under the archive work: it asks for a
    // cancel instead, which ends the job at its next step.
    if (m_busy) {
        m_cancelRequested = true;
        event->ignore();
        return;
    }
    // Keeps a pending automatic start from running a job after the window has closed.
    m_timer->stop();
    QWidget::closeEvent(event);
}

void TfrmMain::mouseDoubleClickEvent(QMouseEvent *event)
{
    QWidget::mouseDoubleClickEvent(event);
    FormDblClick();
}

void TfrmMain::Timer1Timer()
{
    m_timer->stop();
    btnOKClick();
}

// Counts double clicks over the window's life, however far apart: the first two only count, the
// third resets the count and shows the version, and so does the sixth. With Automate on the count
// still resets but nothing is shown.
void TfrmMain::FormDblClick()
{
    if (++m_doubleClicks < 3)
        return;
    m_doubleClicks = 0;
    if (!m_settings.Automate)
        messages().show(MessageKind::Information, m_settings.texts.MainDblClck + version,
                        windowTitle());
}

// Called by the running job; the return value tells it whether to go on. The flag is read after
// the events are processed, so a click handled in this very call already counts. Values outside
// the range are clamped: 130 shows as 100.
bool TfrmMain::showProgress(int gauge)
{
    if (!m_gauge->isVisible())
        showGauge(true);
    m_gauge->setValue(std::clamp(gauge, 0, 100));
    // Lets the Cancel button through while the archive work runs on this thread.
    QCoreApplication::processEvents();
    return !m_cancelRequested;
}

void TfrmMain::showGauge(bool visible)
{
    m_gauge->setValue(0);
    m_gauge->setVisible(visible);
    setFixedSize(windowWidth, visible ? heightWithGauge : heightWithoutGauge);
}

void TfrmMain::showText(const QString &text)
{
    messages().show(MessageKind::Error, text, windowTitle());
}

// A failure leaves the window open for another try; an automated run that did not complete
// ends with exit code 1: at once, after its message, when errors pop up; otherwise the
// window stays, silent, and the code is given when it is closed.
void TfrmMain::finishFailedJob(const Failure &failure)
{
    // Comes before the message, so the window behind it no longer looks as if a job were running.
    endJobWithoutClosing();
    if (!m_settings.Automate) {
        showFailure(failure, windowTitle());
        return;
    }
    m_exitCode = 1;
    if (!m_settings.PopupErrorsWhileAutomated)
        return;
    showFailure(failure, windowTitle());
    close();
}

// Makes the window ready for another try. The cancel flag stays set while idle and is cleared when
// the next job starts.
void TfrmMain::endJobWithoutClosing()
{
    m_start->setEnabled(true);
    m_cancelRequested = true;
    showGauge(false);
}

// A failure is handled apart from the ways a job can end. Completed and Stopped return from within
// the switch; the other ends share the tail below it, which closes the window.
void TfrmMain::finishJob(const JobResult &result)
{
    if (!result) {
        finishFailedJob(result.failure());
        return;
    }
    const bool automated = m_settings.Automate;
    const BackupTexts &texts = m_settings.texts;
    switch (*result) {
    case JobEnd::Completed:
        if (!automated)
            messages().show(MessageKind::Information,
                            m_commandLine.restore ? texts.RestoreComplete : texts.BackupComplete,
                            windowTitle());
        close();
        return;
    case JobEnd::Stopped:
        // A stopped job keeps the window open even when automated; the exit code then waits until
        // somebody closes it.
        endJobWithoutClosing();
        if (automated)
            m_exitCode = 1;
        return;
    case JobEnd::Cancelled:
        endJobWithoutClosing();
        if (!automated)
            showText(texts.Abort);
        break;
    case JobEnd::PasswordRefused:
        endJobWithoutClosing();
        if (!automated || m_settings.PopupErrorsWhileAutomated)
            showText(texts.PasswordError);
        break;
    case JobEnd::DiskRefused:
        endJobWithoutClosing();
        break;
    }
    // Reached by Cancelled, PasswordRefused and DiskRefused. An interactive run closes here too,
    // but leaves the exit code alone.
    if (automated)
        m_exitCode = 1;
    close();
}

} // namespace tolvane::backup
