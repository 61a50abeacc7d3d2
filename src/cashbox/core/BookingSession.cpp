/*
 * Moves a booking desk from step to step: each action checks its input, asks what it must, writes
 * through the cashbox functions and returns a DeskTransition. After enter() has set the day,
 * find() or choose() leads through pickMember(), which fills the member, extras, licence and fee
 * text that the booking methods then rely on. go() changes m_step while stay() only reports it, so
 * input that can be corrected keeps its page. Failures travel as messages in the transition.
 * Bookings, totals and till lines are not kept here but read again on each call.
 */
#include "cashbox/core/BookingSession.h"

#include "cashbox/core/BookingWrites.h"
#include "cashbox/core/DeskCodes.h"
#include "cashbox/core/DeskTotals.h"
#include "cashbox/core/MemberBooking.h"
#include "cashbox/core/OtherBookings.h"
#include "cashbox/core/Till.h"
#include "members/core/MemberLookups.h"
#include "platform/core/Clock.h"
#include "storage/core/Fields.h"

namespace tolvane::cashbox {

namespace {

// The two parts become two lines between the heading and the closing question; '\r' is the line
// break.
QString confirmation(const QString &first, const QString &second)
{
    return QStringLiteral("Confirmation Required\r\r") + first + u'\r' + second +
           QStringLiteral("\r\rPlease confirm that it is okay to continue?");
}

} // namespace

BookingSession::BookingSession(Ask ask) : m_ask(std::move(ask)) {}

// Clears what an earlier day or member left behind. m_licence is not reset, so it has a meaning
// only while m_member is set.
void BookingSession::enter(const Desk &desk, const std::optional<DaySession> &session)
{
    m_desk = desk;
    m_session = session;
    m_step = DeskStep::BookingIn;
    m_member.reset();
    m_extras.reset();
    m_feeText.clear();
    m_prepaid = false;
    m_marker = false;
    m_stockBarcode.clear();
}

// The storage failure is replaced by the desk's own text, so its details do not reach the user.
Result<QList<Row>> BookingSession::registered() const
{
    const Result<QList<Row>> bookings = deskBookings(m_desk);
    if (!bookings)
        return Failure::message(QStringLiteral(
            "Unable to move to first record when calculating account total. [CB:L1908]"));
    return *bookings;
}

// Sums MoneyValue over the accounts of the day; only the day is passed on, not the desk's group.
Result<Money> BookingSession::dayTotal() const
{
    const Result<QList<Row>> accounts = dayAccounts(m_desk.day);
    if (!accounts)
        return Failure::message(QStringLiteral(
            "Unable to move to first record when calculating Stock Money Total. [CB:L1868]"));
    return sumOf(*accounts, fields::accounts::MoneyValue);
}

Result<QList<Row>> BookingSession::tillContents() const
{
    const Result<QList<Row>> lines = tillLines();
    if (!lines)
        return lines.failure();
    return *lines;
}

// No session is not an error: it gives an empty list, which open() treats like a session without
// bookings.
Result<QList<Row>> BookingSession::classBookings() const
{
    if (!m_session)
        return QList<Row>();
    const Result<QList<Row>> booked = sessionClassBookings(m_session->id);
    if (!booked)
        return booked.failure();
    return *booked;
}

// Counts both the session's class bookings and the desk's bookings against the session's maximum.
// The cashbox:: prefix in the return is needed, since this method hides the free function of the
// same name.
Result<int> BookingSession::placesRemaining() const
{
    if (!m_session)
        return 0;
    const Result<QList<Row>> booked = classBookings();
    if (!booked)
        return booked.failure();
    const Result<QList<Row>> desk = deskBookings(m_desk);
    if (!desk)
        return desk.failure();
    return cashbox::placesRemaining(m_session->maximum, int(booked->size()), int(desk->size()));
}

Result<bool> BookingSession::memberOwes() const
{
    if (!m_member)
        return false;
    const Result<bool> owes = owesFees(m_member->key());
    if (!owes)
        return owes.failure();
    return *owes;
}

bool BookingSession::offersMinimumPayment(const QList<Row> &bookings) const
{
    return m_session.has_value() && bookings.isEmpty();
}

// Apart from enter(), the one place that changes m_step. Returning to the number box drops the fee
// text, while the member and his extras stay until another is picked or the desk is entered again.
DeskTransition BookingSession::go(DeskStep next, QList<Failure> messages)
{
    if (next == DeskStep::BookingIn)
        m_feeText.clear();
    m_step = next;
    return {next, std::move(messages)};
}

DeskTransition BookingSession::stay(QList<Failure> messages)
{
    return {m_step, std::move(messages)};
}

// Shared by entries that are not a whole number and by member or booking reads that fail, so the
// user sees one message for both.
DeskTransition BookingSession::findFailed()
{
    return go(DeskStep::BookingIn,
              {Failure::message(QStringLiteral("A problem was encountered with the member\rnumber "
                                               "specified in the edit box.  [CB:L6094]"))});
}

// Sorts an entry into a stock label or a member number. Both flags are cleared first, so that
// nothing of an earlier scan carries over into this one.
DeskTransition BookingSession::find(const QString &typed)
{
    m_marker = false;
    m_prepaid = false;
    const DeskEntry entry = DeskEntry::read(typed);
    if (entry.kind == DeskEntry::Kind::Stock) {
        // A label opens the sale only if there is stock in hand; marker and barcode are set after
        // that check, so a refused scan leaves the marker off.
        const Result<bool> inHand = stockInHand();
        if (!inHand)
            return go(DeskStep::BookingIn, {inHand.failure()});
        if (!*inHand)
            return go(DeskStep::BookingIn,
                      {Failure::message(QStringLiteral(
                          "No Stock Records available with non-zero total [CB:L3290]"))});
        m_marker = true;
        m_stockBarcode = entry.number;
        return go(DeskStep::StockSale);
    }
    // Only scanned entries with a session chosen get the capacity check; a typed number goes
    // straight on to the member. The user is asked only when asksCapacityQuestion() says so, and a
    // No returns to the number box without a message.
    if (entry.scanned && m_session) {
        const Result<int> remaining = placesRemaining();
        if (!remaining)
            return go(DeskStep::BookingIn, {remaining.failure()});
        if (asksCapacityQuestion(entry, true, *remaining) &&
            !m_ask(
                confirmation(QStringLiteral("Continuing to register this person will exceed the"),
                             QStringLiteral("prescribed maximum participants for this class."))))
            return go(DeskStep::BookingIn);
    }
    m_prepaid = entry.kind == DeskEntry::Kind::Prepaid;
    const std::optional<qint32> number = wholeNumber(entry.number);
    if (!number)
        return findFailed();
    return pickMember(*number);
}

// Checks in order that the member exists, that he is not yet booked at this desk today, and that
// his licence is valid or the user accepts otherwise. Only then are his extras opened, so a
// refused member never gets that far.
DeskTransition BookingSession::pickMember(qint32 number)
{
    const Result<std::optional<Row>> member = members::findMemberInTraining(number);
    if (!member)
        return findFailed();
    if (!*member)
        return go(DeskStep::BookingIn,
                  {Failure::message(
                      QStringLiteral("No member found for the specified number. [CB:L0117]"))});
    const Result<std::optional<Row>> booked = memberBookingOfDay(m_desk, number);
    if (!booked)
        return findFailed();
    // Being booked already is reported as a warning, not as an error, and the desk goes back to
    // the number box.
    if (*booked)
        return go(DeskStep::BookingIn, {Failure::warning(alreadyRegisteredWarning(**member))});
    const LicenceState licence = licenceState(**member, clock::now());
    const QString ending = QStringLiteral("subsequently they will not be fully insured.");
    // Only a missing or an expired licence asks; a Yes to either goes on with the booking, and
    // other licence states pass without a question.
    if ((licence == LicenceState::None &&
         !m_ask(confirmation(QStringLiteral("This person does not have a valid licence and"),
                             ending))) ||
        (licence == LicenceState::Expired &&
         !m_ask(
             confirmation(QStringLiteral("The licence for this person has expired and"), ending))))
        return go(DeskStep::BookingIn);
    const Result<Row> extras = openMemberExtras(**member, m_desk.group);
    if (!extras)
        return stay({Failure::message(
            QStringLiteral("Problem inserting record into Cashbox Speed table. [CB:L0100]"))});
    // Set together and only after every check has passed, so a refused entry does not leave a mix
    // of two members' data.
    m_member = **member;
    m_extras = *extras;
    m_licence = licence;
    m_feeText = cashbox::feeText(*extras, m_prepaid);
    return go(DeskStep::MemberDetails);
}

DeskTransition BookingSession::choose(std::optional<qint32> number)
{
    // Called for its effect on m_step; the result is dropped. Without it, stay() here or in
    // pickMember() would report the step the list was opened from instead of the number box.
    go(DeskStep::BookingIn);
    if (!number)
        return stay();
    return find(QString::number(*number));
}

// Opens a step without checking that a member is set, since the booking methods test that
// themselves. Only PreRegistered can be refused: without a session or with no class bookings the
// desk stays where it is, with no message.
DeskTransition BookingSession::open(DeskStep step)
{
    switch (step) {
    case DeskStep::PreRegistered: {
        const Result<QList<Row>> booked = classBookings();
        if (!booked)
            return stay({booked.failure()});
        if (!m_session || booked->isEmpty())
            return stay();
        return go(step);
    }
    case DeskStep::Unlisted:
        m_feeText.clear();
        return go(step);
    default:
        return go(step);
    }
}

// Goes back one level at a time: from Unlisted the first call leads to MemberDetails and the
// second to BookingIn. The prepaid flag survives the first and is dropped by the second, when the
// member is left.
DeskTransition BookingSession::back()
{
    switch (m_step) {
    case DeskStep::Unlisted:
    case DeskStep::PermanentChange:
    case DeskStep::TemporaryCode:
    case DeskStep::NoMoney:
        return go(DeskStep::MemberDetails);
    case DeskStep::MemberDetails:
        m_prepaid = false;
        return go(DeskStep::BookingIn);
    default:
        return go(DeskStep::BookingIn);
    }
}

// Books the member under his own category or on a scanned prepaid ticket. A ticket counts for one
// attempt: if it is refused, the flag is already off, so the next call books his own category,
// unless that is itself Prepaid, in which case the same check runs again.
DeskTransition BookingSession::registerMember()
{
    if (!m_member)
        return stay();
    const bool prepaidScan = m_prepaid;
    m_prepaid = false;
    const Result<OwnCategory> category = ownCategory(m_member->key());
    if (!category)
        return go(DeskStep::BookingIn, {category.failure()});
    OwnCategory own = *category;
    QList<Failure> messages;
    // A failure to mark the training day does not stop the booking; its message is kept and shown
    // ahead of later ones.
    if (const Result<> marked = markTrainedToday(own.extras); !marked)
        messages.append(marked.failure());
    if (prepaidScan || own.code == BookingCode::Prepaid) {
        if (const Result<> allowed = prepaidAllowed(own.extras); !allowed) {
            messages.append(allowed.failure());
            // The member stays on his details without the ticket: the fee shown is then the
            // one that "&Register" books, not "Pre-Paid".
            showOwnFee();
            return go(DeskStep::MemberDetails, messages);
        }
    }
    if (const Result<> done = bookOwnCategory(m_desk, own, prepaidScan); !done)
        messages.append(done.failure());
    return go(DeskStep::BookingIn, messages);
}

// Takes the outcome of a write that has already been tried. Both outcomes leave the member's page,
// unlike a rejected input, which stays so that it can be corrected.
DeskTransition BookingSession::booked(const Result<> &done)
{
    if (!done)
        return go(DeskStep::BookingIn, {done.failure()});
    return go(DeskStep::BookingIn);
}

// An amount that cannot be accepted keeps the page open with its message, and nothing is written.
DeskTransition BookingSession::bookUnlisted(const QString &typedAmount)
{
    if (!m_member)
        return stay();
    const Result<Money> amount = unlistedAmount(typedAmount);
    if (!amount)
        return stay({amount.failure()});
    return booked(cashbox::bookUnlisted(m_desk, m_member->key(), *amount));
}

// The fee row is looked up from the key and the chosen text before anything is booked; a failed
// lookup stays on the page.
DeskTransition BookingSession::bookTemporary(qint32 feeKey, const QString &chosenText)
{
    if (!m_member)
        return stay();
    const Result<Row> fee = temporaryCategory(feeKey, chosenText);
    if (!fee)
        return stay({fee.failure()});
    return booked(cashbox::bookTemporary(m_desk, m_member->key(), *fee));
}

// Same order as bookTemporary(), but with the lookup and the write for a booking that is owed.
DeskTransition BookingSession::bookNoMoney(qint32 feeKey, const QString &chosenText)
{
    if (!m_member)
        return stay();
    const Result<Row> fee = noMoneyCategory(feeKey, chosenText);
    if (!fee)
        return stay({fee.failure()});
    return booked(cashbox::bookNoMoney(m_desk, m_member->key(), *fee));
}

DeskTransition BookingSession::changeFee(qint32 feeKey)
{
    if (!m_member)
        return stay();
    // Whatever happens, the desk stays with the member: a permanent change books nothing.
    if (const Result<> done = changeFeeCategory(m_member->key(), feeKey); !done)
        return go(DeskStep::MemberDetails, {done.failure()});
    showOwnFee();
    return go(DeskStep::MemberDetails);
}

// Reads the extras again so that the page shows the current category, with the prepaid wording
// off. Needs m_member to be set, which both callers have checked. If the read fails, the old row
// and text stay.
void BookingSession::showOwnFee()
{
    const Result<Row> extras = openMemberExtras(*m_member, m_desk.group);
    if (!extras)
        return;
    m_extras = *extras;
    m_feeText = cashbox::feeText(*extras, false);
}

// The name is confirmed before the entry is checked, and only if an amount was typed; a blank
// amount goes straight to guestEntryProblem().
DeskTransition BookingSession::bookGuest(const QString &name, const QString &typedAmount)
{
    if (!typedAmount.trimmed().isEmpty() &&
        !m_ask(name.trimmed() + QStringLiteral(": Is this correct?")))
        return stay();
    if (const QString problem = guestEntryProblem(name, typedAmount); !problem.isEmpty())
        return stay({Failure::message(problem)});
    // The amount is dereferenced without a test, so this relies on guestEntryProblem() having
    // turned away what bookingAmount() cannot read.
    return booked(cashbox::bookGuest(m_desk, name, *bookingAmount(typedAmount)));
}

// Stays on the page whether the user says No, the delete fails or it succeeds; only a failure
// brings a message.
DeskTransition BookingSession::deleteBooking(const Row &booking)
{
    if (!m_ask(deleteBookingQuestion(booking)))
        return stay();
    if (const Result<> done = cashbox::deleteBooking(m_desk, booking.key()); !done)
        return stay({done.failure()});
    return stay();
}

DeskTransition BookingSession::payTill()
{
    const Result<qint32> paid = cashbox::payTill();
    if (!paid)
        return go(DeskStep::BookingIn, {paid.failure()});
    return go(DeskStep::BookingIn);
}

// A failed read and an empty till give the same message. The test on lines comes first because the
// list may be looked into only after a successful read.
Result<TillReceipt> BookingSession::receipt() const
{
    const Result<QList<Row>> lines = tillContents();
    if (!lines || lines->isEmpty())
        return Failure::message(
            QStringLiteral("Unable to print receipt - no records found. [CB:L8649]"));
    const Result<CentreDetails> centre = centreDetails();
    if (!centre)
        return centre.failure();
    return TillReceipt{*centre, *lines, clock::today()};
}

// A line of 0 or less deletes nothing and asks nothing, but the till is still read again. That
// read decides the step: deleting one of two lines stays, deleting the last returns to the number
// box. A failed delete is reported in either case.
DeskTransition BookingSession::deleteTillLine(qint32 line)
{
    QList<Failure> messages;
    if (line > 0 && m_ask(QStringLiteral("Delete highlighted sales item: Are you sure?")))
        if (const Result<> done = cashbox::deleteTillLine(line); !done)
            messages.append(done.failure());
    const Result<QList<Row>> lines = tillContents();
    if (!lines) {
        messages.append(lines.failure());
        return stay(messages);
    }
    return lines->isEmpty() ? go(DeskStep::BookingIn, messages) : stay(messages);
}

} // namespace tolvane::cashbox
