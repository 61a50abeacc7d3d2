#pragma once

#include "members/core/RememberedTexts.h"

namespace tolvane {
class TCompletingComboBox;
}

namespace tolvane::members {

// Puts a field's remembered texts into the box's list, in table order.
Result<> loadRememberedTexts(TCompletingComboBox &box, RememberedField field);
// Puts texts already read into the box's list, leaving what is typed in the box.
void addRememberedTexts(TCompletingComboBox &box, const QStringList &texts);

// Remembers the box's text for the field; a new text that is not blank joins the box's list.
// A failure is shown with the program's message.
void rememberTyped(TCompletingComboBox &box, RememberedField field, EditorProgram program);

} // namespace tolvane::members
