#pragma once

#include "storage/core/Result.h"

#include <QDate>
#include <QString>

namespace tolvane::cashbox {

// The desk's day and group: every booking, owed fee, register row, guest row and account row
// the cashbox writes takes its date from the day chosen on the home page, and bookings, owed
// fees and guest rows carry the desk group.
struct Desk
{
    QDate day;
    qint32 group = 0;

    // The day as the tables keep it in text: "dd", "mm" (padded with "0") and "yyyy".
    QString dayText() const { return day.toString(QStringLiteral("dd")); }
    QString monthText() const { return day.toString(QStringLiteral("MM")); }
    QString yearText() const { return day.toString(QStringLiteral("yyyy")); }
};

// The desk group: the only group's number when groupnames holds exactly one group, otherwise 0.
Result<qint32> deskGroup();

// The desk group once the desk's speed table (cbextras) opens; a failure when it does not.
Result<qint32> openDeskGroup();

} // namespace tolvane::cashbox
