#include "cashbox/ui/BookingPages.h"

#include "cashbox/core/BookingWrites.h"
#include "cashbox/core/DeskEntry.h"
#include "cashbox/core/DeskPickers.h"
#include "cashbox/core/DeskTotals.h"
#include "cashbox/core/MemberBooking.h"
#include "cashbox/core/OtherBookings.h"
#include "cashbox/ui/AmountStepPage.h"
#include "cashbox/ui/BookingInPage.h"
#include "cashbox/ui/CategoryStepPage.h"
#include "cashbox/ui/ListStepPage.h"
#include "cashbox/ui/MemberDetailsPage.h"
#include "cashbox/ui/OnlyTab.h"
#include "cashbox/ui/SearchPage.h"
#include "platform/core/Clock.h"
#include "platform/core/Formats.h"
#include "platform/core/Messages.h"
#include "platform/ui/Picker.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tolvane::cashbox {

namespace {

QString confirmation(const QString &first, const QString &second)
{
    return QStringLiteral("Confirmation Required\r\r") + first + u'\r' + second +
           QStringLiteral("\r\rPlease confirm that it is okay to continue?");
}

} // namespace

BookingPages::BookingPages(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tsCashBoxMain"));
    buildSteps();
    connectButtons();
    showStep(m_bookingIn);
}

void BookingPages::buildSteps()
{
    m_steps = new QTabWidget(this);
    m_steps->setObjectName(QStringLiteral("PageControl2"));
    m_bookingIn = new BookingInPage(m_steps);
    m_details = new MemberDetailsPage(m_steps);
    m_registered = new ListStepPage("tsCB03", QStringLiteral("REGISTERED TODAY"),
                                    {{QStringLiteral("CbFirstname"), QStringLiteral("Forenames")},
                                     {QStringLiteral("CbSurname"), QStringLiteral("Surname")}},
                                    {{"btnViewRegBack", QStringLiteral("BACK"), {}},
                                     {"btnDelete", QStringLiteral("&Delete"), {}}},
                                    m_steps);
    m_preRegistered = new ListStepPage("tsCB04", QStringLiteral("BOOKED INTO THIS CLASS"),
                                       {{QStringLiteral("Firstname"), QStringLiteral("Forenames")},
                                        {QStringLiteral("Surname"), QStringLiteral("Surname")}},
                                       {{"btnBookSelect", QStringLiteral("SELECT"), {}},
                                        {"btnBookBack", QStringLiteral("BACK"), {}}},
                                       m_steps);
    m_guest = new AmountStepPage(
        {"tsCB05", "GUEST", "GuestAmount", "GuestName", "btnRegGuest", "btnGuestCancel"}, m_steps);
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
    // Buying prepaid sessions is a step of its own, built by the prepaid tickets.
    m_purchase = new QWidget(m_steps);
    m_purchase->setObjectName(QStringLiteral("tsCB09"));
    m_purchasePicker = new QComboBox(m_purchase);
    m_purchasePicker->setObjectName(QStringLiteral("cbPurchase"));
    m_search = new SearchPage(m_steps);
    m_till = new ListStepPage(
        "tsCB12", QStringLiteral("CURRENT COUNTER SALES"),
        {{QStringLiteral("TillItemDesc"), QStringLiteral("Description of Transaction")},
         {QStringLiteral("TillItemNumber"), QStringLiteral("How Many")},
         {QStringLiteral("TillItemCost"), QStringLiteral("Total Cost")}},
        {{"BitBtn1", QStringLiteral("BACK"), {}},
         {"btnDeleteCT", QStringLiteral("&Delete"),
          QStringLiteral("delete item from Till in last resort!")}},
        m_steps);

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

void BookingPages::connectButtons()
{
    const auto on = [this](QPushButton *button, void (BookingPages::*handler)()) {
        connect(button, &QPushButton::clicked, this, handler);
    };
    BookingInPage *in = m_bookingIn;
    on(in->button("btnFIND"), &BookingPages::btnFINDClick);
    connect(in->numberBox(), &QLineEdit::returnPressed, this, &BookingPages::btnFINDClick);
    on(in->button("btnDoGuest"), &BookingPages::btnDoGuestClick);
    on(in->button("btnSearchNow"), &BookingPages::btnSearchNowClick);
    on(in->button("btnFromBooking"), &BookingPages::btnFromBookingClick);
    on(in->button("btnViewReg"), &BookingPages::btnViewRegClick);
    on(in->button("btnPAY"), &BookingPages::btnPAYClick);
    on(in->button("btnReceipt"), &BookingPages::btnReceiptClick);
    on(in->button("btnviewtill"), &BookingPages::btnviewtillClick);
    on(in->button("btnMinPay"), &BookingPages::minimumPaymentRequested);
    on(in->button("btnClose"), &BookingPages::finishSessionRequested);
    on(in->button("btnAddMember"), &BookingPages::addMemberRequested);
    on(in->button("btnSellStock"), &BookingPages::stockSaleRequested);

    on(m_details->button("btnRegisterNow"), &BookingPages::btnRegisterNowClick);
    on(m_details->button("btnCodeUpdateCancel"), &BookingPages::btnCodeUpdateCancelClick);
    on(m_details->button("btnCodeChange"), &BookingPages::btnCodeChangeClick);
    on(m_details->button("btnWrongCode"), &BookingPages::btnWrongCodeClick);
    on(m_details->button("btnNoMoney"), &BookingPages::btnNoMoneyClick);
    on(m_details->button("btnUnlisted"), &BookingPages::btnUnlistedClick);
    on(m_details->button("btnEditOwe"), &BookingPages::feesOwingRequested);

    on(m_guest->registerButton(), &BookingPages::btnRegGuestClick);
    on(m_guest->cancelButton(), &BookingPages::ReturnToBookingPage);
    on(m_unlisted->registerButton(), &BookingPages::btnUnlistedRegisterClick);
    on(m_unlisted->cancelButton(), &BookingPages::showMemberDetails);
    connect(m_unlisted->cancelButton(), &QPushButton::clicked, m_unlisted, &AmountStepPage::reset);
    on(m_temporary->okButton(), &BookingPages::btnDifferentRegClick);
    on(m_temporary->cancelButton(), &BookingPages::showMemberDetails);
    on(m_noMoney->okButton(), &BookingPages::btnSaveOwingClick);
    on(m_noMoney->cancelButton(), &BookingPages::showMemberDetails);
    on(m_permanent->okButton(), &BookingPages::btnUpdateCodeClick);
    on(m_permanent->cancelButton(), &BookingPages::showMemberDetails);

    on(m_registered->button("btnViewRegBack"), &BookingPages::ReturnToBookingPage);
    on(m_registered->button("btnDelete"), &BookingPages::btnDeleteClick);
    on(m_preRegistered->button("btnBookSelect"), &BookingPages::btnBookSelectClick);
    on(m_preRegistered->button("btnBookBack"), &BookingPages::ReturnToBookingPage);
    on(m_search->button("btnSearchSelect"), &BookingPages::btnSearchSelectClick);
    on(m_search->button("btnSearchBack"), &BookingPages::ReturnToBookingPage);
    on(m_till->button("BitBtn1"), &BookingPages::ReturnToBookingPage);
    on(m_till->button("btnDeleteCT"), &BookingPages::btnDeleteCTClick);
}

void BookingPages::showStep(QWidget *step)
{
    showOnlyTab(m_steps, step);
}

void BookingPages::fillFeePickers()
{
    const DbExpected<PickerEntries> categories = feeCategoryEntries();
    const DbExpected<PickerEntries> prepaid = prepaidFeeEntries();
    if (!categories || !prepaid) {
        showError(QStringLiteral("Unable to load fee details. [CB:L0709]"));
        return;
    }
    for (CategoryStepPage *step : {m_permanent, m_temporary, m_noMoney})
        step->fill(*categories);
    const QSignalBlocker blocker(m_purchasePicker);
    m_purchasePicker->clear();
    if (categories->isEmpty())
        m_purchasePicker->addItem(QStringLiteral("NO FEES"), 0);
    for (const PickerEntry &entry : *prepaid)
        m_purchasePicker->addItem(entry.text, entry.key);
    m_purchasePicker->setCurrentIndex(0);
}

void BookingPages::enterDesk(const Desk &desk, const std::optional<DaySession> &session)
{
    m_desk = desk;
    m_session = session;
    m_member.reset();
    m_prepay = false;
    m_remaining = 0;
    m_bookingIn->setHeaders(formatDate(desk.day), session ? session->entry() : QString());
    const DbExpected<QList<Row>> members = membersInTraining();
    m_search->setMembers(members ? *members : QList<Row>());
    UpdateStockMoneyTotal();
    UpdateRegisteredTotal();
    UpdateTillTotal();
    showBookingInStep();
    QPushButton *fromBookings = m_bookingIn->button("btnFromBooking");
    m_bookingIn->button("btnMinPay")->setEnabled(session.has_value());
    const DbExpected<QList<Row>> booked =
        session ? sessionClassBookings(session->id) : DbExpected<QList<Row>>(QList<Row>());
    fromBookings->setEnabled(session && booked && !booked->isEmpty());
    UpdatePlacesRemaining();
}

void BookingPages::UpdateRegisteredTotal()
{
    QPushButton *view = m_bookingIn->button("btnViewReg");
    QPushButton *remove = m_registered->button("btnDelete");
    QPushButton *minimum = m_bookingIn->button("btnMinPay");
    const DbExpected<QList<Row>> bookings = deskBookings(m_desk);
    const QList<Row> shown = bookings ? *bookings : QList<Row>();
    m_registered->grid()->setRows(shown);
    view->setEnabled(!shown.isEmpty());
    remove->setEnabled(!shown.isEmpty());
    if (m_session)
        minimum->setEnabled(shown.isEmpty());
    m_bookingIn->setRegistered(int(shown.size()), sumOf(shown, u"CbMoneyValue"));
    if (!bookings)
        showError(QStringLiteral(
            "Unable to move to first record when calculating account total. [CB:L1908]"));
}

void BookingPages::UpdateStockMoneyTotal()
{
    const DbExpected<QList<Row>> accounts = dayAccounts(m_desk.day);
    m_bookingIn->setDayTotal(accounts ? sumOf(*accounts, u"MoneyValue") : Money());
    if (!accounts)
        showError(QStringLiteral(
            "Unable to move to first record when calculating Stock Money Total. [CB:L1868]"));
}

void BookingPages::UpdatePlacesRemaining()
{
    if (!m_session)
        return;
    const DbExpected<QList<Row>> booked = sessionClassBookings(m_session->id);
    const DbExpected<QList<Row>> desk = deskBookings(m_desk);
    m_remaining = placesRemaining(m_session->maximum, booked ? int(booked->size()) : 0,
                                  desk ? int(desk->size()) : 0);
    m_bookingIn->setRemaining(m_remaining);
}

void BookingPages::ReturnToBookingPage()
{
    UpdateRegisteredTotal();
    UpdatePlacesRemaining();
    UpdateTillTotal();
    showBookingInStep();
}

void BookingPages::showBookingInStep()
{
    m_bookingIn->numberBox()->clear();
    m_details->clearFeeText();
    showStep(m_bookingIn);
    m_bookingIn->focusNumberBox();
}

void BookingPages::showOwedFees(bool owes)
{
    m_details->showOwedFees(owes);
}

void BookingPages::showMemberOwedFees()
{
    const DbExpected<bool> owes = owesFees(m_member->key());
    m_details->showOwedFees(owes && *owes);
}

void BookingPages::showMemberDetails()
{
    showStep(m_details);
    m_details->button("btnRegisterNow")->setFocus();
}

void BookingPages::follow(const DeskOutcome &outcome)
{
    if (!outcome.message.isEmpty())
        showError(outcome.message);
    switch (outcome.next) {
    case DeskOutcome::Next::BookingIn:
        ReturnToBookingPage();
        break;
    case DeskOutcome::Next::MemberDetails:
        showMemberDetails();
        break;
    case DeskOutcome::Next::SameStep:
        break;
    }
}

void BookingPages::findFailed()
{
    showStep(m_bookingIn);
    m_bookingIn->numberBox()->clear();
    m_bookingIn->focusNumberBox();
    showError(QStringLiteral("A problem was encountered with the member\rnumber specified in the "
                             "edit box.  [CB:L6094]"));
}

void BookingPages::btnFINDClick()
{
    QLineEdit *box = m_bookingIn->numberBox();
    m_prepay = false;
    const DeskEntry entry = DeskEntry::read(box->text());
    box->setText(entry.number);
    if (entry.kind == DeskEntry::Kind::Stock) {
        const DbExpected<bool> inHand = stockInHand();
        box->clear();
        if (inHand && *inHand) {
            Q_EMIT stockBarcodeScanned(entry.number);
            return;
        }
        showError(QStringLiteral("No Stock Records available with non-zero total [CB:L3290]"));
        m_bookingIn->focusNumberBox();
        return;
    }
    if (asksCapacityQuestion(entry, m_session.has_value(), m_remaining) &&
        !askYesNo(
            confirmation(QStringLiteral("Continuing to register this person will exceed the"),
                         QStringLiteral("prescribed maximum participants for this class.")))) {
        box->clear();
        m_bookingIn->focusNumberBox();
        return;
    }
    m_prepay = entry.kind == DeskEntry::Kind::Prepaid;
    const std::optional<qint32> number = wholeNumber(entry.number);
    if (!number)
        return findFailed();
    pickMember(*number);
}

void BookingPages::pickMember(qint32 number)
{
    QLineEdit *box = m_bookingIn->numberBox();
    const DbExpected<std::optional<Row>> member = findMemberInTraining(number);
    if (!member)
        return findFailed();
    if (!*member) {
        box->clear();
        showError(QStringLiteral("No member found for the specified number. [CB:L0117]"));
        m_bookingIn->focusNumberBox();
        return;
    }
    const DbExpected<std::optional<Row>> booked = memberBookingOfDay(m_desk, number);
    if (!booked)
        return findFailed();
    if (*booked) {
        showWarning(alreadyRegisteredWarning(**member));
        box->clear();
        return;
    }
    const LicenceState licence = licenceState(**member, clock::now());
    const QString ending = QStringLiteral("subsequently they will not be fully insured.");
    if ((licence == LicenceState::None &&
         !askYesNo(confirmation(QStringLiteral("This person does not have a valid licence and"),
                                ending))) ||
        (licence == LicenceState::Expired &&
         !askYesNo(confirmation(QStringLiteral("The licence for this person has expired and"),
                                ending)))) {
        box->clear();
        m_bookingIn->focusNumberBox();
        return;
    }
    const DbExpected<Row> extras = openMemberExtras(**member, m_desk.group);
    if (!extras) {
        showError(QStringLiteral("Problem inserting record into Cashbox Speed table. [CB:L0100]"));
        return;
    }
    m_member = **member;
    m_details->showMember(**member, *extras, feeText(*extras, m_prepay), licence);
    showMemberOwedFees();
    m_permanent->resetPicker();
    showMemberDetails();
}

void BookingPages::btnRegisterNowClick()
{
    if (!m_member)
        return;
    const bool prepaidScan = m_prepay;
    const DeskOutcome outcome = registerMember(m_desk, m_member->key(), m_prepay);
    m_prepay = false;
    // A refused prepaid ticket leaves the member on his details without the ticket: the fee
    // shown is then the one that "&Register" books, not "Pre-Paid".
    if (prepaidScan && outcome.next == DeskOutcome::Next::MemberDetails)
        showOwnFee();
    follow(outcome);
}

void BookingPages::btnCodeUpdateCancelClick()
{
    m_prepay = false;
    ReturnToBookingPage();
}

void BookingPages::btnDoGuestClick()
{
    showStep(m_guest);
    m_guest->reset();
}

void BookingPages::btnRegGuestClick()
{
    const QString amount = m_guest->amount();
    if (!amount.trimmed().isEmpty() &&
        !askYesNo(m_guest->name().trimmed() + QStringLiteral(": Is this correct?"))) {
        m_guest->focusName();
        return;
    }
    if (const QString problem = guestEntryProblem(m_guest->name(), amount); !problem.isEmpty()) {
        showError(problem);
        return;
    }
    follow(bookGuest(m_desk, m_guest->name(), *bookingAmount(amount)));
}

void BookingPages::btnUnlistedClick()
{
    m_bookingIn->numberBox()->clear();
    m_details->clearFeeText();
    showStep(m_unlisted);
    m_unlisted->reset();
}

void BookingPages::btnUnlistedRegisterClick()
{
    if (m_member)
        follow(bookUnlisted(m_desk, m_member->key(), m_unlisted->amount()));
}

void BookingPages::btnWrongCodeClick()
{
    showStep(m_temporary);
    m_temporary->open();
}

void BookingPages::btnDifferentRegClick()
{
    if (m_member)
        follow(bookTemporary(m_desk, m_member->key(), pickerKey(*m_temporary->picker()),
                             m_temporary->picker()->currentText()));
}

void BookingPages::btnNoMoneyClick()
{
    showStep(m_noMoney);
    m_noMoney->open();
}

void BookingPages::btnSaveOwingClick()
{
    if (!m_member)
        return;
    const DeskOutcome outcome =
        bookNoMoney(m_desk, m_member->key(), pickerKey(*m_noMoney->picker()),
                    m_noMoney->picker()->currentText());
    showMemberOwedFees();
    follow(outcome);
}

void BookingPages::btnCodeChangeClick()
{
    showStep(m_permanent);
    m_permanent->open();
}

void BookingPages::btnUpdateCodeClick()
{
    if (!m_member)
        return;
    const DeskOutcome outcome =
        changeFeeCategory(m_member->key(), pickerKey(*m_permanent->picker()));
    if (outcome.message.isEmpty()) {
        showOwnFee();
        m_permanent->resetPicker();
    }
    follow(outcome);
}

void BookingPages::showOwnFee()
{
    const DbExpected<Row> extras = openMemberExtras(*m_member, m_desk.group);
    if (extras)
        m_details->showMember(*m_member, *extras, feeText(*extras, false),
                              licenceState(*m_member, clock::now()));
}

void BookingPages::btnFromBookingClick()
{
    if (!m_session)
        return;
    const DbExpected<QList<Row>> booked = sessionClassBookings(m_session->id);
    if (!booked || booked->isEmpty())
        return;
    m_preRegistered->grid()->setRows(*booked);
    showStep(m_preRegistered);
}

void BookingPages::btnBookSelectClick()
{
    const Row *booking = m_preRegistered->grid()->selectedRow();
    findChosenNumber(booking ? std::optional(booking->integer(u"PersonID")) : std::nullopt);
}

void BookingPages::findChosenNumber(std::optional<qint32> number)
{
    showStep(m_bookingIn);
    if (!number)
        return m_bookingIn->focusNumberBox();
    m_bookingIn->numberBox()->setText(QString::number(*number));
    btnFINDClick();
}

void BookingPages::btnSearchNowClick()
{
    showStep(m_search);
    m_search->focusSearchText();
}

void BookingPages::btnSearchSelectClick()
{
    const Row *member = m_search->currentMember();
    findChosenNumber(member ? std::optional(member->key()) : std::nullopt);
}

void BookingPages::btnViewRegClick()
{
    UpdateRegisteredTotal();
    showStep(m_registered);
}

void BookingPages::btnDeleteClick()
{
    const Row *booking = m_registered->grid()->selectedRow();
    if (booking && askYesNo(deleteBookingQuestion(*booking))) {
        if (const QString problem = deleteBooking(m_desk, booking->key()); !problem.isEmpty())
            showError(problem);
        UpdateRegisteredTotal();
        if (m_member)
            showMemberOwedFees();
    }
    UpdatePlacesRemaining();
}

} // namespace tolvane::cashbox
