#pragma once

#include "refeditor/ui/ReferenceEditor.h"

class QDateEdit;
class QLineEdit;

namespace tolvane::office {

// The "Instructor Editor" tab: the instructors with ADD, DELETE, EDIT and an entry panel for
// their details. The two expiry dates are edited in date boxes of their own and written only
// when the entry is stored.
class TInstructorEditor : public refeditor::ReferenceEditor
{
    Q_OBJECT

public:
    explicit TInstructorEditor(QWidget *parent = nullptr);

private:
    QLayout *makeFields();
    void showInstructor(const Row *row);

    QLineEdit *m_name = nullptr;
    QDateEdit *m_pplExpiry = nullptr;
    QDateEdit *m_insuranceExpiry = nullptr;
};

} // namespace tolvane::office
