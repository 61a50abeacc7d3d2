/*
 * Joins the completing combo boxes to the stored texts: one path loads a field's list into a box,
 * the other stores what was typed and then extends the list.
 */
#include "members/ui/RememberedTextLists.h"

#include "frame/ui/CompletingComboBox.h"
#include "members/core/TypedText.h"
#include "platform/core/Messages.h"

#include <QSignalBlocker>

namespace tolvane::members {

Result<> loadRememberedTexts(TCompletingComboBox &box, RememberedField field)
{
    const Result<QStringList> texts = rememberedTexts(field);
    if (!texts)
        return texts.failure();
    addRememberedTexts(box, *texts);
    return {};
}

void addRememberedTexts(TCompletingComboBox &box, const QStringList &texts)
{
    const QSignalBlocker blocker(box);
    // Adding items to an empty combo box selects the first one and would overwrite the edit text,
    // so the text is kept and put back.
    const QString typed = box.currentText();
    box.addItems(texts);
    box.setEditText(typed);
}

void rememberTyped(TCompletingComboBox &box, RememberedField field, EditorProgram program)
{
    const QString text = box.currentText();
    const Remembering remembering = rememberText(field, text);
    if (!remembering.result) {
        showError(rememberFailedText(field, remembering.rowsExisted, program));
        return;
    }
    // Trimming serves only the blank test; the text joins the list as typed.
    if (remembering.stored && !trimmed(text).isEmpty()) {
        const QSignalBlocker blocker(box);
        box.addItem(text);
        box.setEditText(text);
    }
}

} // namespace tolvane::members
