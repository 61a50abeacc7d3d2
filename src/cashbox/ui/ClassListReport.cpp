/*
 * Builds two printed forms, the class attendance list and the minimum payment form, on the shared
 * centre heading. The attendance list prints one detail band per member; its texts are callbacks
 * that look up the current line in a shared state, which the record callback moves on. The
 * heading, summary and the whole payment form are fixed when the report is built.
 */
#include "cashbox/ui/ClassListReport.h"

#include "cashbox/ui/CentreHeading.h"
#include "platform/core/Formats.h"

#include <memory>

namespace tolvane::cashbox {

using report::Band;
using report::FontSpec;
using report::ReportDefinition;

namespace {

constexpr Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;

// Holds its own copy of the list and the index of the line being printed, so the report does not
// depend on the caller's list after it is returned.
struct ClassListState
{
    ClassList list;
    int current = 0;

    // The index must lie within the lines, so this may be called only once a record has been
    // selected; an empty list has no valid line.
    const ClassListLine &line() const { return list.lines.at(current); }
};

Band columnHeader(double width)
{
    Band band(8);
    const FontSpec font = FontSpec::arial(9).boldened();
    band.text({0, 1, 90, 6}, QStringLiteral("MEMBER SURNAME, FIRSTNAME"), font);
    band.text({95, 1, 25, 6}, QStringLiteral("MEMBER #"), font, right);
    band.text({125, 1, 35, 6}, QStringLiteral("AMOUNT"), font, right);
    band.text({168, 1, 22, 6}, QStringLiteral("CODE"), font);
    band.rule({0, 7.5}, {width, 7.5});
    return band;
}

// The callbacks read the state when the text is asked for, not now. One band therefore serves all
// members: with current at 2 it gives the third line.
Band detail(const std::shared_ptr<ClassListState> &state)
{
    Band band(6);
    const FontSpec font = FontSpec::arial(10);
    band.text(
        {0, 0, 45, 6}, [state] { return state->line().surname; }, font);
    band.text(
        {45, 0, 45, 6}, [state] { return state->line().firstname; }, font);
    band.text(
        {95, 0, 25, 6}, [state] { return QString::number(state->line().member); }, font, right);
    band.text(
        {125, 0, 35, 6}, [state] { return formatAmount(state->line().amount); }, font, right);
    band.text(
        {168, 0, 22, 6}, [state] { return state->line().code; }, font);
    return band;
}

// Prints the balance as the list carries it, without adding up the lines here. The payment part
// follows only when the list has a payment.
Band summary(const ClassList &list, double width)
{
    // The height must hold what is drawn: the signature starts at 40 and ends at 51, within 54,
    // while the balance alone ends at 8, within 10.
    Band band(list.payment ? 54 : 10);
    // Spans 125 to 160, the same stretch as the AMOUNT column, so the balance stands under the
    // amounts.
    band.rule({125, 1}, {160, 1});
    band.text({90, 2, 35, 6}, QStringLiteral("Balance:"), FontSpec::arial(10).boldened(), right);
    band.text({125, 2, 35, 6}, formatAmount(list.balance), FontSpec::arial(10).boldened(), right);
    if (!list.payment)
        return band;
    band.text({0, 16, width, 6}, paymentMadeText(), FontSpec::arial(9).boldened());
    band.text({0, 25, 60, 7}, list.payment->instructor, FontSpec::arial(11).boldened());
    band.text({60, 25, 65, 7}, QStringLiteral(" HAS RECEIVED PAYMENT OF: "), FontSpec::arial(10));
    band.text({125, 25, 35, 7}, formatAmount(list.payment->amount), FontSpec::arial(11).boldened(),
              right);
    addSignature(band, 40);
    return band;
}

} // namespace

ReportDefinition classListReport(const ClassList &list)
{
    ReportDefinition report;
    report.name = QStringLiteral("classlist");
    report.reportTitle = QStringLiteral("Class Schedule Listing");
    const double width = report.page.printableWidth();
    const auto state = std::make_shared<ClassListState>(ClassListState{list});
    report.title =
        centreHeading(list.centre, classListingDateLine(list.day), list.sessionTitle, width);
    report.columnHeader = columnHeader(width);
    report.detail = detail(state);
    // Selecting a record only moves the index; the detail callbacks share this state and so follow
    // it.
    report.setRecords(int(list.lines.size()), [state](int index) { state->current = index; });
    report.summary = summary(list, width);
    report.pageFooter = Band(6);
    report.pageFooter.pageNumber(
        {width - 40, 0, 40, 6}, [](int page, int) { return QStringLiteral("Page: %1").arg(page); },
        FontSpec::arial(8), right);
    return report;
}

// Has no records or detail band: the heading goes in the page header and the payment text in the
// title.
ReportDefinition minimumPaymentReport(const Desk &desk, const MinimumPaymentForm &form)
{
    ReportDefinition report;
    report.name = QStringLiteral("minpayment");
    report.reportTitle = QStringLiteral("Class Schedule Listing");
    const double width = report.page.printableWidth();
    report.pageHeader =
        centreHeading(form.centre, classListingDateLine(desk.day), form.sessionTitle, width);
    report.title = Band(60);
    Band &block = report.title;
    block.text({0, 6, width, 6}, paymentMadeText(), FontSpec::arial(9).boldened());
    const FontSpec label = FontSpec::arial(10).boldened();
    block.text({0, 15, 45, 7}, QStringLiteral("INSTRUCTOR"), label);
    block.text({45, 15, 100, 7}, form.instructor, FontSpec::arial(11).boldened());
    block.text({45, 22, 100, 6}, QStringLiteral(" HAS RECEIVED PAYMENT OF: "), FontSpec::arial(10));
    block.text({0, 29, 45, 7}, QStringLiteral("MINIMUM PAYMENT"), label);
    block.text({45, 29, 35, 7}, formatAmount(form.minimum), FontSpec::arial(11).boldened());
    // Starting at 44, the signature ends at 55, inside the title band of 60.
    addSignature(block, 44);
    return report;
}

} // namespace tolvane::cashbox
