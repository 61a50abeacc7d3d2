/*
 * Finds the stock the desk can sell, reads bar codes and discounts, prices a sale line and records
 * the sale. sellStock checks the line first, then writes the account row, the till line and the
 * lowered stock count in one transaction. The count is lowered by a conditional update, whose
 * number of changed rows decides whether the sale stands. Failures come back as messages, and a
 * shortage is told apart from the others by being a warning.
 */
#include "cashbox/core/StockSale.h"

#include "cashbox/core/DeskCodes.h"
#include "cashbox/core/Till.h"
#include "cashbox/core/TransactionCode.h"
#include "platform/core/MoneyText.h"
#include "storage/core/MoneyLimits.h"
#include "storage/core/Table.h"

#include <algorithm>

namespace tolvane::cashbox {

namespace {

namespace st = fields::stock;
namespace ac = fields::accounts;

// An item whose count the cashbox does not keep.
constexpr qint32 UncountedTotal = 999;

Failure invalidSale()
{
    return Failure::message(
        QStringLiteral("Some entries have invalid data, please correct and try again [CB:L3351]"));
}

} // namespace

QString amountText(Money value)
{
    return QString::number(value.toDouble(), 'f', 2).rightJustified(8, u' ');
}

QString stockShortMessage(const QString &description, qint32 left)
{
    // A stored count can be negative; the message then says 0.
    return QStringLiteral("Only ") + QString::number(std::max(left, 0)) + QStringLiteral(" of ") +
           description + QStringLiteral(" left in stock; nothing has been sold. [CB:L3369]");
}

QString noStockMessage()
{
    return QStringLiteral("No Stock Records available with non-zero total [CB:L3290]");
}

QString noStockLeftMessage()
{
    return QStringLiteral("No Stock Records available with non-zero total [CB:L4230]");
}

Result<QList<Row>> stockForSale(const QString &category)
{
    const Result<QList<Row>> inHand = Table(tables::stock)
                                          .rows(Select(indexes::stock::stocknumindex)
                                                    .where(st::Total, Select::Compare::Greater, 0));
    // This also hands a failed read back unchanged, so the filter below runs only on rows that
    // were read. Items with the uncounted total 999 pass the "greater than 0" test and are listed
    // too.
    if (!inHand || category == AllStockCategories)
        return inHand;
    const QString wanted = category.trimmed();
    QList<Row> chosen;
    std::copy_if(inHand->begin(), inHand->end(), std::back_inserter(chosen),
                 [&](const Row &item) { return item.text(st::StockCodeType).trimmed() == wanted; });
    return chosen;
}

StockBarcode readStockBarcode(const QString &typed)
{
    QString code = typed.trimmed();
    if (code.isEmpty())
        return StockBarcodeEmpty{};
    // The nine characters "800000042" become "00000042" and give 42, while the eight characters
    // "00000042" are read as they stand. Only one character is dropped, so a longer entry may
    // still fail as a number.
    if (code.size() > 8)
        code.remove(0, 1);
    bool ok = false;
    const qint32 unique = code.toInt(&ok);
    if (!ok)
        return StockBarcodeInvalid{};
    return unique;
}

Money saleDiscount(std::optional<Money> read)
{
    return read && !read->isNegative() ? *read : Money();
}

std::optional<QString> unreadDiscountNotice(const QString &typed, std::optional<Money> read)
{
    if (typed.trimmed().isEmpty() || (read && !read->isNegative()))
        return std::nullopt;
    return QStringLiteral("Discount '%1' could not be read; no discount given")
        .arg(typed.trimmed());
}

std::optional<Money> StockSaleLine::value() const
{
    // 3 at 12.50 less a discount of 5.00 gives 32.50. Both steps are checked, so an overflow in
    // either gives nullopt and not a wrong amount.
    const std::optional<Money> amount = checkedTimes(item.money(st::Netcost), count);
    return amount ? checkedPlus(*amount, -discount) : std::nullopt;
}

Result<> checkStockSale(const Desk &desk, const StockSaleLine &line)
{
    // The test for a missing value has to come before the one for a negative value, which
    // dereferences it. A value of exactly zero is accepted, so a discount may cover the whole
    // amount.
    if (desk.dayText().trimmed().isEmpty() || line.item.integer(st::Unique) == 0 ||
        line.count <= 0 || line.item.text(st::StockDescription).trimmed().isEmpty() ||
        line.discount.isNegative() || !line.value() || line.value()->isNegative())
        return invalidSale();
    return {};
}

Result<Money> sellStock(const Desk &desk, const StockSaleLine &line)
{
    if (const Result<> checked = checkStockSale(desk, line); !checked)
        return checked.failure();
    const qint32 unique = line.item.integer(st::Unique);
    const QString description = line.item.text(st::StockDescription);
    // The check above has already refused a line without a value, so the dereference holds.
    const Money value = *line.value();

    const QString failedRecord =
        QStringLiteral("An error occured while trying to update the record [CB:L3380]");
    TransactionScope transaction;
    if (!transaction)
        return transaction.failure().withMessage(
            QStringLiteral("Unable to update the account database with a stock sale [CB:L4251]"));
    // One code goes into both the account row and the till line, which ties the two records of the
    // sale together.
    const Result<QString> code = NewRandomCode();
    if (!code)
        return code.failure().withMessage(
            QStringLiteral("Unable to update the account database with a stock sale [CB:L4251]"));
    const Result<qint32> entry =
        Table(tables::accounts)
            .insert({{ac::RandomCode, *code},
                     {ac::AccountDay, desk.dayText()},
                     {ac::AccountMonth, desk.monthText()},
                     {ac::AccountYear, desk.yearText()},
                     {ac::AccountDate, desk.day},
                     {ac::TransType, TransTypeCode::Credit},
                     {ac::Stock, true},
                     {ac::Transaction, description},
                     {ac::Stocknumb, unique},
                     {ac::NumofStock, line.count},
                     {ac::DiscountValue, QVariant::fromValue(line.discount)},
                     {ac::MoneyValue, QVariant::fromValue(value)}});
    if (!entry)
        return entry.failure().withMessage(failedRecord);
    if (const Result<qint32> till = AddTillItem(description, line.count, value, *code); !till)
        return till.failure().withMessage(failedRecord);
    const QString failedCount = QStringLiteral("Unable to POST Stock Total [CB:L3369]");
    // The test and the subtraction are one update, so no other sale can slip in between them. With
    // a Total of 5, a count of 3 leaves 2, while a count of 6 matches no row and changes nothing.
    const Result<int> counted =
        Table(tables::stock)
            .add(st::Total, -line.count,
                 Select()
                     .where(st::Unique, unique)
                     .where(st::Total, Select::Compare::NotEqual, UncountedTotal)
                     .where(st::Total, Select::Compare::GreaterOrEqual, line.count));
    if (!counted)
        return counted.failure().withMessage(failedCount);
    // No row changed can mean three things: the item is gone, its count is not kept, or too few
    // are left. Reading the row again tells them apart; only the uncounted item goes on to the
    // commit, with its Total still 999.
    if (*counted == 0) {
        const Result<std::optional<Row>> now = Table(tables::stock).get(unique);
        if (!now)
            return now.failure().withMessage(failedCount);
        if (!now->has_value())
            return Failure::message(failedCount);
        // This must stay a warning: the sale session recognises a shortage by that kind and keeps
        // its page open, whereas other failures make it leave.
        if (const qint32 left = (*now)->integer(st::Total); left != UncountedTotal)
            return Failure::warning(stockShortMessage(description, left));
    }
    if (const Result<> committed = transaction.commit(); !committed)
        return committed.failure().withMessage(failedRecord);
    return value;
}

} // namespace tolvane::cashbox
