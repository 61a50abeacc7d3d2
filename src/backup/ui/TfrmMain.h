#pragma once

#include "backup/core/BackupSettings.h"
#include "backup/core/CommandLine.h"
#include "backup/core/JobEnd.h"

#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace tolvane::backup {

class Medium;

// The backup tool's one window: the instruction, the archive's path, Start and Cancel, and
// the gauge while a job runs. Whether it backs up or restores, and every text it shows, come
// from the settings and the command line; with Automate on the job starts by itself.
class TfrmMain : public QWidget
{
    Q_OBJECT

public:
    using MediumFactory = std::function<std::unique_ptr<Medium>(const QString &archivePath)>;

    TfrmMain(BackupSettings settings, CommandLine commandLine, MediumFactory mediumFor = {},
             QWidget *parent = nullptr);
    ~TfrmMain() override;

    // 1 after an automated run that failed, was cancelled or was refused; else 0 (an
    // interactive Abort or password failure included).
    int exitCode() const { return m_exitCode; }

public Q_SLOTS:
    void btnOKClick();
    void btnCancelClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void Timer1Timer();
    void FormDblClick();
    bool showProgress(int gauge);
    void showGauge(bool visible);
    void finishJob(const JobResult &result);
    void finishFailedJob(const Failure &failure);
    void endJobWithoutClosing();
    void showText(const QString &text);

    BackupSettings m_settings;
    CommandLine m_commandLine;
    MediumFactory m_mediumFor;
    bool m_busy = false;
    bool m_cancelRequested = false;
    bool m_started = false;
    int m_doubleClicks = 0;
    int m_exitCode = 0;

    QLabel *m_instruction;
    QLabel *m_prompt;
    QLineEdit *m_location;
    QPushButton *m_start;
    QPushButton *m_cancel;
    QProgressBar *m_gauge;
    QTimer *m_timer;
};

} // namespace tolvane::backup
