#pragma once

#include "scheduler/core/ViewRequests.h"

class QWidget;

namespace tolvane::scheduler {

class TdmScheduler;
class TSchedItem;

// Opens the session editor on an existing session (item) or for a new one starting at the
// given times, and writes what the user accepted through the data module: the session's two
// rows with the room and instructor chosen. Returns the session edited or the first one made;
// nullptr when the user cancelled or the write failed (after its message).
TSchedItem *ShowSessionEditor(TdmScheduler &dm, TSchedItem *item, const NewSessionTimes &times,
                              int interval, QWidget *parent);

} // namespace tolvane::scheduler
