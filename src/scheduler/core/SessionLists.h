#pragma once

#include "scheduler/core/SchedDateArray.h"
#include "scheduler/core/SchedSortedItems.h"
#include "scheduler/core/TSchedItem.h"

#include <QList>
#include <memory>
#include <set>
#include <vector>

namespace tolvane::scheduler {

// The lists the store answers from: its items, each day's items in time order and the
// occurrences of each series together. Plain data, owning no item and telling no one, so that
// the lists of a large centre can be made on the thread that reads the sessions and handed to
// the store whole.
class SessionLists
{
public:
    explicit SessionLists(int baseYear) : m_dayIndex(baseYear) {}

    // An item whose values change is removed first and inserted again after.
    void Insert(TSchedItem *item);
    void Remove(TSchedItem *item);

    bool Contains(TSchedItem *item) const { return m_items.count(item) > 0; }
    int Count() const { return int(m_items.size()); }
    const std::set<TSchedItem *> &Items() const { return m_items; }
    const TSchedRecurList &Series() const { return m_series; }

    // A day's items in time order.
    QList<TSchedItem *> DayItems(const QDate &day) const;
    bool HasDayItems(const QDate &day) const;
    // The items of every day from `from` up to, not including, `to`, each once, in time order.
    QList<TSchedItem *> RangeItems(const QDate &from, const QDate &to) const;

    // Whether the item is listed on the day: from its start's day up to its finish's day,
    // which counts only when the finish has a time of day.
    static bool TouchesDay(const TSchedItem &item, const QDate &day);
    // An item longer than this many days is kept in one list of its own and found by its times
    // when a day is asked for, so that a session typed to end in 9999 costs no more than any
    // other: the day index never grows with a session's length.
    static constexpr int LongItemDays = 62;
    static bool IsLongItem(const TSchedItem &item);

private:
    std::set<TSchedItem *> m_items;
    TSchedDateArray<TSchedItems *> m_dayIndex;
    std::vector<std::unique_ptr<TSchedItems>> m_dayLists;
    TSchedItems m_longItems;
    TSchedRecurList m_series;
};

} // namespace tolvane::scheduler
