#pragma once

#include "storage/core/Result.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace tolvane::cashbox {

// One scheduled session of the desk's day, with what the desk needs of it kept beside its
// entry in the session list, so that nothing is ever read back from the entry's text.
struct DaySession
{
    qint32 id = 0;
    QDateTime start;
    QString caption;
    // Maxnumber of the group whose name is the caption exactly; 0 when no group has that name.
    qint32 maximum = 0;

    // "( hh:mm:ss ) " and the caption, as the session list shows it.
    QString entry() const;
};

// The sessions of sched.DB that start on the day, in start order.
Result<QList<DaySession>> daySessions(const QDate &day);

} // namespace tolvane::cashbox
