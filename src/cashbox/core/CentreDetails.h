#pragma once

#include "receipts/core/CentreLines.h"
#include "storage/core/Money.h"
#include "storage/core/Result.h"

#include <QString>
#include <optional>

namespace tolvane::cashbox {

// The centre's details row of clubnames.DB (its first row), as the desk's forms and the
// instructor's pay read it.
struct CentreDetails : receipts::CentreLines
{
    std::optional<qint32> percentPayment; // Percentpayment; none when it cannot be read
    Money minimumPayment;                 // Minimumpayment read as money; 0 when it is no amount
};

// The details; all empty (and the rate unreadable) when the centre has no row.
Result<CentreDetails> centreDetails();

// The Clubinstructor of the session's instructor: the instructor.DB row that the session's
// events.DB row names. Empty when the session, its booking data or the instructor cannot be
// found.
Result<QString> sessionInstructor(qint32 sessionId);

} // namespace tolvane::cashbox
