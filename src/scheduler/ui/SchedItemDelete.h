#pragma once

#include "storage/core/Result.h"

#include <QList>

namespace tolvane::scheduler {

class TSchedItem;
class TSchedServer;

// Deletes a session from the store, asking first whether to delete its whole series; a
// session no longer in the store (gone with its series a moment before) is skipped. The
// failure when the deletion could not be kept: the session stays.
Result<> deleteSchedItem(TSchedServer &server, TSchedItem *item);

// Deletes the sessions the store lets go, in this order and in one update of the store: the
// store frees them only at its end, so no session of the list is freed while the list is
// walked. Stops at the first deletion that could not be kept and tells the user, once.
void deleteSchedItems(TSchedServer &server, const QList<TSchedItem *> &items);

} // namespace tolvane::scheduler
