/*
 * Builds the printed account forms for a month, a year and a period. Each form shares one
 * AccountsState among its callbacks: the layout selects a record by number, which sets the current
 * group and line, and the band texts then read them. So a text is right only after select() has
 * run for its record. A read that fails yields a blank value and is kept in the state, where the
 * read check picks it up. The forms share the detail line and differ in headings, grouping and
 * footers.
 */
#include "reports/ui/AccountForms.h"

#include "platform/core/Formats.h"
#include "reports/ui/FormParts.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <utility>

namespace tolvane::reports {

using report::Band;
using report::FontSpec;
using report::ReportDefinition;

namespace {

// Where the layout and the drawing stand: the record is a group and a line of it, found from
// the first record of each group; a group's lines are read only when a page shows them.
struct AccountsState
{
    // Numbers the lines of all groups in one sequence: groups of 3, 0 and 5 lines start at records
    // 0, 3 and 3, and recordCount is 8.
    explicit AccountsState(const AccountReport &accounts) : report(accounts)
    {
        int record = 0;
        for (const AccountGroup &group : report.groups()) {
            firstRecords.append(record);
            record += group.lineCount;
        }
        recordCount = record;
    }

    void select(int record)
    {
        // The layout goes record by record: the group changes only at a group's end.
        if (record < firstRecords[group] ||
            (group + 1 < firstRecords.size() && record >= firstRecords[group + 1]))
            group = int(std::upper_bound(firstRecords.cbegin(), firstRecords.cend(), record) -
                        firstRecords.cbegin()) -
                    1;
        line = record - firstRecords[group];
    }

    const AccountGroup &currentGroup() const { return report.groups().at(group); }
    // The current line; a blank one when its group could not be read, whose failure the page
    // then stops with.
    AccountLine currentLine()
    {
        const Result<QList<AccountLine>> lines = report.lines(group);
        if (!lines) {
            failed(lines.failure());
            return {};
        }
        return lines->at(line);
    }
    // Like currentLine(), gives a default value on a failure and leaves the failure to the read
    // check.
    Money currentBalance()
    {
        const Result<Money> balance = report.balance(group);
        if (!balance) {
            failed(balance.failure());
            return {};
        }
        return *balance;
    }
    // The first failure met since the layout last asked, which it asks after each page.
    Result<> takeReadFailure() { return std::exchange(readFailure, Result<>()); }

    // A copy, so that the form does not depend on the caller's report staying alive.
    AccountReport report;
    Result<> readFailure;
    // One entry for each group, in ascending order as the search in select() needs; an empty group
    // has the same value as the group after it.
    QList<int> firstRecords;
    int recordCount = 0;
    int group = 0;
    int line = 0;

private:
    void failed(const Failure &failure)
    {
        // A Result is true while it holds no failure, so only the first one is kept until
        // takeReadFailure() clears it.
        if (readFailure)
            readFailure = failure;
    }
};

struct Column
{
    double left;
    double width;
    Qt::Alignment alignment;
};

constexpr Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
// Neighbouring columns are one unit apart: the day ends at 12 and the transaction starts at 13.
// The last column ends at 190.
constexpr Column dayColumn{0, 12, alignCentre};
constexpr Column transactionColumn{13, 95, left};
constexpr Column invoiceColumn{109, 16, alignRight};
constexpr Column typeColumn{126, 14, alignCentre};
constexpr Column itemsColumn{141, 14, alignRight};
constexpr Column stockColumn{156, 12, alignCentre};
constexpr Column amountColumn{169, 21, alignRight};
// The order counts: addColumnTitles() and detail() match their titles and values to these by
// index.
const QList<Column> columns = {dayColumn,   transactionColumn, invoiceColumn, typeColumn,
                               itemsColumn, stockColumn,       amountColumn};

// The column titles over a rule; the year and period forms count items under "# ITEM".
void addColumnTitles(Band &band, double top, const QString &itemsTitle, double width)
{
    const QStringList titles = {QStringLiteral("DAY"),
                                QStringLiteral("TRANSACTION DESCRIPTION"),
                                QStringLiteral("Inv #"),
                                QStringLiteral("Cr / Dr"),
                                itemsTitle,
                                QStringLiteral("STOCK"),
                                QStringLiteral("AMOUNT")};
    const FontSpec font = FontSpec::arial(9).boldened();
    for (qsizetype i = 0; i < columns.size(); ++i)
        band.text({columns[i].left, top, columns[i].width, 6}, titles[i], font,
                  columns[i].alignment);
    band.rule({0, top + 6.5}, {width, top + 6.5});
}

Band detail(const std::shared_ptr<AccountsState> &state)
{
    Band band(5.5);
    // One value for each entry of columns, in the same order. An invoice number of 0 or less
    // prints blank, and a count shows only on stock lines.
    const std::array<std::function<QString(const AccountLine &)>, 7> values = {
        [](const AccountLine &line) { return line.day; },
        [](const AccountLine &line) { return line.transaction; },
        [](const AccountLine &line) {
            return line.invoiceNumber > 0 ? QString::number(line.invoiceNumber) : QString();
        },
        [](const AccountLine &line) { return line.transType; },
        [](const AccountLine &line) {
            return line.stock ? QString::number(line.count) : QString();
        },
        [](const AccountLine &line) { return line.stock ? QStringLiteral("X") : QString(); },
        [](const AccountLine &line) { return formatAmount(line.value); }};
    // Each callback holds the shared state and a copy of its function, since it runs when a page
    // is drawn, after this method has returned.
    for (qsizetype i = 0; i < columns.size(); ++i)
        band.text(
            {columns[i].left, 0, columns[i].width, 5.5},
            [state, value = values[i]] { return value(state->currentLine()); }, FontSpec::arial(9),
            columns[i].alignment);
    // Vertical rules between the columns.
    for (qsizetype i = 1; i < columns.size(); ++i)
        band.rule({columns[i].left - 0.5, 0}, {columns[i].left - 0.5, 5.5});
    return band;
}

QString balanceText(const std::shared_ptr<AccountsState> &state)
{
    return formatAmount(state->currentBalance());
}

ReportDefinition accountsForm(const std::shared_ptr<AccountsState> &state)
{
    ReportDefinition form;
    form.detail = detail(state);
    form.setRecords(state->recordCount, [state](int index) { state->select(index); });
    form.setReadCheck([state] { return state->takeReadFailure(); });
    return form;
}

// The year and period forms: a page for each month's credits or debits, headed by the group.
ReportDefinition groupedForm(const AccountReport &report, const QString &name, const QString &title,
                             QString (*heading)(const AccountGroup &), double footerRule)
{
    const auto state = std::make_shared<AccountsState>(report);
    ReportDefinition form = accountsForm(state);
    form.name = name;
    form.reportTitle = title;
    const double width = form.page.printableWidth();
    // The group's index is the key, so two neighbouring groups stay apart even when their headings
    // are equal.
    report::Group &group = form.addGroup([state] { return QVariant(state->group); }, true);
    group.repeatHeader = true;
    group.header = Band(19);
    // The heading is asked for through a callback, since it depends on the group that is current
    // when the header is drawn.
    group.header.text(
        {0, 0, width, 9}, [state, heading] { return heading(state->currentGroup()); },
        FontSpec::arial(20).boldened(), alignCentre);
    addColumnTitles(group.header, 11, QStringLiteral("# ITEM"), width);
    group.footer = Band(9);
    group.footer.rule({amountColumn.left, 1}, {width, 1}, footerRule);
    // The label ends at 168, one unit short of the amounts at 169.
    group.footer.text({120, 2, 48, 6}, QStringLiteral("Balance:"), FontSpec::arial(9).boldened(),
                      alignRight);
    group.footer.text(
        {amountColumn.left, 2, amountColumn.width, 6}, [state] { return balanceText(state); },
        FontSpec::arial(9).boldened(), alignRight);
    return form;
}

} // namespace

// Unlike in groupedForm(), the heading is fixed for the whole form and stands in the page header,
// so the group header holds only the column titles.
ReportDefinition accountsMonthForm(const AccountReport &report)
{
    const auto state = std::make_shared<AccountsState>(report);
    ReportDefinition form = accountsForm(state);
    form.name = QStringLiteral("accountmonth");
    form.reportTitle = QStringLiteral("Accounts for month");
    const double width = form.page.printableWidth();
    form.pageHeader = Band(12);
    // The heading leaves the last 30 units of the line to the page number.
    form.pageHeader.text({0, 0, width - 30, 9}, report.heading(), FontSpec::arial(20).boldened(),
                         alignCentre);
    addPageNumber(form.pageHeader, {width - 30, 0, 30, 9});
    report::Group &group = form.addGroup([state] { return QVariant(state->group); });
    group.repeatHeader = true;
    group.header = Band(9);
    addColumnTitles(group.header, 1, QStringLiteral("ITEMS"), width);
    group.footer = Band(11);
    group.footer.frame({118, 1.5, width - 118, 8});
    group.footer.text({120, 2.5, 46, 6}, QStringLiteral("Balance:"), FontSpec::arial(10).boldened(),
                      alignRight);
    group.footer.text(
        {amountColumn.left, 2.5, amountColumn.width - 1, 6}, [state] { return balanceText(state); },
        FontSpec::arial(10).boldened(), alignRight);
    return form;
}

// Differs from the period form in its names, its group heading and a footer rule of 0.2 against
// 0.8.
ReportDefinition accountsYearForm(const AccountReport &report)
{
    return groupedForm(report, QStringLiteral("accountyear"),
                       QStringLiteral("Accounts for entire year"), &yearGroupHeading, 0.2);
}

ReportDefinition accountsPeriodForm(const AccountReport &report)
{
    return groupedForm(report, QStringLiteral("accountperiod"),
                       QStringLiteral("Accounts for specified period"), &periodGroupHeading, 0.8);
}

} // namespace tolvane::reports
