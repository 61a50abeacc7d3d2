/*
 * Lays out the booking-in page once, in the constructor, and afterwards only changes texts,
 * colours, visibility and enabled states through its setters. It reads no data and connects no
 * button: the owner fetches the figures, passes them in and reaches the widgets through buttons()
 * and numberBox(). The till buttons start disabled and follow what setTillTotal() is told, while
 * the session header and the places box follow setHeaders().
 */
#include "cashbox/ui/BookingInPage.h"

#include "cashbox/ui/DeskWidgets.h"
#include "platform/core/Formats.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolvane::cashbox {

void showMoneyTotal(QLabel *label, Money total)
{
    // The style sheet is replaced as a whole, so size and weight stand in both branches; leaving
    // them out of one would change the font whenever the sign changes.
    label->setText(formatCurrency(total));
    label->setStyleSheet(total.isNegative()
                             ? QStringLiteral("color: red; font-size: 16pt; font-weight: bold;")
                             : QStringLiteral("color: teal; font-size: 16pt; font-weight: bold;"));
}

// The widgets are created as children of the page and move into their group boxes when the layouts
// take them over. m_places is found on the way, while the total boxes are built, and setHeaders()
// relies on it.
BookingInPage::BookingInPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tsCB01"));
    const QString header = QStringLiteral("font-size: 14pt; font-weight: bold; color: navy;");
    m_header1 = deskLabel(this, "lblCBheader1", QString(), header);
    m_header2 = deskLabel(this, "lblCBheader2", QString(), header);
    m_remaining = deskLabel(this, "lblRemaining", QString(),
                            QStringLiteral("font-size: 12pt; font-weight: bold; color: maroon;"));
    m_registered = deskLabel(this, "lblmembreg", QString(),
                             QStringLiteral("font-size: 12pt; font-weight: bold; color: navy;"));
    m_sessionTotal = deskLabel(this, "AccountTotal", QString(), QString());
    m_sessionTotal->setToolTip(QStringLiteral("this session total"));
    m_dayTotal = deskLabel(this, "StockTotal", QString(), QString());
    m_dayTotal->setToolTip(QStringLiteral("total amount today"));
    m_tillTotal = deskLabel(this, "tilltotal", formatCurrency(Money()), QString());
    // Gives the till total its colour and size from the start; the session and day totals get
    // theirs with their first amount.
    showMoneyTotal(m_tillTotal, Money());

    m_number = new QLineEdit(this);
    m_number->setObjectName(QStringLiteral("cseEdit"));
    m_number->setStyleSheet(QStringLiteral("font-size: 16pt;"));
    m_number->setMinimumWidth(200);

    auto *entry = new QGroupBox(this);
    auto *entryLayout = new QGridLayout(entry);
    entryLayout->addWidget(new QLabel(QStringLiteral("Barcode scan or\ntype number"), entry), 0, 0);
    entryLayout->addWidget(m_number, 0, 1);
    m_buttons.find = addButton("btnFIND", QStringLiteral("&Find"));
    entryLayout->addWidget(m_buttons.find, 0, 2);
    // addButton() turns auto-default off, so a button that merely receives the focus does not take
    // the default role away from this one.
    m_buttons.find->setDefault(true);
    m_buttons.guest = addButton("btnDoGuest", QStringLiteral("&Guest"));
    m_buttons.addMember = addButton("btnAddMember", QStringLiteral("&Add Member"),
                                    QStringLiteral("add a new member to the database"));
    m_buttons.search = addButton("btnSearchNow", QStringLiteral("&Search"));
    m_buttons.fromBookings = addButton("btnFromBooking", QStringLiteral("From &Bookings"));
    m_buttons.view = addButton("btnViewReg", QStringLiteral("&View"));
    m_buttons.minimumPayment = addButton("btnMinPay", QStringLiteral("&Min Payment"));
    // The order of this list is the order on screen, three to a row.
    const QList<QPushButton *> deskButtons = {m_buttons.guest,  m_buttons.addMember,
                                              m_buttons.search, m_buttons.fromBookings,
                                              m_buttons.view,   m_buttons.minimumPayment};
    auto *deskRow = new QGridLayout;
    // The index gives the cell: entry 4, the View button, lands in row 1, column 1.
    for (qsizetype i = 0; i < deskButtons.size(); ++i)
        deskRow->addWidget(deskButtons[i], int(i / 3), int(i % 3));
    // Spans the three columns taken above by the caption, the number box and the Find button.
    entryLayout->addLayout(deskRow, 1, 0, 1, 3);

    auto *totals = new QHBoxLayout;
    // Each entry is a caption and up to two labels, shown one below the other; a null second label
    // means the box has only one.
    const QList<std::tuple<QString, QLabel *, QLabel *>> boxes = {
        {QStringLiteral("THIS SESSION"), m_sessionTotal, m_registered},
        {QStringLiteral("TODAY"), m_dayTotal, nullptr},
        {QStringLiteral("PLACES"), m_remaining, nullptr},
    };
    for (const auto &[caption, first, second] : boxes) {
        auto *box = new QGroupBox(caption, this);
        auto *boxLayout = new QVBoxLayout(box);
        for (QLabel *shown : {first, second}) {
            if (!shown)
                continue;
            shown->setAlignment(Qt::AlignCenter);
            boxLayout->addWidget(shown);
        }
        totals->addWidget(box);
        // Remembers the box around the places label, so that setHeaders() can hide the caption and
        // frame along with the number. If no entry held m_remaining, m_places would stay null and
        // setHeaders() would use a null pointer.
        if (first == m_remaining)
            m_places = box;
    }

    auto *till = new QGroupBox(QStringLiteral("TILL"), this);
    auto *tillLayout = new QGridLayout(till);
    tillLayout->addWidget(m_tillTotal, 0, 0, 1, 2);
    m_buttons.pay = addButton("btnPAY", QStringLiteral("&Pay Now"),
                              QStringLiteral("archive and reset the till transactions"));
    m_buttons.receipt =
        addButton("btnReceipt", QStringLiteral("&Receipt"), QStringLiteral("print a receipt"));
    m_buttons.viewTill = addButton("btnviewtill", QStringLiteral("View &Till"),
                                   QStringLiteral("view the outstanding till transactions"));
    m_buttons.sellStock = addButton("btnSellStock", QStringLiteral("Sell S&tock"),
                                    QStringLiteral("sell stock items"));
    m_buttons.prePurchase = addButton("btnPrePurchase", QStringLiteral("Pr&e-Pay Tickets"),
                                      QStringLiteral("purchase sessions"));
    tillLayout->addWidget(m_buttons.pay, 1, 0);
    tillLayout->addWidget(m_buttons.receipt, 1, 1);
    tillLayout->addWidget(m_buttons.viewTill, 2, 0);
    tillLayout->addWidget(m_buttons.sellStock, 2, 1);
    tillLayout->addWidget(m_buttons.prePurchase, 3, 0);

    auto *layout = new QGridLayout(this);
    m_header1->setAlignment(Qt::AlignCenter);
    m_header2->setAlignment(Qt::AlignCenter);
    m_tillTotal->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_header1, 0, 0, 1, 2);
    layout->addWidget(m_header2, 1, 0, 1, 2);
    layout->addLayout(totals, 2, 0, 1, 2);
    layout->addWidget(entry, 3, 0);
    layout->addWidget(till, 3, 1);
    m_buttons.finish = addButton("btnClose", QStringLiteral("Finis&h Session"));
    layout->addWidget(m_buttons.finish, 4, 1, Qt::AlignRight);
    // Row 5 is empty and takes the spare height, which keeps the rows above it together at the
    // top.
    layout->setRowStretch(5, 1);

    // There are no lines to pay, print or view until setTillTotal() reports some. It switches the
    // same three buttons, so a button added to one list belongs in the other too.
    for (QPushButton *tillButton : {m_buttons.pay, m_buttons.receipt, m_buttons.viewTill})
        tillButton->setEnabled(false);
}

QPushButton *BookingInPage::addButton(const char *name, const QString &caption, const QString &hint)
{
    // A button given no hint gets an empty tool tip, which shows nothing.
    auto *created = new QPushButton(caption, this);
    created->setObjectName(QString::fromLatin1(name));
    created->setToolTip(hint);
    created->setAutoDefault(false);
    return created;
}

// An empty sessionEntry stands for a day without a session. It hides the second header and the
// whole places box, and a later call with a session brings both back.
void BookingInPage::setHeaders(const QString &day, const QString &sessionEntry)
{
    m_header1->setText(QStringLiteral("BOOKING IN ON ") + day);
    m_header2->setText(QStringLiteral("FOR ") + sessionEntry);
    // The places are counted against a session's group: without a session there is nothing
    // to count.
    m_header2->setVisible(!sessionEntry.isEmpty());
    m_places->setVisible(!sessionEntry.isEmpty());
}

void BookingInPage::setRemaining(int places)
{
    m_remaining->setText(QStringLiteral("[ %1 ] REMAINING").arg(places));
}

// Count and total describe the same bookings, so they are set together and can't drift apart on
// screen.
void BookingInPage::setRegistered(int count, Money total)
{
    m_registered->setText(QStringLiteral("[ %1 ] REGISTERED").arg(count));
    showMoneyTotal(m_sessionTotal, total);
}

void BookingInPage::setDayTotal(Money total)
{
    showMoneyTotal(m_dayTotal, total);
}

void BookingInPage::setTillTotal(Money total, bool hasLines)
{
    showMoneyTotal(m_tillTotal, total);
    for (QPushButton *tillButton : {m_buttons.pay, m_buttons.receipt, m_buttons.viewTill})
        tillButton->setEnabled(hasLines);
}

// Called after an action so that the next scan or typed number lands in the box without a click.
void BookingInPage::focusNumberBox()
{
    m_number->setFocus();
}

} // namespace tolvane::cashbox
