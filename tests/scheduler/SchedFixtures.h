/*
 * Builds session records in memory, with times in March 2024, so that a test needs to name little
 * more than a day and an hour. The helpers only fill in a record and return it; a test that wants
 * it on a server adds it there itself.
 */
#pragma once

#include "scheduler/core/SchedDateTime.h"
#include "scheduler/core/TSchedServer.h"

namespace tolvane::scheduler::test {

inline QDateTime at(int day, int hour, int minute = 0)
{
    return wallTime(QDate(2024, 3, day), QTime(hour, minute));
}

// A session of March 2024 from (day, hour:minute) lasting `minutes`.
inline TSchedItemRec session(int day, int hour, int minute, int minutes,
                             const QString &caption = QStringLiteral("Judo"))
{
    TSchedItemRec rec;
    rec.Start = at(day, hour, minute);
    // Derived from Start, so the length holds whatever start is given.
    rec.Finish = addMinutes(rec.Start, minutes);
    rec.Caption = caption;
    return rec;
}

inline TSchedItemRec occurrence(int day, int recurId)
{
    TSchedItemRec rec = session(day, 18, 0, 60);
    rec.RecurInfo = TSchedItemRecurInfo::riRecurrence;
    rec.RecurId = recurId;
    return rec;
}

} // namespace tolvane::scheduler::test
