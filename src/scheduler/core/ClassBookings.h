#pragma once

#include "storage/core/Result.h"
#include "storage/core/Row.h"
#include "storage/core/Select.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace tolvane::scheduler {

// One session of a day as the class list shows it, with its session number beside it.
struct ClassEntry
{
    QString text; // "18:00:00 - Judo"
    int sessionId = 0;

    bool operator==(const ClassEntry &) const = default;
};

// The sessions starting on the date, in start order. A failed read is "[L0862]"; a date with
// none is the warning "[L0829]".
Result<QList<ClassEntry>> classesOn(const QDate &date);

// The members who can be booked into a class: in training, of membership type 2, by surname
// and first name.
Select bookableMembers();
Result<QList<Row>> bookableMemberRows();
// Fails with "[L0807]" when there is no such member.
Result<> checkBookableMembersExist();
// A session's bookings.
Select bookingsOf(int sessionId);

// Which member "&FIND" moves to: one by number or the nearest by name.
struct MemberSearch
{
    std::optional<qint32> number;
    QString numberText;
    QString surname;
    QString firstname;
};
// Reads the three search boxes: nothing typed is "[L0844]", a number that is not a whole
// number "[L0855]". A first name alone finds nothing (an empty surname).
Result<MemberSearch> readMemberSearch(const QString &number, const QString &surname,
                                      const QString &firstname);
// A searched number of no bookable member is "[L0870]".
Result<> checkMemberFound(const MemberSearch &search);
// The position in the members (by surname and first name) that a name search moves to: the
// first at or after the name, the last when every name sorts before it; -1 when the list is
// empty.
int nearestMember(const QList<Row> &members, const QString &surname, const QString &firstname);

// Books the member into the session (not attended, nothing paid); a member already booked is
// "[L1022]".
Result<> addBooking(int sessionId, qint32 member);
// The question asked before a booking is removed.
QString deleteBookingQuestion(const Row &booking);
Result<> deleteBooking(qint32 bookingKey);

} // namespace tolvane::scheduler
