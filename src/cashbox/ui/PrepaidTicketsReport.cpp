/*
 * Lays out prepaid tickets in two columns on A4, one framed ticket for each row of the list. Texts
 * shared by all tickets are fixed when the report is built, while those taken from a row are
 * functions that read the current record when called. The record callback and these functions
 * share one index, so the callback must run before a ticket's texts are fetched.
 */
#include "cashbox/ui/PrepaidTicketsReport.h"

#include "storage/core/Fields.h"

#include <memory>

namespace tolvane::cashbox {

using namespace report;

namespace tmp = fields::temporary;

ReportDefinition prepaidTicketsReport(const QList<Row> &tickets)
{
    ReportDefinition report;
    report.name = QStringLiteral("prepaytickets");
    report.reportTitle = QStringLiteral("PRE PAY TICKETS");
    report.page = PageSetup::a4();
    report.columns = 2;
    report.columnSpacingMm = 6;
    const double width = report.page.printableWidth();
    const double column = report.columnWidth();

    report.title = Band(16);
    report.title.text({0, 0, width, 12}, QStringLiteral("PRE PAY TICKETS"),
                      FontSpec::arial(24).boldened(), Qt::AlignCenter);

    // Held by shared pointer because the callbacks outlive this function and must all see the same
    // index.
    auto current = std::make_shared<int>(0);
    // Captures its own copy of the list, so the report does not depend on the caller's. With an
    // empty list there are no records, and this must not be called.
    const auto ticket = [tickets, current] { return tickets.at(*current); };
    // The number after OF is the length of the list, so 10 rows print OF 10 on each ticket; the
    // number before it comes from the row's Tempcounter.
    const QString count = QString::number(tickets.size());
    report.setRecords(int(tickets.size()), [current](int index) { *current = index; });

    Band &band = report.detail;
    band = Band(74);
    const double inner = column - 4;
    band.frame({1, 1, column - 2, 69}, 0.4);
    band.text(
        {2, 3, inner, 7}, [ticket] { return ticket().text(tmp::Tempclubname); },
        FontSpec::arial(14), Qt::AlignCenter);
    band.text({2, 11, inner, 9}, QStringLiteral("PRE PAY TICKET"), FontSpec::arial(20).boldened(),
              Qt::AlignCenter);
    const FontSpec label = FontSpec::arial(10).boldened();
    band.text({6, 22, 34, 6}, QStringLiteral("TICKET NUMBER:"), label);
    band.text(
        {40, 22, 10, 6}, [ticket] { return QString::number(ticket().integer(tmp::Tempcounter)); },
        FontSpec::arial(10), Qt::AlignCenter);
    band.text({50, 22, 8, 6}, QStringLiteral("OF"), label, Qt::AlignCenter);
    band.text({58, 22, 12, 6}, count, FontSpec::arial(10), Qt::AlignCenter);
    // The quiet zone either side of the bars stays inside the frame, so that a scanner reads it.
    band.barcode({12, 30, column - 24, 14}, [ticket] { return ticket().text(tmp::Tempbarcode); });
    band.text({6, 46, 34, 6}, QStringLiteral("MEMBER  NUMBER:"), label);
    band.text(
        {44, 46, 30, 6}, [ticket] { return QString::number(ticket().integer(tmp::Tempperson)); },
        FontSpec::arial(10));
    const QStringList conditions = {
        QStringLiteral("This pre-pay ticket is non transferrable and for the"),
        QStringLiteral("use of the member shown here. It is non"),
        QStringLiteral("refundable once issued and cannot be"),
        QStringLiteral("exchanged for cash."),
    };
    // The four lines start at 53, 56.5, 60 and 63.5 mm, so the last ends at 67 mm, inside the
    // frame that ends at 70 mm.
    for (qsizetype line = 0; line < conditions.size(); ++line)
        band.text({2, 53 + 3.5 * double(line), inner, 3.5}, conditions[line], FontSpec::arial(8),
                  Qt::AlignCenter);
    return report;
}

} // namespace tolvane::cashbox
