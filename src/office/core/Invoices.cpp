/*
 * Lists invoices, gathers what one needs for printing and marks it printed. invoiceForm copies the
 * row's values into a form and takes the address from the invoice itself or from its group and
 * that group's instructor. The form's key and layout then lead markInvoicePrinted to the row and
 * to the message for a failure.
 */
#include "office/core/Invoices.h"

#include "platform/core/Trim.h"
#include "storage/core/Fields.h"
#include "storage/core/Table.h"

namespace tolvane::office {

namespace inv = fields::invoices;

Select invoiceRows(InvoiceList list)
{
    Select select(indexes::invoices::idxInvNumDescend);
    if (list == InvoiceList::NotPrinted)
        select.where(inv::Printed, false);
    return select;
}

namespace {

// The instructor's name, the group's name and the instructor's address, as far as found.
Result<QStringList> groupAddress(qint32 groupKey)
{
    const Result<std::optional<Row>> group = Table(tables::groupnames).get(groupKey);
    if (!group)
        return group.failure();
    // A missing group is no failure: the address stays empty and the invoice form is still
    // returned.
    if (!*group)
        return QStringList();
    namespace ins = fields::instructor;
    const Result<std::optional<Row>> instructor =
        Table(tables::instructor).get((*group)->integer(fields::groupnames::Clubinstructor));
    if (!instructor)
        return instructor.failure();
    const QString groupName = (*group)->text(fields::groupnames::Clubname);
    // Without an instructor row the group's name is the only line; otherwise there are six, with
    // blank fields kept as blank lines.
    if (!*instructor)
        return QStringList{groupName};
    const Row &who = **instructor;
    return QStringList{who.text(ins::Clubinstructor), groupName,
                       who.text(ins::Address1),       who.text(ins::Address2),
                       who.text(ins::Address3),       who.text(ins::Postcode)};
}

} // namespace

Result<InvoiceForm> invoiceForm(qint32 key)
{
    const Result<std::optional<Row>> found = Table(tables::invoices).get(key);
    if (!found)
        return found.failure();
    // A missing row and a number of 0 or below get the same message, so no form is made without a
    // positive invoice number.
    if (!*found || (*found)->integer(inv::InvoiceNumber) <= 0)
        return Failure::message(
            QStringLiteral("There is a problem with the Invoice Number [TL:L6486]"));
    const Row &invoice = **found;
    InvoiceForm form;
    form.key = key;
    form.day = invoice.text(inv::Day);
    form.month = invoice.text(inv::Month);
    form.year = invoice.text(inv::Year);
    form.number = invoice.integer(inv::InvoiceNumber);
    form.numberSold = invoice.integer(inv::NumberSold);
    form.itemDescription = invoice.text(inv::ItemDescription);
    form.costPerItem = invoice.money(inv::Costperitem);
    form.total = invoice.money(inv::InvoiceTotal);
    // Person1 alone decides: if it is not blank, all six Person lines are used, blank ones
    // included, and the group is not read. If it is blank, the other five are ignored.
    if (!trimText(invoice.text(inv::Person1)).isEmpty()) {
        form.layout = InvoiceLayout::Typed;
        for (const Field line :
             {inv::Person1, inv::Person2, inv::Person3, inv::Person4, inv::Person5, inv::Person6})
            form.address << invoice.text(line);
        return form;
    }
    const Result<QStringList> address = groupAddress(invoice.integer(inv::Clubnumber));
    if (!address)
        return address.failure();
    form.address = *address;
    return form;
}

Result<> markInvoicePrinted(const InvoiceForm &form)
{
    const Table invoices(tables::invoices);
    const QString failed =
        form.layout == InvoiceLayout::Typed
            ? QStringLiteral("Unable to update invoice record after printing [TL:L8227]")
            : QStringLiteral("Unable to update invoice record after printing [TL:L8186]");
    // The row is read again by its key, so that only Printed changes and the other fields are
    // posted as stored now, not as the form copied them.
    const Result<std::optional<Row>> found = invoices.get(form.key);
    if (!found)
        return found.failure().withMessage(failed);
    if (!*found)
        return Failure::message(failed);
    Row invoice = **found;
    invoice.set(inv::Printed, true);
    if (const Result<qint32> posted = invoices.post(invoice); !posted)
        return posted.failure().withMessage(failed);
    return {};
}

QString invoicePrintedQuestion()
{
    return QStringLiteral("Did the invoice print OK?");
}

} // namespace tolvane::office
