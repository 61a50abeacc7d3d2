#pragma once

#include "scheduler/core/SessionLists.h"
#include "scheduler/core/TSchedItem.h"
#include "scheduler/core/TSchedItemKeeper.h"
#include "storage/core/Result.h"

#include <QList>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

namespace tolvane::scheduler {

enum TSchedNotifyCode
{
    ncItemsChanged = 1,
    ncItemsCleared = 2,
    ncItemDeleted = 4,
};

// An item of the store and the values it is to have.
struct TSchedItemChange
{
    TSchedItem *item = nullptr;
    TSchedItemRec values;
};

// The scheduler's sessions in memory: it owns every item, lists each day's items in time
// order for the views, keeps the occurrences of each series together and tells the views
// (Notify) and the owning window (OnItemAdd, OnItemChanged, OnItemDelete) what changed. It
// knows nothing of tables: every addition, change and deletion through its calls is first
// stored by its keeper, when it has one, and made only when that succeeded, so that a failed
// write leaves the store as it was and the caller has the failure to show. An item's setters
// change only the item: the values of an item in the store change through ChangeItem or Store.
class TSchedServer : public QObject
{
    Q_OBJECT

public:
    explicit TSchedServer(QObject *parent = nullptr);
    ~TSchedServer() override;

    void SetKeeper(TSchedItemKeeper *keeper) { m_keeper = keeper; }

    // A new item made from the values, added to the store, or why it could not be kept.
    Result<TSchedItem *> AddItemRec(const TSchedItemRec &rec);
    // A new item made from values that are stored already (loaded, or written by the caller).
    TSchedItem *AddStoredItemRec(const TSchedItemRec &rec);
    // Takes over items made from stored values together with their lists, made elsewhere
    // (on the thread that read them); into an empty store they come without being listed
    // again. One change for the views.
    void AddStoredItems(std::vector<std::unique_ptr<TSchedItem>> items, SessionLists lists);
    // Takes the item over; an item of a store (this one too) leaves that store first. An item
    // that could not be kept is freed, and the failure says why: use the item only when this
    // succeeded.
    Result<TSchedItem *> AddItem(TSchedItem *item);
    // Takes the item out of every list; the caller owns it again.
    void RemoveItem(TSchedItem *item);
    // Removes the item and frees it when the outermost update ends, so that a loop over
    // several items never reaches one that is already freed. When its deletion could not be
    // kept the item stays.
    Result<> FreeItem(TSchedItem *item);
    // Told now and then while a series is deleted how many of its occurrences are done;
    // answers whether to go on.
    using SeriesProgress = std::function<bool(int done, int count)>;
    // Frees every occurrence of the item's series (an item of no series alone): all of them,
    // or none when one deletion could not be kept or the progress cancelled (false).
    Result<bool> DeleteSeries(TSchedItem *item, const SeriesProgress &progress = {});
    // New values for items of the store and new items for it, kept as one unit of work and
    // then made in one update: all of them, or none (the new items are freed). The new items
    // as the store now holds them.
    Result<QList<TSchedItem *>> Store(const QList<TSchedItemChange> &changes,
                                      std::vector<std::unique_ptr<TSchedItem>> added);
    // New values for one item of the store, kept first.
    Result<> ChangeItem(TSchedItem &item, const TSchedItemRec &values);
    // Gives the item values that are stored already, in one change.
    void ApplyStoredRec(TSchedItem &item, const TSchedItemRec &rec);
    void ClearItems();
    // Whether the views may delete the item.
    virtual bool CanDeleteItem(TSchedItem *item) const;

    bool Contains(TSchedItem *item) const { return m_lists.Contains(item); }
    int Count() const { return m_lists.Count(); }
    // A day's items in time order.
    QList<TSchedItem *> GetDayItems(const QDate &day) const { return m_lists.DayItems(day); }
    bool HasDayItems(const QDate &day) const { return m_lists.HasDayItems(day); }
    // The items of every day from `from` up to, not including, `to`, each once, in time order.
    QList<TSchedItem *> GetRangeItems(const QDate &from, const QDate &to) const
    {
        return m_lists.RangeItems(from, to);
    }
    int NextRecurId() const;

    void BeginUpdate();
    void EndUpdate();

    // The reminder sound given to new sessions.
    const QString &AlarmSoundPath() const { return m_alarmSoundPath; }
    void SetAlarmSoundPath(const QString &path) { m_alarmSoundPath = path; }

    bool AlarmsEnabled() const { return m_alarmTimer.isActive(); }
    void SetAlarmsEnabled(bool value);
    // Once a minute while alarms are on: raises OnAlarm for every reminder that came due
    // since the last check (the clock is the suite's clock, so tests step it).
    void CheckAlarms();
    static bool IsAlarmDue(const TSchedItem &item, const QDateTime &now, const QDateTime &last);

Q_SIGNALS:
    // To the views: a TSchedNotifyCode with the deleted item, or none.
    void Notify(int code, tolvane::scheduler::TSchedItem *item);
    void OnAlarm(tolvane::scheduler::TSchedItem *item);
    void OnItemAdd(tolvane::scheduler::TSchedItem *item);
    void OnItemChanged(tolvane::scheduler::TSchedItem *item);
    void OnItemDelete(tolvane::scheduler::TSchedItem *item);

private:
    friend class TSchedItem;

    void InsertItem(TSchedItem *item);
    // Makes a listed item the store's own and tells of it.
    void TakeItem(TSchedItem *item);
    void DoItemAdd(TSchedItem *item);
    void DoItemChanged(TSchedItem *item);
    void DoItemDelete(TSchedItem *item);

    TSchedItemKeeper *m_keeper = nullptr;
    SessionLists m_lists; // its items are owned
    std::vector<TSchedItem *> m_freeAtEnd;
    int m_updateCount = 0;
    bool m_changed = false;
    bool m_cleared = false;
    bool m_destroying = false;
    QString m_alarmSoundPath;
    QTimer m_alarmTimer;
    QDateTime m_lastAlarmCheck;
};

} // namespace tolvane::scheduler
