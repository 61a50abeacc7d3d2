/*
 * Finds the sessions of a day and the members who can join them, and adds and removes the bookings
 * that tie the two together. bookableMembers() holds the filter shared by the member list, the
 * check that members exist, the lookup by number and addBooking(), so a member missing from the
 * list cannot be booked by number either. A search goes through readMemberSearch(), then
 * checkMemberFound(), and a name search ends in nearestMember() over the rows of
 * bookableMemberRows(). Nothing is kept between calls, and failures come back as a Result with the
 * text to show.
 */
#include "scheduler/core/ClassBookings.h"

#include "platform/core/Formats.h"
#include "platform/core/Trim.h"
#include "scheduler/core/SchedDateTime.h"
#include "storage/core/Fields.h"
#include "storage/core/Table.h"

namespace tolvane::scheduler {

namespace {

namespace sched = fields::sched;
namespace pd = fields::personaldetails;
namespace cb = fields::classbooking;

// The member's row when it is bookable.
Result<std::optional<Row>> bookableMember(qint32 member)
{
    // The number narrows the bookable filter, so a person who exists but is not bookable gives an
    // empty optional, the same as an unknown number. A failed read stays a failure.
    return Table(tables::personaldetails)
        .first(Select(bookableMembers()).where(pd::PersonalUnique, member));
}

} // namespace

Result<QList<ClassEntry>> classesOn(const QDate &date)
{
    // The range runs from midnight to the last millisecond of the same day, so a session starting
    // at the next midnight belongs to the next date.
    const Result<QList<Row>> rows =
        Table(tables::sched)
            .rows(Select(indexes::sched::idxSchedStart)
                      .between(sched::Start, wallTime(date, QTime(0, 0)),
                               wallTime(date, QTime(23, 59, 59, 999))));
    if (!rows)
        return rows.failure().withMessage(
            QStringLiteral("Error loading the classes list box [L0862]"));
    QList<ClassEntry> entries;
    for (const Row &row : *rows)
        entries.append({formatTime(row.timestamp(sched::Start).time()) + QStringLiteral(" - ") +
                            row.text(sched::Caption),
                        row.integer(sched::Id)});
    // An empty day is a warning with its own code, apart from the failed read above, so the caller
    // can tell the two cases apart.
    if (entries.isEmpty())
        return Failure::warning(
            QStringLiteral("No classes have been defined for that date [L0829]"));
    return entries;
}

// The surname and first name index sets the row order that nearestMember() depends on; with
// another index its scan would stop at the wrong row.
Select bookableMembers()
{
    return Select(indexes::personaldetails::surnamefirstname)
        .where(pd::Trainingstatus, true)
        .where(pd::MemberTypeNo, 2);
}

Result<QList<Row>> bookableMemberRows()
{
    return Table(tables::personaldetails).rows(bookableMembers());
}

Result<> checkBookableMembersExist()
{
    // Counting with the list's own filter means that people who are in the table but not bookable
    // do not count.
    const Result<int> count = Table(tables::personaldetails).count(bookableMembers());
    if (!count)
        return count.failure();
    if (*count == 0)
        return Failure::warning(
            QStringLiteral("Unable to continue because there are no personal details [L0807]"));
    return {};
}

// This is a query still to be run, so a caller can narrow it further, as addBooking() does with
// the member's number.
Select bookingsOf(int sessionId)
{
    return Select(indexes::classbooking::idxClassBookID).key({sessionId});
}

// A number takes precedence over names: with "12" and "Smith" typed, just the number is stored and
// both names stay empty.
Result<MemberSearch> readMemberSearch(const QString &number, const QString &surname,
                                      const QString &firstname)
{
    const QString numberText = trimText(number);
    // The boxes are trimmed before the test, so blanks alone count as nothing typed.
    if (numberText.isEmpty() && trimText(surname).isEmpty() && trimText(firstname).isEmpty())
        return Failure::warning(QStringLiteral("Search criteria has not been entered [L0844]"));
    MemberSearch search;
    if (!numberText.isEmpty()) {
        bool ok = false;
        // Text such as "12a" or a value too large for 32 bits fails here. A negative number parses
        // and is left for checkMemberFound() to look up.
        const qint32 member = numberText.toInt(&ok);
        if (!ok)
            return Failure::warning(QStringLiteral("Invalid member number [L0855]"));
        search.number = member;
        search.numberText = numberText;
        return search;
    }
    search.surname = surname;
    search.firstname = firstname;
    return search;
}

Result<> checkMemberFound(const MemberSearch &search)
{
    // A name search has no exact match to check, because nearestMember() settles for the closest
    // row.
    if (!search.number)
        return {};
    const Result<std::optional<Row>> found = bookableMember(*search.number);
    if (!found)
        return found.failure();
    if (!*found)
        return Failure::message(QStringLiteral("Cannot locate a member with number ") +
                                search.numberText + QStringLiteral(" [L0870]"));
    return {};
}

// Scans for the first row not before the name. With Adams, Jones and Smith, "Jones" gives 1,
// "King" gives 2, and "Young" passes every row and also gives 2.
int nearestMember(const QList<Row> &members, const QString &surname, const QString &firstname)
{
    if (members.isEmpty())
        return -1;
    const auto before = [&](const Row &row) {
        const int bySurname = QString::compare(row.text(pd::Surname), surname, Qt::CaseInsensitive);
        // Without a first name an equal surname is not "before", so the scan stops at the first
        // member of that surname.
        if (bySurname != 0 || firstname.isEmpty())
            return bySurname < 0;
        return QString::compare(row.text(pd::Firstname), firstname, Qt::CaseInsensitive) < 0;
    };
    for (int position = 0; position < members.size(); ++position)
        if (!before(members[position]))
            return position;
    return int(members.size()) - 1;
}

// The member is looked up first, then the duplicate is checked, and the insert comes last, so a
// refused booking writes nothing.
Result<> addBooking(int sessionId, qint32 member)
{
    const Table bookings(tables::classbooking);
    // Storage failures of the three steps share this text, while an unknown or already booked
    // member is reported with its own message.
    const auto failed = [](const Failure &failure) {
        return failure.withMessage(
            QStringLiteral("Error while inserting a record into tablebookings.db [L1033]"));
    };
    const Result<std::optional<Row>> row = bookableMember(member);
    if (!row)
        return failed(row.failure());
    if (!*row)
        return Failure::message(QStringLiteral("Cannot locate a member with number ") +
                                QString::number(member) + QStringLiteral(" [L0870]"));
    const Result<int> already =
        bookings.count(Select(bookingsOf(sessionId)).where(cb::PersonID, member));
    if (!already)
        return failed(already.failure());
    // The names are copied into the booking, which lets deleteBookingQuestion() name the person
    // without reading the member again.
    const QString firstname = (*row)->text(pd::Firstname);
    const QString surname = (*row)->text(pd::Surname);
    if (*already > 0)
        return Failure::message(
            QStringLiteral("Member # %1 %2 %3 is already listed [L1022]")
                .arg(QString::number(member), trimText(firstname), trimText(surname)));
    const Result<qint32> inserted =
        bookings.insert({{cb::ClassBookingID, sessionId},
                         {cb::Surname, surname},
                         {cb::Firstname, firstname},
                         {cb::PersonID, member},
                         {cb::AttendedYN, false},
                         {cb::MoneyValue, QVariant::fromValue(Money())}});
    if (!inserted)
        return failed(inserted.failure());
    return {};
}

QString deleteBookingQuestion(const Row &booking)
{
    // The three values go into one arg() call, which fills the places together, so a "%1" inside a
    // name is not replaced in turn.
    return QStringLiteral("Delete member # %1 %2 %3: Are you sure?")
        .arg(QString::number(booking.integer(cb::PersonID)), trimText(booking.text(cb::Firstname)),
             trimText(booking.text(cb::Surname)));
}

// Takes the key of the booking's own row, not the session or member number that addBooking()
// takes.
Result<> deleteBooking(qint32 bookingKey)
{
    if (const Result<> removed = Table(tables::classbooking).remove(bookingKey); !removed)
        return removed.failure().withMessage(QStringLiteral("Unable to delete booking [L1063]"));
    return {};
}

} // namespace tolvane::scheduler
