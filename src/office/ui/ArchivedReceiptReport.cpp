/*
 * Builds the printed receipt of one archived till on top of the shared receipt form, which
 * supplies the page. The title band carries the centre's details and the printing date, the detail
 * band the stored lines as one block of text, and the summary the till's own date, time and
 * number. Because the lines are text already set in columns, the headings are placed by character
 * widths.
 */
#include "office/ui/ArchivedReceiptReport.h"

#include "office/core/ArchivedLines.h"
#include "platform/core/Formats.h"
#include "receipts/ui/ReceiptForm.h"
#include "storage/core/Fields.h"

namespace tolvane::office {

using namespace report;

namespace {

namespace till = fields::tillarchive;

// A printed line is 45 characters of description, 9 of count and 18 of amount; in Courier of
// 12 points each character is 0.6 of the size wide, so the headings stand over the columns and
// the largest amount ends inside the right margin.
constexpr double LinePointSize = 12;
// 12 points by 0.6 is 7.2 points, which at 72 points to the inch is 2.54 mm. So 45 characters take
// 114.3 mm and a full line of 72 takes 182.88 mm.
constexpr double CharacterMm = LinePointSize * 0.6 * 25.4 / 72;

} // namespace

ReportDefinition archivedReceiptReport(const ArchivedReceipt &receipt)
{
    ReportDefinition report = receipts::receiptForm();
    const double width = report.page.printableWidth();
    const receipts::CentreLines &centre = receipt.centre;

    report.title = Band(50);
    report.title.text({0, 0, width, 8}, centre.name, FontSpec::arial(14).boldened(),
                      Qt::AlignCenter);
    report.title.text({0, 9, width / 2, 5},
                      QStringLiteral("COMPANY NUMBER: ") + centre.companyNumber,
                      FontSpec::arial(9));
    report.title.text({width / 2, 9, width / 2, 5},
                      QStringLiteral("VAT REGISTRATION: ") + centre.vatRegistration,
                      FontSpec::arial(9), Qt::AlignRight | Qt::AlignVCenter);
    report.title.text({0, 15, width, 5}, centre.addressLine, FontSpec::arial(9), Qt::AlignCenter);
    report.title.text({0, 23, width, 14}, QStringLiteral("SALES RECEIPT"),
                      FontSpec::arial(30).boldened(), Qt::AlignCenter);
    // This is the day of printing; the day of the sale stands in the summary.
    report.title.text({0, 41, width, 6},
                      QStringLiteral("TODAY'S DATE: ") + formatDate(receipt.printed),
                      FontSpec::arial(10));

    const Row &archived = receipt.till;
    // One record prints the detail band once. Its loader does nothing, as the text is taken
    // straight from the till's row.
    report.setRecords(1, [](int) {});
    report.detail = Band(18);
    // The three values are the widths of the description, of the count and of the whole line:
    // 114.3, 22.86 and 182.88 mm.
    receipts::addReceiptHeadings(
        report.detail, 0,
        {PrintedDescriptionWidth * CharacterMm, PrintedCountWidth * CharacterMm,
         (PrintedDescriptionWidth + PrintedCountWidth + PrintedAmountWidth) * CharacterMm});
    // The box starts below the headings and stretches with the number of lines. Top alignment
    // keeps the first line in place as it grows.
    report.detail
        .text({0, 10, width, 6}, printedArchivedLines(archived.text(till::ItemData)),
              FontSpec::courier(LinePointSize), Qt::AlignLeft | Qt::AlignTop)
        .stretch = true;

    report.summary = Band(10);
    report.summary.text({0, 2, width / 2, 6},
                        QStringLiteral("TRANSACTION DATE AND TIME: ") +
                            formatDate(archived.date(till::TillDate)) + u' ' +
                            formatTime(archived.time(till::TillTime)),
                        FontSpec::arial(10));
    report.summary.text({width / 2, 2, width / 2, 6},
                        QStringLiteral("RECEIPT NUMBER: ") + archived.text(till::TillUnique),
                        FontSpec::arial(10), Qt::AlignRight | Qt::AlignVCenter);
    return report;
}

} // namespace tolvane::office
