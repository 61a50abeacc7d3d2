/*
 * Chooses between a given image index and the item's own; just -1 falls back, other negative
 * numbers pass through.
 */
#include "scheduler/core/TSchedImageIndexes.h"

#include "scheduler/core/TSchedItem.h"

namespace tolvane::scheduler {

int TSchedImageIndexes::markImage(int index, const TSchedItem &item)
{
    return index == -1 ? item.ImageIndex() : index;
}

} // namespace tolvane::scheduler
