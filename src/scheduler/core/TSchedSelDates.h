#pragma once

#include "scheduler/core/SchedDateArray.h"
#include "scheduler/core/SchedDateTime.h"

#include <functional>

namespace tolvane::scheduler {

// The days selected in a calendar. Changes nest in updates; the end of the outermost update
// raises OnChange once when anything changed, so a range selected at once repaints once.
class TSchedSelDates
{
public:
    TSchedSelDates();

    void Select(bool selected, const QDate &day);
    bool IsSelected(const QDate &day) const { return m_days.GetDay(day) != 0; }
    QDate FirstDate() const { return m_days.FirstDay(); }
    QDate LastDate() const { return m_days.LastDay(); }
    int Count() const { return m_days.Count(); }

    void ClearDates();
    void SetRange(bool selected, const QDate &a, const QDate &b);
    void SelectRange(const QDate &a, const QDate &b);
    void SelectWeek(TSchedWeekDays days, TSchedFirstDayOfWeek firstDay, const QDate &date);
    bool IsWithinWeek(TSchedFirstDayOfWeek firstDay) const;
    bool IsWeekSelection(TSchedFirstDayOfWeek firstDay, TSchedWeekDays days) const;

    void BeginUpdate();
    void EndUpdate();

    std::function<void()> OnChange;

private:
    TSchedDateArray<int> m_days;
    int m_updateCount = 0;
    bool m_changed = false;
};

} // namespace tolvane::scheduler
