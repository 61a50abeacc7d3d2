#pragma once

#include "cashbox/core/CentreDetails.h"
#include "cashbox/core/DaySessions.h"
#include "cashbox/core/Desk.h"
#include "cashbox/core/InstructorPay.h"
#include "storage/core/Result.h"

#include <QList>
#include <QString>
#include <optional>

namespace tolvane::cashbox {

struct ClassListLine
{
    QString surname;
    QString firstname;
    qint32 member = 0; // 0 for a guest
    Money amount;
    QString code;
};

// What was paid to the instructor, as the class list shows it for his signature.
struct ClassListPayment
{
    QString instructor;
    Money amount;
};

// The class attendance list of a close: the desk's bookings of its day and group by surname
// and first name, their balance, and the payment actually made to the instructor (none when
// nothing was paid).
struct ClassList
{
    CentreDetails centre;
    QDate day;
    QString sessionTitle; // the session's entry and its Id, or "* CLASS NAME UNAVAILABLE *"
    QList<ClassListLine> lines;
    Money balance;
    std::optional<ClassListPayment> payment;
};

Result<ClassList> classList(const Desk &desk, const std::optional<DaySession> &session,
                            const std::optional<InstructorPay> &pay);

// "CLASS SCHEDULE LISTING FOR dd/mm/yyyy", the date line of both of the session's forms.
QString classListingDateLine(const QDate &day);

} // namespace tolvane::cashbox
