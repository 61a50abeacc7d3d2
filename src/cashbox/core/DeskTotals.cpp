#include "cashbox/core/DeskTotals.h"

#include "storage/core/Table.h"

#include <algorithm>

namespace tolvane::cashbox {

namespace {

bool isDay(const Row &row, QStringView year, QStringView month, QStringView day, const QDate &date)
{
    return row.text(year).trimmed().toInt() == date.year() &&
           row.text(month).trimmed().toInt() == date.month() &&
           row.text(day).trimmed().toInt() == date.day();
}

DbExpected<QList<Row>> rowsOfDay(const Table &table, const Select &select, QStringView year,
                                 QStringView month, QStringView day, const QDate &date)
{
    const DbExpected<QList<Row>> rows = table.rows(select);
    if (!rows)
        return rows.error();
    QList<Row> chosen;
    std::copy_if(rows->begin(), rows->end(), std::back_inserter(chosen),
                 [&](const Row &row) { return isDay(row, year, month, day, date); });
    return chosen;
}

} // namespace

DbExpected<QList<Row>> deskBookings(const Desk &desk)
{
    return rowsOfDay(
        Table(u"cashbook"),
        Select(u"idxCBSF").where(u"CbClubnumber", desk.group).where(u"CbYear", desk.yearText()),
        u"CbYear", u"CbMonth", u"CbDay", desk.day);
}

DbExpected<QList<Row>> dayAccounts(const QDate &day)
{
    // The year's rows only: the accounts keep every year, and the year is always written whole.
    return rowsOfDay(Table(u"accounts"),
                     Select(u"idxYMD").key({day.toString(QStringLiteral("yyyy"))}), u"AccountYear",
                     u"AccountMonth", u"AccountDay", day);
}

DbExpected<QList<Row>> sessionClassBookings(qint32 sessionId)
{
    return Table(u"classbooking").rows(Select(u"idxClassBookID").key({sessionId}));
}

DbExpected<bool> stockInHand()
{
    const DbExpected<int> items =
        Table(u"stock").count(Select().where(u"Total", Select::Compare::Greater, 0));
    if (!items)
        return items.error();
    return *items > 0;
}

Money sumOf(const QList<Row> &rows, QStringView field)
{
    Money total;
    for (const Row &row : rows)
        total += row.money(field);
    return total;
}

std::optional<Money> checkedSum(const QList<Row> &rows, QStringView field)
{
    qint64 total = 0;
    for (const Row &row : rows) {
        if (__builtin_add_overflow(total, row.money(field).units(), &total))
            return std::nullopt;
    }
    return Money::fromUnits(total);
}

int placesRemaining(int maximum, int classBookings, int deskBookings)
{
    return std::max(0, maximum - classBookings - deskBookings);
}

} // namespace tolvane::cashbox
