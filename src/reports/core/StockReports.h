#pragma once

#include "storage/core/Money.h"
#include "storage/core/Result.h"

#include <QList>
#include <QString>
#include <optional>

namespace tolvane::reports {

// One stock item as the stock forms print it.
struct StockLine
{
    qint32 unique = 0;
    QString description;
    Money grossCost; // Ex-VAT
    double vatRate = 0;
    Money incVat;
    QString supplierProductCode;
    Money netCost;               // the selling price
    std::optional<qint32> total; // nullopt when no count is stored: printed empty, not "0"
};

// Which form the "BAR CODES" report prints.
enum class BarcodeKind
{
    A4Paper,
    Labels,
    LargeBars,
};

// The stock list ("STOCK LIST").
Result<QList<StockLine>> stockListReport();
// The items of a bar-code form: all items, or for the label sheet one item by its key
// (`item` 0 for "ALL STOCK ITEMS", nullopt when no entry of the item picker is chosen). A
// label sheet of one item prints it sixteen times.
Result<QList<StockLine>> barcodeReport(BarcodeKind kind, std::optional<qint32> item);

// The number every stock form's label or row carries as its bar code: "9" and the item's key
// padded with "0" to 8 digits ("900000042"); a longer key is not padded.
QString stockBarcodeText(qint32 unique);

// The labels of one L7162 sheet of a single item.
inline constexpr int labelsOfOneItem = 16;

} // namespace tolvane::reports
