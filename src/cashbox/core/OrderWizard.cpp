/*
 * Walks an order from the customer through the item and the deposit to the save, keeping what each
 * step accepted for the steps after it. A step that finds errors returns messages and leaves the
 * current step as it was; one that succeeds moves it on. The contact step is entered for a member
 * with at least one contact line and is skipped otherwise. Until save() hands the gathered order
 * to saveStockOrder(), everything lives in this object, and open() has to come first because it
 * sets the desk the order is saved for.
 */
#include "cashbox/core/OrderWizard.h"

#include "cashbox/core/StockSale.h"
#include "members/core/MemberLookups.h"
#include "platform/core/MoneyText.h"
#include "storage/core/Fields.h"
#include "storage/core/MoneyLimits.h"

namespace tolvane::cashbox {

namespace {

namespace pd = fields::personaldetails;
namespace st = fields::stock;

const QString CustomerTag = QStringLiteral("[CB:L9375]");
const QString ItemTag = QStringLiteral("[CB:L9602]");

QString memberName(const Row &member)
{
    return member.text(pd::Firstname) + u' ' + member.text(pd::Surname);
}

} // namespace

QString orderErrorsMessage(int errors, const QString &tag)
{
    return QString::number(errors) + QStringLiteral(" error(s). All fields must be completed. ") +
           tag;
}

Result<> OrderWizard::open(const Desk &desk)
{
    *this = OrderWizard();
    // The object was reset above, so a failed read of the list leaves the wizard at the customer
    // step with an empty list and nothing of an earlier order.
    m_desk = desk;
    const Result<QList<Row>> items = outOfStockItems();
    if (!items)
        return items.failure().withMessage(
            QStringLiteral("There was an error while opening table or query. [CB:L9152]"));
    m_outOfStock = *items;
    return {};
}

OrderWizard::Messages OrderWizard::customerNext(const OrderCustomer &customer)
{
    // Customer and member are replaced before anything is checked, so refused input overwrites the
    // earlier customer although the step does not change.
    m_customer = customer;
    m_member.reset();
    int errors = 0;
    if (customer.member) {
        const QString typed = customer.memberNumber.trimmed();
        if (typed.isEmpty()) {
            ++errors;
        } else {
            // Text that is no number converts to 0 and goes through the same lookup.
            const Result<std::optional<Row>> found = members::findMemberInTraining(typed.toInt());
            if (!found)
                return {found.failure()};
            if (!*found)
                return {Failure::message(
                    QStringLiteral("Unable to locate member details. [CB:L9328]"))};
            m_member = **found;
        }
    } else {
        m_customer.name = customer.name.toUpper();
        m_customer.contact = customer.contact.toUpper();
        // Each blank box counts on its own: with both blank the message begins "2 error(s)". Boxes
        // holding only spaces are blank too.
        errors +=
            int(customer.name.trimmed().isEmpty()) + int(customer.contact.trimmed().isEmpty());
    }
    if (errors > 0)
        return {Failure::message(orderErrorsMessage(errors, CustomerTag))};

    // Lines of a member entered earlier must not be offered to the customer accepted now.
    m_contactLines.clear();
    if (!m_member) {
        m_contact = m_customer.contact;
        m_step = OrderStep::Item;
        return {};
    }
    for (const Field field : {pd::Telephone, pd::Mobile, pd::Email}) {
        // Blank fields are skipped, so a line's position in this list need not match the field
        // order; selectContact() takes positions in this list.
        if (const QString line = m_member->text(field); !line.trimmed().isEmpty())
            m_contactLines.append(line);
    }
    if (m_contactLines.isEmpty()) {
        // This text also becomes the phone entry of the saved order, since save() writes the
        // contact as it stands.
        m_contact = QStringLiteral("NO CONTACT DETAILS IN DATABASE");
        m_step = OrderStep::Item;
    } else {
        m_contact.clear();
        m_step = OrderStep::Contact;
    }
    return {};
}

void OrderWizard::selectContact(int line)
{
    // Outside the contact step a selection is ignored, so a late one cannot replace the contact or
    // pull the wizard back to the item step.
    if (m_step != OrderStep::Contact || line < 0 || line >= m_contactLines.size())
        return;
    m_contact = m_contactLines.at(line);
    m_step = OrderStep::Item;
}

QString OrderWizard::customerText() const
{
    return m_member ? memberName(*m_member) : m_customer.name;
}

OrderWizard::Messages OrderWizard::itemNext(const OrderItem &item)
{
    m_item = item;
    // unitPrice(), productText() and save() tell the two kinds of item apart by the row, not by
    // the stock flag, so a row left beside a typed item would take over its price and number.
    if (!item.stock)
        m_item.stockItem.reset();
    int errors = int(item.count <= 0);
    if (!item.stock) {
        // A negative price is no price: it would take money out of the till as a deposit.
        const std::optional<Money> price = parseMoney(item.price);
        errors += int(item.description.isEmpty()) + int(!price || price->isNegative());
    } else if (item.stockItem)
        m_item.description = item.stockItem->text(st::StockDescription);
    else
        ++errors; // an empty out-of-stock list leaves nothing to order
    // A price times the count past the largest amount counts as one more error, never a
    // deposit that wrapped round.
    const std::optional<Money> total = checkedTimes(unitPrice(), item.count);
    // Counted only when nothing else is wrong, so one bad price is not reported twice. It also
    // guarantees that the total holds a value once the error check below is passed.
    errors += int(errors == 0 && !total);
    if (errors > 0)
        return {Failure::message(orderErrorsMessage(errors, ItemTag))};
    // The whole value of the order is proposed as deposit: 3 items at 12.50 propose 37.50.
    m_depositText = amountText(*total);
    m_step = OrderStep::Deposit;
    return {};
}

Money OrderWizard::unitPrice() const
{
    if (m_item.stockItem)
        return m_item.stockItem->money(st::Netcost);
    // An unreadable price counts as zero here because itemNext() asks for the unit price before it
    // refuses the input; the error has been counted by then.
    return parseMoney(m_item.price).value_or(Money());
}

QString OrderWizard::productText() const
{
    // The count is shown for a typed item only: "mat" ordered twice reads "MAT  (x 2)", a stock
    // item just its description.
    if (m_item.stockItem)
        return m_item.description.toUpper();
    return m_item.description.toUpper() + QStringLiteral("  (x ") + QString::number(m_item.count) +
           u')';
}

OrderWizard::Messages OrderWizard::depositNext(const QString &typed)
{
    // A deposit that cannot be read is refused here, so that it is never written as 0.00.
    if (const std::optional<Money> deposit = parseMoney(typed); !deposit || deposit->isNegative())
        return {Failure::message(orderErrorsMessage(1, ItemTag))};
    // The text is kept as typed, and save() parses it again for the amount it books.
    m_depositText = typed;
    m_step = OrderStep::Save;
    return {};
}

void OrderWizard::depositBack()
{
    // The item and the deposit text stay as they were; the next itemNext() that succeeds replaces
    // the deposit with a newly worked out one.
    m_step = OrderStep::Item;
}

QString OrderWizard::confirmationQuestion() const
{
    QString item;
    if (m_item.stockItem)
        item = m_item.description + QStringLiteral("\n@ ") +
               amountText(m_item.stockItem->money(st::Netcost)) + QStringLiteral(" each.");
    else
        item = m_item.description + QStringLiteral(" @ ") + amountText(unitPrice()) +
               QStringLiteral(" each.");
    return QStringLiteral("CONFIRM DETAILS\n\n") + customerText() +
           QStringLiteral(" has ordered ") + QString::number(m_item.count) +
           QStringLiteral(" item(s) of\n") + item +
           QStringLiteral("\n\nAre these details correct?");
}

OrderWizard::Messages OrderWizard::save()
{
    // Called at an earlier step, this writes nothing and returns no message, which looks to the
    // caller like an action that went on.
    if (m_step != OrderStep::Save)
        return {};
    Messages messages;
    const std::optional<Money> deposit = parseMoney(m_depositText);
    m_depositTaken = deposit.value_or(Money());
    StockOrder order;
    // 0 stands for a customer who is not a member, as it does below for an item without a stock
    // row; name and description are written in both cases.
    order.customerId = m_member ? m_member->key() : 0;
    order.customerName = customerText();
    order.customerPhone = m_contact;
    order.stockId = m_item.stockItem ? m_item.stockItem->integer(st::Stocknumb) : 0;
    order.count = m_item.count;
    order.unitPrice = unitPrice();
    order.description = m_item.description;
    order.deposit = m_depositTaken;
    if (const Result<> saved = saveStockOrder(m_desk, order); !saved) {
        // depositTaken() must not report money for an order that was not written.
        m_depositTaken = Money();
        return {saved.failure()};
    }
    messages.append(Failure::information(
        QStringLiteral("Non-stock order has been saved. Use REPORTS to review. [CB:L9459]")));
    if (!deposit)
        messages.append(
            Failure::message(QStringLiteral("Convert error - sell non stock [CB:L9815]")));
    return messages;
}

} // namespace tolvane::cashbox
