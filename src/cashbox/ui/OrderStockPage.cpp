/*
 * Walks the desk through an order for an item that is out of stock or not kept in stock, from the
 * customer through the deposit to saving. The wizard in m_wizard holds the current step and the
 * accepted entries; the page hands it the contents of its boxes, shows the messages it returns and
 * redraws through showStep(). The NEXT slots share one pattern: hand over, stop if there were
 * messages, fill in the texts, redraw. btnNonStockClick() opens the wizard and has to come first,
 * and each way out goes through ResetOrderWizard(), which clears the page and emits finished().
 */
#include "cashbox/ui/OrderStockPage.h"

#include "cashbox/core/StockSale.h"
#include "cashbox/ui/DeskWidgets.h"
#include "cashbox/ui/RowGrid.h"
#include "cashbox/ui/TfrmSearch2.h"
#include "platform/core/Messages.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/FieldBinding.h"
#include "platform/ui/LabelPlace.h"
#include "storage/core/Fields.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tolvane::cashbox {

namespace {

// The group makes the choice exclusive: checking one button unchecks its partner, so clear() need
// only check the one it wants.
QRadioButton *choice(QWidget *parent, const char *name, const QString &caption, QButtonGroup *group)
{
    auto *button = new QRadioButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    group->addButton(button);
    return button;
}

QLineEdit *box(QWidget *parent, const char *name, const QString &hint)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setToolTip(hint);
    return edit;
}

const QString SummaryStyle = QStringLiteral("font-weight: bold; color: navy;");

} // namespace

OrderStockPage::OrderStockPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tsStock2"));
    QLabel *title = pageTitle(this, QStringLiteral("SELLING OUT OF STOCK OR NON STOCK ITEMS"));
    auto *steps = new QVBoxLayout;
    steps->addWidget(buildCustomer());
    // The item group takes the spare height, so its grid grows with the page while the customer
    // group does not.
    steps->addWidget(buildItem(), 1);
    auto *columns = new QHBoxLayout;
    columns->addLayout(steps, 3);
    columns->addWidget(buildSummary(), 2, Qt::AlignTop);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addLayout(columns);
    // Has to come last: clear() touches widgets from all three build methods, and those pointers
    // are null until the methods have run.
    clear();
}

// Builds both the member part and the name part; showStep() shows the one that fits the chosen
// kind. NEXT and BACK lie inside the group, so disabling it after the customer step takes them out
// of use as well.
QWidget *OrderStockPage::buildCustomer()
{
    m_customer = new QGroupBox(QStringLiteral("  CUSTOMER DETAILS  "), this);
    auto *kind = new QButtonGroup(m_customer);
    kind->setObjectName(QStringLiteral("rg1Stock"));
    m_member = choice(m_customer, "rbMember", QStringLiteral("MEMBER"), kind);
    m_nonMember = choice(m_customer, "rbNonMember", QStringLiteral("NON MEMBER"), kind);

    m_memberPart = new QWidget(m_customer);
    m_memberNumber =
        box(m_memberPart, "edtOrderMember", QStringLiteral("type or scan member number"));
    QPushButton *search =
        deskButton(m_memberPart, "btnOrderStockSearchName", QStringLiteral("..."));
    auto *memberLayout = new QHBoxLayout(m_memberPart);
    memberLayout->setContentsMargins(0, 0, 0, 0);
    memberLayout->addWidget(new QLabel(QStringLiteral("Member Number (scan/type):"), m_memberPart));
    memberLayout->addWidget(m_memberNumber);
    memberLayout->addWidget(search);

    m_namePart = new QWidget(m_customer);
    m_name = box(m_namePart, "edtOrderName", QStringLiteral("type the full customer name"));
    m_contact = box(m_namePart, "edtOrderContact", QStringLiteral("type the contact details"));
    limitToField(m_name, fields::stockorders::CustomerName);
    limitToField(m_contact, fields::stockorders::CustomerPhone);
    auto *nameLayout = new QFormLayout(m_namePart);
    nameLayout->setContentsMargins(0, 0, 0, 0);
    nameLayout->addRow(QStringLiteral("Customer Name:"), m_name);
    nameLayout->addRow(QStringLiteral("Contact Number:"), m_contact);

    QPushButton *next = deskButton(m_customer, "btnorderstocknext", QStringLiteral("NEXT"));
    QPushButton *back = deskButton(m_customer, "btnQuitNZ", QStringLiteral("BACK"));
    clickOnEnter(m_memberNumber, next);
    auto *kinds = new QHBoxLayout;
    kinds->addWidget(m_member);
    kinds->addWidget(m_nonMember);
    kinds->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(back);
    buttons->addWidget(next);
    auto *layout = new QVBoxLayout(m_customer);
    layout->addLayout(kinds);
    layout->addWidget(m_memberPart);
    layout->addWidget(m_namePart);
    layout->addLayout(buttons);

    // Connected to clicked, which setChecked() does not emit, so resetting the choice in clear()
    // does not run the slot.
    connect(m_member, &QRadioButton::clicked, this, &OrderStockPage::rg1StockClick);
    connect(m_nonMember, &QRadioButton::clicked, this, &OrderStockPage::rg1StockClick);
    connect(search, &QPushButton::clicked, this, &OrderStockPage::btnOrderStockSearchNameClick);
    connect(next, &QPushButton::clicked, this, &OrderStockPage::btnorderstocknextClick);
    connect(back, &QPushButton::clicked, this, &OrderStockPage::btnQuitNZClick);
    return m_customer;
}

// Offers two ways to name the item, a row of the grid or a typed description and price, and
// showStep() shows one of them at a time. The count and the buttons below serve both.
QWidget *OrderStockPage::buildItem()
{
    namespace st = fields::stock;
    m_item = new QGroupBox(QStringLiteral("STOCK ITEM DETAILS"), this);
    auto *kind = new QButtonGroup(m_item);
    kind->setObjectName(QStringLiteral("rg2Stock"));
    m_stockItem = choice(m_item, "rbStockItem", QStringLiteral("STOCK ITEM"), kind);
    m_nonStockItem = choice(m_item, "rbNonStockItem", QStringLiteral("NON-STOCK ITEM"), kind);
    m_outOfStock = new RowGrid({{st::StockDescription, QStringLiteral("Description")},
                                {st::Netcost, QStringLiteral("Cost")}},
                               m_item);
    m_outOfStock->setObjectName(QStringLiteral("DBGridOutOfStock"));
    m_outOfStock->setToolTip(QStringLiteral("select zero balance stock item"));
    // Turned off so that Cost, the last column, does not take the spare width; btnNonStockClick()
    // gives that to the description.
    m_outOfStock->horizontalHeader()->setStretchLastSection(false);

    m_typedPart = new QWidget(m_item);
    m_description =
        box(m_typedPart, "edtOrderDescription", QStringLiteral("type the stock description"));
    limitToField(m_description, fields::stockorders::StockDescription);
    m_price = new AmountBox(QStringLiteral("edtOrderPrice"), m_typedPart);
    auto *typed = new QFormLayout(m_typedPart);
    typed->setContentsMargins(0, 0, 0, 0);
    typed->addRow(QStringLiteral("Description:"), m_description);
    typed->addRow(QStringLiteral("Price:"), m_price);

    m_count = new QSpinBox(m_item);
    m_count->setObjectName(QStringLiteral("seOrderCount"));
    m_count->setToolTip(QStringLiteral("number of items to order"));
    // The spin box holds any entry within 1 to 99, so itemNext() never gets a count of 0 from this
    // page.
    m_count->setRange(1, 99);
    QPushButton *next = deskButton(m_item, "btnorderlaststageok", QStringLiteral("NEXT"));
    QPushButton *abort = deskButton(m_item, "btnorderstockfinalcancel", QStringLiteral("ABORT"));

    auto *kinds = new QHBoxLayout;
    kinds->addWidget(m_stockItem);
    kinds->addWidget(m_nonStockItem);
    kinds->addStretch();
    auto *count = new QHBoxLayout;
    count->addWidget(new QLabel(QStringLiteral("Total Items Required:"), m_item));
    count->addWidget(m_count);
    count->addStretch();
    count->addWidget(abort);
    count->addWidget(next);
    auto *layout = new QVBoxLayout(m_item);
    layout->addLayout(kinds);
    layout->addWidget(m_outOfStock, 1);
    layout->addWidget(m_typedPart);
    layout->addLayout(count);

    connect(m_stockItem, &QRadioButton::clicked, this, &OrderStockPage::rg2StockClick);
    connect(m_nonStockItem, &QRadioButton::clicked, this, &OrderStockPage::rg2StockClick);
    connect(next, &QPushButton::clicked, this, &OrderStockPage::btnorderlaststageokClick);
    connect(abort, &QPushButton::clicked, this, &OrderStockPage::btnorderstockfinalcancelClick);
    return m_item;
}

// Stacks the summary, the contact panel and the deposit panel above SAVE and QUIT. The two panels
// belong to different steps and are never shown together. SAVE and QUIT are kept as members
// because showStep() enables and disables them; the other buttons here are needed only for their
// connections.
QWidget *OrderStockPage::buildSummary()
{
    auto *column = new QWidget(this);
    m_summary = new QGroupBox(QStringLiteral("ORDER CONFIRMATION DETAILS"), column);
    m_customerText = deskLabel(m_summary, "lblOrderCustomer", {}, SummaryStyle);
    m_contactText = deskLabel(m_summary, "lblOrderContact", {}, SummaryStyle);
    m_productText = deskLabel(m_summary, "lblOrderProduct", {}, SummaryStyle);
    m_countText = deskLabel(m_summary, "lblOrderCount", {}, SummaryStyle);
    m_paidText = deskLabel(m_summary, "lblOrderPaid", {}, SummaryStyle);
    // A long name, contact line or description stays within the panel.
    for (QLabel *text : {m_customerText, m_contactText, m_productText})
        keepWithinPlace(text);
    auto *summary = new QFormLayout(m_summary);
    summary->addRow(QStringLiteral("CUSTOMER DETAILS:"), m_customerText);
    summary->addRow(QStringLiteral("CONTACT DETAILS:"), m_contactText);
    summary->addRow(QStringLiteral("PRODUCT DETAILS:"), m_productText);
    summary->addRow(QStringLiteral("TOTAL ITEMS:"), m_countText);
    summary->addRow(QStringLiteral("AMOUNT PAID:"), m_paidText);

    m_contactPanel = new QGroupBox(QStringLiteral("CUSTOMER CONTACT:"), column);
    m_contactLines = new QListWidget(m_contactPanel);
    m_contactLines->setObjectName(QStringLiteral("lbContact"));
    QPushButton *select = deskButton(m_contactPanel, "btnselectcontactOK", QStringLiteral("OK"));
    select->setToolTip(QStringLiteral("select contact type then click this"));
    auto *contact = new QVBoxLayout(m_contactPanel);
    contact->addWidget(new QLabel(QStringLiteral("SELECT METHOD"), m_contactPanel));
    contact->addWidget(m_contactLines);
    contact->addWidget(select, 0, Qt::AlignRight);

    m_depositPanel = new QGroupBox(QStringLiteral("DEPOSIT AMOUNT TAKEN"), column);
    m_deposit = new AmountBox(QStringLiteral("mskedit1"), m_depositPanel);
    m_deposit->setToolTip(QStringLiteral("enter the deposit amount"));
    QPushButton *next =
        deskButton(m_depositPanel, "btnorderstockfinalnext", QStringLiteral("NEXT"));
    QPushButton *back = deskButton(m_depositPanel, "btndepositgoback", QStringLiteral("BACK"));
    clickOnEnter(m_deposit, next);
    auto *deposit = new QHBoxLayout(m_depositPanel);
    deposit->addWidget(m_deposit);
    deposit->addWidget(back);
    deposit->addWidget(next);

    m_save = deskButton(column, "btnsaveorders", QStringLiteral("&SAVE"));
    m_quit = deskButton(column, "btncanceleverything", QStringLiteral("&QUIT"));
    auto *finish = new QHBoxLayout;
    finish->addStretch();
    finish->addWidget(m_quit);
    finish->addWidget(m_save);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_summary);
    layout->addWidget(m_contactPanel);
    layout->addWidget(m_depositPanel);
    layout->addLayout(finish);

    connect(select, &QPushButton::clicked, this, &OrderStockPage::btnselectcontactOKClick);
    connect(next, &QPushButton::clicked, this, &OrderStockPage::btnorderstockfinalnextClick);
    connect(back, &QPushButton::clicked, this, &OrderStockPage::btndepositgobackClick);
    connect(m_save, &QPushButton::clicked, this, &OrderStockPage::btnsaveordersClick);
    connect(m_quit, &QPushButton::clicked, this, &OrderStockPage::btncanceleverythingClick);
    return column;
}

// Starts a new order. Everything is cleared before the wizard is opened, so nothing of an earlier
// order remains even if opening fails. The grid is filled only from a wizard that did open.
bool OrderStockPage::btnNonStockClick(const Desk &desk)
{
    clear();
    if (const Result<> opened = m_wizard.open(desk); !opened) {
        showFailure(opened.failure());
        return false;
    }
    m_outOfStock->setRows(m_wizard.outOfStock());
    m_outOfStock->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Needed again although clear() has already drawn the page, because that was done for a wizard
    // not yet opened.
    showStep();
    // The cursor can go straight to the member number because clear() has chosen MEMBER, which
    // makes that box visible.
    m_memberNumber->setFocus();
    return true;
}

// Shows the messages one after another in the wizard's order. The result is true when there were
// none, which the NEXT slots take as leave to go on.
bool OrderStockPage::showMessages(const OrderWizard::Messages &messages)
{
    for (const Failure &message : messages)
        showFailure(message);
    return messages.isEmpty();
}

// Derives the look of the page from the wizard's step and the two radio choices, and changes
// neither, so calling it twice does no harm. It must follow each change of step or choice, or the
// panels keep showing the previous state.
void OrderStockPage::showStep()
{
    const OrderStep step = m_wizard.step();
    const bool customerDone = step != OrderStep::Customer;
    // Enabling the groups also decides which way out is open: BACK during the customer step, ABORT
    // during the item and deposit steps, QUIT during the save step.
    m_customer->setEnabled(!customerDone);
    m_memberPart->setVisible(m_member->isChecked());
    m_namePart->setVisible(m_nonMember->isChecked());
    m_summary->setVisible(customerDone);
    m_contactPanel->setVisible(step == OrderStep::Contact);
    // Stays enabled during the deposit step so that ABORT, which lies in this group, can still be
    // clicked while the deposit is being asked for.
    m_item->setEnabled(step == OrderStep::Item || step == OrderStep::Deposit);
    m_outOfStock->setVisible(m_stockItem->isChecked());
    m_typedPart->setVisible(m_nonStockItem->isChecked());
    m_depositPanel->setVisible(step == OrderStep::Deposit);
    m_save->setEnabled(step == OrderStep::Save);
    m_quit->setEnabled(step == OrderStep::Save);
    // The wizard is asked for the customer's text only once the customer step is done; until then
    // the label is blank.
    m_customerText->setText(customerDone ? m_wizard.customerText() : QString());
    m_contactText->setText(m_wizard.contact());
}

// Clears before emitting, so a receiver of finished() finds the page ready for the next order and
// wizard() already replaced by a fresh one. Anything wanted from the old wizard has to be passed
// in as the argument.
void OrderStockPage::ResetOrderWizard(Money deposit)
{
    clear();
    Q_EMIT finished(deposit);
}

// The wizard is replaced first and showStep() comes last, because showStep() reads the step from
// the wizard and the choices from the radio buttons, and all of these must be reset by then.
void OrderStockPage::clear()
{
    m_wizard = OrderWizard();
    // The element type is spelled out because the list mixes QLineEdit and AmountBox pointers,
    // from which the loop could not deduce one type.
    for (QLineEdit *edit : std::initializer_list<QLineEdit *>{m_memberNumber, m_name, m_contact,
                                                              m_description, m_price, m_deposit})
        edit->clear();
    for (QLabel *text : {m_customerText, m_contactText, m_productText, m_countText, m_paidText})
        text->clear();
    m_contactLines->clear();
    m_outOfStock->setRows({});
    m_member->setChecked(true);
    m_stockItem->setChecked(true);
    m_count->setValue(1);
    showStep();
}

// Serves both customer buttons. Only the visible part changes; text typed in the part now hidden
// stays in its box.
void OrderStockPage::rg1StockClick()
{
    showStep();
}

// Puts the member found by the search into the number box. If the search ends without a member,
// the number already there is kept. The order does not move on by itself: NEXT still has to be
// clicked.
void OrderStockPage::btnOrderStockSearchNameClick()
{
    TfrmSearch2 search(this);
    search.exec();
    if (const std::optional<qint32> member = search.member())
        m_memberNumber->setText(QString::number(*member));
}

// Hands over all the customer boxes together with the chosen kind, including those of the hidden
// part, and leaves the checking to the wizard.
void OrderStockPage::btnorderstocknextClick()
{
    const OrderCustomer customer{m_member->isChecked(), m_memberNumber->text(), m_name->text(),
                                 m_contact->text()};
    const OrderWizard::Messages messages = m_wizard.customerNext(customer);
    // A non-member's name and contact are written back as the wizard now holds them. This happens
    // before the messages are looked at, so the boxes are updated even when the step is refused.
    if (!customer.member) {
        m_name->setText(m_wizard.customer().name);
        m_contact->setText(m_wizard.customer().contact);
    }
    if (!showMessages(messages))
        return;
    // Emptied first because addItems() appends, and lines from an earlier pass would otherwise
    // stay in the list.
    m_contactLines->clear();
    m_contactLines->addItems(m_wizard.contactLines());
    showStep();
}

// There is no step before the customer's, so BACK leaves the page, with a zero deposit.
void OrderStockPage::btnQuitNZClick()
{
    ResetOrderWizard();
}

void OrderStockPage::btnselectcontactOKClick()
{
    // currentRow() is -1 when no line is selected, and it is passed on as it is, so
    // selectContact() has to cope with that value.
    m_wizard.selectContact(m_contactLines->currentRow());
    showStep();
}

// Switches between the grid and the typed boxes; the selected row and the typed text are not
// cleared.
void OrderStockPage::rg2StockClick()
{
    showStep();
}

// Gathers the item from the grid or the boxes and offers it to the wizard. The summary texts are
// filled only after it has been accepted, so a refused item leaves them unchanged.
void OrderStockPage::btnorderlaststageokClick()
{
    OrderItem item;
    item.stock = m_stockItem->isChecked();
    // With no row selected, stockItem keeps its default value and the wizard is left to judge it.
    // The description and price are handed over for either kind.
    if (item.stock) {
        if (const Row *chosen = m_outOfStock->selectedRow())
            item.stockItem = *chosen;
    }
    item.description = m_description->text();
    item.price = m_price->amountEntry();
    item.count = m_count->value();
    if (!showMessages(m_wizard.itemNext(item)))
        return;
    m_productText->setText(m_wizard.productText());
    m_countText->setText(QString::number(item.count));
    m_deposit->setText(m_wizard.depositText());
    // Comes before the focus is set, since the deposit panel is hidden until showStep() reveals it
    // and a hidden box cannot take the cursor.
    showStep();
    m_deposit->setFocus();
    // With the proposed amount selected, typing replaces it instead of adding to it.
    m_deposit->selectAll();
}

// Drops the order from the item or deposit step; nothing has been saved by then, so the deposit
// reported is zero.
void OrderStockPage::btnorderstockfinalcancelClick()
{
    ResetOrderWizard();
}

void OrderStockPage::btnorderstockfinalnextClick()
{
    if (!showMessages(m_wizard.depositNext(m_deposit->amountEntry())))
        return;
    // The box is rewritten with its own entry, and the summary then takes its text from the box,
    // so both show the same amount.
    m_deposit->setText(m_deposit->amountEntry());
    m_paidText->setText(m_deposit->text().trimmed());
    showStep();
    m_save->setFocus();
}

// Returns from the deposit to the item. The product and count texts are cleared because they
// describe an item that may now change; the item's own boxes keep their contents for correction.
void OrderStockPage::btndepositgobackClick()
{
    m_wizard.depositBack();
    m_productText->clear();
    m_countText->clear();
    showStep();
}

// Asks once more before saving. An answer of No does not return to the order but drops it, with a
// zero deposit.
void OrderStockPage::btnsaveordersClick()
{
    if (!askYesNo(m_wizard.confirmationQuestion())) {
        ResetOrderWizard();
        return;
    }
    // The result is not used: whether or not save() has messages, the page is reset and left.
    showMessages(m_wizard.save());
    // The deposit is read from the wizard and copied into the argument before clear() replaces
    // that wizard.
    ResetOrderWizard(m_wizard.depositTaken());
}

// QUIT at the save step: the finished order is dropped without a question and the deposit reported
// is zero.
void OrderStockPage::btncanceleverythingClick()
{
    ResetOrderWizard();
}

} // namespace tolvane::cashbox
