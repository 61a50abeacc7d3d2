#pragma once

#include "scheduler/core/ViewRequests.h"
#include "scheduler/ui/TFrmEditApt.h"

class QWidget;

namespace tolvane::scheduler {

class TdmScheduler;
class TSchedItem;

// What the editor starts from: the session's values and stored instructor, or the times of a
// new session; the pickers read from their tables (a failed read is shown, the editor opens).
SessionEditorSetup sessionEditorSetup(TdmScheduler &dm, TSchedItem *item,
                                      const NewSessionTimes &times, int interval);
// Writes what the user accepted: the changes of the item, or the new session or series.
// Returns the session edited or the first made; nullptr on failure (after its message).
TSchedItem *applySessionEditor(TdmScheduler &dm, TSchedItem *item, const SessionValues &values);

// Opens the session editor on an existing session (item) or for a new one starting at the
// given times, and writes what the user accepted through the data module: the session's two
// rows with the room and instructor chosen. Returns the session edited or the first one made;
// nullptr when the user cancelled or the write failed (after its message).
TSchedItem *ShowSessionEditor(TdmScheduler &dm, TSchedItem *item, const NewSessionTimes &times,
                              int interval, QWidget *parent);

} // namespace tolvane::scheduler
