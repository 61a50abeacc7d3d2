/*
 * Fills combo boxes with a prompt and the entries to choose from. The instructor and stock loaders
 * pass their query results through load, which returns a database error to the caller instead of
 * showing it.
 */
#include "office/ui/EditorPickers.h"

#include "members/core/ReferencePickers.h"
#include "platform/ui/Picker.h"

#include <QSignalBlocker>

namespace tolvane::office {

namespace {

DbResult load(QComboBox &picker, const DbExpected<PickerEntries> &entries, const QString &prompt,
              const QString &emptyText)
{
    if (!entries) {
        // Clearing changes the current index, which must not reach connected slots as a user's
        // choice.
        const QSignalBlocker blocker(picker);
        picker.clear();
        return entries.error();
    }
    fillPicker(picker, prompt, emptyText, *entries);
    return {};
}

} // namespace

DbResult loadInstructorPicker(QComboBox &picker)
{
    return load(picker, members::instructorPickerEntries(), QStringLiteral("SELECT INSTRUCTOR"),
                QStringLiteral("INSTRUCTOR N/A"));
}

DbResult loadStockPicker(QComboBox &picker)
{
    return load(picker, members::stockPickerEntries(), QStringLiteral("SELECT STOCK ITEM"),
                QStringLiteral("STOCK N/A"));
}

qint32 fillGroupPicker(QComboBox &picker, const PickerEntries &groups, NoGroups noGroups)
{
    if (groups.isEmpty() && noGroups == NoGroups::LeaveEmpty) {
        const QSignalBlocker blocker(picker);
        picker.clear();
        picker.setEnabled(true);
        return 0;
    }
    fillPicker(picker, QStringLiteral("SELECT GROUP"), QStringLiteral("GROUPS N/A"), groups);
    const bool onlyOne = groups.size() == 1;
    if (onlyOne) {
        const QSignalBlocker blocker(picker);
        // Index 0 is the prompt, so the only group stands at index 1.
        picker.setCurrentIndex(1);
    }
    // A single group is chosen and locked, and its key returned. With several groups the picker
    // stays open and 0 means none is chosen yet.
    picker.setEnabled(!onlyOne);
    return onlyOne ? groups.constFirst().key : 0;
}

} // namespace tolvane::office
