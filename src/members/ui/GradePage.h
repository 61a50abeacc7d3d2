#pragma once

#include "members/core/MemberHistory.h"
#include "members/ui/HistoryPage.h"

class QComboBox;
class QDateEdit;
class QPushButton;

namespace tolvane::members {

class MemberSession;

// "Grade": the member's current grade with its session count, and the grading history.
class GradePage : public HistoryPage
{
    Q_OBJECT

public:
    GradePage(MemberSession &session, const MemberEditorSettings &settings,
              QWidget *parent = nullptr);

public Q_SLOTS:
    void btnGradeAddClick();
    void btnGradeEditClick();
    void btnGradeDeleteClick();
    void btnGradeCurrentClick();
    void btnAdjustSessionUPClick();
    void btnAdjustSessionDOWNClick();
    void btnGradeOKAddClick();
    void btnGradeOKUpdateClick();
    void btnGradeCancelClick();

private:
    // Fills the grade picker with the member's group's grades; false (reported) when it cannot.
    bool loadGradePicker(const QString &failedText, const QString &noGradesText);
    int takePanelEntries() override;
    void adjustSessions(qint32 by);
    void showCurrent();

    MemberSession &m_session;
    const GradePickerTexts &m_pickerTexts;
    QLabel *m_description;
    QLabel *m_passDate;
    QLabel *m_sessions;
    QComboBox *m_grade;
    QDateEdit *m_passEdit;
    QPushButton *m_up;
    QPushButton *m_down;
};

} // namespace tolvane::members
