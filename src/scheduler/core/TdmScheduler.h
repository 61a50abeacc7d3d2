#pragma once

#include "scheduler/core/SessionEditorValues.h"
#include "scheduler/core/SessionPreload.h"
#include "scheduler/core/SessionRows.h"
#include "scheduler/core/TSchedServer.h"
#include "storage/core/Result.h"

#include <QObject>
#include <functional>
#include <memory>

namespace tolvane::scheduler {

// The scheduler's data module: the store of sessions, loaded once from sched.DB, and the keeper
// of the store, which writes every addition, change and deletion to sched.DB and events.DB
// before the store makes it. The tables follow the store, never the other way round, and the
// store never shows what the tables do not hold.
class TdmScheduler : public QObject, private TSchedItemKeeper
{
    Q_OBJECT

public:
    explicit TdmScheduler(QObject *parent = nullptr);

    TSchedServer &SchedServer1() { return m_server; }

    // Every stored session into the store in one update; nothing is written meanwhile. The
    // number of rows that could not be loaded.
    Result<int> LoadAllSessions();
    // The sessions read ahead while the start checked the tables, for LoadAllSessions to take
    // when they are still current.
    void SetPreload(std::shared_ptr<SessionPreload> preload) { m_preload = std::move(preload); }
    // Whether the last load took the sessions read ahead rather than reading the tables.
    bool LoadedReadAhead() const { return m_loadedReadAhead; }

    // Told now and then while a series is written how many of its occurrences are written;
    // answers whether to go on.
    using SeriesProgress = std::function<bool(int written, int count)>;
    // The session editor's new session: every occurrence with its two rows in one
    // transaction, so that a long series is written quickly and never in part, and only then
    // into the store. The first occurrence made; on failure nothing of it is in the store or
    // the tables, and when the progress cancels it nothing is written and the answer is none.
    Result<TSchedItem *> CreateSessions(const SessionValues &values,
                                        const SeriesProgress &progress = {});
    // The session editor's changes of an existing session, with its room and instructor: both
    // rows are written even when no value of the item changed (only the instructor, say), and
    // the item changes only when they were written.
    Result<> ApplySession(TSchedItem &item, const SessionValues &values);

private:
    // A session added in a view (a copy dropped, a new caption typed) has no room and no
    // instructor; changes in a view keep the stored ones.
    Result<int> KeepNew(const TSchedItemRec &rec) override;
    Result<> KeepChange(const TSchedItemRec &asRead, const TSchedItemRec &rec) override;
    Result<> KeepDeletion(int id) override;
    Result<> KeepTogether(const std::function<Result<>()> &keep) override;

    TSchedServer m_server;
    std::shared_ptr<SessionPreload> m_preload;
    bool m_loadedReadAhead = false;
};

} // namespace tolvane::scheduler
