#include "scheduler/core/SessionLists.h"

#include "scheduler/core/SchedDateTime.h"

#include <algorithm>

namespace tolvane::scheduler {

namespace {

// The days an item is listed on: from its start's day up to its finish's day, which counts
// only when the finish has a time of day, so that a session ending at midnight does not
// appear on the next day and one that starts and ends at the same midnight on none. An item
// without a valid start and finish is listed on no day: an invalid date never reaches the end.
// A long item is not listed day by day (see IsLongItem).
template <typename Visit> void forEachItemDay(const TSchedItem &item, Visit visit)
{
    if (!item.Start().isValid() || !item.Finish().isValid() || SessionLists::IsLongItem(item))
        return;
    const QDate last = item.Finish().date();
    for (QDate day = item.Start().date(); day < last; day = day.addDays(1))
        visit(day);
    if (!hasNoTimeOfDay(item.Finish()))
        visit(last);
}

// The last day the item is listed on.
QDate lastItemDay(const TSchedItem &item)
{
    return hasNoTimeOfDay(item.Finish()) ? item.Finish().date().addDays(-1) : item.Finish().date();
}

} // namespace

void SessionLists::Insert(TSchedItem *item)
{
    m_items.insert(item);
    if (item->RecurInfo() != TSchedItemRecurInfo::riNoRecurrence)
        m_series.Add(item);
    if (IsLongItem(*item))
        m_longItems.Add(item);
    forEachItemDay(*item, [this, item](const QDate &day) {
        TSchedItems *list = m_dayIndex.GetDay(day);
        if (!list) {
            list = m_dayLists.emplace_back(std::make_unique<TSchedItems>()).get();
            m_dayIndex.SetDay(list, day);
        }
        list->Add(item);
    });
}

void SessionLists::Remove(TSchedItem *item)
{
    m_series.Remove(item);
    m_items.erase(item);
    if (IsLongItem(*item))
        m_longItems.Remove(item);
    forEachItemDay(*item, [this, item](const QDate &day) {
        if (TSchedItems *list = m_dayIndex.GetDay(day))
            list->Remove(item);
    });
}

bool SessionLists::IsLongItem(const TSchedItem &item)
{
    return item.Start().date().daysTo(item.Finish().date()) > LongItemDays;
}

QList<TSchedItem *> SessionLists::DayItems(const QDate &day) const
{
    const TSchedItems *list = m_dayIndex.GetDay(day);
    if (m_longItems.IsEmpty())
        return list ? list->Items() : QList<TSchedItem *>();
    TSchedItems merged;
    if (list)
        for (TSchedItem *item : list->Items())
            merged.Add(item);
    for (TSchedItem *item : m_longItems.Items())
        if (TouchesDay(*item, day))
            merged.Add(item);
    return merged.Items();
}

bool SessionLists::HasDayItems(const QDate &day) const
{
    const TSchedItems *list = m_dayIndex.GetDay(day);
    if (list && !list->IsEmpty())
        return true;
    const QList<TSchedItem *> &longItems = m_longItems.Items();
    return std::any_of(longItems.begin(), longItems.end(),
                       [&day](const TSchedItem *item) { return TouchesDay(*item, day); });
}

QList<TSchedItem *> SessionLists::RangeItems(const QDate &from, const QDate &to) const
{
    TSchedItems range;
    if (!from.isValid() || !to.isValid())
        return {};
    for (QDate day = from; day < to; day = day.addDays(1))
        if (const TSchedItems *list = m_dayIndex.GetDay(day))
            for (TSchedItem *item : list->Items())
                range.Add(item);
    for (TSchedItem *item : m_longItems.Items())
        if (item->Start().date() < to && from <= lastItemDay(*item))
            range.Add(item);
    return range.Items();
}

bool SessionLists::TouchesDay(const TSchedItem &item, const QDate &day)
{
    return (day >= item.Start().date() && day < item.Finish().date()) ||
           (day == item.Finish().date() && !hasNoTimeOfDay(item.Finish()));
}

} // namespace tolvane::scheduler
