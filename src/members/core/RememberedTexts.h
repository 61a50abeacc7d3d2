#pragma once

#include "members/core/EditorSettings.h"
#include "storage/core/Result.h"

#include <QStringList>

namespace tolvane::members {

// The entry fields whose typed texts autocomplete.DB remembers (AutoFieldNumber).
enum class RememberedField
{
    AccountText = 1,
    Town = 3,
    Postcode = 5,
    AwardDescription = 6,
};

// The remembered texts of a field, in table order.
Result<QStringList> rememberedTexts(RememberedField field);

// What remembering a typed text came to.
struct Remembering
{
    bool rowsExisted = false; // the field had remembered texts before
    bool stored = false;      // the text was new and is now remembered
    Result<> result;
};

// Remembers a typed text once: compared after trimming with the field's texts, exactly (a
// town that differs only in case is new); a new text is stored as typed, a blank one too.
Remembering rememberText(RememberedField field, const QString &text);

// The message of a text that could not be remembered: one tag when the field had texts
// before, another when it had none.
QString rememberFailedText(RememberedField field, bool rowsExisted, EditorProgram program);

} // namespace tolvane::members
