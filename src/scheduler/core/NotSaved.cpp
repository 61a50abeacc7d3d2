#include "scheduler/core/NotSaved.h"

namespace tolvane::scheduler {

Failure notSaved(const QString &what, const Failure &failure)
{
    if (failure.is(DataError::Kind::Busy))
        return failure.withMessage(
            QStringLiteral("%1 was not saved: another program is writing to the database. "
                           "Try again.")
                .arg(what));
    return failure.withMessage(QStringLiteral("%1 was not saved: %2").arg(what, failure.text()));
}

} // namespace tolvane::scheduler
