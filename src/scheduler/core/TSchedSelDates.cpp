/*
 * Keeps a set of selected days as 0 or 1 per day and builds ranges and weeks from single calls of
 * Select. Select alone marks a change, so a compound operation that alters no day raises nothing,
 * while one that alters many raises OnChange once, when its outer update ends.
 */
#include "scheduler/core/TSchedSelDates.h"

#include "platform/core/Clock.h"

#include <algorithm>

namespace tolvane::scheduler {

TSchedSelDates::TSchedSelDates() : m_days(clock::today().year()) {}

void TSchedSelDates::Select(bool selected, const QDate &day)
{
    if (IsSelected(day) == selected)
        return;
    BeginUpdate();
    m_days.SetDay(selected ? 1 : 0, day);
    m_changed = true;
    EndUpdate();
}

void TSchedSelDates::ClearDates()
{
    if (Count() == 0)
        return;
    // The bounds are copies taken before the loop, so they hold while deselecting moves the first
    // and last day.
    SetRange(false, FirstDate(), LastDate());
}

void TSchedSelDates::SetRange(bool selected, const QDate &a, const QDate &b)
{
    BeginUpdate();
    // The ends may come in either order and both are included.
    for (QDate day = std::min(a, b); day <= std::max(a, b); day = day.addDays(1))
        Select(selected, day);
    EndUpdate();
}

void TSchedSelDates::SelectRange(const QDate &a, const QDate &b)
{
    BeginUpdate();
    ClearDates();
    SetRange(true, a, b);
    EndUpdate();
}

void TSchedSelDates::SelectWeek(TSchedWeekDays days, TSchedFirstDayOfWeek firstDay,
                                const QDate &date)
{
    BeginUpdate();
    ClearDates();
    const QDate first = StartOfWeekDay(firstDay, date);
    SelectRange(first, first.addDays(6));
    // Selects all seven days first, then drops those outside the wanted weekdays.
    for (QDate day = first; day <= first.addDays(6); day = day.addDays(1))
        if (!IsWeekDayIn(days, day))
            Select(false, day);
    EndUpdate();
}

bool TSchedSelDates::IsWithinWeek(TSchedFirstDayOfWeek firstDay) const
{
    // Both ends must share a week end: with Monday first, Tuesday to Friday gives the same Sunday
    // twice.
    return Count() > 0 &&
           StartOfWeekDay(firstDay, FirstDate()).addDays(6) == EndOfWeekDay(firstDay, LastDate());
}

bool TSchedSelDates::IsWeekSelection(TSchedFirstDayOfWeek firstDay, TSchedWeekDays days) const
{
    if (!IsWithinWeek(firstDay) || Count() != WeekDayCount(days))
        return false;
    for (QDate day = FirstDate(); day <= LastDate(); day = day.addDays(1))
        if (IsSelected(day) != IsWeekDayIn(days, day))
            return false;
    return true;
}

void TSchedSelDates::BeginUpdate()
{
    // A nested update must not wipe a change the outer one already noted.
    if (m_updateCount == 0)
        m_changed = false;
    ++m_updateCount;
}

void TSchedSelDates::EndUpdate()
{
    if (--m_updateCount == 0 && m_changed && OnChange)
        OnChange();
}

} // namespace tolvane::scheduler
