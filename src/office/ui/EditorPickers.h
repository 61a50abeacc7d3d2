#pragma once

#include "platform/core/DbResult.h"
#include "platform/core/PickerEntry.h"

class QComboBox;

namespace tolvane::office {

// The pickers of the groups and grades editors, filled from their tables with each entry's key
// as item data. A failed read leaves the picker empty and returns the error; the caller shows
// its message.

// "SELECT INSTRUCTOR" and every instructor, or only "INSTRUCTOR N/A".
DbResult loadInstructorPicker(QComboBox &picker);
// "SELECT STOCK ITEM" and every stock item, or only "STOCK N/A".
DbResult loadStockPicker(QComboBox &picker);

// What a group picker holds when there is no group: "GROUPS N/A", or nothing at all (the
// grades editor's picker).
enum class NoGroups
{
    ShowNotAvailable,
    LeaveEmpty,
};

// Fills a group picker with "SELECT GROUP" and the groups. With exactly one group the picker
// shows it and cannot be changed; otherwise it shows the prompt and can. Returns the chosen
// group's number: that one group's, else 0.
qint32 fillGroupPicker(QComboBox &picker, const PickerEntries &groups, NoGroups noGroups);

} // namespace tolvane::office
