/*
 * Turns one invoice form into a report definition, with positions and sizes in millimetres. The
 * title band carries the date, number and address, the column header and detail bands share one
 * set of column positions, and the page footer carries the terms. The form's values are written
 * into the bands as finished text, so the report needs no further data when it is printed.
 */
#include "office/ui/InvoiceReport.h"

#include "platform/core/Formats.h"

namespace tolvane::office {

using namespace report;

namespace {

// Column widths of the sold line, in millimetres; the description takes the rest.
constexpr double CountWidth = 38;
constexpr double MoneyWidth = 38;
constexpr double LabelWidth = 50;
constexpr double AddressLineHeight = 6;

// The lines are broken by hand and printed one by one, so the footer loop's count of three has to
// match this array.
const char *const terms[] = {
    "Thank you for ordering the above items.  Please note that the goods remain our",
    "property until paid for in full.  Your prompt payment of this invoice would be",
    "very much appreciated.  In any event the terms are 14 days net of invoice date.",
};

} // namespace

ReportDefinition invoiceReport(const InvoiceForm &form)
{
    ReportDefinition report;
    // The layout changes only the report's name here; the bands are built the same way for both.
    report.name = form.layout == InvoiceLayout::Group ? QStringLiteral("invoice")
                                                      : QStringLiteral("invoice2");
    report.reportTitle = QStringLiteral("Invoice Printing");
    report.page = PageSetup::a4();
    const double width = report.page.printableWidth();
    const FontSpec label = FontSpec::arial(11).boldened();
    const FontSpec value = FontSpec::arial(11);

    const double addressTop = 46;
    // The band grows by 6 mm for each address line: three lines give 46 + 18 + 10 = 74 mm.
    report.title = Band(addressTop + AddressLineHeight * double(form.address.size()) + 10);
    report.title.text({0, 0, width, 16}, QStringLiteral("INVOICE"), FontSpec::arial(30),
                      Qt::AlignCenter);
    report.title.text({0, 22, LabelWidth, 7}, QStringLiteral("DATE:"), label);
    report.title.text({LabelWidth, 22, width - LabelWidth, 7},
                      form.day + u'/' + form.month + u'/' + form.year, value);
    report.title.text({0, 30, LabelWidth, 7}, QStringLiteral("INVOICE NUMBER:"), label);
    report.title.text({LabelWidth, 30, width - LabelWidth, 7}, QString::number(form.number), value);
    report.title.text({0, 38, LabelWidth, 7}, QStringLiteral("INVOICE ADDRESS:"), label);
    // Taking 8 off puts the first address line at 38 mm, level with its label, and the next ones
    // at 44 and 50. An empty address leaves just the label.
    for (qsizetype line = 0; line < form.address.size(); ++line)
        report.title.text({LabelWidth, addressTop + AddressLineHeight * double(line) - 8,
                           width - LabelWidth, AddressLineHeight},
                          form.address.at(line), value);

    // The description gets what the three fixed columns leave: of a printable width of 190 mm, 190
    // - 38 - 76 = 76 mm.
    const double descriptionWidth = width - CountWidth - 2 * MoneyWidth;
    const double columns[] = {0, CountWidth, CountWidth + descriptionWidth,
                              CountWidth + descriptionWidth + MoneyWidth};
    // This array and the ones around it are read with the same index, so a column added or moved
    // has to change in all of them and in the loop's count.
    const double widths[] = {CountWidth, descriptionWidth, MoneyWidth, MoneyWidth};
    const Qt::Alignment alignments[] = {Qt::AlignCenter, Qt::AlignLeft | Qt::AlignVCenter,
                                        Qt::AlignRight | Qt::AlignVCenter,
                                        Qt::AlignRight | Qt::AlignVCenter};
    const QString headings[] = {QStringLiteral("NUMBER OF ITEMS"),
                                QStringLiteral("ITEM DESCRIPTION"), QStringLiteral("COST PER ITEM"),
                                QStringLiteral("INVOICE TOTAL")};
    // Trimming removes outer spaces, which would otherwise shift the amounts away from the right
    // edge of their column.
    const QString values[] = {QString::number(form.numberSold), form.itemDescription,
                              formatCurrency(form.costPerItem).trimmed(),
                              formatCurrency(form.total).trimmed()};
    report.columnHeader = Band(9);
    report.detail = Band(8);
    for (int column = 0; column < 4; ++column) {
        // Text is inset by 1 mm on both sides, which keeps neighbouring columns apart; header and
        // detail use the same inset so that they line up.
        report.columnHeader.text({columns[column] + 1, 0, widths[column] - 2, 7}, headings[column],
                                 FontSpec::arial(10).boldened(), alignments[column]);
        report.detail.text({columns[column] + 1, 1, widths[column] - 2, 7}, values[column], value,
                           alignments[column]);
    }
    report.columnHeader.rule({0, 8}, {width, 8}, 0.4);
    // One record makes the detail band print once. The callback has nothing to load because the
    // values are already in the band.
    report.setRecords(1, [](int) {});

    report.pageFooter = Band(20);
    const FontSpec footer = FontSpec::arial(12);
    for (int line = 0; line < 3; ++line)
        report.pageFooter.text({0, 1 + footer.lineHeightMm() * line, width, footer.lineHeightMm()},
                               QLatin1StringView(terms[line]), footer, Qt::AlignCenter);
    return report;
}

} // namespace tolvane::office
