#pragma once

#include "storage/core/Result.h"

#include <QStringList>

namespace tolvane::office {

// What setting a month up came to: the rows written, and the message of each row that could
// not be written (the set-up goes on with the next row and keeps what it wrote).
struct MonthSetupOutcome
{
    int written = 0;
    QStringList failedRows;
};

// Turns the regular payments into the month's RegularPaymentEntry rows: each weekly payment on
// every day of the month that falls on its weekday, then each monthly payment on its day. A
// month is set up only while it has no row at all, cashbox rows included, and only when there
// are payments; either refusal is a warning and writes nothing. A monthly payment on a day the
// month does not have (the 31st in February) is a row that fails. The check and the rows are
// one transaction.
Result<MonthSetupOutcome> setUpMonth(int year, int month);

// "Accounts Setup for specified month completed successfully".
QString monthSetupDoneText();

} // namespace tolvane::office
