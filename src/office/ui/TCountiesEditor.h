#pragma once

#include "refeditor/ui/ReferenceEditor.h"

namespace tolvane::office {

// The "Counties Editor" tab of the Utilities page: the county names, with an entry panel for
// one name.
class TCountiesEditor : public refeditor::ReferenceEditor
{
    Q_OBJECT

public:
    explicit TCountiesEditor(QWidget *parent = nullptr);
};

} // namespace tolvane::office
