/*
 * Moves sessions between TSchedItemRec values and two tables: sched.DB holds the session,
 * events.DB its room, its instructor and a copy of its start, tied to it by ScheduleID. Reading
 * turns each row into a record and hands it to a callback, which loadSessions points at the store.
 * Each of the three writing functions opens a transaction and commits as its last step, so a
 * failure on the way leaves neither table half written.
 */
#include "scheduler/core/SessionRows.h"

#include "scheduler/core/SchedDateTime.h"
#include "scheduler/core/TSchedServer.h"
#include "storage/core/Fields.h"
#include "storage/core/Table.h"

namespace tolvane::scheduler {

namespace {

namespace sched = fields::sched;
namespace ev = fields::events;

// A missing or unreadable time comes out invalid here and is not reported; readSessions is what
// leaves such a row out.
TSchedItemRec sessionOf(const Row &row)
{
    TSchedItemRec rec;
    rec.Start = wallTime(row.timestamp(sched::Start));
    rec.Finish = wallTime(row.timestamp(sched::Finish));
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

// The twelve stored values of a session; its Id is the row's key.
void setSessionFields(Row &row, const TSchedItemRec &rec)
{
    row.set(sched::Start, rec.Start);
    row.set(sched::Finish, rec.Finish);
    row.set(sched::Caption, rec.Caption);
    row.set(sched::Kind, rec.Kind);
    row.set(sched::Description, rec.Description);
    row.set(sched::AlarmPlaySound, rec.AlarmPlaySound);
    row.set(sched::AlarmSoundPath, rec.AlarmSoundPath);
    row.set(sched::AlarmAdvance, rec.AlarmAdvance);
    row.set(sched::AlarmEnabled, rec.AlarmEnabled);
    row.set(sched::ImageIndex, rec.ImageIndex);
    row.set(sched::RecurInfo, int(rec.RecurInfo));
    row.set(sched::RecurId, rec.RecurId);
}

Result<std::optional<Row>> eventRow(int id)
{
    return Table(tables::events).findKey(indexes::events::idxScheduleID, {id});
}

} // namespace

Result<int> readSessions(const Table &sessions,
                         const std::function<void(const TSchedItemRec &)> &take)
{
    // Each row is handed over as it is read: the rows themselves are never all held.
    int notShown = 0;
    const Result<> read =
        sessions.forEachRow(Select(indexes::sched::idxSchedStart), [&](const Row &row) {
            TSchedItemRec rec = sessionOf(row);
            // Tested before the two times are compared, since an order between invalid times means
            // nothing. The row is counted and the reading goes on.
            if (!rec.Start.isValid() || !rec.Finish.isValid()) {
                ++notShown;
                return;
            }
            // A row stored as 18:00 to 17:00 is handed over as 17:00 to 18:00, but still at the
            // place its stored start of 18:00 gives it.
            if (rec.Finish < rec.Start)
                std::swap(rec.Start, rec.Finish);
            take(rec);
        });
    if (!read)
        return read.failure();
    return notShown;
}

Result<int> loadSessions(TSchedServer &server)
{
    server.BeginUpdate();
    const Result<int> read =
        readSessions(Table(tables::sched),
                     [&server](const TSchedItemRec &rec) { server.AddStoredItemRec(rec); });
    // Runs before the result is looked at, so that a failed read also closes the update begun
    // above. Sessions handed over before the failure have been added by then.
    server.EndUpdate();
    return read;
}

QString sessionsNotShownMessage(int count)
{
    // A count of 0 would read "0 sessions could not be shown", so ask for this text only when some
    // were left out.
    return count == 1
               ? QStringLiteral("1 session could not be shown because its start or finish "
                                "time is missing or unreadable.")
               : QStringLiteral("%1 sessions could not be shown because their start or finish "
                                "times are missing or unreadable.")
                     .arg(count);
}

Result<int> storeNewSession(const TSchedItemRec &rec, const SessionPlace &place)
{
    // A session without its events.DB row has no instructor for the cashbox: both or neither.
    TransactionScope transaction;
    if (!transaction)
        return transaction.failure();
    const Table sessions(tables::sched);
    Row row = sessions.newRow();
    setSessionFields(row, rec);
    const Result<qint32> id = sessions.post(row);
    if (!id)
        return id.failure();
    // Has to come after the post above, which gives the Id that ties this row to its session.
    const Result<qint32> event = Table(tables::events)
                                     .insert({{ev::ScheduleID, *id},
                                              {ev::ScheduleDT, rec.Start},
                                              {ev::ResourceID, place.room},
                                              {ev::InstructorID, place.instructor}});
    if (!event)
        return event.failure();
    if (const Result<> committed = transaction.commit(); !committed)
        return committed.failure();
    return int(*id);
}

Result<> updateStoredSession(const TSchedItemRec &asRead, const TSchedItemRec &rec,
                             const std::optional<SessionPlace> &place)
{
    TransactionScope transaction;
    if (!transaction)
        return transaction.failure();
    const Table sessions(tables::sched);
    const Result<std::optional<Row>> session = sessions.get(rec.Id);
    if (!session)
        return session.failure();
    if (!*session)
        return DataError{DataError::Kind::NotFound, sessions.name(), {},
                         QStringLiteral("The session %1 is no longer there").arg(rec.Id)};
    // The row as the store read it; a finish stored before its start was read the right way
    // round, and is as read when it still is the same pair.
    Row read = **session;
    TSchedItemRec readValues = asRead;
    const QDateTime storedStart = wallTime(read.timestamp(sched::Start));
    const QDateTime storedFinish = wallTime(read.timestamp(sched::Finish));
    // Stored 18:00 to 17:00 was read as 17:00 to 18:00. Swapping the read values back makes them
    // match the row, so the save is not taken for a clash, and both times then differ from rec and
    // are stored the right way round.
    if (storedFinish < storedStart && storedStart == asRead.Finish &&
        storedFinish == asRead.Start)
        std::swap(readValues.Start, readValues.Finish);
    // Puts the values the caller knew over those just fetched, so that the post below compares the
    // table with what the caller saw. If another program changed the caption meanwhile, a save
    // that leaves the caption alone keeps that change, and one that alters it is refused.
    setSessionFields(read, readValues);
    // Makes the known values the baseline: the copy taken next then counts as changed only where
    // rec differs from them.
    read.clearChanges();
    Row row = read;
    setSessionFields(row, rec);
    if (row.isChanged())
        if (const Result<qint32> posted = sessions.post(row, read); !posted)
            return posted.failure();
    const Result<std::optional<Row>> event = eventRow(rec.Id);
    if (!event)
        return event.failure();
    // A session without an events.DB row is no error; only its sched.DB row is written then.
    if (*event) {
        // Its start follows the session's only when this save moved it.
        Row row = **event;
        // Compared with readValues, after any swap, so a session whose times were stored the wrong
        // way round also gets its start here corrected.
        if (rec.Start != readValues.Start)
            row.set(ev::ScheduleDT, rec.Start);
        if (place) {
            row.set(ev::ResourceID, place->room);
            row.set(ev::InstructorID, place->instructor);
        }
        if (const Result<qint32> posted = Table(tables::events).post(row); !posted)
            return posted.failure();
    }
    return transaction.commit();
}

Result<> deleteStoredSession(int id)
{
    TransactionScope transaction;
    if (!transaction)
        return transaction.failure();
    // Finding no row to remove is not a failure, so the events.DB row is still removed when the
    // session itself is already gone.
    if (const Result<int> removed = Table(tables::sched).removeRows(Select().where(sched::Id, id));
        !removed)
        return removed.failure();
    if (const Result<int> removed =
            Table(tables::events).removeRows(Select().where(ev::ScheduleID, id));
        !removed)
        return removed.failure();
    return transaction.commit();
}

Result<std::optional<SessionPlace>> storedPlace(int id)
{
    const Result<std::optional<Row>> event = eventRow(id);
    if (!event)
        return event.failure();
    // No row is a successful result holding nullopt, so a caller tests the result for failure
    // first and the optional after.
    if (!*event)
        return std::optional<SessionPlace>();
    return std::optional<SessionPlace>(
        SessionPlace{(*event)->integer(ev::ResourceID), (*event)->integer(ev::InstructorID)});
}

} // namespace tolvane::scheduler
