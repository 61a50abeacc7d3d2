#include "scheduler/core/SessionRows.h"

#include "scheduler/core/TSchedServer.h"
#include "storage/core/Fields.h"
#include "storage/core/Table.h"

namespace tolvane::scheduler {

namespace {

namespace sched = fields::sched;

TSchedItemRec sessionOf(const Row &row)
{
    TSchedItemRec rec;
    rec.Start = row.timestamp(sched::Start);
    rec.Finish = row.timestamp(sched::Finish);
    rec.Caption = row.text(sched::Caption);
    rec.Kind = row.integer(sched::Kind);
    rec.Id = row.integer(sched::Id);
    rec.Description = row.text(sched::Description);
    rec.AlarmAdvance = row.integer(sched::AlarmAdvance);
    rec.AlarmEnabled = row.logical(sched::AlarmEnabled);
    rec.AlarmPlaySound = row.logical(sched::AlarmPlaySound);
    rec.AlarmSoundPath = row.text(sched::AlarmSoundPath);
    rec.ImageIndex = row.integer(sched::ImageIndex);
    rec.RecurInfo = TSchedItemRecurInfo(row.integer(sched::RecurInfo));
    rec.RecurId = row.integer(sched::RecurId);
    return rec;
}

} // namespace

Result<> loadSessions(TSchedServer &server)
{
    const Table sessions(tables::sched);
    Result<QList<Row>> rows = sessions.rows(Select(indexes::sched::idxSchedStart));
    if (!rows)
        return rows.failure();
    server.BeginUpdate();
    Result<> result;
    for (Row &row : *rows) {
        const QDateTime start = row.timestamp(sched::Start);
        const QDateTime finish = row.timestamp(sched::Finish);
        if (finish < start) {
            row.set(sched::Start, finish);
            row.set(sched::Finish, start);
            if (const Result<qint32> posted = sessions.post(row); !posted) {
                result = posted.failure();
                break;
            }
        }
        server.AddItemRec(sessionOf(row));
    }
    server.EndUpdate();
    return result;
}

} // namespace tolvane::scheduler
