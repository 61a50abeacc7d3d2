/*
 * Joins the in-memory store to the stored sessions and serves as that store's keeper. Loading
 * fills the store from a read-ahead result or by reading directly. CreateSessions and ApplySession
 * write first and then hand over values as already stored, while changes begun in the store arrive
 * through the Keep methods.
 */
#include "scheduler/core/TdmScheduler.h"

#include "scheduler/core/SchedDateTime.h"
#include "storage/core/TransactionScope.h"

#include <QDir>
#include <utility>

namespace tolvane::scheduler {

TdmScheduler::TdmScheduler(QObject *parent) : QObject(parent)
{
    m_server.setObjectName(QStringLiteral("SchedServer1"));
    // The path is built from the working directory at construction, so a later change of directory
    // does not move it.
    m_server.SetAlarmSoundPath(QDir::current().filePath(QStringLiteral("reminder.wav")));
    m_server.SetKeeper(this);
}

Result<int> TdmScheduler::LoadAllSessions()
{
    // The preload is taken out of the member, so it serves one load at most; a later call, or a
    // preload with no result, reads through loadSessions.
    const std::shared_ptr<SessionPreload> preload = std::exchange(m_preload, nullptr);
    std::optional<ReadSessions> read = preload ? preload->take() : std::nullopt;
    m_loadedReadAhead = read.has_value();
    if (!read)
        return loadSessions(m_server);
    m_server.AddStoredItems(std::move(read->items), std::move(read->lists));
    return read->notShown;
}

Result<TSchedItem *> TdmScheduler::CreateSessions(const SessionValues &values,
                                                  const SeriesProgress &progress)
{
    // Covers all the writes: a return before commit, on a failure or a cancelled progress, leaves
    // the store in memory untouched.
    TransactionScope transaction;
    if (!transaction)
        return transaction.failure();
    const TSchedItemRec first = newSessionRec(values, m_server.NextRecurId());
    const int count = values.recurrence ? GetOccurrenceCount(*values.recurrence, first.Start) : 1;
    QList<TSchedItemRec> stored;
    for (int i = 0; i < count; ++i) {
        // A null item without a failure tells the caller that the progress cancelled.
        if (progress && i % 1000 == 0 && !progress(i, count))
            return nullptr;
        TSchedItemRec rec = first;
        if (values.recurrence) {
            rec.Start = GetOccurrenceDate(values.recurrence->pattern, i, first.Start);
            // Each occurrence keeps the first one's length: 9:00 to 10:30 is 5400 seconds, added
            // to its own start.
            rec.Finish = addSeconds(rec.Start, secondsBetween(first.Start, first.Finish));
        }
        const Result<int> id = storeNewSession(rec, values.place);
        if (!id)
            return id.failure();
        rec.Id = *id;
        stored.append(rec);
    }
    if (const Result<> committed = transaction.commit(); !committed)
        return committed.failure();
    TSchedItem *made = nullptr;
    m_server.BeginUpdate();
    for (const TSchedItemRec &rec : stored) {
        // Added as stored, because AddItemRec would ask the keeper, this object, to write the
        // session a second time.
        TSchedItem *item = m_server.AddStoredItemRec(rec);
        if (!made)
            made = item;
    }
    m_server.EndUpdate();
    return made;
}

Result<> TdmScheduler::ApplySession(TSchedItem &item, const SessionValues &values)
{
    TSchedItemRec changed = item.Rec();
    applySessionValues(changed, values);
    // Written here and not through ChangeItem, whose path ends in KeepChange and carries no place.
    if (const Result<> written = updateStoredSession(item.Rec(), changed, values.place); !written)
        return written;
    m_server.ApplyStoredRec(item, changed);
    return {};
}

Result<int> TdmScheduler::KeepNew(const TSchedItemRec &rec)
{
    return storeNewSession(rec, SessionPlace{});
}

Result<> TdmScheduler::KeepChange(const TSchedItemRec &asRead, const TSchedItemRec &rec)
{
    return updateStoredSession(asRead, rec, std::nullopt);
}

Result<> TdmScheduler::KeepDeletion(int id)
{
    return deleteStoredSession(id);
}

Result<> TdmScheduler::KeepTogether(const std::function<Result<>()> &keep)
{
    TransactionScope transaction;
    if (!transaction)
        return transaction.failure();
    // A failed call returns before commit. A failed commit is returned too, so the store does not
    // apply changes that were not committed.
    if (const Result<> kept = keep(); !kept)
        return kept;
    return transaction.commit();
}

} // namespace tolvane::scheduler
