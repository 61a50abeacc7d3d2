#pragma once

#include "cashbox/core/DaySessions.h"
#include "cashbox/core/Desk.h"

class QWidget;

namespace tolvane::cashbox {

enum class MinimumPaymentResult
{
    Cancelled, // the question was answered No: back to the number box
    Refused,   // no form could be made (a minimum of 0): the desk stays
    Made,      // the form was shown and the payment written: the desk is left
};

// "&Min Payment" for a session nobody attended: asks first, shows the minimum payment form
// and then writes the MinimumPaymentEntry.
MinimumPaymentResult makeMinimumPayment(QWidget *parent, const Desk &desk,
                                        const DaySession &session);

} // namespace tolvane::cashbox
