/*
 * Works out the purchase order for one supplier from three reads: the centre's row, the supplier's
 * row and the supplier's stock items with a re-order level. needsOrdering picks the items that
 * have run low, and the addresses are filled in once at least one line exists. A failed read is
 * passed on as it is, while a missing row or an empty order ends in the same message from
 * nothingToOrder.
 */
#include "reports/core/PurchaseOrder.h"

#include "storage/core/Table.h"

namespace tolvane::reports {

namespace cn = fields::clubnames;
namespace st = fields::stock;
namespace sp = fields::suppliers;

namespace {

// The centre's row that purchase orders come from.
constexpr qint32 orderingCentre = 1;

Failure nothingToOrder()
{
    return Failure::message(QStringLiteral("No orders are necessary. [L1098]"));
}

// Both branches give six lines in the same order, so the form can place them without knowing which
// address was used.
QStringList fromAddress(const Row &centre)
{
    if (centre.logical(cn::DeliveryDifferent))
        return {centre.text(cn::DeName),      centre.text(cn::DelAddress1),
                centre.text(cn::DelAddress2), centre.text(cn::DelAddress3),
                centre.text(cn::DelCounty),   centre.text(cn::DelPostCode)};
    return {centre.text(cn::Clubname), centre.text(cn::Address1), centre.text(cn::Address2),
            centre.text(cn::Address3), centre.text(cn::County),   centre.text(cn::Postcode)};
}

// An item is ordered when it has a re-order level and its count is below it.
bool needsOrdering(const Row &item)
{
    // An item with no count is left out. With a level of 5, a count of 4 is ordered and a count of
    // 5 is not.
    return !item.isNull(st::Total) && item.integer(st::Total) < item.integer(st::MinOrder);
}

} // namespace

Result<PurchaseOrder> purchaseOrder(qint32 supplier)
{
    if (supplier == 0)
        return Failure::message(
            QStringLiteral("Unable to continue -- supplier has not been selected. [L1061]"));
    const Result<std::optional<Row>> centre = Table(tables::clubnames).get(orderingCentre);
    if (!centre)
        return centre.failure();
    const Result<std::optional<Row>> from = Table(tables::suppliers).get(supplier);
    if (!from)
        return from.failure();
    // The query drops items whose level is zero or below, so needsOrdering has just the count left
    // to test.
    const Result<QList<Row>> items =
        Table(tables::stock)
            .rows(Select(indexes::stock::stocknumindex)
                      .where(st::SupplierNumber, supplier)
                      .where(st::MinOrder, Select::Compare::Greater, 0));
    if (!items)
        return items.failure();
    // The reads themselves succeeded by now; what is tested here is whether they found a row. The
    // dereferences further down depend on it.
    if (!*centre || !*from)
        return nothingToOrder();
    PurchaseOrder order;
    for (const Row &item : *items) {
        // The quantity is the stored OrderTotal, not the gap between count and level.
        if (needsOrdering(item))
            order.lines.append({item.text(st::StockDescription), item.text(st::SupplierProductCode),
                                item.integer(st::OrderTotal)});
    }
    if (order.lines.isEmpty())
        return nothingToOrder();
    const Row &c = **centre;
    const Row &s = **from;
    order.fromAddress = fromAddress(c);
    order.centrePhone = c.text(cn::Telephone);
    order.centreFax = c.text(cn::Fax);
    order.toAddress = {s.text(sp::SupplierName),     s.text(sp::SupplierAddress1),
                       s.text(sp::SupplierAddress2), s.text(sp::SupplierAddress3),
                       s.text(sp::SupplierAddress4), s.text(sp::SupplierAddressPC)};
    order.supplierPhone = s.text(sp::SupplierPhone);
    order.supplierFax = s.text(sp::SupplierFax);
    order.supplierRef = s.text(sp::SupplierCustomerRef);
    return order;
}

} // namespace tolvane::reports
