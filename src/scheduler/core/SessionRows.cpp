#include "scheduler/core/SessionRows.h"

#include "scheduler/core/TSchedServer.h"
#include "storage/core/Table.h"

namespace tolvane::scheduler {

namespace {

TSchedItemRec sessionOf(const Row &row)
{
    TSchedItemRec rec;
    rec.Start = row.timestamp(u"Start");
    rec.Finish = row.timestamp(u"Finish");
    rec.Caption = row.text(u"Caption");
    rec.Kind = row.integer(u"Kind");
    rec.Id = row.integer(u"Id");
    rec.Description = row.text(u"Description");
    rec.AlarmAdvance = row.integer(u"AlarmAdvance");
    rec.AlarmEnabled = row.logical(u"AlarmEnabled");
    rec.AlarmPlaySound = row.logical(u"AlarmPlaySound");
    rec.AlarmSoundPath = row.text(u"AlarmSoundPath");
    rec.ImageIndex = row.integer(u"ImageIndex");
    rec.RecurInfo = TSchedItemRecurInfo(row.integer(u"RecurInfo"));
    rec.RecurId = row.integer(u"RecurId");
    return rec;
}

} // namespace

DbResult loadSessions(TSchedServer &server)
{
    const Table sessions(u"sched.DB");
    DbExpected<QList<Row>> rows = sessions.rows(Select(u"idxSchedStart"));
    if (!rows)
        return rows.error();
    server.BeginUpdate();
    DbResult result;
    for (Row &row : *rows) {
        const QDateTime start = row.timestamp(u"Start");
        const QDateTime finish = row.timestamp(u"Finish");
        if (finish < start) {
            row.set(u"Start", finish);
            row.set(u"Finish", start);
            if (const DbExpected<qint32> posted = sessions.post(row); !posted) {
                result = posted.error();
                break;
            }
        }
        server.AddItemRec(sessionOf(row));
    }
    server.EndUpdate();
    return result;
}

} // namespace tolvane::scheduler
