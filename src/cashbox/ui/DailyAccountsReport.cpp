/*
 * Builds the daily accounts report, with a section of transactions and a balance for each type
 * that has lines. The nested groups and lines are first flattened into one list of index pairs,
 * since the report steps through records by a single number. Selecting a record sets the current
 * index in a shared state, and the callbacks for detail, group value and footer all read from
 * there.
 */
#include "cashbox/ui/DailyAccountsReport.h"

#include "platform/core/Formats.h"

#include <memory>

namespace tolvane::cashbox {

using report::Band;
using report::FontSpec;
using report::ReportDefinition;

namespace {

constexpr Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;

// Keeps a copy of the accounts, so the index pairs stay valid for as long as the report's
// callbacks hold this state.
struct AccountsState
{
    DailyAccounts accounts;
    QList<std::pair<int, int>> records; // group and line of each record
    int current = 0;

    // Needs at least one record and a current index within them; with no lines at all there is no
    // group to return.
    const DailyAccountGroup &group() const { return accounts.groups.at(records[current].first); }
    const DailyAccountLine &line() const { return group().lines.at(records[current].second); }
};

Band columnTitles(double width)
{
    Band band(9);
    const FontSpec font = FontSpec::arial(9).boldened();
    band.text({0, 2, 12, 6}, QStringLiteral("DAY"), font);
    band.text({14, 2, 94, 6}, QStringLiteral("TRANSACTION DESCRIPTION"), font);
    band.text({108, 2, 16, 6}, QStringLiteral("Inv #"), font, right);
    band.text({126, 2, 14, 6}, QStringLiteral("Cr / Dr"), font, Qt::AlignCenter);
    band.text({140, 2, 14, 6}, QStringLiteral("ITEMS"), font, right);
    band.text({155, 2, 13, 6}, QStringLiteral("STOCK"), font, Qt::AlignCenter);
    band.text({168, 2, 22, 6}, QStringLiteral("AMOUNT"), font, right);
    band.rule({0, 8.5}, {width, 8.5});
    return band;
}

Band detail(const std::shared_ptr<AccountsState> &state)
{
    Band band(5.5);
    const FontSpec font = FontSpec::arial(9);
    band.text(
        {0, 0, 12, 5.5}, [state] { return state->line().day; }, font);
    band.text(
        {14, 0, 94, 5.5}, [state] { return state->line().transaction; }, font);
    band.text(
        {108, 0, 16, 5.5},
        [state] {
            // Numbers of 0 or less print as a blank: 0 gives a space, 417 gives "417".
            const qint32 invoice = state->line().invoiceNumber;
            return invoice > 0 ? QString::number(invoice) : QStringLiteral(" ");
        },
        font, right);
    band.text(
        {126, 0, 14, 5.5}, [state] { return state->line().transType; }, font, Qt::AlignCenter);
    band.text(
        {140, 0, 14, 5.5},
        [state] {
            // The count shows only for stock lines, the ones marked "X" in the next column; a
            // count of 3 on another line stays blank.
            return state->line().stock ? QString::number(state->line().count) : QStringLiteral(" ");
        },
        font, right);
    band.text(
        {155, 0, 13, 5.5},
        [state] { return state->line().stock ? QStringLiteral("X") : QStringLiteral(" "); }, font,
        Qt::AlignCenter);
    band.text(
        {168, 0, 22, 5.5}, [state] { return formatAmount(state->line().value); }, font, right);
    return band;
}

// The balance is looked up when the footer is drawn, through the current record, so the index must
// then still be on a record of the group being closed.
Band footer(const std::shared_ptr<AccountsState> &state, double width)
{
    Band band(14);
    band.rule({150, 1}, {width, 1});
    const FontSpec bold = FontSpec::arial(9).boldened();
    band.pageNumber(
        {0, 2, 40, 6}, [](int page, int) { return QStringLiteral("Page: %1").arg(page); },
        FontSpec::arial(8));
    band.text({120, 2, 48, 6}, QStringLiteral("Balance:"), bold, right);
    band.text(
        {168, 2, 22, 6}, [state] { return formatAmount(state->group().balance); }, bold, right);
    return band;
}

} // namespace

ReportDefinition dailyAccountsReport(const DailyAccounts &accounts)
{
    ReportDefinition report;
    report.name = QStringLiteral("dailyaccounts");
    report.reportTitle = QStringLiteral("Accounts Printing");
    const double width = report.page.printableWidth();
    const auto state = std::make_shared<AccountsState>(AccountsState{accounts, {}, 0});
    // Groups of 2 and 3 lines give (0,0), (0,1), (1,0), (1,1), (1,2), so record 3 is the second
    // line of the second group. A group without lines adds no record, and its balance is therefore
    // not printed.
    for (int group = 0; group < accounts.groups.size(); ++group)
        for (int line = 0; line < accounts.groups[group].lines.size(); ++line)
            state->records.append({group, line});

    report.pageHeader = Band(14);
    report.pageHeader.text({0, 0, width, 9},
                           QStringLiteral("DAILY ACCOUNTS FOR ") + formatDate(accounts.day),
                           FontSpec::arial(14).boldened(), Qt::AlignCenter);
    // Sections are told apart by transaction type, not by the group's position, and the records
    // above keep the lines of one group together.
    report::Group &group = report.addGroup([state] { return state->group().transType; });
    group.header = columnTitles(width);
    group.repeatHeader = true;
    group.footer = footer(state, width);
    report.detail = detail(state);
    report.setRecords(int(state->records.size()), [state](int index) { state->current = index; });
    return report;
}

} // namespace tolvane::cashbox
