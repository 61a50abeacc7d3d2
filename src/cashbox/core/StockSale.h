#pragma once

#include "cashbox/core/Desk.h"
#include "storage/core/Money.h"
#include "storage/core/Result.h"
#include "storage/core/Row.h"

#include <QList>
#include <QString>
#include <optional>
#include <variant>

namespace tolvane::cashbox {

// The category picker's first entry: items of every category.
inline const QString AllStockCategories = QStringLiteral("ALL CATEGORIES");

// An amount as the stock pages show it: two decimals, right-aligned in 8 characters ("%8.2f").
QString amountText(Money value);

// "No Stock Records available with non-zero total [CB:L3290]" and its twin of the last sale.
QString noStockMessage();
QString noStockLeftMessage();
// The count chosen is no longer in stock: how many are left.
QString stockShortMessage(const QString &description, qint32 left);

// The items the desk can sell, in display order (Stocknumb): a count above 0 and, unless
// `category` is AllStockCategories, a StockCodeType that equals the category once both are
// trimmed. An item with no count or a negative one is never sold at the desk.
Result<QList<Row>> stockForSale(const QString &category);

// What the bar-code box holds: nothing, an item's Unique, or text that is no number. An entry
// longer than 8 characters is a label whose first character is its kind, dropped whatever it is.
struct StockBarcodeEmpty
{
};
struct StockBarcodeInvalid
{
};
using StockBarcode = std::variant<StockBarcodeEmpty, StockBarcodeInvalid, qint32>;
StockBarcode readStockBarcode(const QString &typed);

// The discount of a sale: the amount the discount box read from what was typed; none read, or
// a negative amount, gives no discount.
Money saleDiscount(std::optional<Money> read);
// The sale's notice when a discount was typed that saleDiscount() does not take, with the text
// as typed (nothing typed is no discount and no notice).
std::optional<QString> unreadDiscountNotice(const QString &typed, std::optional<Money> read);

// A stock sale at the desk: count x Netcost less the discount.
struct StockSaleLine
{
    Row item;
    qint32 count = 0;
    Money discount;

    // nullopt when the count times the price is past the largest amount.
    std::optional<Money> value() const;
};

// A line without a day, item, count or description, whose discount exceeds its amount (the
// till refuses a negative line) or whose count times the price is past the largest amount, is
// refused with "[CB:L3351]".
Result<> checkStockSale(const Desk &desk, const StockSaleLine &line);

// Sells the line on the desk's day: a StockSaleEntry in accounts.DB, its till line and, unless
// the item's count is not kept (Total 999), the item's Total less the count. The three are one
// transaction, so that a failed till line or stock count never leaves a sale half recorded. A
// line that checkStockSale refuses writes nothing. The count is checked again inside the
// transaction, since another program may have sold the item since the page read it: when
// fewer are left, nothing is written and the failure is a warning that says how many are left.
// Returns the amount taken.
Result<Money> sellStock(const Desk &desk, const StockSaleLine &line);

} // namespace tolvane::cashbox
