#pragma once

#include "cashbox/core/Desk.h"
#include "cashbox/core/StockOrder.h"
#include "storage/core/Money.h"
#include "storage/core/Result.h"
#include "storage/core/Row.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tolvane::cashbox {

// The order wizard's panels, in the order they are walked through.
enum class OrderStep
{
    Customer, // member number, or name and contact
    Contact,  // the member's contact lines to choose from
    Item,     // out-of-stock or typed item, and the count
    Deposit,  // the deposit proposed, to be confirmed
    Save,     // "&SAVE" and "&QUIT"
};

// What the customer step was given.
struct OrderCustomer
{
    bool member = true;
    QString memberNumber;
    QString name;
    QString contact;
};

// What the item step was given: an out-of-stock item (its row, none when the list had no
// row to choose), or a typed one.
struct OrderItem
{
    bool stock = true;
    std::optional<Row> stockItem;
    QString description;
    QString price;
    qint32 count = 1;
};

// The order wizard without its windows: a customer, member or not, orders an item the centre
// cannot hand over now and leaves a deposit. Each step checks what was typed and either stays
// with its messages or moves on; "&SAVE" writes the order with its deposit.
class OrderWizard
{
public:
    // The messages of an action, in order; empty when it went on.
    using Messages = QList<Failure>;

    // Opens the wizard on the desk's day; the out-of-stock list is read.
    Result<> open(const Desk &desk);

    // First "NEXT". For a customer who is not a member the name and contact are kept in
    // capitals (the boxes show them so).
    Messages customerNext(const OrderCustomer &customer);
    // The contact line chosen from the member's list (none chosen: nothing happens).
    void selectContact(int line);
    // Second "NEXT".
    Messages itemNext(const OrderItem &item);
    // Deposit "NEXT": a negative deposit counts as an error; "BACK" returns to the item.
    Messages depositNext(const QString &typed);
    void depositBack();

    // The question asked before saving.
    QString confirmationQuestion() const;
    // "&SAVE" once the question was answered Yes: the order, its account row and till line.
    // Returns the messages to show; the deposit taken is depositTaken().
    Messages save();

    OrderStep step() const { return m_step; }
    const QList<Row> &outOfStock() const { return m_outOfStock; }
    const OrderCustomer &customer() const { return m_customer; }
    const std::optional<Row> &member() const { return m_member; }
    // The customer as the confirmation shows him.
    QString customerText() const;
    const QStringList &contactLines() const { return m_contactLines; }
    const QString &contact() const { return m_contact; }
    // "PRODUCT DETAILS:" and the deposit proposed (the order's value, "%8.2f").
    QString productText() const;
    const OrderItem &item() const { return m_item; }
    const QString &depositText() const { return m_depositText; }
    Money depositTaken() const { return m_depositTaken; }

private:
    QString contactOf(const Row &member) const;
    Money unitPrice() const;

    Desk m_desk;
    OrderStep m_step = OrderStep::Customer;
    QList<Row> m_outOfStock;
    OrderCustomer m_customer;
    std::optional<Row> m_member;
    QStringList m_contactLines;
    QString m_contact;
    OrderItem m_item;
    QString m_depositText;
    Money m_depositTaken;
};

// " error(s). All fields must be completed." after the count, with the step's tag.
QString orderErrorsMessage(int errors, const QString &tag);

} // namespace tolvane::cashbox
