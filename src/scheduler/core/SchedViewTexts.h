#pragma once

#include "scheduler/core/SchedDateTimeFormat.h"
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

// A week view's day header: the long date format when its widest text, plus 4, is narrower
// than half the view; else the owner's short format when there is one; else the first of
// "Sunday, Mar 10", "Sun, Mar 10", "Sun 10" that fits, then "10".
QString weekHeaderFormat(const SchedTextMetrics &metrics, int clientWidth,
                         const TSchedDateTimeFormat &formats = {});

// A month view's day cell header. The first cell of the view and each 1st of a month name the
// month: long when the long texts fit a column, "1 January 2024" on New Year's Day.
// The owner's formats stand in for the built-in ones.
QString monthCellHeaderText(const QDate &date, bool firstCell, bool longFits,
                            const TSchedDateTimeFormat &formats = {});
// Whether the month texts fit a column of the width.
bool monthLongTextsFit(const SchedTextMetrics &metrics, int columnWidth,
                       const TSchedDateTimeFormat &formats = {});

// "Monday" or "Mon"; weekday 1 = Sunday ... 7 = Saturday.
QString weekdayName(int weekday, bool longName);
// "April 2007".
QString monthYearText(int year, int month);

} // namespace tolvane::scheduler
