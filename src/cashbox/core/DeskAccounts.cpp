/*
 * Writes one account row for the desk and hands back the code stored in it. The amount is checked
 * first and the code made next, so a refusal at either step comes before the insert. It opens no
 * transaction, so a caller with several writes to keep together needs its own.
 */
#include "cashbox/core/DeskAccounts.h"

#include "cashbox/core/DeskCodes.h"
#include "cashbox/core/DeskTotals.h"
#include "cashbox/core/TransactionCode.h"
#include "storage/core/Table.h"

namespace tolvane::cashbox {

Result<QString> addDeskAccountRow(const Desk &desk, const QString &transaction, TransType type,
                                  Money value)
{
    if (const Result<> fits = amountFits(value, tables::accounts, fields::accounts::MoneyValue);
        !fits)
        return fits.failure();
    const Result<QString> code = NewRandomCode();
    if (!code)
        return code.failure();
    // The type decides only the letter stored, never the sign: a debit of 5.00 has to arrive as
    // -5.00, or it would be kept as a positive amount.
    const Result<qint32> added =
        Table(tables::accounts)
            .insert({{fields::accounts::RandomCode, *code},
                     {fields::accounts::Transaction, transaction},
                     {fields::accounts::Stock, false},
                     {fields::accounts::Invoice, false},
                     {fields::accounts::Stocknumb, 0},
                     {fields::accounts::NumofStock, 0},
                     {fields::accounts::InvoiceNumber, 0},
                     {fields::accounts::TransType,
                      type == TransType::Credit ? TransTypeCode::Credit : TransTypeCode::Debit},
                     {fields::accounts::DiscountValue, QVariant::fromValue(Money())},
                     {fields::accounts::MoneyValue, QVariant::fromValue(value)},
                     {fields::accounts::AccountDay, desk.dayText()},
                     {fields::accounts::AccountMonth, desk.monthText()},
                     {fields::accounts::AccountYear, desk.yearText()},
                     {fields::accounts::AccountDate, desk.day}});
    if (!added)
        return added.failure();
    // This is the random code, not the new row's key.
    return *code;
}

} // namespace tolvane::cashbox
