/*
 * Turns the failure of a store operation into one the user can read, picking the sentence by the
 * failure's kind. Busy, changed and removed data each get their own advice, and another kind falls
 * through to a general sentence that carries the failure's own text. The caller's `what` begins
 * the sentence, so it needs a capital letter and must fit "was not saved".
 */
#include "scheduler/core/NotSaved.h"

namespace tolvane::scheduler {

Failure notSaved(const QString &what, const Failure &failure)
{
    if (failure.is(DataError::Kind::Busy))
        return failure.withMessage(
            QStringLiteral("%1 was not saved: another program is writing to the database. "
                           "Try again.")
                .arg(what));
    // Another program's change is not shown until a restart: say so, rather than what failed.
    if (failure.is(DataError::Kind::Changed))
        return failure.withMessage(
            QStringLiteral("%1 was not saved: another program changed the session meanwhile. "
                           "Restart the scheduler or reopen it to see the session as it is now.")
                .arg(what));
    if (failure.is(DataError::Kind::NotFound))
        return failure.withMessage(
            QStringLiteral("%1 was not saved: another program removed the session meanwhile. "
                           "Restart the scheduler or reopen it to see the sessions as they are "
                           "now.")
                .arg(what));
    // Both texts go in with one call, so a "%2" within `what` stays as it is instead of being
    // taken for the second place.
    return failure.withMessage(QStringLiteral("%1 was not saved: %2").arg(what, failure.text()));
}

} // namespace tolvane::scheduler
