#pragma once

#include "refeditor/ui/ReferenceEditor.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace tolvane::office {

struct GroupEntry;

// The "Groups Editor" tab of the Utilities page: the training groups, with an entry panel for
// one group. Saving a new group also makes its two default grades.
class TGroupsEditor : public refeditor::ReferenceEditor
{
    Q_OBJECT

public:
    explicit TGroupsEditor(QWidget *parent = nullptr);

    // The instructor picker (cbInstructor); ADD and EDIT ask for it to be filled.
    QComboBox *instructorPicker() const { return m_instructor; }

Q_SIGNALS:
    // ADD and EDIT want the instructor picker filled with the instructors as they are now.
    void instructorPickerWanted();

private:
    QLayout *makeFields();
    void showGroup(const Row *row);
    GroupEntry entry() const;
    Result<qint32> storeGroup(qint32 key) const;

    QLineEdit *m_name = nullptr;
    QComboBox *m_instructor = nullptr;
    QComboBox *m_type = nullptr;
    QLineEdit *m_largestClass = nullptr; // empty when the group has no class size
    QList<QCheckBox *> m_days;           // Sunday..Saturday
};

} // namespace tolvane::office
