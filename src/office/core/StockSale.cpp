/*
 * Walks a stock sale through its stages in memory and then writes it as one transaction. next()
 * checks the current stage, fills in its part of the summary and moves on; previous() clears and
 * steps back; the setters store choices without looking at the stage. addStockSale() checks the
 * session afresh, then writes the invoice, the account row and the lowered count in that order,
 * because the account row carries the invoice's number. After a refusal for too few items left,
 * showStockLeft() lets the same session go on from the count stage.
 */
#include "office/core/StockSale.h"

#include "office/core/MonthAccounts.h"
#include "office/core/StockCounts.h"
#include "platform/core/Formats.h"
#include "platform/core/Trim.h"
#include "storage/core/Fields.h"
#include "storage/core/MoneyLimits.h"
#include "storage/core/Table.h"

namespace tolvane::office {

namespace acc = fields::accounts;
namespace inv = fields::invoices;

StockSale::StockSale(int year, int month) : m_day(year, month, 1) {}

void StockSale::setDay(QDate day)
{
    m_day = day;
}

void StockSale::chooseItem(const SaleItem &item)
{
    m_item = item;
    // A count chosen for the item before could exceed this item's Total.
    m_count = 0;
    m_summary.itemDescription = item.description;
}

QString StockSale::availableText() const
{
    return m_item
               ? QStringLiteral("of ") + QString::number(m_item->total) + QStringLiteral(" item(s)")
               : QString();
}

void StockSale::setCount(int count)
{
    // With a Total of 5, a count of 8 becomes 5 and -1 becomes 0; without an item the highest
    // count is 0.
    m_count = qBound(0, count, highestCount());
}

void StockSale::chooseInvoice(InvoiceChoice choice)
{
    m_invoiceChoice = choice;
}

void StockSale::chooseGroup(qint32 key, const QString &name)
{
    m_group = key;
    m_groupName = key == 0 ? QString() : name;
}

void StockSale::setAddressLine(int line, const QString &text)
{
    // Lines run from 0 to 5; at() throws for others, a negative one included, since the cast makes
    // it huge.
    m_address.at(std::size_t(line)) = text;
}

// A failure returns from inside the switch before the summary is changed, so the session stays at
// its stage and the entry can be corrected and tried again.
Result<> StockSale::next()
{
    switch (m_stage) {
    case SaleStage::Day: {
        m_count = 0;
        const AccountDayTexts texts = accountDayTexts(m_day);
        m_summary.dateOfSale = texts.day + u' ' + monthName(m_day.month()) + u' ' + texts.year;
        break;
    }
    case SaleStage::Item:
        if (!m_item)
            return Failure::message(QStringLiteral("Stock item needs to be selected. [TL:L4530]"));
        break;
    case SaleStage::Count:
        if (m_count < 1)
            return Failure::message(QStringLiteral("Number of items cannot be zero. [TL:L4503]"));
        m_summary.numberOfItems = QString::number(m_count);
        // The invoice stage opens on no invoice each time, so after going back to the count the
        // choice has to be made anew.
        m_invoiceChoice = InvoiceChoice::None;
        break;
    case SaleStage::Invoice:
        if (m_invoiceChoice == InvoiceChoice::Group && m_group == 0)
            return Failure::message(QStringLiteral("GROUP has not been selected. [TL:L4441]"));
        if (m_invoiceChoice == InvoiceChoice::Typed && trimText(m_address[0]).isEmpty())
            return Failure::message(QStringLiteral(
                "Minimum requirements - first edit box must contain text. [TL:L4452]"));
        m_summary.invoice =
            m_invoiceChoice == InvoiceChoice::None ? QStringLiteral("No") : QStringLiteral("Yes");
        m_summary.toWhom = m_invoiceChoice == InvoiceChoice::Group   ? m_groupName
                           : m_invoiceChoice == InvoiceChoice::Typed ? m_address[0]
                                                                     : QString();
        break;
    case SaleStage::Confirm:
        return {};
    }
    // Depends on the stages being consecutive numbers; Confirm has returned above, so the sum
    // cannot pass the last one.
    m_stage = SaleStage(int(m_stage) + 1);
    return {};
}

void StockSale::showStockLeft(qint32 left)
{
    if (!m_item)
        return;
    m_item->total = left;
    // Lowers the count only if it no longer fits: with 4 wanted and 2 left it becomes 2, with 1
    // wanted it stays 1.
    m_count = qBound(0, m_count, highestCount());
    m_summary.numberOfItems.clear();
    m_summary.invoice.clear();
    m_summary.toWhom.clear();
    m_invoiceChoice = InvoiceChoice::None;
    // From Confirm this goes back two stages at once, which is why the texts of both the count and
    // the invoice stage are cleared above.
    m_stage = SaleStage::Count;
}

// The summary texts cleared are those of the stage being returned to, which next() writes again.
// Going back from Count leaves the item and its description chosen; only the count goes.
void StockSale::previous()
{
    switch (m_stage) {
    case SaleStage::Day:
        return;
    case SaleStage::Item:
        m_summary.dateOfSale.clear();
        m_summary.itemDescription.clear();
        m_item.reset();
        m_count = 0;
        break;
    case SaleStage::Count:
        m_count = 0;
        break;
    case SaleStage::Invoice:
        m_summary.numberOfItems.clear();
        m_invoiceChoice = InvoiceChoice::None;
        break;
    case SaleStage::Confirm:
        m_summary.invoice.clear();
        m_summary.toWhom.clear();
        break;
    }
    m_stage = SaleStage(int(m_stage) - 1);
}

namespace {

int countSaleErrors(const StockSale &sale, const AccountDayTexts &day)
{
    // Without an item a default SaleItem is used, whose unique of 0 and empty description both
    // count as errors; addStockSale() relies on this when it dereferences the item.
    const SaleItem item = sale.item().value_or(SaleItem{});
    return int(item.unique == 0) + int(sale.count() == 0) + int(trimText(day.day).isEmpty()) +
           int(item.description.isEmpty()) +
           int(sale.invoiceChoice() == InvoiceChoice::Group && sale.group() == 0);
}

// The invoice row, numbered with its own key.
Result<qint32> writeInvoice(const StockSale &sale, const AccountDayTexts &day, Money total)
{
    const bool group = sale.invoiceChoice() == InvoiceChoice::Group;
    const Table invoices(tables::invoices);
    Row invoice = invoices.newRow();
    // The key is known only once the row is posted, so 0 goes in first and a second post fills in
    // the number. The caller's transaction keeps an invoice numbered 0 from staying behind if the
    // second post fails.
    invoice.set(inv::InvoiceNumber, 0);
    invoice.set(inv::Year, day.year);
    invoice.set(inv::Month, day.month);
    invoice.set(inv::Day, day.day);
    invoice.set(inv::Printed, false);
    invoice.set(inv::ItemDescription, sale.item()->description);
    invoice.set(inv::Costperitem, sale.item()->netcost);
    invoice.set(inv::NumberSold, sale.count());
    invoice.set(inv::VATrate, sale.item()->vatRate);
    invoice.set(inv::InvoiceTotal, total);
    invoice.set(inv::Clubnumber, group ? sale.group() : 0);
    const Field lines[AddressLines] = {inv::Person1, inv::Person2, inv::Person3,
                                       inv::Person4, inv::Person5, inv::Person6};
    // A group invoice names its group by Clubnumber and gets a single space in each address line;
    // a typed one has Clubnumber 0 and the lines as entered.
    for (int line = 0; line < AddressLines; ++line)
        invoice.set(lines[line], group ? QStringLiteral(" ") : sale.address().at(line));
    const Result<qint32> key = invoices.post(invoice);
    if (!key)
        return key.failure().withMessage(
            group ? QStringLiteral("Unable to POST new Invoice record [TL:L3935]")
                  : QStringLiteral("Unable to POST new Invoice record [TL:L4313]"));
    invoice.set(inv::InvoiceNumber, *key);
    if (const Result<qint32> numbered = invoices.post(invoice); !numbered)
        return numbered.failure().withMessage(
            group
                ? QStringLiteral("Problem updating Invoices Table with Invoice number [TL:L3929]")
                : QStringLiteral("Problem updating Invoices Table with Invoice number [TL:L4307]"));
    return *key;
}

} // namespace

Result<StockSaleWritten> addStockSale(const StockSale &sale)
{
    const AccountDayTexts day = accountDayTexts(sale.day());
    if (countSaleErrors(sale, day) > 0)
        return Failure::message(QStringLiteral(
            "Some entries have invalid data, please correct and try again [TL:L4325]"));
    const SaleItem &item = *sale.item();
    // Worked out before the transaction opens, so a total past the largest amount is refused with
    // nothing to undo.
    const std::optional<Money> total = checkedTimes(item.netcost, sale.count());
    if (!total)
        return Failure::message(QStringLiteral(
            "Some entries have invalid data, please correct and try again [TL:L4325]"));

    TransactionScope transaction;
    if (!transaction)
        return transaction.failure();
    StockSaleWritten written;
    if (sale.invoiceChoice() != InvoiceChoice::None) {
        const Result<qint32> invoice = writeInvoice(sale, day, *total);
        if (!invoice)
            return invoice.failure();
        written.invoiceNumber = *invoice;
    }
    const Result<qint32> row = Table(tables::accounts)
                                   .insert({{acc::AccountDay, day.day},
                                            {acc::AccountMonth, day.month},
                                            {acc::AccountYear, day.year},
                                            {acc::AccountDate, sale.day()},
                                            {acc::TransType, QString::fromLatin1(CreditCode)},
                                            {acc::Stock, true},
                                            {acc::Transaction, item.description},
                                            {acc::Stocknumb, item.unique},
                                            {acc::NumofStock, sale.count()},
                                            {acc::MoneyValue, QVariant::fromValue(*total)},
                                            {acc::Invoice, written.invoiceNumber != 0},
                                            {acc::InvoiceNumber, written.invoiceNumber}});
    if (!row)
        return row.failure().withMessage(
            QStringLiteral("An error occured while trying to update the record [TL:L4361]"));
    written.accountRow = *row;
    // The count is compared with what the table holds now, not with the Total the wizard showed.
    // The warning passes through unchanged because its text says how many are left; another
    // failure gets this step's message. Either way the return comes before the commit, so the
    // invoice and the account row are dropped too.
    if (const Result<> counted = sellFromStock(item.unique, sale.count(), item.description);
        !counted)
        return counted.failure().kind() == MessageKind::Warning
                   ? counted.failure()
                   : counted.failure().withMessage(
                         QStringLiteral("Unable to POST Stock Total [TL:L4345]"));
    if (const Result<> committed = transaction.commit(); !committed)
        return committed.failure().withMessage(
            QStringLiteral("An error occured while trying to update the record [TL:L4361]"));
    return written;
}

} // namespace tolvane::office
