#pragma once

#include "refeditor/ui/ReferenceEditor.h"

namespace tolvane::office {

// The "Membership Types Editor" tab: the membership types with ADD, DELETE, EDIT and an entry
// panel for the description. Every change of the types (a save, an update, a delete) is
// announced, so that the membership-type pickers are filled again at once.
class TMembershipTypesEditor : public refeditor::ReferenceEditor
{
    Q_OBJECT

public:
    explicit TMembershipTypesEditor(QWidget *parent = nullptr);
};

} // namespace tolvane::office
