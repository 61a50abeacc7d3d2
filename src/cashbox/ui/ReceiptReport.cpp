/*
 * Builds the receipt as a report definition: fixed texts are placed at once, while the texts of
 * the lines and the total are functions called when the report is rendered. The record callback
 * moves a shared index, and the functions of the detail band and the total read the till line at
 * that index. Positions and sizes are in millimetres, and the amount column takes whatever width
 * the two fixed columns leave.
 */
#include "cashbox/ui/ReceiptReport.h"

#include "platform/core/Formats.h"
#include "platform/ui/PrintedText.h"
#include "receipts/ui/ReceiptForm.h"
#include "storage/core/Fields.h"

#include <memory>

namespace tolvane::cashbox {

using namespace report;

namespace {

// Column edges of the lines, in millimetres from the left margin.
constexpr double DescriptionWidth = 110;
constexpr double CountWidth = 35;

} // namespace

// The returned report outlives this call, so its functions hold their own copy of the lines and
// share ownership of the index instead of referring to locals or parameters.
ReportDefinition receiptReport(const CentreDetails &centre, const QList<Row> &lines,
                               const QDate &printed)
{
    ReportDefinition report = receipts::receiptForm();
    const double width = report.page.printableWidth();
    // With a printable width of 190, for example, the amount column would get 190 - 110 - 35 = 45.
    // The page must be wider than 145, or nothing is left for the amounts.
    const double amountWidth = width - DescriptionWidth - CountWidth;

    report.title = Band(62);
    report.title.text({0, 0, width, 8}, centre.name, FontSpec::arial(14).boldened(),
                      Qt::AlignCenter);
    report.title.text({0, 9, width, 5}, QStringLiteral("COMPANY NUMBER: ") + centre.companyNumber,
                      FontSpec::arial(9), Qt::AlignCenter);
    report.title.text({0, 15, width, 5}, centre.addressLine, FontSpec::arial(9), Qt::AlignCenter);
    report.title.text({0, 24, width, 14}, QStringLiteral("SALES RECEIPT"),
                      FontSpec::arial(30).boldened(), Qt::AlignCenter);
    report.title.text({0, 44, width / 2, 6}, QStringLiteral("DATE: ") + formatDate(printed),
                      FontSpec::arial(10));
    report.title.text({width / 2, 44, width / 2, 6},
                      QStringLiteral("VAT REGISTRATION: ") + centre.vatRegistration,
                      FontSpec::arial(10), Qt::AlignRight | Qt::AlignVCenter);

    report.columnHeader = Band(8);
    receipts::addReceiptHeadings(report.columnHeader, 0, {DescriptionWidth, CountWidth, width});

    // One index shared by the record callback and all the line functions. A plain local int would
    // be gone by the time the report is rendered.
    auto current = std::make_shared<int>(0);
    // Valid only while a record is current. With no till lines even index 0 is out of range for
    // at(), so nothing may call this before the record callback has run.
    const auto line = [lines, current] { return lines.at(*current); };
    report.setRecords(int(lines.size()), [current](int index) { *current = index; });
    report.detail = Band(7);
    // A description too long for its column wraps within it, the line growing to hold it.
    report.detail
        .text(
            {1, 0, DescriptionWidth - 2, 7},
            [line] {
                return wrapToWidth(line().text(fields::till::TillItemDesc).toUpper(),
                                   FontSpec::arial(10), DescriptionWidth - 2)
                    .join(u'\n');
            },
            FontSpec::arial(10))
        .stretch = true;
    report.detail.text(
        {DescriptionWidth, 0, CountWidth, 7},
        [line] { return QString::number(line().integer(fields::till::TillItemNumber)); },
        FontSpec::arial(10), Qt::AlignCenter);
    // The box ends 1 mm short of the right edge, so that the right-aligned figures keep clear of
    // it.
    report.detail.text(
        {DescriptionWidth + CountWidth, 0, amountWidth - 1, 7},
        [line] { return formatAmount(line().money(fields::till::TillItemCost)); },
        FontSpec::arial(10), Qt::AlignRight | Qt::AlignVCenter);
    // The rules stand at 110 and 145, the left edges of the count and amount columns.
    report.detail.rule({DescriptionWidth, 0}, {DescriptionWidth, 7});
    report.detail.rule({DescriptionWidth + CountWidth, 0}, {DescriptionWidth + CountWidth, 7});

    // Adds up the same field that the amount column prints, so the total agrees with the lines
    // above it.
    const Total &total =
        report.addTotal([line] { return line().money(fields::till::TillItemCost); });
    report.summary = Band(44);
    report.summary.alignToBottom = true;
    report.summary.frame({0, 0, width, 44});
    report.summary.text({4, 2, 40, 7}, QStringLiteral("Total:"), FontSpec::arial(12).boldened());
    // The value is read when the summary is rendered, after the lines have been added up; reading
    // it here would give the total before any line. The box ends 4 mm from the right edge (width -
    // 60 + 56), matching the 4 mm indent of the label on the left.
    report.summary.text(
        {width - 60, 2, 56, 7}, [&total] { return formatAmount(total.value); },
        FontSpec::arial(12).boldened(), Qt::AlignRight | Qt::AlignVCenter);
    report.summary.pageNumber(
        {4, 10, 40, 5},
        [](int page, int) { return QStringLiteral("Page: ") + QString::number(page); },
        FontSpec::arial(9));
    report.summary.text(
        {0, 17, width, 5},
        QStringLiteral("All goods remain the property of VORN until paid for in full"),
        FontSpec::arial(9), Qt::AlignCenter);
    report.summary.text({0, 24, width, 8}, QStringLiteral("PAID WITH THANKS, VIA:"),
                        FontSpec::arial(14).boldened(), Qt::AlignCenter);
    report.summary.text(
        {0, 34, width, 6},
        QStringLiteral("[     ]  CASH                [     ]  CHEQUE                "
                       "[     ]  CREDIT/DEBIT CARD             [     ] OTHER"),
        FontSpec::arial(8), Qt::AlignCenter);
    return report;
}

} // namespace tolvane::cashbox
