#pragma once

#include "storage/core/Result.h"

#include <QStringList>

namespace tolvane::office {

// What to do with a stock sale row whose item no longer exists.
enum class WhenItemGone
{
    Ask,          // write nothing and say so, so that the user can be asked
    DeleteAnyway, // the user said Yes
};

enum class DeletionDone
{
    Deleted,
    ItemGone, // a stock sale whose item is gone, with WhenItemGone::Ask: nothing was written
};

struct AccountDeletion
{
    DeletionDone done = DeletionDone::Deleted;
    // Shown after the deletion: the sale's invoice could not be found (the sale went anyway).
    QStringList notes;
};

// Deletes a row of the month sheet. A stock sale also gives its count back to the item (unless
// the item's count is not kept, 999 or more) and takes its invoice with it; the sale, its
// invoice and the count are changed in one transaction, so that a failure can neither leave an
// invoice without its sale nor give the count back twice.
Result<AccountDeletion> deleteAccountRow(qint32 key, WhenItemGone whenItemGone);

// The question asked before a stock sale whose item is gone is deleted.
QString itemGoneQuestion();

} // namespace tolvane::office
