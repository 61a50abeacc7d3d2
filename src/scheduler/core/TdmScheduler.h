#pragma once

#include "scheduler/core/SessionEditorValues.h"
#include "scheduler/core/SessionRows.h"
#include "scheduler/core/TSchedServer.h"
#include "storage/core/Result.h"

#include <QObject>
#include <optional>

namespace tolvane::scheduler {

// The scheduler's data module: the store of sessions, loaded once from sched.DB, and the
// writing of every addition, change and deletion of the store back to sched.DB and
// events.DB. The tables follow the store, never the other way round.
class TdmScheduler : public QObject
{
    Q_OBJECT

public:
    explicit TdmScheduler(QObject *parent = nullptr);

    TSchedServer &SchedServer1() { return m_server; }

    // Every stored session into the store in one update; nothing is written meanwhile. The
    // number of rows that could not be loaded.
    Result<int> LoadAllSessions();

    // The session editor's new session: every occurrence with its two rows in one
    // transaction, so that a long series is written quickly and never in part. The first
    // occurrence made; on failure nothing of it is in the store or the tables.
    Result<TSchedItem *> CreateSessions(const SessionValues &values);
    // The session editor's changes of an existing session, with its room and instructor. Both
    // rows are written even when no value of the item changed (only the instructor, say).
    Result<> ApplySession(TSchedItem &item, const SessionValues &values);

Q_SIGNALS:
    // A write that follows a change made in a view failed; the store keeps the change.
    void StorageFailed(const tolvane::Failure &failure);

private:
    void ItemAdded(TSchedItem *item);
    void ItemChanged(TSchedItem *item);
    void ItemDeleted(TSchedItem *item);
    void Report(const Failure &failure);

    TSchedServer m_server;
    bool m_loading = false;
    // Writes of the store's events are held back while the data module writes itself.
    bool m_writesHeld = false;
    // The room and instructor new sessions get: the editor's while it adds a series, none
    // for a session added in any other way (a copy dropped in a view).
    SessionPlace m_newPlace;
    // Set while a series is added: the first failure, which undoes the whole series.
    std::optional<Failure> *m_batchFailure = nullptr;
};

} // namespace tolvane::scheduler
