#pragma once

#include <QList>

namespace tolvane::scheduler {

class TSchedItem;
class TSchedServer;

// Deletes a session from the store, asking first whether to delete its whole series; a
// session no longer in the store (gone with its series a moment before) is skipped.
void deleteSchedItem(TSchedServer &server, TSchedItem *item);

// Deletes the sessions the store lets go, in one update of the store: the store frees them
// only at its end, so no session of the list is freed while the list is walked.
void deleteSchedItems(TSchedServer &server, const QList<TSchedItem *> &items);

} // namespace tolvane::scheduler
