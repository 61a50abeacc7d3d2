#pragma once

#include "cashbox/core/CentreDetails.h"
#include "cashbox/core/DaySessions.h"
#include "cashbox/core/Desk.h"
#include "storage/core/Money.h"
#include "storage/core/Result.h"

#include <QString>

namespace tolvane::cashbox {

// What the session's instructor is paid at the close: the centre's share of the desk's
// takings, or the centre's minimum payment when that is more. Worked out before the close, so
// that the window can warn about the rate and print the class list with the amount; the close
// writes it.
struct InstructorPay
{
    bool rateUnreadable = false; // the centre's rate could not be read and counts as 0
    bool rateZero = false;       // the whole takings are the share
    Money amount;                // paid to the instructor
    bool minimumPaid = false;
    QString instructor; // empty when the session's instructor cannot be found

    // The InstructorFeeEntry's Transaction.
    QString transaction() const;
};

// The messages the window shows before the close when the rate is unreadable or 0.
QString rateUnreadableMessage();
QString rateZeroWarning();

Result<InstructorPay> workOutInstructorPay(const Desk &desk, const DaySession &session);

// Writes the InstructorFeeEntry (a debit of the amount) on the desk's day; part of the close.
Result<> addInstructorFee(const Desk &desk, const InstructorPay &pay);

// The minimum payment form of "&Min Payment", for a session nobody attended.
struct MinimumPaymentForm
{
    CentreDetails centre;
    QString sessionTitle; // the session's entry
    QString instructor;   // empty when the session's instructor cannot be found
    Money minimum;
};

// The form's data.
Result<MinimumPaymentForm> minimumPaymentForm(const DaySession &session);
// Refused with "Instructor minimum payment cannot be zero" when the centre's minimum is 0 or no
// amount.
Result<> minimumPaymentAllowed(const MinimumPaymentForm &form);
// Writes the MinimumPaymentEntry once the form has been shown.
Result<QString> addMinimumPayment(const Desk &desk, const MinimumPaymentForm &form);

} // namespace tolvane::cashbox
