#pragma once

#include "platform/core/CurrentRow.h"
#include "platform/core/TableModel.h"

#include <QList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableView;

namespace tolvane::office {

struct GroupEntry;

// The "Groups Editor" tab of the Utilities page: the training groups, with an entry panel for
// one group. Saving a new group also makes its two default grades.
class TGroupsEditor : public QWidget
{
    Q_OBJECT

public:
    explicit TGroupsEditor(QWidget *parent = nullptr);

    // The instructor picker (cbInstructor); ADD and EDIT ask for it to be filled.
    QComboBox *instructorPicker() const { return m_instructor; }
    // Reads the list again.
    DbResult refresh();

Q_SIGNALS:
    // A group was saved or updated (groupsChanged) or deleted (groupDeleted): the group pickers
    // must be filled again.
    void groupsChanged();
    void groupDeleted();
    // ADD and EDIT want the instructor picker filled with the instructors as they are now.
    void instructorPickerWanted();
    void closeRequested();

private Q_SLOTS:
    void btnAddGroupClick();
    void btnEditGroupClick();
    void btnDelGroupClick();
    void btnGRPsaveClick();
    void btnGRPupdateClick();
    void btnGRPcancelClick();

private:
    QFrame *makeEntryPanel();
    void showBrowsing(bool browsing);
    void openEntry(const QString &title, bool adding);
    GroupEntry entry() const;
    void showStored(qint32 key);

    TableModel m_model;
    CurrentRow m_current;
    QTableView *m_grid = nullptr;
    QWidget *m_buttons = nullptr;
    QFrame *m_entryPanel = nullptr;
    QLabel *m_entryTitle = nullptr;
    QLineEdit *m_name = nullptr;
    QComboBox *m_instructor = nullptr;
    QComboBox *m_type = nullptr;
    QSpinBox *m_largestClass = nullptr;
    QList<QCheckBox *> m_days; // Sunday..Saturday
    QPushButton *m_save = nullptr;
    QPushButton *m_update = nullptr;
    qint32 m_editing = 0; // the group being edited; 0 while adding
};

} // namespace tolvane::office
