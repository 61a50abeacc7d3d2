#include "cashbox/core/DaySessions.h"

#include "platform/core/Formats.h"
#include "storage/core/Table.h"

namespace tolvane::cashbox {

QString DaySession::entry() const
{
    return QStringLiteral("( ") + formatTime(start.time()) + QStringLiteral(" ) ") + caption;
}

DbExpected<QList<DaySession>> daySessions(const QDate &day)
{
    const DbExpected<QList<Row>> rows =
        Table(u"sched").rows(Select(u"idxSchedStart")
                                 .between(u"Start", QDateTime(day, QTime(0, 0)),
                                          QDateTime(day, QTime(23, 59, 59, 999))));
    if (!rows)
        return rows.error();
    const Table groups(u"groupnames");
    QList<DaySession> sessions;
    for (const Row &row : *rows) {
        DaySession session{row.key(), row.timestamp(u"Start"), row.text(u"Caption"), 0};
        const DbExpected<std::optional<Row>> group =
            groups.first(Select().where(u"Clubname", session.caption));
        if (!group)
            return group.error();
        if (*group)
            session.maximum = (*group)->integer(u"Maxnumber");
        sessions.append(session);
    }
    return sessions;
}

} // namespace tolvane::cashbox
