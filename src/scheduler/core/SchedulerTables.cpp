/*
 * Opens the scheduler's tables and turns a failure into a message. Opening and refreshing run the
 * same list through the same call and differ only in their text, so a table added to the list is
 * covered by both.
 */
#include "scheduler/core/SchedulerTables.h"

#include "storage/core/OpenTables.h"

namespace tolvane::scheduler {

namespace {

QStringList schedulerTables()
{
    return {QStringLiteral("personaldetails"), QStringLiteral("clubnames"),
            QStringLiteral("groupnames"),      QStringLiteral("events"),
            QStringLiteral("Resources"),       QStringLiteral("instructor")};
}

} // namespace

Result<> openSchedulerTables()
{
    // A result above 0 counts as a failure; the message does not say which table it was.
    if (firstTableThatFailsToOpen(schedulerTables()) > 0)
        return Failure::message(
            QStringLiteral("There was a problem opening one or more tables. [L0761]"));
    return {};
}

Result<> refreshSchedulerTables()
{
    if (firstTableThatFailsToOpen(schedulerTables()) > 0)
        return Failure::message(
            QStringLiteral("There was a problem refreshing data in one or more tables. [L0361]"));
    return {};
}

} // namespace tolvane::scheduler
