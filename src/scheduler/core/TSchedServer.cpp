#include "scheduler/core/TSchedServer.h"

#include "platform/core/Clock.h"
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
    if (!item.Start().isValid() || !item.Finish().isValid() || TSchedServer::IsLongItem(item))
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

TSchedServer::TSchedServer(QObject *parent) : QObject(parent), m_dayIndex(clock::today().year())
{
    m_alarmTimer.setInterval(60'000);
    connect(&m_alarmTimer, &QTimer::timeout, this, &TSchedServer::CheckAlarms);
}

TSchedServer::~TSchedServer()
{
    // An update that never ends: the views hear nothing of the items going.
    m_destroying = true;
    ++m_updateCount;
    for (TSchedItem *item : m_items) {
        item->m_server = nullptr;
        item->OnChange = nullptr;
        delete item;
    }
    for (TSchedItem *item : m_freeAtEnd)
        delete item;
}

TSchedItem *TSchedServer::AddItemRec(const TSchedItemRec &rec)
{
    auto *item = new TSchedItem;
    item->AssignRec(rec);
    return AddItem(item) ? item : nullptr;
}

TSchedItem *TSchedServer::AddStoredItemRec(const TSchedItemRec &rec)
{
    auto item = std::make_unique<TSchedItem>();
    item->AssignRec(rec);
    TSchedItem *added = item.get();
    AddStoredItem(std::move(item));
    return added;
}

void TSchedServer::AddStoredItem(std::unique_ptr<TSchedItem> item)
{
    InsertItem(item.release());
}

bool TSchedServer::AddItem(TSchedItem *item)
{
    if (item->m_server)
        item->m_server->RemoveItem(item);
    if (m_keeper) {
        const Result<int> id = m_keeper->KeepNew(item->Rec());
        if (!id) {
            delete item;
            return false;
        }
        item->m_id = *id;
    }
    InsertItem(item);
    return true;
}

void TSchedServer::InsertItem(TSchedItem *item)
{
    item->OnChange = [this](TSchedItem *changed) { DoItemChanged(changed); };
    item->m_server = this;
    m_items.insert(item);
    AddToSeries(item);
    IndexItemDays(item);
    DoItemAdd(item);
}

void TSchedServer::RemoveItem(TSchedItem *item)
{
    if (m_destroying || item->m_server != this)
        return;
    m_series.Remove(item);
    m_items.erase(item);
    UnindexItemDays(item);
    item->m_server = nullptr;
    item->OnChange = nullptr;
    DoItemDelete(item);
}

bool TSchedServer::FreeItem(TSchedItem *item)
{
    if (m_keeper && item->m_server == this && !m_keeper->KeepDeletion(item->Id()))
        return false;
    BeginUpdate();
    RemoveItem(item);
    m_freeAtEnd.push_back(item);
    EndUpdate();
    return true;
}

void TSchedServer::ApplyStoredRec(TSchedItem &item, const TSchedItemRec &rec)
{
    BeginUpdate();
    const bool listed = item.m_server == this;
    if (listed) {
        m_series.Remove(&item);
        UnindexItemDays(&item);
    }
    item.AssignStored(rec);
    if (listed) {
        AddToSeries(&item);
        IndexItemDays(&item);
    }
    item.Changed();
    EndUpdate();
}

bool TSchedServer::KeepChange(const TSchedItem &item) const
{
    return !m_keeper || m_keeper->KeepChange(item.Rec());
}

void TSchedServer::DeleteSeries(TSchedItem *item)
{
    const int found =
        item->RecurInfo() == TSchedItemRecurInfo::riNoRecurrence ? -1 : m_series.IndexOf(item);
    if (found < 0) {
        FreeItem(item);
        return;
    }
    BeginUpdate();
    const int series = item->RecurId();
    int last = found;
    while (last + 1 < m_series.Count() && m_series.At(last + 1)->RecurId() == series)
        ++last;
    for (int index = last; index >= 0; --index)
        if (TSchedItem *occurrence = m_series.At(index);
            occurrence->RecurId() == series && !FreeItem(occurrence))
            break;
    EndUpdate();
}

void TSchedServer::ClearItems()
{
    BeginUpdate();
    while (!m_items.empty())
        if (!FreeItem(*m_items.rbegin()))
            break;
    m_cleared = true;
    EndUpdate();
}

bool TSchedServer::CanDeleteItem(TSchedItem *) const
{
    return true;
}

bool TSchedServer::Contains(TSchedItem *item) const
{
    return m_items.count(item) > 0;
}

bool TSchedServer::IsLongItem(const TSchedItem &item)
{
    return item.Start().date().daysTo(item.Finish().date()) > LongItemDays;
}

QList<TSchedItem *> TSchedServer::GetDayItems(const QDate &day) const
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

bool TSchedServer::HasDayItems(const QDate &day) const
{
    const TSchedItems *list = m_dayIndex.GetDay(day);
    if (list && !list->IsEmpty())
        return true;
    const QList<TSchedItem *> &longItems = m_longItems.Items();
    return std::any_of(longItems.begin(), longItems.end(),
                       [&day](const TSchedItem *item) { return TouchesDay(*item, day); });
}

QList<TSchedItem *> TSchedServer::GetRangeItems(const QDate &from, const QDate &to) const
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

bool TSchedServer::TouchesDay(const TSchedItem &item, const QDate &day)
{
    return (day >= item.Start().date() && day < item.Finish().date()) ||
           (day == item.Finish().date() && !hasNoTimeOfDay(item.Finish()));
}

int TSchedServer::NextRecurId() const
{
    return m_series.IsEmpty() ? 1 : m_series.At(m_series.Count() - 1)->RecurId() + 1;
}

void TSchedServer::BeginUpdate()
{
    if (m_updateCount == 0)
        m_changed = m_cleared = false;
    ++m_updateCount;
}

void TSchedServer::EndUpdate()
{
    if (--m_updateCount > 0)
        return;
    const std::vector<TSchedItem *> freed = std::exchange(m_freeAtEnd, {});
    if (m_changed)
        Q_EMIT Notify(m_cleared ? ncItemsCleared : ncItemsChanged, nullptr);
    for (TSchedItem *item : freed)
        delete item;
}

void TSchedServer::SetAlarmsEnabled(bool value)
{
    if (value == AlarmsEnabled())
        return;
    if (value)
        m_alarmTimer.start();
    else
        m_alarmTimer.stop();
}

void TSchedServer::CheckAlarms()
{
    const QDateTime now = clock::now();
    if (!m_lastAlarmCheck.isValid())
        m_lastAlarmCheck = addMinutes(now, -1);
    // A reminder window may delete sessions: they stay alive until this check is over.
    BeginUpdate();
    const QList<TSchedItem *> items = GetRangeItems(now.date().addDays(-7), now.date().addDays(7));
    for (TSchedItem *item : items)
        if (Contains(item) && IsAlarmDue(*item, now, m_lastAlarmCheck))
            Q_EMIT OnAlarm(item);
    m_lastAlarmCheck = clock::now();
    EndUpdate();
}

bool TSchedServer::IsAlarmDue(const TSchedItem &item, const QDateTime &now, const QDateTime &last)
{
    if (!item.AlarmEnabled())
        return false;
    const QDateTime due = addMinutes(item.Start(), item.SnoozeInterval() - item.AlarmAdvance());
    return last < due && due <= now;
}

void TSchedServer::DoItemAdd(TSchedItem *item)
{
    BeginUpdate();
    m_changed = true;
    Q_EMIT OnItemAdd(item);
    EndUpdate();
}

void TSchedServer::DoItemChanged(TSchedItem *item)
{
    BeginUpdate();
    m_changed = true;
    Q_EMIT OnItemChanged(item);
    EndUpdate();
}

void TSchedServer::DoItemDelete(TSchedItem *item)
{
    BeginUpdate();
    m_changed = true;
    Q_EMIT Notify(ncItemDeleted, item);
    Q_EMIT OnItemDelete(item);
    EndUpdate();
}

void TSchedServer::IndexItemDays(TSchedItem *item)
{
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

void TSchedServer::UnindexItemDays(TSchedItem *item)
{
    if (IsLongItem(*item))
        m_longItems.Remove(item);
    forEachItemDay(*item, [this, item](const QDate &day) {
        if (TSchedItems *list = m_dayIndex.GetDay(day))
            list->Remove(item);
    });
}

void TSchedServer::AddToSeries(TSchedItem *item)
{
    if (item->RecurInfo() != TSchedItemRecurInfo::riNoRecurrence)
        m_series.Add(item);
}

} // namespace tolvane::scheduler
