#pragma once

#include "storage/core/Money.h"
#include "storage/core/Result.h"

#include <QDate>
#include <QList>
#include <QString>

namespace tolvane::cashbox {

// One accounts.DB row of the day as the daily accounts print it.
struct DailyAccountLine
{
    QString day; // AccountDay
    QString transaction;
    qint32 invoiceNumber = 0;
    QString transType;
    bool stock = false;
    qint32 count = 0; // NumofStock
    Money value;
};

// The rows of one kind, credits ("C") or debits ("D"), with their balance.
struct DailyAccountGroup
{
    QString transType;
    QList<DailyAccountLine> lines;
    Money balance;
};

// The daily accounts: every accounts.DB row dated the day, whichever program wrote it,
// grouped by TransType (credits before debits).
struct DailyAccounts
{
    QDate day;
    QList<DailyAccountGroup> groups;

    bool isEmpty() const { return groups.isEmpty(); }
};

Result<DailyAccounts> dailyAccounts(const QDate &day);

// "No accounts records found for dd/mm/yyyy. [CB:L8104]"
QString noDailyAccountsMessage(const QDate &day);

} // namespace tolvane::cashbox
