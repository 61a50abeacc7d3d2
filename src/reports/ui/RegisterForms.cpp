/*
 * Lays out the attendance register in a full and a brief form that share their record handling.
 * The nested members and months are flattened into one list of index pairs, one for each printed
 * line. Moving to a record only stores its position, and the cell callbacks then find the member
 * and month through the shared state. The common part has to run first, because it fills that list
 * and adds the group whose header both forms go on to lay out.
 */
#include "reports/ui/RegisterForms.h"

#include "reports/ui/FormParts.h"

#include <memory>

namespace tolvane::reports {

using report::Band;
using report::FontSpec;
using report::Orientation;
using report::PageSetup;
using report::ReportDefinition;

namespace {

struct RegisterState
{
    RegisterReport report;
    // The pairs are positions in report.members and in that member's months, so the report must
    // not change once they are made.
    QList<std::pair<int, int>> records; // member and month of each record
    int current = 0;

    // Both accessors need current to be a valid position in records, which an empty register does
    // not have.
    const RegisterMember &member() const { return report.members.at(records[current].first); }
    const RegisterLine &line() const { return member().months.at(records[current].second); }
};

constexpr int dayCount = 31;
constexpr double monthWidth = 20;
constexpr double totalWidth = 15;

QString monthYear(const RegisterLine &line)
{
    return line.month + QLatin1Char('/') + line.year;
}

ReportDefinition registerForm(const RegisterReport &report,
                              const std::shared_ptr<RegisterState> &state, Orientation orientation)
{
    // The pairs are counted from the report argument but looked up in the state's copy, so both
    // must hold the same data. The state must also arrive with no records, since the loops append
    // to it. Two members with two months and one month give (0,0), (0,1), (1,0); a member without
    // months gets no record and so no line.
    ReportDefinition form;
    form.page = PageSetup::a4(orientation);
    for (int member = 0; member < report.members.size(); ++member)
        for (int month = 0; month < report.members[member].months.size(); ++month)
            state->records.append({member, month});
    // The count is taken here, so the loops above must already have filled the list.
    form.setRecords(int(state->records.size()), [state](int index) { state->current = index; });
    // The group's key is the member value of the current record, so it stays the same through one
    // member's months.
    form.addGroup([state] { return QVariant(state->member().member); });
    return form;
}

// The member's names in bold over the column titles.
void addMemberNames(Band &band, const std::shared_ptr<RegisterState> &state)
{
    band.text(
        {0, 1, 150, 6},
        [state] { return state->member().firstname + QLatin1Char(' ') + state->member().surname; },
        FontSpec::arial(10).boldened());
}

} // namespace

ReportDefinition registerFullForm(const RegisterReport &report, const QString &name)
{
    const auto state = std::make_shared<RegisterState>(RegisterState{report, {}, 0});
    ReportDefinition form = registerForm(report, state, Orientation::Landscape);
    form.name = name;
    form.reportTitle = QStringLiteral("Registration Details");
    const double width = form.page.printableWidth();
    // The day columns share what the two fixed columns leave: a printable width of 283 would give
    // (283 - 20 - 15) / 31 = 8 for a day.
    const double dayWidth = (width - monthWidth - totalWidth) / dayCount;

    form.pageHeader = Band(10);
    form.pageHeader.text({30, 0, width - 60, 8}, report.heading, FontSpec::arial(14).boldened(),
                         alignCentre);
    addPageNumber(form.pageHeader, {width - 30, 0, 30, 8});

    // This is the group that registerForm added. The reference points into the form's own list, so
    // add no further group while it is in use.
    report::Group &group = form.groups.first();
    group.repeatHeader = true;
    group.header = Band(14);
    addMemberNames(group.header, state);
    const FontSpec titles = FontSpec::arial(8).italicised();
    group.header.text({0, 7, monthWidth, 6}, QStringLiteral("Mnth / Year"), titles);
    // Titles are padded to two digits, so day 0 prints as 01 and day 30 as 31.
    for (int day = 0; day < dayCount; ++day)
        group.header.text({monthWidth + day * dayWidth, 7, dayWidth, 6},
                          QStringLiteral("%1").arg(day + 1, 2, 10, QLatin1Char('0')), titles,
                          alignCentre);
    group.header.text({width - totalWidth, 7, totalWidth, 6}, QStringLiteral("TOTAL"),
                      FontSpec::arial(8).boldened(), alignRight);
    group.header.rule({0, 13.5}, {width, 13.5});

    form.detail = Band(5);
    const FontSpec cells = FontSpec::arial(8);
    form.detail.text(
        {0, 0, monthWidth, 5}, [state] { return monthYear(state->line()); }, cells.italicised());
    // Each row gets 31 cells whatever the month's length, which keeps the columns under their
    // titles. value() gives a default value when no entry exists for a day, and the day is
    // captured by value so that each cell keeps its own.
    for (int day = 0; day < dayCount; ++day) {
        form.detail.text(
            {monthWidth + day * dayWidth, 0, dayWidth, 5},
            [state, day] { return state->line().days.value(day); }, cells, alignCentre);
        form.detail.rule({monthWidth + day * dayWidth, 0}, {monthWidth + day * dayWidth, 5}, 0.1);
    }
    // The rules in the loop stand at the left edge of each day, so the last day needs this one to
    // close it off from the total.
    form.detail.rule({width - totalWidth, 0}, {width - totalWidth, 5}, 0.1);
    form.detail.text(
        {width - totalWidth, 0, totalWidth, 5},
        [state] { return QString::number(state->line().total); }, cells, alignRight);
    return form;
}

ReportDefinition registerBriefForm(const RegisterReport &report)
{
    const auto state = std::make_shared<RegisterState>(RegisterState{report, {}, 0});
    ReportDefinition form = registerForm(report, state, Orientation::Portrait);
    form.name = QStringLiteral("registerperiod1");
    form.reportTitle = QStringLiteral("Registration Details");
    const double width = form.page.printableWidth();

    form.pageHeader = Band(10);
    form.pageHeader.text({0, 0, width, 8}, report.heading, FontSpec::arial(14).boldened(),
                         alignCentre);

    report::Group &group = form.groups.first();
    group.repeatHeader = true;
    group.header = Band(14);
    addMemberNames(group.header, state);
    const FontSpec titles = FontSpec::arial(9).italicised();
    group.header.text({0, 7, 40, 6}, QStringLiteral("Month / Year"), titles);
    group.header.text({45, 7, 60, 6}, QStringLiteral("Total Sessions for the Month"), titles,
                      alignRight);
    // The rule stops just past the total column, which ends at 105, instead of crossing the page.
    group.header.rule({0, 13.5}, {110, 13.5});

    form.detail = Band(5);
    form.detail.text({0, 0, 40, 5}, [state] { return monthYear(state->line()); });
    form.detail.text(
        {45, 0, 60, 5}, [state] { return QString::number(state->line().total); }, {}, alignRight);

    form.pageFooter = Band(6);
    addPageNumber(form.pageFooter, {width - 40, 0, 40, 6});
    return form;
}

} // namespace tolvane::reports
