/*
 * Reads stock rows into the lines that the stock list and bar-code forms print. Both reports go
 * through items(), which turns an empty result into a failure, so a successful report has at least
 * one line. The bar-code choice decides which rows are read and whether a line is repeated.
 */
#include "reports/core/StockReports.h"

#include "storage/core/Table.h"

namespace tolvane::reports {

namespace st = fields::stock;

namespace {

// The values are given by position and must follow the field order of StockLine: the three Money
// fields could be swapped without a compile error.
StockLine stockLine(const Row &row)
{
    return {row.key(),
            row.text(st::StockDescription),
            row.money(st::Grosscost),
            row.number(st::VATrate),
            row.money(st::IncVAT),
            row.text(st::SupplierProductCode),
            row.money(st::Netcost),
            row.isNull(st::Total) ? std::nullopt : std::optional<qint32>(row.integer(st::Total))};
}

Result<QList<StockLine>> items(const Select &select, const QString &noRecords)
{
    const Result<QList<Row>> rows = Table(tables::stock).rows(select);
    if (!rows)
        return rows.failure();
    if (rows->isEmpty())
        return Failure::message(noRecords);
    QList<StockLine> lines;
    for (const Row &row : *rows)
        lines.append(stockLine(row));
    return lines;
}

Select inDisplayOrder()
{
    return Select(indexes::stock::stocknumindex);
}

} // namespace

Result<QList<StockLine>> stockListReport()
{
    return items(inDisplayOrder(), QStringLiteral("No stock records to view. [L0989]"));
}

Result<QList<StockLine>> barcodeReport(BarcodeKind kind, std::optional<qint32> item)
{
    // The whole-stock forms return here and ignore item; only labels go on to look at it.
    switch (kind) {
    case BarcodeKind::A4Paper:
        return items(inDisplayOrder(), QStringLiteral("No stock records to view. [L0961]"));
    case BarcodeKind::LargeBars:
        return items(inDisplayOrder(), QStringLiteral("No stock records to view. [L1341]"));
    case BarcodeKind::Labels:
        break;
    }
    if (!item)
        return Failure::message(
            QStringLiteral("Stock option or item number has not been chosen. [L1124]"));
    if (*item == 0)
        return items(inDisplayOrder(), QStringLiteral("No stock records to view. [L1134]"));
    Result<QList<StockLine>> one = items(Select().where(st::Unique, *item),
                                         QStringLiteral("No stock records to view. [L1173]"));
    if (!one)
        return one;
    // first() is valid because items() has already failed on an empty result.
    return QList<StockLine>(labelsOfOneItem, one->first());
}

// Key 1234567 gives "901234567", while the nine-digit key 123456789 gives "9123456789".
QString stockBarcodeText(qint32 unique)
{
    return QLatin1Char('9') + QStringLiteral("%1").arg(unique, 8, 10, QLatin1Char('0'));
}

} // namespace tolvane::reports
