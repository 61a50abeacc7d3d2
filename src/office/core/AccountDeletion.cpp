/*
 * Deletes one account row, either directly or, for a stock sale, together with its invoice and
 * with the count given back. deleteAccountRow reads the row and chooses the path. The stock path
 * looks for the item before it opens the transaction, so that a missing item can be reported with
 * nothing written. The caller can then put itemGoneQuestion to the user and call again with
 * WhenItemGone::DeleteAnyway.
 */
#include "office/core/AccountDeletion.h"

#include "office/core/StockCounts.h"
#include "storage/core/Fields.h"
#include "storage/core/Table.h"

namespace tolvane::office {

namespace acc = fields::accounts;

namespace {

// The sale's invoice; not finding it is no reason to keep the sale.
Result<> deleteInvoice(qint32 number, AccountDeletion &deletion)
{
    const Table invoices(tables::invoices);
    const Result<std::optional<Row>> invoice =
        invoices.first(Select().where(fields::invoices::InvoiceNumber, number));
    // A failed read stops the whole deletion, while an invoice that is merely absent adds a note
    // and counts as success.
    if (!invoice)
        return invoice.failure().withMessage(
            QStringLiteral("Unable to delete Invoice Record. [TL:L3566]"));
    if (!*invoice) {
        deletion.notes << QStringLiteral(
            "Unable to locate Invoice Record for deletion. [TL:L3570]");
        return {};
    }
    if (const Result<> removed = invoices.remove((*invoice)->key()); !removed)
        return removed.failure().withMessage(
            QStringLiteral("Unable to delete Invoice Record. [TL:L3566]"));
    return {};
}

Result<AccountDeletion> deleteStockSale(const Row &sale, WhenItemGone whenItemGone)
{
    AccountDeletion deletion;
    const Result<std::optional<Row>> item = Table(tables::stock).get(sale.integer(acc::Stocknumb));
    if (!item)
        return item.failure().withMessage(
            QStringLiteral("Unable to UPDATE the Stock Record. [TL:L3599]"));
    if (!*item && whenItemGone == WhenItemGone::Ask) {
        deletion.done = DeletionDone::ItemGone;
        return deletion;
    }
    // Each return before the commit leaves the scope uncommitted, so that the invoice, the count
    // and the sale change together or not at all.
    TransactionScope transaction;
    if (!transaction)
        return transaction.failure();
    if (sale.logical(acc::Invoice)) {
        if (const Result<> invoice = deleteInvoice(sale.integer(acc::InvoiceNumber), deletion);
            !invoice)
            return invoice.failure();
    }
    // With DeleteAnyway there may be no item; the count is then not given back and the sale is
    // still removed.
    if (*item) {
        if (const Result<> counted =
                giveBackToStock(sale.integer(acc::Stocknumb), sale.integer(acc::NumofStock));
            !counted)
            return counted.failure().withMessage(
                QStringLiteral("Unable to UPDATE the Stock Record. [TL:L3599]"));
    }
    if (const Result<> removed = Table(tables::accounts).remove(sale.key()); !removed)
        return removed.failure().withMessage(
            *item
                ? QStringLiteral("Unable to delete Account Record after Stock Update [TL:L3596]")
                : QStringLiteral("Unable to delete Account Record after Stock Update [TL:L3617]"));
    if (const Result<> committed = transaction.commit(); !committed)
        return committed.failure();
    return deletion;
}

} // namespace

Result<AccountDeletion> deleteAccountRow(qint32 key, WhenItemGone whenItemGone)
{
    const Table accounts(tables::accounts);
    const Result<std::optional<Row>> row = accounts.get(key);
    if (!row)
        return row.failure();
    // A key without a row takes this path too, and remove decides the outcome. Past this test the
    // row exists, which the double dereference below relies on.
    if (!*row || !(*row)->logical(acc::Stock)) {
        if (const Result<> removed = accounts.remove(key); !removed)
            return removed.failure().withMessage(
                QStringLiteral("Unable to delete Non-Stock Account Record. [TL:L3551]"));
        return AccountDeletion{};
    }
    return deleteStockSale(**row, whenItemGone);
}

QString itemGoneQuestion()
{
    return QStringLiteral("[TL:L3563] Deleting (stock) from Accounts database:\r"
                          "The stock record cannot be found.\r"
                          "Do you wish to delete the account record anyway?");
}

} // namespace tolvane::office
