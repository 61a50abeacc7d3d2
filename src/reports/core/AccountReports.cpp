/*
 * Turns a month, a year or a span of months into a select and builds an account report from it.
 * accounts() takes a snapshot, counts the groups in it and passes it on to the AccountRows, from
 * which lines() and balance() later read one group at a time. Groups and rows are both ordered by
 * kind, then year, then month, and a group is passed on together with its index, so the two orders
 * have to be changed together.
 */
#include "reports/core/AccountReports.h"

#include "platform/core/Formats.h"
#include "reports/core/AccountRows.h"
#include "storage/core/Storage.h"
#include "storage/core/Table.h"

#include <QByteArray>
#include <array>
#include <map>

namespace tolvane::reports {

namespace ac = fields::accounts;

namespace {

enum class Grouping
{
    ByKind,
    ByKindAndMonth,
};

// A value as the accounts' indexes compare it, in the engine's order of its bytes, so that the
// groups fold and sort as the database counted and orders them.
QByteArray asIndexed(const QVariant &value)
{
    return storage::nocaseFolded(value.toString()).toUtf8();
}

// The groups of the rows the select chooses, each with its number of rows. The year and period
// forms count by day as well, in the order of the accounts' date index, so that the database
// walks the index rather than sort half a million rows; the days are then added into months.
Result<QList<AccountGroup>> countGroups(const Table &accounts, const Select &select,
                                        Grouping grouping)
{
    if (grouping == Grouping::ByKind) {
        // The order is put on a copy, so the caller's select stays free for the order of the rows.
        const auto counts = accounts.counts(Select(select).orderBy({ac::TransType}));
        if (!counts)
            return counts.failure();
        QList<AccountGroup> groups;
        // Year and month stay empty: the month form's select covers a single month, which the
        // report's heading names.
        for (const Table::Count &count : *counts)
            groups.append({count.values[0].toString(), {}, {}, count.rows});
        return groups;
    }
    // Positions within Count::values, which follow the orderBy() below: a column moved there has
    // to move here too.
    enum Column
    {
        Year,
        Month,
        Day,
        Type
    };
    const auto counts = accounts.counts(
        Select(select).orderBy({ac::AccountYear, ac::AccountMonth, ac::AccountDay, ac::TransType}));
    if (!counts)
        return counts.failure();
    // The counts arrive by date first. The map's key puts the kind in front and so brings the
    // groups into the order in which accounts() sorts the rows.
    std::map<std::array<QByteArray, 3>, AccountGroup> months;
    for (const Table::Count &count : *counts) {
        const QVariantList &v = count.values;
        AccountGroup &group = months[{asIndexed(v[Type]), asIndexed(v[Year]), asIndexed(v[Month])}];
        // A count of 0 marks a group the map has just created. It takes its texts from the first
        // day counted, and later days only add their rows.
        if (group.lineCount == 0)
            group = {v[Type].toString(), v[Year].toString(), v[Month].toString(), 0};
        // Four "D" rows on one day and six on another day of the same month make one group of 10.
        group.lineCount += count.rows;
    }
    QList<AccountGroup> groups;
    groups.reserve(qsizetype(months.size()));
    for (auto &[key, group] : months)
        groups.append(std::move(group));
    return groups;
}

Result<AccountReport> accounts(Select select, Grouping grouping, const QString &heading,
                               const QString &noRecords)
{
    Result<std::unique_ptr<ReadSnapshot>> snapshot = ReadSnapshot::take();
    if (!snapshot)
        return snapshot.failure();
    // Counted through the snapshot's own connection and not a fresh one, so that the rows read
    // later match these counts.
    const Result<QList<AccountGroup>> groups =
        (*snapshot)->read([&](const storage::ReadOnlyConnection &connection) {
            return countGroups(Table(tables::accounts, connection), select, grouping);
        });
    if (!groups)
        return groups.failure();
    // A report therefore has at least one group; an empty choice becomes a message for the user.
    if (groups->isEmpty())
        return Failure::message(noRecords);
    // Unique comes last to give rows of the same kind and day a fixed order. The month form can
    // use the same order, as its year and month do not vary.
    select.orderBy({ac::TransType, ac::AccountYear, ac::AccountMonth, ac::AccountDay, ac::Unique});
    // 1 or 3 matches the leading order columns that tell the groups apart: the kind alone, or
    // kind, year and month.
    auto rows = std::make_shared<AccountRows>(std::move(*snapshot), std::move(select),
                                              grouping == Grouping::ByKind ? 1 : 3);
    return AccountReport(heading, *groups, std::move(rows));
}

Failure invalidPeriod(const QString &tag)
{
    return Failure::message(
        QStringLiteral("Invalid dates because [date2] is less than or equal to [date1]. ") + tag);
}

} // namespace

AccountReport::AccountReport(QString heading, QList<AccountGroup> groups,
                             std::shared_ptr<AccountRows> rows)
    : m_heading(std::move(heading)), m_groups(std::move(groups)), m_rows(std::move(rows))
{
}

Result<QList<AccountLine>> AccountReport::lines(int group) const
{
    // The index counts from 0 and must lie within groups(), as at() accepts no other.
    return m_rows->lines(m_groups.at(group), group);
}

Result<Money> AccountReport::balance(int group) const
{
    return m_rows->balance(m_groups.at(group), group);
}

Result<AccountReport> accountsMonthReport(const ReportMonth &month)
{
    if (!month.isChosen())
        return Failure::message(
            QStringLiteral("Invalid month or year. Unable to continue. [L0528]"));
    Select select;
    select.where(ac::AccountYear, month.yearText()).where(ac::AccountMonth, month.twoDigitMonth());
    return accounts(select, Grouping::ByKind,
                    QStringLiteral("ACCOUNTS FOR ") + monthName(month.month) + QLatin1Char(' ') +
                        month.yearText(),
                    QStringLiteral("No accounts records to view. [L0922]"));
}

Result<AccountReport> accountsYearReport(int year)
{
    // The year is not checked beforehand: one without rows ends in the "No accounts records"
    // message.
    Select select;
    select.where(ac::AccountYear, QString::number(year));
    return accounts(select, Grouping::ByKindAndMonth, QString(),
                    QStringLiteral("No accounts records to view. [L0959]"));
}

Result<AccountReport> accountsPeriodReport(const ReportMonth &from, const ReportMonth &to)
{
    // Comes first, so that firstDay() and lastDay() are only asked of months that were chosen.
    if (!from.isChosen() || !to.isChosen())
        return Failure::message(QStringLiteral("Month(s) have not been selected. [L0591]"));
    // Equal months are refused too: May to May of one year compares the same first day, so a
    // period spans at least two months.
    if (to.firstDay() <= from.firstDay())
        return invalidPeriod(QStringLiteral("[L0590]"));
    Select select;
    // March to May runs from 1 March to 31 May.
    select.between(ac::AccountDate, from.firstDay(), to.lastDay());
    return accounts(select, Grouping::ByKindAndMonth, QString(),
                    QStringLiteral("No accounts records to view. [L1021]"));
}

// Month and year appear as the first counted row of the group spells them, with no formatting
// added here.
QString yearGroupHeading(const AccountGroup &group)
{
    return QStringLiteral("WHOLE YEAR ACCOUNTS ( ") + group.month + QLatin1Char('/') + group.year +
           QLatin1Char(')');
}

QString periodGroupHeading(const AccountGroup &group)
{
    return QStringLiteral("PERIOD ACCOUNTS (") + group.month + QLatin1Char('/') + group.year +
           QLatin1Char(')');
}

} // namespace tolvane::reports
