#pragma once

#include "scheduler/core/TSchedItem.h"

#include <QList>
#include <algorithm>
#include <functional>
#include <tuple>

namespace tolvane::scheduler {

// Items in the order of a key, each item at most once. An item's key must not change while it
// is listed: the store takes an item out before it changes a keyed value and puts it back after.
template <typename Key> class SchedSortedItems
{
public:
    // True when the item was not listed yet.
    bool Add(TSchedItem *item)
    {
        const auto at = lowerBound(item);
        if (at != m_items.end() && *at == item)
            return false;
        m_items.insert(at, item);
        return true;
    }

    bool Remove(TSchedItem *item)
    {
        const auto at = lowerBound(item);
        if (at == m_items.end() || *at != item)
            return false;
        m_items.erase(at);
        return true;
    }

    bool Contains(TSchedItem *item) const
    {
        const auto at = lowerBound(item);
        return at != m_items.end() && *at == item;
    }

    int IndexOf(TSchedItem *item) const
    {
        const auto at = lowerBound(item);
        return at != m_items.end() && *at == item ? int(at - m_items.begin()) : -1;
    }

    int Count() const { return int(m_items.size()); }
    bool IsEmpty() const { return m_items.isEmpty(); }
    TSchedItem *At(int index) const { return m_items.at(index); }
    const QList<TSchedItem *> &Items() const { return m_items; }

private:
    static bool less(TSchedItem *a, TSchedItem *b)
    {
        const auto keyA = Key()(a);
        const auto keyB = Key()(b);
        if (keyA < keyB)
            return true;
        if (keyB < keyA)
            return false;
        return std::less<TSchedItem *>()(a, b);
    }

    typename QList<TSchedItem *>::const_iterator lowerBound(TSchedItem *item) const
    {
        return std::lower_bound(m_items.cbegin(), m_items.cend(), item, &less);
    }

    typename QList<TSchedItem *>::iterator lowerBound(TSchedItem *item)
    {
        return std::lower_bound(m_items.begin(), m_items.end(), item, &less);
    }

    QList<TSchedItem *> m_items;
};

// A day's items in time order, so that the views lay them out without sorting.
struct ByTime
{
    auto operator()(const TSchedItem *item) const
    {
        return std::make_tuple(item->Start(), item->Finish());
    }
};

// The occurrences of every series, one series after the other, each series in time order: the
// sessions are read in the order of their starts, so that a series of hundreds of thousands of
// occurrences is listed by appending, never by moving the list along for each one.
struct BySeries
{
    auto operator()(const TSchedItem *item) const
    {
        return std::make_tuple(item->RecurId(), item->Start(), item->Finish());
    }
};

using TSchedItems = SchedSortedItems<ByTime>;
using TSchedRecurList = SchedSortedItems<BySeries>;

} // namespace tolvane::scheduler
