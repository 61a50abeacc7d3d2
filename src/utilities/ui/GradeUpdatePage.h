#pragma once

#include "utilities/core/GradingSession.h"

#include <QList>
#include <QWidget>

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace tolvane::utilities {

class TfrmProgress;

// The "UPDATE GRADES" page: a grading day's promotion of one group, or its simulation with
// the belt order. Its steps are inner pages shown one at a time; the run itself is a
// `GradingSession`, which the page shows.
class GradeUpdatePage : public QWidget
{
    Q_OBJECT

public:
    explicit GradeUpdatePage(QWidget *parent = nullptr);

    void setProgressWindow(TfrmProgress *progress) { m_progress = progress; }
    // The first showing: the group picker (its one group chosen), then the grades of the
    // first group.
    void fillGroupPicker();
    void fillGradePicker();
    // Opened from the main menu: the first step, all members, tolerance 0.
    void prepare();

    void btnGradeUpdateClick();
    void btnGradeUpdateSimClick();
    void btnGradeUpdateCancelClick();
    void simulationNext();
    void simulationBack();
    void include(bool included);
    void includeAll(bool included);
    void changeNewGrade();
    void newGradeUpdate();
    void newGradeCancel();
    void abortRun();
    void btnGUupdateClick();
    void btnGradeViewClick();
    void moveTo(int member);

    QTabWidget *steps() const { return m_steps; }
    QComboBox *groupPicker() const { return m_group; }
    QComboBox *newGradePicker() const { return m_newGrade; }
    QCalendarWidget *calendar() const { return m_calendar; }
    QRadioButton *withinSessions() const { return m_within; }
    QSpinBox *tolerance() const { return m_tolerance; }
    int currentMember() const;
    const QList<RunMember> &members() const;
    // The texts of the stage-2 fields of the member on screen.
    QString newGradeShown() const;
    bool includedShown() const;

Q_SIGNALS:
    // The grading is done: back to the main menu.
    void finished();

private:
    QWidget *buildDatePage();
    QWidget *buildStagePage();
    QWidget *buildNewGradePage();
    QWidget *buildSimulationPage();
    void startRun(RunKind kind);
    void follow(const GradingTransition &transition);
    void showGrades();
    void showMember();
    void showNewGrade();
    void showStep(QWidget *page);
    void showCalendarDay();
    void setCalendarMonth();

    GradingSession m_session;
    // The group whose grades the picker lists before the first run.
    qint32 m_firstGroup = 0;

    TfrmProgress *m_progress = nullptr;
    QTabWidget *m_steps = nullptr;
    QWidget *m_datePage = nullptr;
    QWidget *m_stagePage = nullptr;
    QWidget *m_newGradePage = nullptr;
    QWidget *m_simulationPage = nullptr;
    QCalendarWidget *m_calendar = nullptr;
    QComboBox *m_month = nullptr;
    QSpinBox *m_year = nullptr;
    QComboBox *m_group = nullptr;
    QLabel *m_stageCaption = nullptr;
    QLabel *m_groupName = nullptr;
    QLabel *m_dayShown = nullptr;
    QLabel *m_firstname = nullptr;
    QLabel *m_surname = nullptr;
    QLabel *m_present = nullptr;
    QLabel *m_proposed = nullptr;
    QCheckBox *m_selected = nullptr;
    QProgressBar *m_bar = nullptr;
    QPushButton *m_commit = nullptr;
    QPushButton *m_viewOrder = nullptr;
    QPushButton *m_abort = nullptr;
    QLabel *m_newGradeCaption = nullptr;
    QLabel *m_newFirstname = nullptr;
    QLabel *m_newSurname = nullptr;
    QLabel *m_newCurrent = nullptr;
    QComboBox *m_newGrade = nullptr;
    QRadioButton *m_allMembers = nullptr;
    QRadioButton *m_within = nullptr;
    QLabel *m_toleranceLabel = nullptr;
    QSpinBox *m_tolerance = nullptr;
};

} // namespace tolvane::utilities
