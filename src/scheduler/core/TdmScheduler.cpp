#include "scheduler/core/TdmScheduler.h"

#include "scheduler/core/SchedDateTime.h"
#include "storage/core/TransactionScope.h"

#include <QDir>

namespace tolvane::scheduler {

namespace {

// Sets a flag for the life of the object, whatever way the scope is left.
class FlagScope
{
public:
    explicit FlagScope(bool &flag) : m_flag(flag), m_before(flag) { m_flag = true; }
    ~FlagScope() { m_flag = m_before; }
    FlagScope(const FlagScope &) = delete;
    FlagScope &operator=(const FlagScope &) = delete;

private:
    bool &m_flag;
    bool m_before;
};

} // namespace

TdmScheduler::TdmScheduler(QObject *parent) : QObject(parent)
{
    m_server.setObjectName(QStringLiteral("SchedServer1"));
    m_server.SetAlarmSoundPath(QDir::current().filePath(QStringLiteral("reminder.wav")));
    connect(&m_server, &TSchedServer::OnItemAdd, this, &TdmScheduler::ItemAdded);
    connect(&m_server, &TSchedServer::OnItemChanged, this, &TdmScheduler::ItemChanged);
    connect(&m_server, &TSchedServer::OnItemDelete, this, &TdmScheduler::ItemDeleted);
}

Result<int> TdmScheduler::LoadAllSessions()
{
    const FlagScope loading(m_loading);
    return loadSessions(m_server);
}

Result<TSchedItem *> TdmScheduler::CreateSessions(const SessionValues &values)
{
    TransactionScope transaction;
    if (!transaction)
        return transaction.failure();
    std::optional<Failure> failure;
    m_batchFailure = &failure;
    m_newPlace = values.place;
    const TSchedItemRec first = newSessionRec(values, m_server.NextRecurId());
    const int count = values.recurrence ? GetOccurrenceCount(*values.recurrence, first.Start) : 1;
    QList<TSchedItem *> made;
    m_server.BeginUpdate();
    for (int i = 0; i < count && !failure; ++i) {
        TSchedItemRec rec = first;
        if (values.recurrence) {
            rec.Start = GetOccurrenceDate(values.recurrence->pattern, i, first.Start);
            rec.Finish = addSeconds(rec.Start, secondsBetween(first.Start, first.Finish));
        }
        made.append(m_server.AddItemRec(rec));
    }
    m_batchFailure = nullptr;
    m_newPlace = {};
    if (!failure) {
        if (const Result<> committed = transaction.commit(); !committed)
            failure = committed.failure();
    }
    if (failure) {
        // The rows are rolled back: the store gives up the series too.
        const FlagScope held(m_writesHeld);
        for (TSchedItem *item : made)
            m_server.FreeItem(item);
    }
    m_server.EndUpdate();
    if (failure)
        return *failure;
    return made.isEmpty() ? nullptr : made.first();
}

Result<> TdmScheduler::ApplySession(TSchedItem &item, const SessionValues &values)
{
    {
        const FlagScope held(m_writesHeld);
        m_server.BeginUpdate();
        applySessionValues(item, values);
        m_server.EndUpdate();
    }
    return updateStoredSession(item, values.place);
}

void TdmScheduler::ItemAdded(TSchedItem *item)
{
    if (m_loading || m_writesHeld)
        return;
    const Result<int> id = storeNewSession(*item, m_newPlace);
    if (!id) {
        Report(id.failure());
        return;
    }
    const FlagScope held(m_writesHeld);
    item->SetId(*id);
}

void TdmScheduler::ItemChanged(TSchedItem *item)
{
    if (m_loading || m_writesHeld)
        return;
    if (const Result<> written = updateStoredSession(*item, std::nullopt); !written)
        Report(written.failure());
}

void TdmScheduler::ItemDeleted(TSchedItem *item)
{
    if (m_loading || m_writesHeld)
        return;
    if (const Result<> deleted = deleteStoredSession(item->Id()); !deleted)
        Report(deleted.failure());
}

void TdmScheduler::Report(const Failure &failure)
{
    if (m_batchFailure) {
        if (!*m_batchFailure)
            *m_batchFailure = failure;
        return;
    }
    Q_EMIT StorageFailed(failure);
}

} // namespace tolvane::scheduler
