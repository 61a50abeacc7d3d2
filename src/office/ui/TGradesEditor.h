#pragma once

#include "platform/core/CurrentRow.h"
#include "platform/core/TableModel.h"

#include <QChar>
#include <QWidget>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableView;

namespace tolvane::office {

// The "Grades Editor" tab of the Utilities page: the grade set of the group chosen in its group
// picker, with an entry panel for one grade, a move panel to rearrange the order, and the
// group's default junior and senior marks.
class TGradesEditor : public QWidget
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
    DbResult setClubnum(qint32 group);

public Q_SLOTS:
    // The group picker was filled again and this group chosen (0 for none): lists its grades.
    void followGroup(qint32 group);

Q_SIGNALS:
    void closeRequested();

private Q_SLOTS:
    void cbGradeGroupSelectChange();
    void btnGradeEditorAddClick();
    void btnGradeEditorEditClick();
    void btnGradeEditorDeleteClick();
    void btnGradeEditorOKSaveClick();
    void btnGradeEditorOKUpdateClick();
    void btnGradeEditorCancelClick();
    void btnGradeEditorMoveClick();
    void btnGradeEditorMoveUpClick();
    void btnGradeEditorMoveDownClick();
    void btnGradeEditorMoveOKClick();
    void btnGradeEditorMoveCancelClick();
    void btnGradeJuniorDefaultClick();
    void btnGradeSeniorDefaultClick();

private:
    enum class Layout
    {
        Browse,
        Entry,
        Move,
    };
    struct MarkTexts;

    QWidget *makeBrowseButtons();
    QFrame *makeEntryPanel();
    void showLayout(Layout layout);
    void openEntry(const QString &title, bool adding);
    void store(bool adding);
    void showStored(qint32 key);
    void setMark(QChar mark, const MarkTexts &texts);

    TableModel m_model;
    CurrentRow m_current;
    qint32 m_clubnum = 0;
    Layout m_layout = Layout::Browse;
    bool m_groupPickerFree = true; // the group picker's state to go back to after an entry
    QComboBox *m_groupPicker = nullptr;
    QTableView *m_grid = nullptr;
    QPushButton *m_junior = nullptr;
    QPushButton *m_senior = nullptr;
    QWidget *m_buttons = nullptr;
    QPushButton *m_add = nullptr;
    QFrame *m_entryPanel = nullptr;
    QLabel *m_entryTitle = nullptr;
    QLineEdit *m_description = nullptr;
    QLineEdit *m_sessions = nullptr;
    QComboBox *m_stockPicker = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_update = nullptr;
    QFrame *m_movePanel = nullptr;
    QListWidget *m_moveList = nullptr;
    qint32 m_editing = 0; // the grade being edited; 0 while adding
};

} // namespace tolvane::office
