#pragma once

#include "refeditor/ui/ReferenceEditor.h"

class QLineEdit;

namespace tolvane::office {

// The "Counties Editor" tab of the Utilities page: the county names, with an entry panel for
// one name.
class TCountiesEditor : public refeditor::ReferenceEditor
{
    Q_OBJECT

public:
    explicit TCountiesEditor(QWidget *parent = nullptr);

private:
    QLineEdit *m_name = nullptr;
};

} // namespace tolvane::office
