#pragma once

#include "storage/core/Result.h"

namespace tolvane::scheduler {

class TSchedServer;

// Loads every session of sched.DB into the store, in one update of the store, so that the
// views lay themselves out once. A row whose finish lies before its start is put right here,
// the two times exchanged and the row written back once: the views only ever show sessions
// and never write one while they lay it out.
Result<> loadSessions(TSchedServer &server);

} // namespace tolvane::scheduler
