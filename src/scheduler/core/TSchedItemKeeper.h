#pragma once

#include "scheduler/core/TSchedItem.h"
#include "storage/core/Result.h"

#include <functional>

namespace tolvane::scheduler {

// Stores what the store is about to hold. The store asks its keeper before it adds, changes or
// frees an item and changes nothing when the keeper fails, so that the calendar never shows a
// session the tables do not hold. The failures go back to the store's caller, which shows
// them once for the whole operation.
class TSchedItemKeeper
{
public:
    virtual ~TSchedItemKeeper() = default;

    // A new item; the key it is stored under.
    virtual Result<int> KeepNew(const TSchedItemRec &rec) = 0;
    // The item's values as they are about to be, from those it holds (what was read or last
    // kept); rec.Id names the item. Only what differs is kept, and only while what was read
    // is still what is stored.
    virtual Result<> KeepChange(const TSchedItemRec &asRead, const TSchedItemRec &rec) = 0;
    virtual Result<> KeepDeletion(int id) = 0;
    // Runs the keeping calls of one operation (a drop of several sessions, a series deleted)
    // as one unit of work: everything it kept stays only when it succeeds.
    virtual Result<> KeepTogether(const std::function<Result<>()> &keep) = 0;
};

} // namespace tolvane::scheduler
