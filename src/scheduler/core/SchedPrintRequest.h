#pragma once

#include <QDate>
#include <QString>

namespace tolvane::scheduler {

// The scheduler's three print jobs.
enum class SchedPrintForm
{
    Day,   // TSchedDayViewPrint
    Week,  // TSchedWeekViewPrint
    Month, // TSchedMonthViewPrint
};

// A print job picked for the view shown, dated.
struct SchedPrintRequest
{
    SchedPrintForm form = SchedPrintForm::Day;
    QDate startDate;

    bool operator==(const SchedPrintRequest &) const = default;
};

// The job's name, as its printout file is called.
inline QString printFormName(SchedPrintForm form)
{
    switch (form) {
    case SchedPrintForm::Day:
        return QStringLiteral("SchedDayViewPrint");
    case SchedPrintForm::Week:
        return QStringLiteral("SchedWeekViewPrint");
    case SchedPrintForm::Month:
        return QStringLiteral("SchedMonthViewPrint");
    }
    return {};
}

} // namespace tolvane::scheduler
