/*
 * Reads the rows behind a desk's day and does the arithmetic on them. The day readers let the
 * query narrow the rows first, then rowsOfDay picks the day in memory. Sums come in a plain form
 * and in a checked form that can answer with no value, and placesRemaining works purely on counts
 * the caller has gathered.
 */
#include "cashbox/core/DeskTotals.h"

#include "storage/core/MoneyLimits.h"
#include "storage/core/Table.h"

#include <algorithm>

namespace tolvane::cashbox {

namespace {

// Compares the parts as numbers, so "5", "05" and " 5 " all match the 5th. Text that is no number
// reads as 0, which is no month or day of a valid date; the date passed in must therefore be
// valid.
bool isDay(const Row &row, Field year, Field month, Field day, const QDate &date)
{
    return row.text(year).trimmed().toInt() == date.year() &&
           row.text(month).trimmed().toInt() == date.month() &&
           row.text(day).trimmed().toInt() == date.day();
}

Result<QList<Row>> rowsOfDay(const Table &table, const Select &select, Field year, Field month,
                             Field day, const QDate &date)
{
    const Result<QList<Row>> rows = table.rows(select);
    if (!rows)
        return rows.failure();
    QList<Row> chosen;
    std::copy_if(rows->begin(), rows->end(), std::back_inserter(chosen),
                 [&](const Row &row) { return isDay(row, year, month, day, date); });
    return chosen;
}

} // namespace

Result<QList<Row>> deskBookings(const Desk &desk)
{
    // Group and year are matched by the query, the year as text; month and day are left to isDay
    // because their stored texts may differ in form.
    return rowsOfDay(Table(tables::cashbook),
                     Select(indexes::cashbook::idxCBSF)
                         .where(fields::cashbook::CbClubnumber, desk.group)
                         .where(fields::cashbook::CbYear, desk.yearText()),
                     fields::cashbook::CbYear, fields::cashbook::CbMonth, fields::cashbook::CbDay,
                     desk.day);
}

Result<QList<Row>> dayAccounts(const QDate &day)
{
    // The year's rows only: the accounts keep every year, and the year is always written whole.
    return rowsOfDay(Table(tables::accounts),
                     Select(indexes::accounts::idxYMD).key({day.toString(QStringLiteral("yyyy"))}),
                     fields::accounts::AccountYear, fields::accounts::AccountMonth,
                     fields::accounts::AccountDay, day);
}

Result<QList<Row>> sessionClassBookings(qint32 sessionId)
{
    return Table(tables::classbooking)
        .rows(Select(indexes::classbooking::idxClassBookID).key({sessionId}));
}

Result<bool> stockInHand()
{
    const Result<int> items =
        Table(tables::stock)
            .count(Select().where(fields::stock::Total, Select::Compare::Greater, 0));
    if (!items)
        return items.failure();
    return *items > 0;
}

Money sumOf(const QList<Row> &rows, Field field)
{
    Money total;
    for (const Row &row : rows)
        total += row.money(field);
    return total;
}

std::optional<Money> checkedSum(const QList<Row> &rows, Field field)
{
    // Starts at zero, so an empty list gives a sum of 0 and not nullopt. The first step that does
    // not fit ends the loop, even if later negative amounts would bring the total back down.
    std::optional<Money> total = Money();
    for (const Row &row : rows) {
        total = checkedPlus(*total, row.money(field));
        if (!total)
            return std::nullopt;
    }
    return total;
}

Result<> amountFits(Money amount, TableId table, Field field)
{
    if (fitsMoney(amount))
        return {};
    return DataError{DataError::Kind::Maximum, table.name().toString(), field.name().toString(),
                     QStringLiteral("The amount passes the largest amount a money field keeps.")};
}

int placesRemaining(int maximum, int classBookings, int deskBookings)
{
    // With a maximum of 20, 15 class bookings and 6 desk bookings the difference is -1, and the
    // answer is 0.
    return std::max(0, maximum - classBookings - deskBookings);
}

} // namespace tolvane::cashbox
