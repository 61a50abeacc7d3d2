#pragma once

#include "refeditor/ui/ReferenceEditor.h"

#include <QChar>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace tolvane::office {

struct GradeEntry;

// The "Grades Editor" tab of the Utilities page: the grade set of the group chosen in its group
// picker, with an entry panel for one grade, a move panel to rearrange the order, and the
// group's default junior and senior marks.
class TGradesEditor : public refeditor::ReferenceEditor
{
    Q_OBJECT

public:
    explicit TGradesEditor(QWidget *parent = nullptr);

    // The group picker (cbGradeGroupSelect), each entry keeping its group's number.
    QComboBox *groupPicker() const { return m_groupPicker; }
    // The belt stock picker (ComboBoxStock), filled by the main window's stock picker routine.
    QComboBox *stockPicker() const { return m_stockPicker; }

    // The group whose grades are listed; 0 when none is chosen (no grade is listed then, and
    // none can be added).
    qint32 clubnum() const { return m_clubnum; }
    // Lists the grades of this group.
    Result<> setClubnum(qint32 group);

public Q_SLOTS:
    // The group picker was filled again and this group chosen (0 for none): lists its grades.
    void followGroup(qint32 group);

private Q_SLOTS:
    void cbGradeGroupSelectChange();
    void btnGradeJuniorDefaultClick();
    void btnGradeSeniorDefaultClick();

private:
    QLayout *makeGroupChoice();
    void showGrade(const Row *row);
    GradeEntry entry() const;
    void followMode(Mode mode);
    void setMark(QChar mark, const QString &noGrade, const QString &question);

    qint32 m_clubnum = 0;
    Mode m_mode = Mode::Browse;
    bool m_groupPickerFree = true; // the group picker's state to go back to after an entry
    QComboBox *m_groupPicker = nullptr;
    QPushButton *m_junior = nullptr;
    QPushButton *m_senior = nullptr;
    QLineEdit *m_description = nullptr;
    QLineEdit *m_sessions = nullptr;
    QComboBox *m_stockPicker = nullptr;
};

} // namespace tolvane::office
