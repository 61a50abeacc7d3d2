#include "cashbox/core/DeskAccounts.h"

#include "cashbox/core/DeskCodes.h"
#include "cashbox/core/TransactionCode.h"
#include "storage/core/Table.h"

namespace tolvane::cashbox {

DbExpected<QString> addDeskAccountRow(const Desk &desk, const QString &transaction, TransType type,
                                      Money value)
{
    const DbExpected<QString> code = NewRandomCode();
    if (!code)
        return code.error();
    const DbExpected<qint32> added =
        Table(u"accounts")
            .insert({{u"RandomCode", *code},
                     {u"Transaction", transaction},
                     {u"Stock", false},
                     {u"Invoice", false},
                     {u"Stocknumb", 0},
                     {u"NumofStock", 0},
                     {u"InvoiceNumber", 0},
                     {u"TransType",
                      type == TransType::Credit ? TransTypeCode::Credit : TransTypeCode::Debit},
                     {u"DiscountValue", QVariant::fromValue(Money())},
                     {u"MoneyValue", QVariant::fromValue(value)},
                     {u"AccountDay", desk.dayText()},
                     {u"AccountMonth", desk.monthText()},
                     {u"AccountYear", desk.yearText()},
                     {u"AccountDate", desk.day}});
    if (!added)
        return added.error();
    return *code;
}

} // namespace tolvane::cashbox
