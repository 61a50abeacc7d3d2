/*
 * Lists one day's sessions by start time and gives each the limit of its group. The group is
 * looked up once per session, and a failed lookup drops the whole list instead of returning part
 * of it.
 */
#include "cashbox/core/DaySessions.h"

#include "platform/core/Formats.h"
#include "storage/core/Table.h"

namespace tolvane::cashbox {

QString DaySession::entry() const
{
    return QStringLiteral("( ") + formatTime(start.time()) + QStringLiteral(" ) ") + caption;
}

Result<QList<DaySession>> daySessions(const QDate &day)
{
    // The range runs to the day's last millisecond, so a session starting at midnight belongs to
    // the day that begins then.
    const Result<QList<Row>> rows =
        Table(tables::sched)
            .rows(Select(indexes::sched::idxSchedStart)
                      .between(fields::sched::Start, QDateTime(day, QTime(0, 0)),
                               QDateTime(day, QTime(23, 59, 59, 999))));
    if (!rows)
        return rows.failure();
    const Table groups(tables::groupnames);
    QList<DaySession> sessions;
    for (const Row &row : *rows) {
        DaySession session{row.key(), row.timestamp(fields::sched::Start),
                           row.text(fields::sched::Caption), 0};
        const Result<std::optional<Row>> group =
            groups.first(Select().where(fields::groupnames::Clubname, session.caption));
        if (!group)
            return group.failure();
        // Without a matching group the 0 set above stays.
        if (*group)
            session.maximum = (*group)->integer(fields::groupnames::Maxnumber);
        sessions.append(session);
    }
    return sessions;
}

} // namespace tolvane::cashbox
