/*
 * Supplies the empty receipt report and the column headings that callers place in their own bands.
 */
#include "receipts/ui/ReceiptForm.h"

namespace tolvane::receipts {

using namespace report;

ReportDefinition receiptForm()
{
    ReportDefinition report;
    report.name = QStringLiteral("receipt");
    report.reportTitle = QStringLiteral("Sales Receipt");
    report.page = PageSetup::a4();
    report.page.marginsMm = QMarginsF(12.7, 12.7, 12.7, 12.7);
    return report;
}

void addReceiptHeadings(Band &band, double top, const ReceiptColumns &columns)
{
    const FontSpec heading = FontSpec::arial(10).boldened();
    // With description 100, count 30 and width 180, the count column ends at 130 and the amount
    // box is 49 wide, ending at 179, 1 mm inside the right edge.
    const double countEnd = columns.description + columns.count;
    band.text({1, top, columns.description - 2, 7}, QStringLiteral("PRODUCT DESCRIPTION"), heading);
    band.text({columns.description, top, columns.count, 7}, QStringLiteral("ITEMS SOLD"), heading,
              Qt::AlignCenter);
    band.text({countEnd, top, columns.width - countEnd - 1, 7}, QStringLiteral("AMOUNT"), heading,
              Qt::AlignRight | Qt::AlignVCenter);
    band.rule({0, top + 7.5}, {columns.width, top + 7.5}, 0.4);
}

} // namespace tolvane::receipts
