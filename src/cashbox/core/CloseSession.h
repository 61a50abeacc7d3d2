#pragma once

#include "cashbox/core/DaySessions.h"
#include "cashbox/core/Desk.h"
#include "cashbox/core/InstructorPay.h"
#include "storage/core/Result.h"

#include <QStringList>
#include <optional>

namespace tolvane::cashbox {

struct ClosedSession
{
    int bookings = 0;
    Money fees;          // the SessionFeesEntry's amount
    QStringList notices; // members whose prepaid count or session count could not be found
};

// Closes the desk's session: the class bookings of the chosen session, the instructor's pay
// when given, the prepaid debits and counts, the register's day cells and month counts, the
// members' session counts, the guest register, the day's fees and the deletion of the desk's
// bookings. All of it is one transaction, so that a failed write cannot leave half a close
// behind whose second run would count bookings twice: on failure the step's message comes
// back and every table is as it was.
Result<ClosedSession> closeSession(const Desk &desk, const std::optional<DaySession> &session,
                                   const std::optional<InstructorPay> &pay);

} // namespace tolvane::cashbox
