/*
 * Shows the steps of the booking desk as pages of one tab widget and connects their buttons to a
 * BookingSession, which decides what happens. A click hands the typed or selected values to the
 * session, which answers with a DeskTransition; follow() shows its messages and then the step it
 * names. The session holds the current step and member, while the pages hold only what is typed or
 * displayed. Figures are read again from the session when a step is shown, except the day's total,
 * which its callers refresh themselves. Buying sessions is the one page opened without a
 * transition.
 */
#include "cashbox/ui/BookingPages.h"

#include "cashbox/core/DeskPickers.h"
#include "cashbox/core/DeskTotals.h"
#include "cashbox/ui/AmountStepPage.h"
#include "cashbox/ui/BookingInPage.h"
#include "cashbox/ui/CategoryStepPage.h"
#include "cashbox/ui/ListStepPage.h"
#include "cashbox/ui/MemberDetailsPage.h"
#include "cashbox/ui/OnlyTab.h"
#include "cashbox/ui/PurchaseSessionsPage.h"
#include "cashbox/ui/ReceiptReport.h"
#include "cashbox/ui/SearchPage.h"
#include "cashbox/ui/WaitCursor.h"
#include "members/core/MemberLookups.h"
#include "platform/core/Formats.h"
#include "platform/core/Messages.h"
#include "platform/ui/Picker.h"
#include "platform/ui/ShowReport.h"
#include "storage/core/Fields.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tolvane::cashbox {

// The session is kept by reference and has to outlive this widget. The pages must exist before
// connectButtons(), which asks each of them for its buttons.
BookingPages::BookingPages(BookingSession &session, QWidget *parent)
    : QWidget(parent), m_session(session)
{
    setObjectName(QStringLiteral("tsCashBoxMain"));
    buildSteps();
    connectButtons();
    showOnlyTab(m_steps, m_bookingIn);
}

// Creates a page for each step and then adds them all as tabs. The pages have m_steps as parent
// from the start, but a page becomes a step only through the list at the end.
void BookingPages::buildSteps()
{
    m_steps = new QTabWidget(this);
    m_steps->setObjectName(QStringLiteral("PageControl2"));
    m_bookingIn = new BookingInPage(m_steps);
    m_details = new MemberDetailsPage(m_steps);
    m_registered = new ListStepPage("tsCB03", QStringLiteral("REGISTERED TODAY"),
                                    {{fields::cashbook::CbFirstname, QStringLiteral("Forenames")},
                                     {fields::cashbook::CbSurname, QStringLiteral("Surname")}},
                                    {"btnDelete", QStringLiteral("&Delete"), {}},
                                    {"btnViewRegBack", QStringLiteral("BACK"), {}}, true, m_steps);
    m_preRegistered =
        new ListStepPage("tsCB04", QStringLiteral("BOOKED INTO THIS CLASS"),
                         {{fields::classbooking::Firstname, QStringLiteral("Forenames")},
                          {fields::classbooking::Surname, QStringLiteral("Surname")}},
                         {"btnBookSelect", QStringLiteral("SELECT"), {}},
                         {"btnBookBack", QStringLiteral("BACK"), {}}, false, m_steps);
    m_guest = new AmountStepPage(
        {"tsCB05", "GUEST", "GuestAmount", "GuestName", "btnRegGuest", "btnGuestCancel"}, m_steps);
    // The null name leaves out the name box: an unlisted amount is booked without asking for one.
    m_unlisted = new AmountStepPage({"tsCB06", "UNLISTED AMOUNT", "UnlistedAmount", nullptr,
                                     "btnUnlistedRegister", "btnUnlistedCancel"},
                                    m_steps);
    m_permanent =
        new CategoryStepPage({"tsCB07",
                              "cseSelCat",
                              "btnUpdateCode",
                              QStringLiteral("&Update Code"),
                              "btnUpdateCodeCancel",
                              QStringLiteral("&Cancel Update"),
                              {QStringLiteral("PERMANENT CHANGE OF FEE CATEGORY"),
                               QStringLiteral("(this action does not register the person)")}},
                             m_steps);
    m_temporary =
        new CategoryStepPage({"tsCB08",
                              "cbDifferentCode",
                              "btnDifferentReg",
                              QStringLiteral("&Register"),
                              "btnDifferentCancel",
                              QStringLiteral("&Forget It"),
                              {QStringLiteral("TEMPORARY CODE CHANGE (this session only)")}},
                             m_steps);
    m_noMoney = new CategoryStepPage(
        {"tsCB10",
         "cbNoMoney",
         "btnSaveOwing",
         QStringLiteral("&Register"),
         "btnOwingCancel",
         QStringLiteral("&Forget It"),
         {QStringLiteral("Code 00: Owing Fees"),
          QStringLiteral("OWED SESSIONS: The item code selected denotes an"),
          QStringLiteral("owed session by this member. Please enter the correct"),
          QStringLiteral("category for this member and click REGISTER")}},
        m_steps);
    m_purchase = new PurchaseSessionsPage(m_steps);
    m_search = new SearchPage(m_steps);
    m_till = new ListStepPage(
        "tsCB12", QStringLiteral("CURRENT COUNTER SALES"),
        {{fields::till::TillItemDesc, QStringLiteral("Description of Transaction")},
         {fields::till::TillItemNumber, QStringLiteral("How Many")},
         {fields::till::TillItemCost, QStringLiteral("Total Cost")}},
        {"btnDeleteCT", QStringLiteral("&Delete"),
         QStringLiteral("delete item from Till in last resort!")},
        {"BitBtn1", QStringLiteral("BACK"), {}}, true, m_steps);

    // A new page has to be added here as well as created above, or there is no tab to show for it.
    const QList<std::pair<QWidget *, QString>> steps = {
        {m_bookingIn, QStringLiteral("BOOKING IN")},
        {m_details, QStringLiteral("MEMBER DETAILS")},
        {m_registered, QStringLiteral("REGISTERED")},
        {m_preRegistered, QStringLiteral("PRE-REGISTERED")},
        {m_guest, QStringLiteral("GUEST")},
        {m_unlisted, QStringLiteral("UNLISTED")},
        {m_permanent, QStringLiteral("PERMANENT CHANGE")},
        {m_temporary, QStringLiteral("TEMPORARY CODE CHANGE")},
        {m_purchase, QStringLiteral("PURCHASE SESSIONS")},
        {m_noMoney, QStringLiteral("NO MONEY")},
        {m_search, QStringLiteral("SEARCH FOR MEMBER")},
        {m_till, QStringLiteral("TILL CONTENTS")},
    };
    for (const auto &[step, caption] : steps)
        m_steps->addTab(step, caption);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_steps);
}

// Buttons are connected in two ways. "on" calls a member function, for actions that need values
// from a page; "opens" only asks the session to move to a fixed step, which the session may answer
// with messages or another step.
void BookingPages::connectButtons()
{
    const auto on = [this](QPushButton *button, void (BookingPages::*handler)()) {
        connect(button, &QPushButton::clicked, this, handler);
    };
    const auto opens = [this](QPushButton *button, DeskStep step) {
        // The step is captured by value, because the connection outlives this function call.
        connect(button, &QPushButton::clicked, this, [this, step] { openStep(step); });
    };
    const BookingInPage::Buttons &in = m_bookingIn->buttons();
    on(in.find, &BookingPages::btnFINDClick);
    // Enter in the number box does the same as Find, so a scanner that ends its code with Enter
    // needs no click.
    connect(m_bookingIn->numberBox(), &QLineEdit::returnPressed, this, &BookingPages::btnFINDClick);
    opens(in.guest, DeskStep::Guest);
    opens(in.search, DeskStep::Search);
    opens(in.fromBookings, DeskStep::PreRegistered);
    opens(in.view, DeskStep::Registered);
    opens(in.viewTill, DeskStep::TillContents);
    on(in.pay, &BookingPages::btnPAYClick);
    on(in.receipt, &BookingPages::btnReceiptClick);
    on(in.minimumPayment, &BookingPages::minimumPaymentRequested);
    on(in.finish, &BookingPages::finishSessionRequested);
    on(in.addMember, &BookingPages::addMemberRequested);
    on(in.sellStock, &BookingPages::stockSaleRequested);
    on(in.prePurchase, &BookingPages::showPurchaseSessions);
    connect(m_purchase, &PurchaseSessionsPage::finished, this, &BookingPages::purchaseFinished);

    const MemberDetailsPage::Buttons &details = m_details->buttons();
    on(details.registerNow, &BookingPages::btnRegisterNowClick);
    on(details.forget, &BookingPages::goBack);
    opens(details.changeFee, DeskStep::PermanentChange);
    opens(details.temporaryFee, DeskStep::TemporaryCode);
    opens(details.noMoney, DeskStep::NoMoney);
    opens(details.unlisted, DeskStep::Unlisted);
    on(details.feesOwing, &BookingPages::feesOwingRequested);

    on(m_guest->registerButton(), &BookingPages::btnRegGuestClick);
    on(m_unlisted->registerButton(), &BookingPages::btnUnlistedRegisterClick);
    on(m_temporary->okButton(), &BookingPages::btnDifferentRegClick);
    on(m_noMoney->okButton(), &BookingPages::btnSaveOwingClick);
    on(m_permanent->okButton(), &BookingPages::btnUpdateCodeClick);
    on(m_registered->actionButton(), &BookingPages::btnDeleteClick);
    on(m_preRegistered->actionButton(), &BookingPages::btnBookSelectClick);
    on(m_search->selectButton(), &BookingPages::btnSearchSelectClick);
    on(m_till->actionButton(), &BookingPages::btnDeleteCTClick);
    // Every way back shares one handler, because the session knows which step the desk came from.
    for (QPushButton *back :
         {m_guest->cancelButton(), m_unlisted->cancelButton(), m_temporary->cancelButton(),
          m_noMoney->cancelButton(), m_permanent->cancelButton(), m_registered->backButton(),
          m_preRegistered->backButton(), m_search->backButton(), m_till->backButton()})
        on(back, &BookingPages::goBack);
}

void BookingPages::fillFeePickers()
{
    // Both lists are read before a picker is touched, so a failure leaves all the pickers as they
    // were.
    const Result<PickerEntries> categories = feeCategoryEntries();
    const Result<PickerEntries> prepaid = prepaidFeeEntries();
    if (!categories || !prepaid) {
        showError(QStringLiteral("Unable to load fee details. [CB:L0709]"));
        return;
    }
    for (CategoryStepPage *step : {m_permanent, m_temporary, m_noMoney})
        step->fill(*categories);
    QComboBox *prices = m_purchase->priceList();
    // Clearing and refilling the list would otherwise announce a changed choice at every stage,
    // with the list half filled. The blocker lasts to the end of the function, so choosing the
    // first entry is silent too.
    const QSignalBlocker blocker(prices);
    prices->clear();
    if (categories->isEmpty())
        prices->addItem(QStringLiteral("NO FEES"), 0);
    for (const PickerEntry &entry : *prepaid)
        prices->addItem(entry.text, entry.key);
    prices->setCurrentIndex(0);
}

void BookingPages::setLabelPrinter(LabelPrinter *printer, const QString &folder)
{
    m_purchase->setLabelPrinter(printer, folder);
}

void BookingPages::enterDesk(const Desk &desk, const std::optional<DaySession> &session)
{
    // The session has to know the desk first: the refreshes and showBookingIn() below all ask it
    // for their figures.
    m_session.enter(desk, session);
    m_bookingIn->setHeaders(formatDate(desk.day), session ? session->entry() : QString());
    reloadMembers();
    // showBookingIn() doesn't read the day's total, so it is fetched here.
    UpdateStockMoneyTotal();
    showBookingIn();
    const BookingInPage::Buttons &in = m_bookingIn->buttons();
    in.minimumPayment->setEnabled(session.has_value());
    const Result<QList<Row>> booked = m_session.classBookings();
    if (!booked)
        showFailure(booked.failure());
    // Enabled only with a session, a successful read and at least one booking. After a failed read
    // the message is shown and the button stays off.
    in.fromBookings->setEnabled(session && booked && !booked->isEmpty());
}

// Stock sold in the meantime changes the day's takings, and following the transition doesn't
// refresh that total.
void BookingPages::backFromStock()
{
    follow(m_session.back());
    UpdateStockMoneyTotal();
}

// When the read fails, the search page keeps the members it had.
void BookingPages::reloadMembers()
{
    const Result<QList<Row>> members = members::membersInTraining();
    if (members)
        m_search->setMembers(*members);
    else
        showError(members.failure().text());
}

// The grid, the buttons and the session's count and total all come from one read, so they agree
// with each other. A failed read returns early and leaves the former figures in place.
void BookingPages::UpdateRegisteredTotal()
{
    const Result<QList<Row>> bookings = m_session.registered();
    if (!bookings) {
        showFailure(bookings.failure());
        return;
    }
    m_registered->grid()->setRows(*bookings);
    m_bookingIn->buttons().view->setEnabled(!bookings->isEmpty());
    m_registered->actionButton()->setEnabled(!bookings->isEmpty());
    // Without a session the button is left alone; enterDesk() has already switched it off.
    if (m_session.daySession())
        m_bookingIn->buttons().minimumPayment->setEnabled(
            m_session.offersMinimumPayment(*bookings));
    m_bookingIn->setRegistered(int(bookings->size()),
                               sumOf(*bookings, fields::cashbook::CbMoneyValue));
}

void BookingPages::UpdateStockMoneyTotal()
{
    const Result<Money> total = m_session.dayTotal();
    if (total)
        m_bookingIn->setDayTotal(*total);
    else
        showFailure(total.failure());
}

void BookingPages::UpdatePlacesRemaining()
{
    // Places are counted only for a session. Without one, setHeaders() has hidden the box, so its
    // old text does no harm.
    if (!m_session.daySession())
        return;
    const Result<int> remaining = m_session.placesRemaining();
    if (remaining)
        m_bookingIn->setRemaining(*remaining);
    else
        showFailure(remaining.failure());
}

void BookingPages::UpdateTillTotal()
{
    // The lines are read rather than just their sum, because the page also needs to know whether
    // there are any.
    const Result<QList<Row>> lines = m_session.tillContents();
    if (lines)
        m_bookingIn->setTillTotal(sumOf(*lines, fields::till::TillItemCost), !lines->isEmpty());
    else
        showFailure(lines.failure());
}

void BookingPages::follow(const DeskTransition &transition)
{
    // Messages come before the step, in the session's order, so the clerk reads them over the page
    // they concern. The step is shown even when it is the current one, and showStep() has to allow
    // for that.
    for (const Failure &message : transition.messages)
        showFailure(message);
    showStep(transition.next);
}

void BookingPages::openStep(DeskStep step)
{
    follow(m_session.open(step));
}

void BookingPages::goBack()
{
    // Asked before back(), which changes the session's step. The reset drops the abandoned amount.
    if (m_session.step() == DeskStep::Unlisted)
        m_unlisted->reset();
    follow(m_session.back());
}

// Brings a page up for the step and loads what it displays. The pages with input are reset only
// when the desk arrives from another page: if the session answers with the step already shown, for
// instance to refuse an entry, what was typed or chosen stays for correction.
void BookingPages::showStep(DeskStep step)
{
    switch (step) {
    case DeskStep::BookingIn:
        showBookingIn();
        break;
    case DeskStep::MemberDetails:
        showMember();
        break;
    case DeskStep::Registered:
        showRegistered();
        break;
    case DeskStep::PreRegistered:
        if (const Result<QList<Row>> booked = m_session.classBookings(); booked)
            m_preRegistered->grid()->setRows(*booked);
        showOnlyTab(m_steps, m_preRegistered);
        break;
    case DeskStep::Guest:
        // After a refused entry the guest page is still the current one, so the name and amount
        // are kept.
        if (m_steps->currentWidget() != m_guest) {
            showOnlyTab(m_steps, m_guest);
            m_guest->reset();
        }
        break;
    case DeskStep::Unlisted:
        if (m_steps->currentWidget() != m_unlisted) {
            // An unlisted amount starts afresh: the number typed at the desk and the fee text of
            // the member page are cleared on arrival.
            m_bookingIn->numberBox()->clear();
            m_details->clearFeeText();
            showOnlyTab(m_steps, m_unlisted);
            m_unlisted->reset();
        }
        break;
    case DeskStep::PermanentChange:
    case DeskStep::TemporaryCode:
    case DeskStep::NoMoney: {
        // The three category steps use the same kind of page and differ only in which one is
        // shown.
        CategoryStepPage *shown = step == DeskStep::PermanentChange ? m_permanent
                                  : step == DeskStep::TemporaryCode ? m_temporary
                                                                    : m_noMoney;
        if (m_steps->currentWidget() != shown) {
            showOnlyTab(m_steps, shown);
            shown->open();
        }
        break;
    }
    case DeskStep::Search:
        showOnlyTab(m_steps, m_search);
        m_search->focusSearchText();
        break;
    case DeskStep::TillContents:
        if (const Result<QList<Row>> lines = m_session.tillContents(); lines) {
            m_till->grid()->setRows(*lines);
            // The booking page's till total is set from the same lines as the grid, so the two
            // agree when the clerk goes back.
            m_bookingIn->setTillTotal(sumOf(*lines, fields::till::TillItemCost), !lines->isEmpty());
        } else {
            showFailure(lines.failure());
        }
        showOnlyTab(m_steps, m_till);
        break;
    // Selling stock has no page here. The scanned code is passed on by signal, the current page
    // stays as it is, and backFromStock() picks up again afterwards. The number box is emptied
    // first so that the label's code isn't left in it.
    case DeskStep::StockSale:
        m_bookingIn->numberBox()->clear();
        Q_EMIT stockBarcodeScanned(m_session.stockBarcode());
        break;
    }
}

// Reads the figures again before the page appears, then empties the number box and the fee text
// for the next person. The focus is set last, because changing pages can move it.
void BookingPages::showBookingIn()
{
    UpdateRegisteredTotal();
    UpdatePlacesRemaining();
    UpdateTillTotal();
    m_bookingIn->numberBox()->clear();
    m_details->clearFeeText();
    showOnlyTab(m_steps, m_bookingIn);
    m_bookingIn->focusNumberBox();
}

void BookingPages::showMember()
{
    // Both are optional and are dereferenced here; if either is missing, the page keeps its former
    // details.
    if (m_session.member() && m_session.extras())
        m_details->showMember(*m_session.member(), *m_session.extras(), m_session.feeText(),
                              m_session.licence());
    const Result<bool> owes = m_session.memberOwes();
    if (!owes)
        showFailure(owes.failure());
    // When the debt can't be read, the message has been shown and the member is displayed as owing
    // nothing.
    m_details->showOwedFees(owes && *owes);
    // Has to be tested before showMemberDetails() makes this page the current one. The picker for
    // a permanent change is reset on arrival, but not when the same page is merely refreshed.
    if (m_steps->currentWidget() != m_details)
        m_permanent->resetPicker();
    showMemberDetails();
}

void BookingPages::showRegistered()
{
    // This also fills the grid of the page about to be shown.
    UpdateRegisteredTotal();
    UpdatePlacesRemaining();
    showOnlyTab(m_steps, m_registered);
}

// The session isn't told about this page, so its step stays what it was, and purchaseFinished()
// returns to the booking page directly instead of asking for back().
void BookingPages::showPurchaseSessions()
{
    showOnlyTab(m_steps, m_purchase);
    m_purchase->open(m_session.desk());
}

void BookingPages::purchaseFinished(std::optional<int> sessionsLeft)
{
    // Zero sessions left is a value and is shown; only an empty optional leaves the details
    // untouched.
    if (sessionsLeft)
        m_details->showSessionsLeft(*sessionsLeft);
    showBookingIn();
}

void BookingPages::showOwedFees(bool owes)
{
    m_details->showOwedFees(owes);
}

void BookingPages::showMemberDetails()
{
    showOnlyTab(m_steps, m_details);
    // With the focus on this button, the member can be registered from the keyboard straight away.
    m_details->buttons().registerNow->setFocus();
}

void BookingPages::btnFINDClick()
{
    follow(m_session.find(m_bookingIn->numberBox()->text()));
}

void BookingPages::btnRegisterNowClick()
{
    follow(m_session.registerMember());
}

void BookingPages::btnRegGuestClick()
{
    // Kept in a variable because it is needed again after follow(). The focus can be moved to the
    // name only then, since showing the page may reset it and put the focus on the amount.
    const DeskTransition transition = m_session.bookGuest(m_guest->name(), m_guest->amount());
    follow(transition);
    // Not confirmed: the name is typed again.
    if (transition.next == DeskStep::Guest && transition.messages.isEmpty())
        m_guest->focusName();
}

void BookingPages::btnUnlistedRegisterClick()
{
    follow(m_session.bookUnlisted(m_unlisted->amount()));
}

void BookingPages::btnDifferentRegClick()
{
    // The session gets both the key of the chosen category and the text the clerk sees for it.
    follow(m_session.bookTemporary(pickerKey(*m_temporary->picker()),
                                   m_temporary->picker()->currentText()));
}

void BookingPages::btnSaveOwingClick()
{
    follow(
        m_session.bookNoMoney(pickerKey(*m_noMoney->picker()), m_noMoney->picker()->currentText()));
}

void BookingPages::btnUpdateCodeClick()
{
    follow(m_session.changeFee(pickerKey(*m_permanent->picker())));
}

void BookingPages::btnBookSelectClick()
{
    const Row *booking = m_preRegistered->grid()->selectedRow();
    // The booking row's own key identifies the booking, so the person's number is passed instead.
    // With no row selected the session receives an empty optional and decides how to answer.
    follow(m_session.choose(
        booking ? std::optional(booking->integer(fields::classbooking::PersonID)) : std::nullopt));
}

void BookingPages::btnSearchSelectClick()
{
    const Row *member = m_search->currentMember();
    // The rows here are members, so the row's key is already the person's number.
    follow(m_session.choose(member ? std::optional(member->key()) : std::nullopt));
}

void BookingPages::btnDeleteClick()
{
    // The row is handed over before follow() runs, and must not be used after it: following may
    // refill the grid the row came from. With nothing selected, only the places are counted again.
    if (const Row *booking = m_registered->grid()->selectedRow())
        follow(m_session.deleteBooking(*booking));
    else
        UpdatePlacesRemaining();
}

void BookingPages::btnPAYClick()
{
    // The wait cursor lives only inside this lambda, so it is gone before follow() shows a message
    // the clerk has to answer.
    const DeskTransition paid = [this] {
        const WaitCursor waiting;
        return m_session.payTill();
    }();
    follow(paid);
    // No step shown by follow() refreshes the day's total, so it is read again here.
    UpdateStockMoneyTotal();
}

void BookingPages::btnReceiptClick()
{
    const Result<TillReceipt> receipt = m_session.receipt();
    if (!receipt) {
        showFailure(receipt.failure());
    } else if (const Result<> shown = report::showReport(
                   receiptReport(receipt->centre, receipt->lines, receipt->printed), window());
               !shown) {
        showFailure(shown.failure());
    }
    // Reached after success and after either failure, so the desk is ready for the next scan in
    // each case.
    m_bookingIn->focusNumberBox();
}

void BookingPages::btnDeleteCTClick()
{
    // The step in the answer brings the display up to date: the till page reloads its lines and
    // total, and the booking page its total and buttons.
    follow(m_session.deleteTillLine(m_till->grid()->selectedKey()));
}

} // namespace tolvane::cashbox
