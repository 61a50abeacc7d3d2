#include "reports/ui/AccountForms.h"

#include "platform/core/Formats.h"
#include "reports/ui/FormParts.h"

#include <array>
#include <functional>
#include <memory>

namespace tolvane::reports {

using report::Band;
using report::FontSpec;
using report::ReportDefinition;

namespace {

struct AccountsState
{
    AccountReport report;
    QList<std::pair<int, int>> records; // group and line of each record
    int current = 0;

    const AccountGroup &group() const { return report.groups.at(records[current].first); }
    const AccountLine &line() const { return group().lines.at(records[current].second); }
};

struct Column
{
    double left;
    double width;
    Qt::Alignment alignment;
};

constexpr Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Column dayColumn{0, 12, alignCentre};
constexpr Column transactionColumn{13, 95, left};
constexpr Column invoiceColumn{109, 16, alignRight};
constexpr Column typeColumn{126, 14, alignCentre};
constexpr Column itemsColumn{141, 14, alignRight};
constexpr Column stockColumn{156, 12, alignCentre};
constexpr Column amountColumn{169, 21, alignRight};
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
    const std::array<std::function<QString()>, 7> values = {
        [state] { return state->line().day; },
        [state] { return state->line().transaction; },
        [state] {
            const qint32 invoice = state->line().invoiceNumber;
            return invoice > 0 ? QString::number(invoice) : QString();
        },
        [state] { return state->line().transType; },
        [state] { return state->line().stock ? QString::number(state->line().count) : QString(); },
        [state] { return state->line().stock ? QStringLiteral("X") : QString(); },
        [state] { return formatAmount(state->line().value); }};
    for (qsizetype i = 0; i < columns.size(); ++i)
        band.text({columns[i].left, 0, columns[i].width, 5.5}, values[i], FontSpec::arial(9),
                  columns[i].alignment);
    // Vertical rules between the columns.
    for (qsizetype i = 1; i < columns.size(); ++i)
        band.rule({columns[i].left - 0.5, 0}, {columns[i].left - 0.5, 5.5});
    return band;
}

QString balanceText(const std::shared_ptr<AccountsState> &state)
{
    return formatAmount(state->group().balance);
}

ReportDefinition accountsForm(const AccountReport &report,
                              const std::shared_ptr<AccountsState> &state)
{
    ReportDefinition form;
    for (int group = 0; group < report.groups.size(); ++group)
        for (int line = 0; line < report.groups[group].lines.size(); ++line)
            state->records.append({group, line});
    form.detail = detail(state);
    form.setRecords(int(state->records.size()), [state](int index) { state->current = index; });
    return form;
}

// The year and period forms: a page for each month's credits or debits, headed by the group.
ReportDefinition groupedForm(const AccountReport &report, const QString &name, const QString &title,
                             QString (*heading)(const AccountGroup &), double footerRule)
{
    const auto state = std::make_shared<AccountsState>(AccountsState{report, {}, 0});
    ReportDefinition form = accountsForm(report, state);
    form.name = name;
    form.reportTitle = title;
    const double width = form.page.printableWidth();
    report::Group &group = form.addGroup(
        [state] {
            return QVariant(state->group().transType + state->group().year + state->group().month);
        },
        true);
    group.repeatHeader = true;
    group.header = Band(19);
    group.header.text(
        {0, 0, width, 9}, [state, heading] { return heading(state->group()); },
        FontSpec::arial(20).boldened(), alignCentre);
    addColumnTitles(group.header, 11, QStringLiteral("# ITEM"), width);
    group.footer = Band(9);
    group.footer.rule({amountColumn.left, 1}, {width, 1}, footerRule);
    group.footer.text({120, 2, 48, 6}, QStringLiteral("Balance:"), FontSpec::arial(9).boldened(),
                      alignRight);
    group.footer.text(
        {amountColumn.left, 2, amountColumn.width, 6}, [state] { return balanceText(state); },
        FontSpec::arial(9).boldened(), alignRight);
    return form;
}

} // namespace

ReportDefinition accountsMonthForm(const AccountReport &report)
{
    const auto state = std::make_shared<AccountsState>(AccountsState{report, {}, 0});
    ReportDefinition form = accountsForm(report, state);
    form.name = QStringLiteral("accountmonth");
    form.reportTitle = QStringLiteral("Accounts for month");
    const double width = form.page.printableWidth();
    form.pageHeader = Band(12);
    form.pageHeader.text({0, 0, width - 30, 9}, report.heading, FontSpec::arial(20).boldened(),
                         alignCentre);
    addPageNumber(form.pageHeader, {width - 30, 0, 30, 9});
    report::Group &group = form.addGroup([state] { return QVariant(state->group().transType); });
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
