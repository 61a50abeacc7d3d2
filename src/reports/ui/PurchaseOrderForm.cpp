/*
 * Lays out one purchase order as a report definition with one record for each order line. The
 * title band gets its texts while the form is being built, but the cells of the detail band are
 * callbacks that run later. Those callbacks share one state object: the record callback stores an
 * index in it and the cells read the line at that index, so the index has to be set before a cell
 * is asked for its text.
 */
#include "reports/ui/PurchaseOrderForm.h"

#include "platform/core/Clock.h"
#include "platform/core/Formats.h"
#include "reports/ui/FormParts.h"

#include <memory>

namespace tolvane::reports {

using report::Band;
using report::FontSpec;
using report::ReportDefinition;

namespace {

struct OrderState
{
    PurchaseOrder order;
    int current = 0;

    // Needs current to be a valid position in the lines; for an order without lines even the
    // initial 0 is out of range.
    const PurchaseLine &line() const { return order.lines.at(current); }
};

constexpr double toLeft = 100;
constexpr double lineHeight = 5;

// An address of six lines from `top` down, then its telephone and fax numbers.
double addAddress(Band &band, double left, double top, const QStringList &lines,
                  const QString &phone, const QString &fax)
{
    // The loop takes as many lines as the list holds, and the rest follows from y. Six lines from
    // 29 end at 59, the gap makes it 60, the fax line starts at 65 and 70 is returned.
    double y = top;
    for (const QString &line : lines) {
        band.text({left, y, 88, lineHeight}, line);
        y += lineHeight;
    }
    y += 1;
    band.text({left, y, 14, lineHeight}, QStringLiteral("Phone:"), FontSpec::arial(10).boldened());
    band.text({left + 15, y, 73, lineHeight}, phone);
    y += lineHeight;
    band.text({left, y, 14, lineHeight}, QStringLiteral("Fax:"), FontSpec::arial(10).boldened());
    band.text({left + 15, y, 73, lineHeight}, fax);
    return y + lineHeight;
}

Band titleBand(const PurchaseOrder &order, double width)
{
    Band band(92);
    band.text({0, 0, width, 13}, QStringLiteral("PURCHASE ORDER"), FontSpec::arial(30).underlined(),
              alignCentre);
    const FontSpec label = FontSpec::arial(10).boldened();
    band.text({toLeft, 16, 15, lineHeight}, QStringLiteral("DATE:"), label);
    band.text({toLeft + 15, 16, 40, lineHeight}, formatDate(clock::today()));
    band.text({0, 24, 20, lineHeight}, QStringLiteral("FROM:"), label);
    band.text({toLeft, 24, 20, lineHeight}, QStringLiteral("TO:"), label);
    // The result is dropped because only the right-hand column continues below its address.
    addAddress(band, 0, 24 + lineHeight, order.fromAddress, order.centrePhone, order.centreFax);
    const double end = addAddress(band, toLeft, 24 + lineHeight, order.toAddress,
                                  order.supplierPhone, order.supplierFax);
    // The position follows the supplier's address: six lines put it at 71 to 76, clear of the
    // column titles at 84. Eight lines would put it at 81 to 86, over them.
    band.text({toLeft, end + 1, 32, lineHeight}, QStringLiteral("SUPPLIER REF:"), label);
    band.text({toLeft + 33, end + 1, width - toLeft - 33, lineHeight}, order.supplierRef);
    const FontSpec titles = FontSpec::arial(10).boldened().italicised();
    band.text({0, 84, 100, 6}, QStringLiteral("ITEM DESCRIPTION"), titles);
    band.text({102, 84, 50, 6}, QStringLiteral("YOUR PRODUCT CODE"), titles);
    band.text({152, 84, width - 152, 6}, QStringLiteral("# ITEMS REQUIRED"), titles, alignRight);
    band.rule({0, 90.5}, {width, 90.5});
    return band;
}

} // namespace

ReportDefinition purchaseOrderForm(const PurchaseOrder &order)
{
    // The state holds a copy of the order and each callback holds a share of the state, so the
    // form can outlive both this call and the caller's order.
    const auto state = std::make_shared<OrderState>(OrderState{order, 0});
    ReportDefinition form;
    form.name = QStringLiteral("purchaseorder");
    form.reportTitle = QStringLiteral("Purchase Orders");
    const double width = form.page.printableWidth();
    form.pageHeader = Band(56.6);
    form.title = titleBand(order, width);
    form.detail = Band(6);
    form.detail.text({0, 0, 100, 6}, [state] { return state->line().description; });
    form.detail.text({102, 0, 50, 6}, [state] { return state->line().productCode; });
    // The empty braces keep the default font, so that the alignment after it can be given.
    form.detail.text(
        {152, 0, width - 152, 6}, [state] { return QString::number(state->line().quantity); }, {},
        alignRight);
    form.setRecords(int(order.lines.size()), [state](int index) { state->current = index; });
    form.pageFooter = Band(12);
    const FontSpec bold = FontSpec::arial(9).boldened();
    form.pageFooter.text({0, 0, width, 5.5},
                         QStringLiteral("I AM PAYING BY :   CHEQUE  [     ]          CREDIT CARD  "
                                        "[    ]          DEBIT CARD  [    ]"),
                         bold, alignCentre);
    form.pageFooter.text({0, 6, width, 5.5},
                         QStringLiteral("MY CARD DETAILS ARE OVERLEAF   [     ]      :      PLEASE "
                                        "CALL ME   [     ]"),
                         bold, alignCentre);
    return form;
}

} // namespace tolvane::reports
