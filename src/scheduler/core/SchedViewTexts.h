#pragma once

#include "scheduler/core/SchedTextMetrics.h"

#include <QDate>
#include <QString>

namespace tolvane::scheduler {

// The date texts of the week and month views and the calendar, in English whatever the
// system's locale, each beginning with a capital. Formats are Qt's date formats.

QString schedDateText(const QDate &date, const QString &format);
// The widest text of a format over the 28th of each month of 2000, which holds every long
// month and day name.
int widestDateText(const SchedTextMetrics &metrics, const QString &format);

// A week view's day header: the first format whose widest text, plus 4, is narrower than half
// the view: "Sunday, March 10", "Sunday, Mar 10", "Sun, Mar 10", "Sun 10", then "10".
QString weekHeaderFormat(const SchedTextMetrics &metrics, int clientWidth);

// A month view's day cell header. The first cell of the view and each 1st of a month name the
// month: long when the long texts fit a column, "1 January 2024" on New Year's Day.
QString monthCellHeaderText(const QDate &date, bool firstCell, bool longFits);
// Whether the month texts fit a column of the width.
bool monthLongTextsFit(const SchedTextMetrics &metrics, int columnWidth);

// "Monday" or "Mon"; weekday 1 = Sunday ... 7 = Saturday.
QString weekdayName(int weekday, bool longName);
// "April 2007".
QString monthYearText(int year, int month);

} // namespace tolvane::scheduler
