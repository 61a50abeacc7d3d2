/*
 * Keeps the sessions in memory in step with what the keeper has stored. AddItem, FreeItem, Store
 * and DeleteSeries ask the keeper first and touch the lists after it succeeds; the calls with
 * Stored in their names skip that step. Changes then pass through the DoItem methods, which signal
 * the single item at once and mark the update as changed. BeginUpdate and EndUpdate nest, and the
 * outermost end sends one summary Notify and then frees the items waiting in m_freeAtEnd.
 */
#include "scheduler/core/TSchedServer.h"

#include "platform/core/Clock.h"
#include "scheduler/core/SchedDateTime.h"

#include <algorithm>

namespace tolvane::scheduler {

TSchedServer::TSchedServer(QObject *parent) : QObject(parent), m_lists(clock::today().year())
{
    // One minute in milliseconds; the timer does not run until SetAlarmsEnabled starts it.
    m_alarmTimer.setInterval(60'000);
    connect(&m_alarmTimer, &QTimer::timeout, this, &TSchedServer::CheckAlarms);
}

TSchedServer::~TSchedServer()
{
    // An update that never ends: the views hear nothing of the items going.
    m_destroying = true;
    ++m_updateCount;
    for (TSchedItem *item : m_lists.Items()) {
        // With m_server null the item's destructor does not call RemoveItem while this loop walks
        // the lists.
        item->m_server = nullptr;
        item->OnChange = nullptr;
        delete item;
    }
    for (TSchedItem *item : m_freeAtEnd)
        delete item;
}

Result<TSchedItem *> TSchedServer::AddItemRec(const TSchedItemRec &rec)
{
    auto *item = new TSchedItem;
    item->AssignRec(rec);
    return AddItem(item);
}

TSchedItem *TSchedServer::AddStoredItemRec(const TSchedItemRec &rec)
{
    auto *item = new TSchedItem;
    item->AssignRec(rec);
    InsertItem(item);
    return item;
}

void TSchedServer::AddStoredItems(std::vector<std::unique_ptr<TSchedItem>> items,
                                  SessionLists lists)
{
    BeginUpdate();
    // The ready lists are used when the store is empty and they hold as many entries as there are
    // items. Otherwise they are dropped and each item is listed singly.
    if (m_lists.Count() == 0 && lists.Count() == int(items.size())) {
        m_lists = std::move(lists);
        for (std::unique_ptr<TSchedItem> &item : items)
            TakeItem(item.release());
    } else {
        for (std::unique_ptr<TSchedItem> &item : items)
            InsertItem(item.release());
    }
    EndUpdate();
}

Result<TSchedItem *> TSchedServer::AddItem(TSchedItem *item)
{
    if (item->m_server)
        item->m_server->RemoveItem(item);
    if (m_keeper) {
        const Result<int> id = m_keeper->KeepNew(item->Rec());
        if (!id) {
            delete item;
            return id.failure();
        }
        // Set directly, not through SetId: the item is not in the store yet, and taking its key is
        // no change to report. Without a keeper the item keeps the Id it came with.
        item->m_id = *id;
    }
    InsertItem(item);
    return item;
}

void TSchedServer::InsertItem(TSchedItem *item)
{
    // Listed before it is announced, so that a handler of OnItemAdd finds it in the store.
    m_lists.Insert(item);
    TakeItem(item);
}

void TSchedServer::TakeItem(TSchedItem *item)
{
    item->OnChange = [this](TSchedItem *changed) { DoItemChanged(changed); };
    item->m_server = this;
    DoItemAdd(item);
}

void TSchedServer::RemoveItem(TSchedItem *item)
{
    if (m_destroying || item->m_server != this)
        return;
    // The lists and links are cleared before the signal, so handlers see the store without the
    // item, and later setter calls no longer reach this store.
    m_lists.Remove(item);
    item->m_server = nullptr;
    item->OnChange = nullptr;
    DoItemDelete(item);
}

Result<> TSchedServer::FreeItem(TSchedItem *item)
{
    if (m_keeper && item->m_server == this)
        if (const Result<> kept = m_keeper->KeepDeletion(item->Id()); !kept)
            return kept;
    BeginUpdate();
    RemoveItem(item);
    m_freeAtEnd.push_back(item);
    EndUpdate();
    return {};
}

Result<QList<TSchedItem *>> TSchedServer::Store(const QList<TSchedItemChange> &changes,
                                                std::vector<std::unique_ptr<TSchedItem>> added)
{
    // Keys are gathered in the order of the new items, so ids[0] belongs to added[0]. They reach
    // the items only after the whole unit has succeeded.
    QList<int> ids;
    const auto keep = [&]() -> Result<> {
        for (const TSchedItemChange &change : changes)
            if (const Result<> kept = m_keeper->KeepChange(change.item->Rec(), change.values);
                !kept)
                return kept;
        for (const std::unique_ptr<TSchedItem> &item : added) {
            const Result<int> id = m_keeper->KeepNew(item->Rec());
            if (!id)
                return id.failure();
            ids.append(*id);
        }
        return {};
    };
    if (m_keeper)
        if (const Result<> kept = m_keeper->KeepTogether(keep); !kept)
            return kept.failure();
    QList<TSchedItem *> made;
    BeginUpdate();
    // Memory changes start here, after the keeper's unit of work is done. On an earlier return the
    // new items are still held by their unique_ptrs and go with them.
    for (const TSchedItemChange &change : changes)
        ApplyStoredRec(*change.item, change.values);
    for (std::size_t i = 0; i < added.size(); ++i) {
        TSchedItem *item = added.at(i).release();
        if (m_keeper)
            item->m_id = ids.at(qsizetype(i));
        InsertItem(item);
        made.append(item);
    }
    EndUpdate();
    return made;
}

Result<> TSchedServer::ChangeItem(TSchedItem &item, const TSchedItemRec &values)
{
    // The values replace the whole record, Id included, so they should start from item.Rec() with
    // the wanted fields altered.
    return Store({{&item, values}}, {}).result();
}

void TSchedServer::ApplyStoredRec(TSchedItem &item, const TSchedItemRec &rec)
{
    BeginUpdate();
    // An item outside this store takes the values but is not listed. A listed one leaves under its
    // old times and series and returns under the new ones.
    const bool listed = item.m_server == this;
    if (listed)
        m_lists.Remove(&item);
    item.AssignStored(rec);
    if (listed)
        m_lists.Insert(&item);
    item.Changed();
    EndUpdate();
}

Result<bool> TSchedServer::DeleteSeries(TSchedItem *item, const SeriesProgress &progress)
{
    const int found = item->RecurInfo() == TSchedItemRecurInfo::riNoRecurrence
                          ? -1
                          : m_lists.Series().IndexOf(item);
    if (found < 0) {
        if (const Result<> freed = FreeItem(item); !freed)
            return freed.failure();
        return true;
    }
    const int series = item->RecurId();
    int last = found;
    const TSchedRecurList &list = m_lists.Series();
    // Walks forward to the end of the item's run, then collects backwards. With series numbers 3,
    // 5, 5, 5, 8 and the item at index 2, last becomes 3 and indexes 3, 2 and 1 are collected.
    while (last + 1 < list.Count() && list.At(last + 1)->RecurId() == series)
        ++last;
    QList<TSchedItem *> occurrences;
    for (int index = last; index >= 0; --index)
        if (list.At(index)->RecurId() == series)
            occurrences.append(list.At(index));
    bool cancelled = false;
    const auto keep = [&]() -> Result<> {
        for (qsizetype i = 0; i < occurrences.size(); ++i) {
            // Cancelled: a failure of the unit of work, so that nothing of it stays.
            if (progress && i % 1000 == 0 && !progress(int(i), int(occurrences.size()))) {
                cancelled = true;
                return Failure::message(QStringLiteral("Cancelled"));
            }
            if (const Result<> kept = m_keeper->KeepDeletion(occurrences.at(i)->Id()); !kept)
                return kept;
        }
        return {};
    };
    if (m_keeper)
        if (const Result<> kept = m_keeper->KeepTogether(keep); !kept) {
            // The flag tells a cancelled run, answered with false, from a deletion that could not
            // be kept, answered with its failure.
            if (cancelled)
                return false;
            return kept.failure();
        }
    BeginUpdate();
    for (TSchedItem *occurrence : std::as_const(occurrences)) {
        RemoveItem(occurrence);
        m_freeAtEnd.push_back(occurrence);
    }
    EndUpdate();
    return true;
}

void TSchedServer::ClearItems()
{
    BeginUpdate();
    // The last item is looked up anew each round because FreeItem changes the lists. A refused
    // deletion ends the loop, which would otherwise keep meeting the same item.
    while (m_lists.Count() > 0)
        if (!FreeItem(*m_lists.Items().rbegin()))
            break;
    m_cleared = true;
    EndUpdate();
}

bool TSchedServer::CanDeleteItem(TSchedItem *) const
{
    return true;
}

int TSchedServer::NextRecurId() const
{
    const TSchedRecurList &series = m_lists.Series();
    // Relies on the last entry of the series list having the highest number: after 7 comes 8, and
    // an empty list starts at 1.
    return series.IsEmpty() ? 1 : series.At(series.Count() - 1)->RecurId() + 1;
}

void TSchedServer::BeginUpdate()
{
    // Reset for the outermost update alone, so that a nested one keeps what was noted before it.
    if (m_updateCount == 0)
        m_changed = m_cleared = false;
    ++m_updateCount;
}

void TSchedServer::EndUpdate()
{
    if (--m_updateCount > 0)
        return;
    // The waiting items are moved out first, so a Notify handler that frees more in an update of
    // its own fills a fresh list. Deletion follows the signal, which leaves the pointers valid
    // while views let go of them.
    const std::vector<TSchedItem *> freed = std::exchange(m_freeAtEnd, {});
    if (m_changed)
        Q_EMIT Notify(m_cleared ? ncItemsCleared : ncItemsChanged, nullptr);
    for (TSchedItem *item : freed)
        delete item;
}

void TSchedServer::SetAlarmsEnabled(bool value)
{
    // Starting a running QTimer would restart its minute, so an unchanged setting returns early.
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
    // The first check looks one minute back, having no earlier check to continue from.
    if (!m_lastAlarmCheck.isValid())
        m_lastAlarmCheck = addMinutes(now, -1);
    // A reminder window may delete sessions: they stay alive until this check is over.
    BeginUpdate();
    const QList<TSchedItem *> items = GetRangeItems(now.date().addDays(-7), now.date().addDays(7));
    // A handler of an earlier alarm may have removed a later item of this copied list; Contains
    // passes over it.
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
    // A start at 10:00 with 15 minutes' advance and a snooze of 5 is due at 9:50. The window
    // leaves out last and includes now, so a check at 9:50 raises it and the next, with last at
    // 9:50, does not.
    const QDateTime due =
        instantOf(addMinutes(item.Start(), item.SnoozeInterval() - item.AlarmAdvance()));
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
    // Sent at once even inside a longer update, so views can drop the pointer before the outermost
    // end frees the item; the summary Notify still follows.
    Q_EMIT Notify(ncItemDeleted, item);
    Q_EMIT OnItemDelete(item);
    EndUpdate();
}

} // namespace tolvane::scheduler
