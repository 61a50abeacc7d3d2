#pragma once

#include "storage/core/Money.h"
#include "storage/core/Result.h"
#include "storage/core/Select.h"

#include <QString>
#include <QStringList>

namespace tolvane::office {

// The invoices of stock sales: listed latest first, all or only those not printed yet, and
// printed one at a time.

enum class InvoiceList
{
    All,
    NotPrinted,
};
Select invoiceRows(InvoiceList list);

// The two invoice layouts: addressed to a group through its instructor, or to typed lines.
enum class InvoiceLayout
{
    Group,
    Typed,
};

// What an invoice prints.
struct InvoiceForm
{
    InvoiceLayout layout = InvoiceLayout::Group;
    qint32 key = 0;
    QString day, month, year;
    qint32 number = 0;
    QStringList address;
    qint32 numberSold = 0;
    QString itemDescription;
    Money costPerItem;
    Money total;
};

// The invoice with this key ready to print. A first address line that is not blank makes it a
// typed invoice; otherwise it is addressed to its group: the instructor's name, the group's
// name and the instructor's address. A group or instructor that cannot be found leaves those
// lines out, and the invoice still prints what was sold. An invoice number of 0 or less is
// refused.
Result<InvoiceForm> invoiceForm(qint32 key);

// Marks the invoice printed once the user says it printed.
Result<> markInvoicePrinted(const InvoiceForm &form);

// "Did the invoice print OK?"
QString invoicePrintedQuestion();

} // namespace tolvane::office
