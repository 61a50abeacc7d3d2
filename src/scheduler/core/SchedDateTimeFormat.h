#pragma once

#include <QDate>
#include <QDateTime>
#include <QStringList>

namespace tolvane::scheduler {

// The texts the views show for dates and times, in English whatever the system's locale, each
// beginning with a capital.

// A day header's texts, longest first: "Sunday, March 10", "Sun, March 10", "Sun, Mar 10",
// "Mar 10", "10". A header shows the first that fits.
QStringList dayHeaderTexts(const QDate &date);
// "9:05".
QString timeText(const QTime &time);
// "9:00 - 10:30 ".
QString timeRangeText(const QDateTime &start, const QDateTime &finish);

} // namespace tolvane::scheduler
