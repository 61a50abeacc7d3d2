#pragma once

#include "cashbox/core/CentreDetails.h"
#include "cashbox/core/DaySessions.h"
#include "cashbox/core/Desk.h"
#include "cashbox/core/DeskEntry.h"
#include "storage/core/Money.h"
#include "storage/core/Result.h"
#include "storage/core/Row.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace tolvane::cashbox {

// The steps of the "Booking In" page, one shown at a time.
enum class DeskStep
{
    BookingIn,       // the number box, the totals and the till
    MemberDetails,   // the member being booked and the ways of booking him
    Registered,      // the desk's bookings
    PreRegistered,   // the session's class bookings
    Guest,           // a guest's amount and name
    Unlisted,        // an amount that is not in the fee list
    PermanentChange, // the member's own fee category
    TemporaryCode,   // another category for this booking only
    NoMoney,         // the booking owed
    Search,          // members by surname
    TillContents,    // the till's lines
    StockSale,       // a scanned stock label: the desk hands over to the stock sale
};

// Where an action leaves the desk: the step shown next and the messages to show first, in order.
struct DeskTransition
{
    DeskStep next = DeskStep::BookingIn;
    QList<Failure> messages;
};

// What a receipt of the open till prints.
struct TillReceipt
{
    CentreDetails centre;
    QList<Row> lines;
    QDate printed;
};

// The booking desk without its windows: the day and session it books for, the step it shows,
// the member being booked with his extras row and fee text, the prepaid flag of a scanned
// ticket and the marker of a scanned stock label. Each action of the desk is a method that
// asks its questions through `ask`, writes through the desk's operations and returns where the
// desk goes next; the pages only show the session and forward what the user asked.
class BookingSession
{
public:
    // Asks a Yes/No question; true on Yes.
    using Ask = std::function<bool(const QString &question)>;

    explicit BookingSession(Ask ask);

    // Opens the desk for a day and its group and, when one was chosen, a session.
    void enter(const Desk &desk, const std::optional<DaySession> &session);

    const Desk &desk() const { return m_desk; }
    const std::optional<DaySession> &daySession() const { return m_session; }
    DeskStep step() const { return m_step; }
    // The member on MEMBER DETAILS, his extras row, the fee text shown and his licence.
    const std::optional<Row> &member() const { return m_member; }
    const std::optional<Row> &extras() const { return m_extras; }
    const QString &feeText() const { return m_feeText; }
    LicenceState licence() const { return m_licence; }
    // A prepaid ticket was scanned for the member being booked.
    bool prepaid() const { return m_prepaid; }
    // The stock sale was started by a scanned stock label, whose code (without its kind digit)
    // it sells.
    bool marker() const { return m_marker; }
    const QString &stockBarcode() const { return m_stockBarcode; }

    // What the steps show, each read failure with the message the desk shows for it.
    Result<QList<Row>> registered() const;
    Result<Money> dayTotal() const;
    Result<QList<Row>> tillContents() const;
    // The session's class bookings; none without a session.
    Result<QList<Row>> classBookings() const;
    // The places left in the session (0 without a session).
    Result<int> placesRemaining() const;
    // Whether the member being booked owes fees of any day.
    Result<bool> memberOwes() const;
    // "&Min Payment" is offered while a session is chosen and nobody is booked.
    bool offersMinimumPayment(const QList<Row> &bookings) const;

    // BOOKING IN: a typed or scanned entry, or a member number chosen from a list (none: the
    // desk only goes back to the number box).
    DeskTransition find(const QString &typed);
    DeskTransition choose(std::optional<qint32> number);
    // Opens a step from BOOKING IN or from MEMBER DETAILS.
    DeskTransition open(DeskStep step);
    // "BACK", "&Forget It", "&Cancel Update": where the shown step came from, nothing written.
    DeskTransition back();

    // MEMBER DETAILS and the steps reached from it.
    DeskTransition registerMember();
    DeskTransition bookUnlisted(const QString &typedAmount);
    DeskTransition bookTemporary(qint32 feeKey, const QString &chosenText);
    DeskTransition bookNoMoney(qint32 feeKey, const QString &chosenText);
    DeskTransition changeFee(qint32 feeKey);

    // GUEST: the name is confirmed when an amount was typed.
    DeskTransition bookGuest(const QString &name, const QString &typedAmount);

    // REGISTERED: deletes a booking after the question.
    DeskTransition deleteBooking(const Row &booking);

    // The till: pays it, prints it, deletes a line after the question.
    DeskTransition payTill();
    Result<TillReceipt> receipt() const;
    DeskTransition deleteTillLine(qint32 line);

private:
    DeskTransition pickMember(qint32 number);
    DeskTransition go(DeskStep next, QList<Failure> messages = {});
    DeskTransition stay(QList<Failure> messages = {});
    DeskTransition findFailed();
    // Back to the number box after a booking, with the message of a failed one.
    DeskTransition booked(const Result<> &done);
    void showOwnFee();

    Ask m_ask;
    Desk m_desk;
    std::optional<DaySession> m_session;
    DeskStep m_step = DeskStep::BookingIn;
    std::optional<Row> m_member;
    std::optional<Row> m_extras;
    QString m_feeText;
    LicenceState m_licence = LicenceState::None;
    bool m_prepaid = false;
    bool m_marker = false;
    QString m_stockBarcode;
};

} // namespace tolvane::cashbox
