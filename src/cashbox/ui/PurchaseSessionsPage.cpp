/*
 * Takes one member at a time through a prepaid purchase and reports the end through finished.
 * btnDoPurchaseClick looks the member up, settles the fee category and unlocks the session count;
 * btnPurchaseNowClick then hands the purchase over with printTickets as a callback, so printing
 * runs in the middle of it. If no category fits, the fee panel stores one for the member and
 * starts the lookup again. The price list sits in that panel, usually hidden, yet its current
 * entry is the price charged throughout. Each way out calls reset before it emits finished,
 * because open does not clear the page.
 */
#include "cashbox/ui/PurchaseSessionsPage.h"

#include "cashbox/ui/DeskWidgets.h"
#include "cashbox/ui/PrepaidTicketsReport.h"
#include "cashbox/ui/TfrmSelectPrinter.h"
#include "labels/core/LabelJobs.h"
#include "labels/core/LabelMessages.h"
#include "platform/core/Formats.h"
#include "platform/core/Messages.h"
#include "platform/ui/Picker.h"
#include "platform/ui/ShowReport.h"
#include "storage/core/Fields.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

namespace tolvane::cashbox {

// build has to come before reset, which touches nearly every widget that build creates.
PurchaseSessionsPage::PurchaseSessionsPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tsCB09"));
    build();
    reset();
}

void PurchaseSessionsPage::build()
{
    m_number = new QLineEdit(this);
    m_number->setObjectName(QStringLiteral("edtPurchaseMember"));
    m_number->setStyleSheet(QStringLiteral("font-size: 14pt;"));
    m_ok = deskButton(this, "btnDoPurchase", QStringLiteral("OK"));
    m_abort = deskButton(this, "btnCancelPurchase", QStringLiteral("Abort"));
    clickOnEnter(m_number, m_ok);
    m_name = deskLabel(this, "lblPurchaseMember", QString(),
                       QStringLiteral("font-size: 12pt; font-weight: bold; color: navy;"));

    // This panel is visible while the page waits for a member; btnDoPurchaseClick hides it on
    // acceptance and reset shows it again.
    m_dymo = new QWidget(this);
    m_dymo->setObjectName(QStringLiteral("pnlDymo"));
    auto *dymoLayout = new QHBoxLayout(m_dymo);
    auto *picture = new QLabel(m_dymo);
    picture->setPixmap(style()->standardIcon(QStyle::SP_DriveNetIcon).pixmap(32, 32));
    dymoLayout->addWidget(picture);
    dymoLayout->addWidget(deskLabel(m_dymo, "lblPurchaseDymo", QStringLiteral("DYMO LABEL PRINTER"),
                                    QStringLiteral("font-weight: bold; color: green;")));
    dymoLayout->addStretch();

    m_sessions = new QSpinBox(this);
    m_sessions->setObjectName(QStringLiteral("sePurchase"));
    m_sessions->setRange(0, 999);
    m_total = new QLineEdit(this);
    m_total->setObjectName(QStringLiteral("edtPurchaseTotal"));
    m_total->setReadOnly(true);
    m_total->setAlignment(Qt::AlignRight);
    m_purchase = deskButton(this, "btnPurchaseNow", QStringLiteral("Purchase"));
    m_forget = deskButton(this, "btnPurchaseCancel", QStringLiteral("Forget It"));

    m_feePanel = new QGroupBox(this);
    m_feePanel->setObjectName(QStringLiteral("PanelFeeCode"));
    // Created without entries: they are filled in from outside through priceList(). A hidden panel
    // does not affect the current index, so the handlers can read the price from here at any time.
    m_priceList = new QComboBox(m_feePanel);
    m_priceList->setObjectName(QStringLiteral("cbPurchase"));
    m_priceList->setMinimumWidth(200);
    auto *feeOk = deskButton(m_feePanel, "btnPurchaseSessionOK", QStringLiteral("OK"));
    auto *feeCancel = deskButton(m_feePanel, "btnPScancel", QStringLiteral("Cancel"));
    auto *feeLayout = new QGridLayout(m_feePanel);
    feeLayout->addWidget(deskLabel(m_feePanel, "lblFeeNotFound",
                                   QStringLiteral("Fee Code Not Found!"),
                                   QStringLiteral("font-weight: bold; color: red;")),
                         0, 0, 1, 3);
    feeLayout->addWidget(new QLabel(QStringLiteral("Specify member fee code details"), m_feePanel),
                         1, 0, 1, 3);
    feeLayout->addWidget(
        new QLabel(QStringLiteral("then click OK to update the database"), m_feePanel), 2, 0, 1, 3);
    feeLayout->addWidget(new QLabel(QStringLiteral("Code:"), m_feePanel), 3, 0);
    feeLayout->addWidget(m_priceList, 3, 1, 1, 2);
    feeLayout->addWidget(feeOk, 4, 1);
    feeLayout->addWidget(feeCancel, 4, 2);

    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Member Number:"), this), 1, 0);
    layout->addWidget(m_number, 1, 1);
    layout->addWidget(m_ok, 1, 2);
    layout->addWidget(m_abort, 1, 3);
    layout->addWidget(m_name, 2, 1, 1, 3);
    layout->addWidget(m_dymo, 3, 0, 1, 4);
    layout->addWidget(new QLabel(QStringLiteral("Sessions:"), this), 4, 0);
    layout->addWidget(m_sessions, 4, 1);
    layout->addWidget(new QLabel(QStringLiteral("Total:"), this), 5, 0);
    layout->addWidget(m_total, 5, 1);
    layout->addWidget(m_purchase, 6, 1);
    layout->addWidget(m_forget, 6, 2);
    layout->addWidget(m_feePanel, 7, 0, 1, 4);
    layout->setColumnStretch(4, 1);
    layout->setRowStretch(8, 1);

    connect(m_ok, &QPushButton::clicked, this, &PurchaseSessionsPage::btnDoPurchaseClick);
    connect(m_abort, &QPushButton::clicked, this, &PurchaseSessionsPage::btnCancelPurchaseClick);
    // The slot takes no argument and reads the count from the box itself. The signal also fires
    // when code changes the value, which is why both places that set it to 0 block signals first.
    connect(m_sessions, &QSpinBox::valueChanged, this, &PurchaseSessionsPage::sePurchaseChange);
    connect(m_purchase, &QPushButton::clicked, this, &PurchaseSessionsPage::btnPurchaseNowClick);
    connect(m_forget, &QPushButton::clicked, this, &PurchaseSessionsPage::btnPurchaseCancelClick);
    connect(feeOk, &QPushButton::clicked, this, &PurchaseSessionsPage::btnPurchaseSessionOKClick);
    connect(feeCancel, &QPushButton::clicked, this, &PurchaseSessionsPage::btnPScancelClick);
}

// The printer is only borrowed: the page keeps the bare pointer and never deletes it, so it must
// stay alive as long as it is set here. A null pointer is allowed and makes printOnLabels report a
// printer that could not be opened.
void PurchaseSessionsPage::setLabelPrinter(LabelPrinter *printer, const QString &folder)
{
    m_labelPrinter = printer;
    m_folder = folder;
}

// Keeps its own copy of the desk, which the lookup and the purchase use later. The page is
// expected to be in its reset state already, from the constructor or from the end of the last
// visit.
void PurchaseSessionsPage::open(const Desk &desk)
{
    m_desk = desk;
    m_number->setFocus();
}

// Leaves the price list alone, so each caller decides which entry the next member starts with.
void PurchaseSessionsPage::reset()
{
    m_member.reset();
    m_dymo->show();
    m_feePanel->hide();
    m_number->setEnabled(true);
    m_number->clear();
    m_name->clear();
    m_ok->setEnabled(true);
    m_abort->setEnabled(true);
    {
        // Without the blocker, going back to 0 would run sePurchaseChange, which looks up the fee
        // and could show an error in the middle of a reset.
        const QSignalBlocker blocker(m_sessions);
        m_sessions->setValue(0);
    }
    m_sessions->setEnabled(false);
    m_total->setText(formatCurrency(Money()));
    m_total->setEnabled(false);
    m_purchase->setEnabled(false);
    m_forget->setEnabled(false);
}

// Runs for the OK button and again from btnPurchaseSessionOKClick once a category has been stored.
// The page is locked only after both the member and his fee are known, so a failure before that
// leaves the member box open for another try.
void PurchaseSessionsPage::btnDoPurchaseClick()
{
    const Result<PrepaidMember> found = prepaidMember(m_number->text(), m_desk.group);
    if (!found) {
        showFailure(found.failure());
        return;
    }
    // Stored before the price is settled, because the fee panel needs this member's extras to save
    // the chosen category.
    m_member = *found;
    m_name->setText(found->member.text(fields::personaldetails::Firstname) + u' ' +
                    found->member.text(fields::personaldetails::Surname));
    // A member with a category of his own buys at its price; at his first visit he buys at the
    // price the list shows.
    if (!found->extrasCreated)
        m_priceList->setCurrentIndex(
            m_priceList->findText(found->extras.text(fields::cbextras::FeeDesc), Qt::MatchExactly));
    // findText gives -1 for a category that is not in the list, and setting -1 deselects the combo
    // box. The first entry is then offered in the fee panel and the purchase waits for its OK.
    if (m_priceList->currentIndex() < 0) {
        m_priceList->setCurrentIndex(0);
        m_feePanel->show();
        m_priceList->setFocus();
        return;
    }
    const Result<Row> fee = priceCategory(
        pickerKey(*m_priceList), QStringLiteral("Unable to locate FEE details. [CB:L7122]"));
    if (!fee) {
        showFailure(fee.failure());
        return;
    }
    // From here the member number must not change, since the count and the price belong to the
    // accepted member. Abort is locked too, and Forget It takes over as the way out.
    m_number->setEnabled(false);
    m_ok->setEnabled(false);
    m_abort->setEnabled(false);
    m_dymo->hide();
    {
        const QSignalBlocker blocker(m_sessions);
        m_sessions->setValue(0);
    }
    m_sessions->setEnabled(true);
    m_total->setEnabled(true);
    m_total->setText(formatCurrency(fee->money(fields::fees::FeeValue)));
    m_purchase->setEnabled(true);
    m_forget->setEnabled(true);
    m_sessions->setFocus();
}

// Reads the fee again at each change and multiplies it by the count: at 4.50 a session, 3 sessions
// show 13.50. If the fee cannot be read, the previous total stays on display.
void PurchaseSessionsPage::sePurchaseChange()
{
    const Result<Row> fee = priceCategory(
        pickerKey(*m_priceList), QStringLiteral("Unable to locate FEE details. [CB:L7174]"));
    if (!fee) {
        showFailure(fee.failure());
        return;
    }
    m_total->setText(formatCurrency(fee->money(fields::fees::FeeValue).times(m_sessions->value())));
}

void PurchaseSessionsPage::btnPurchaseNowClick()
{
    if (!m_member)
        return;
    // Copied out as a plain key, so it does not depend on m_member, which reset empties.
    const qint32 member = m_member->member.key();
    // The lambda runs inside this call, and its result tells the purchase whether the tickets came
    // out. The category is passed by its key in the price list, not by the total on display.
    const PurchaseOutcome outcome = purchasePrepaidSessions(
        m_desk, member, m_sessions->value(), pickerKey(*m_priceList),
        [this](const TicketValues &tickets) { return printTickets(tickets); });
    // A message and the finished flag are independent: a purchase can end with a message, and one
    // that is not finished leaves the page as it is, with member and count still set.
    if (outcome.message)
        showFailure(*outcome.message);
    if (!outcome.finished)
        return;
    // The purchase is already complete here. A failure to read the remaining sessions is shown,
    // but the page still resets and finished goes out without a number.
    const Result<int> left = prepaidSessionsLeft(member);
    if (!left)
        showFailure(left.failure());
    reset();
    m_priceList->setCurrentIndex(0);
    Q_EMIT finished(left ? std::optional<int>(*left) : std::nullopt);
}

// Asks for the output on each purchase; any choice other than A4 goes to the label printer.
bool PurchaseSessionsPage::printTickets(const TicketValues &tickets)
{
    TfrmSelectPrinter output(window());
    return output.choose(this) == TicketOutput::A4 ? printOnA4(tickets) : printOnLabels(tickets);
}

bool PurchaseSessionsPage::printOnA4(const TicketValues &tickets)
{
    // The sheet is written once, ahead of the loop, so a repeat prints the same tickets from the
    // stored rows.
    if (const Result<> written = writeTicketSheet(tickets); !written) {
        showFailure(written.failure());
        return false;
    }
    // Repeats until the cashier confirms the printout. A report that fails to show is announced
    // and the question still follows, so answering No tries again. Only a sheet that cannot be
    // read ends the loop with false.
    do {
        showInformation(
            QStringLiteral("Click button to begin printing of %1 ticket(s) to the PRINTER")
                .arg(tickets.count));
        const Result<QList<Row>> sheet = ticketSheet();
        if (!sheet) {
            showFailure(sheet.failure());
            return false;
        }
        if (const Result<> shown = report::showReport(prepaidTicketsReport(*sheet), window());
            !shown)
            showFailure(shown.failure());
    } while (!askYesNo(QStringLiteral("Pre-pay tickets printed OK?")));
    return true;
}

bool PurchaseSessionsPage::printOnLabels(const TicketValues &tickets)
{
    showInformation(QStringLiteral("Click button to begin printing of %1 ticket(s) to the DYMO")
                        .arg(tickets.count));
    // A missing printer is turned into OpenFailed, so it takes the same path to an error message
    // as a printer that fails.
    const labels::LabelOutcome outcome =
        m_labelPrinter
            ? labels::printLabel(*m_labelPrinter, labels::prepaidTicketLabel(
                                                      m_folder, tickets.centreName, tickets.barcode,
                                                      tickets.member, tickets.price, tickets.count))
            : labels::LabelOutcome::OpenFailed;
    if (outcome == labels::LabelOutcome::Printed)
        return true;
    showError(labels::LabelMessages::cashbox().forOutcome(outcome));
    return false;
}

// Keeps the price list entry for the next member, whereas Abort and a completed purchase go back
// to the first one. finished carries no number because nothing was bought.
void PurchaseSessionsPage::btnPurchaseCancelClick()
{
    const int kept = m_priceList->currentIndex();
    reset();
    m_priceList->setCurrentIndex(kept);
    Q_EMIT finished(std::nullopt);
}

void PurchaseSessionsPage::btnCancelPurchaseClick()
{
    reset();
    m_priceList->setCurrentIndex(0);
    Q_EMIT finished(std::nullopt);
}

// The member box and its OK button are still enabled at this point, as btnDoPurchaseClick locks
// them only after the fee panel has been passed.
void PurchaseSessionsPage::closeFeePanel()
{
    m_feePanel->hide();
    m_number->clear();
    m_number->setFocus();
}

void PurchaseSessionsPage::btnPurchaseSessionOKClick()
{
    // m_member must hold a value before its extras are used below. The index stays at -1 when the
    // price list is empty, and then there is no category to store.
    if (!m_member || m_priceList->currentIndex() < 0)
        return;
    const Result<Row> fee = priceCategory(
        pickerKey(*m_priceList), QStringLiteral("Unable to locate FEE details. [CB:L9106]"));
    if (!fee) {
        showFailure(fee.failure());
        closeFeePanel();
        return;
    }
    if (const Result<> set = setOwnCategory(m_member->extras, *fee); !set) {
        showFailure(set.failure());
        closeFeePanel();
        return;
    }
    m_feePanel->hide();
    // Starts over from the member number still in the box, so the member is read again with his
    // new category and accepted by the same steps as any other.
    btnDoPurchaseClick();
}

void PurchaseSessionsPage::btnPScancelClick()
{
    closeFeePanel();
}

} // namespace tolvane::cashbox
