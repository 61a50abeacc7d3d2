/*
 * Times the closing of a cashbox session and sets it against FloorClose, which does comparable
 * work with prepared SQL in a single transaction. For every close, measureClose moves on to a new
 * day, looks up that day's first session, has bookDay write the bookings and only then starts the
 * clock. FloorClose copies the bookings into memory, turns each into class, register and, for
 * prepaid tickets, account rows, adds one fee row for the session and deletes the bookings. The
 * bookings must be committed and the session must exist before either close starts.
 */
#include "CloseBench.h"

#include "WorkCopy.h"
#include "cashbox/core/CloseSession.h"
#include "cashbox/core/DaySessions.h"

#include <QDate>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

namespace tolvane::bench {

namespace {

// Also the yardstick for our close: measureClose ends the process unless closeSession reports
// exactly this many bookings.
constexpr int BookingsPerClose = 100;

struct Booked
{
    qint32 member;
    QString firstname;
    QString surname;
};

// Sorted by the member's key, so the same data gives the same list, and bookDay picks the same
// members, in every run.
QList<Booked> trainingMembers()
{
    QList<Booked> members;
    Prepared query(QStringLiteral("SELECT PersonalUnique, Firstname, Surname FROM "
                                  "personaldetails WHERE Trainingstatus = 1 ORDER BY 1"));
    QSqlQuery &rows = query.run();
    while (rows.next())
        members.append({rows.value(0).toInt(), rows.value(1).toString(), rows.value(2).toString()});
    return members;
}

// The desk's bookings of a day, written as the desk writes them (set-up, not timed).
void bookDay(const cashbox::Desk &desk, const QList<Booked> &members, int first,
             ClosedMix mix)
{
    Prepared insert(QStringLiteral(
        "INSERT INTO cashbook (CbYear, CbMonth, CbDay, CbPerson, CbCode, CbClubnumber, "
        "CbFirstname, CbSurname, CbMoneyValue, CbOwesMoney) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // One transaction for all the inserts spares a commit for each booking.
    execute(QStringLiteral("BEGIN"));
    for (int i = 0; i < BookingsPerClose; ++i) {
        // Steps through the list in strides of 37, wrapping at its end. With 250 members and first
        // = 200 the picks are 200, 237, 24 and so on. As 37 is prime, a list of at least 100
        // members whose size is not a multiple of 37 gives 100 different ones. The list must not
        // be empty, or the remainder has no divisor.
        const Booked &member = members[(first + i * 37) % members.size()];
        // True for i = 5, 25, 45, 65 and 85, hence 5 of 100 in either mix.
        const bool owes = i % 20 == 5;
        // In the prepaid mix, remainders 0 to 17 without 5 are 17 of every 20, or 85 of 100, which
        // leaves 18 and 19 to pay normally. In the ordinary mix, remainder 15 alone gives 5 of
        // 100. Excluding `owes` keeps the two flags apart.
        const bool prepaid =
            mix == ClosedMix::MostlyPrepaid ? !owes && i % 20 < 18 : i % 20 == 15;
        insert.run({desk.yearText(), desk.monthText(), desk.dayText(), member.member,
                    owes ? QStringLiteral("00") : prepaid ? QStringLiteral("PX") : QStringLiteral("01"),
                    desk.group, member.firstname, member.surname,
                    owes ? 0.0 : prepaid ? 7.0 : 8.0, owes ? 1 : 0});
    }
    execute(QStringLiteral("COMMIT"));
    // Each close starts with the write-ahead log moved into the file, so that the checkpoint
    // the log's growth sets off does not land on whichever close happens to cross its limit.
    execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
}

cashbox::DaySession firstSession(const QDate &day)
{
    const Result<QList<cashbox::DaySession>> sessions = cashbox::daySessions(day);
    // A day without sessions is as fatal as a failed read, because first() needs a list that is
    // not empty.
    if (!sessions || sessions->isEmpty()) {
        std::fprintf(stderr, "bench: no session on %s\n", qPrintable(day.toString(Qt::ISODate)));
        std::exit(1);
    }
    return sessions->first();
}

// The same close in raw SQL: statements prepared once, one transaction.
class FloorClose
{
public:
    void close(const cashbox::Desk &desk, const cashbox::DaySession &session)
    {
        // Takes the write lock before the bookings are read, so no other connection can change
        // them between the read and the deletes at the end.
        m_begin.run();
        struct Row
        {
            qint32 key, member;
            QString code, firstname, surname;
            double value;
            bool owes;
        };
        QList<Row> bookings;
        // The year is bound as text, but month and day as numbers, because the query casts those
        // columns to integers: "1" and "01" both match 1.
        QSqlQuery &read = m_bookings.run({desk.group, desk.yearText(), desk.day.month(), desk.day.day()});
        while (read.next()) {
            // The positions refer to SELECT *, so they depend on the column order of cashbook.
            bookings.append({read.value(0).toInt(), read.value(4).toInt(), read.value(5).toString(),
                             read.value(7).toString(), read.value(8).toString(),
                             read.value(9).toDouble(), read.value(10).toBool()});
        }
        // Resets the SELECT once its rows are copied, so that it is not still open on cashbook
        // while the statements below write and delete.
        read.finish();
        // The count is not used; the statement is run as part of the work being compared.
        m_classCount.value({session.id});
        // The caption is trimmed before it is matched with a group's name. A name that is not
        // found gives 0, and so the day code "00"; group 7 gives "07".
        const qint32 group = m_group.value({session.caption.trimmed()}).toInt();
        const QString dayCode = QStringLiteral("%1").arg(group, 2, 10, QLatin1Char('0'));
        double fees = 0;
        for (const Row &booking : bookings) {
            // A member already booked into the class has that row updated and marked as attended;
            // otherwise a row is inserted. This avoids a second row for the same member and
            // session.
            const QVariant booked = m_classBooked.value({booking.member, session.id});
            if (booked.isValid())
                m_classUpdate.run({booking.value, booked});
            else
                m_classInsert.run({session.id, booking.surname, booking.firstname, booking.member,
                                   booking.value});
            // A prepaid ticket books its value as a debit, -7 for the bookings made here, under a
            // transaction code of its own, and takes one lesson off the member's count, which
            // stops at 0.
            if (booking.code == QLatin1StringView("PX")) {
                m_account.run({desk.yearText(), desk.monthText(), desk.dayText(), desk.day,
                               QStringLiteral("Prepaid ticket (debit record) for member # %1")
                                   .arg(booking.member),
                               QStringLiteral("D"), -booking.value, newCode()});
                m_lessons.run({booking.member});
            }
            // The register is looked up by member, year and month, so the closes of one month
            // share a member's row and each fills its own day cell.
            const QVariant registerKey =
                m_register.value({booking.member, desk.yearText(), desk.monthText()});
            // The day is not padded here: the 6th gives "RegDetails_6".
            const QString cell = QStringLiteral("RegDetails_%1").arg(desk.day.day());
            if (registerKey.isValid())
                registerUpdate(cell).run({dayCode, group, booking.owes ? 0 : 1, registerKey});
            else
                registerInsert(cell).run({booking.member, booking.surname, booking.firstname,
                                          desk.yearText(), desk.monthText(),
                                          QDate(desk.day.year(), desk.day.month(), 1), group,
                                          booking.owes ? 0 : 1, dayCode});
            // Someone who owes the fee has the visit entered in the register, but neither
            // RegGradeTot nor GradeTot moves for them.
            if (!booking.owes)
                m_gradeTot.run({booking.member});
            // Prepaid bookings count in full, and their debit rows offset them. In the ordinary
            // mix the fees are 90 * 8 + 5 * 7 = 755 and the debits -35, which leaves the 720
            // actually paid.
            fees += booking.value;
        }
        m_account.run({desk.yearText(), desk.monthText(), desk.dayText(), desk.day,
                       QStringLiteral("Fees for: ") + session.caption.trimmed(), QStringLiteral("C"),
                       fees, newCode()});
        // Deletes by key just the bookings read above, in the same transaction as the rows made
        // from them, so a booking is either still open or fully posted.
        for (const Row &booking : bookings)
            m_delete.run({booking.key});
        m_commit.run();
    }

private:
    QString newCode()
    {
        // Pads the counter with eights to twelve digits, so 1 gives "888888888881". The padding is
        // not unique, since 81 gives the same text, so each code is looked up in accounts and till
        // and the counter moves on when it is taken. Rows inserted earlier in the open transaction
        // are seen by this check.
        for (;;) {
            const QString code = QStringLiteral("%1").arg(++m_counter, 12, 10, QLatin1Char('8'));
            if (m_accountCode.value({code}).toInt() == 0 && m_tillCode.value({code}).toInt() == 0)
                return code;
        }
    }
    // The day cell's column is part of the statement: one statement per day of the month,
    // each prepared once.
    Prepared &registerUpdate(const QString &cell)
    {
        // Builds the statement the first time a cell is asked for and finds it in the map
        // afterwards. The numbered placeholders tie the values to their places, so the caller
        // passes the day code first although ?2 stands first in the text.
        auto found = m_registerUpdates.find(cell);
        if (found == m_registerUpdates.end())
            found = m_registerUpdates.emplace(
                cell, std::make_unique<Prepared>(
                          QStringLiteral("UPDATE register SET RegClubnumber = ?2, %1 = ?1, "
                                         "RegGradeTot = RegGradeTot + ?3 WHERE Registerunique = ?4")
                              .arg(cell))).first;
        return *found->second;
    }
    // Works like registerUpdate, but with plain placeholders: the day cell is the last column, so
    // the caller has to pass the day code last.
    Prepared &registerInsert(const QString &cell)
    {
        auto found = m_registerInserts.find(cell);
        if (found == m_registerInserts.end())
            found = m_registerInserts.emplace(
                cell, std::make_unique<Prepared>(
                          QStringLiteral("INSERT INTO register (RegPersonUnique, RegSurname, "
                                         "RegFirstname, RegYear, RegMonth, RegDate, RegClubnumber, "
                                         "RegGradeTot, %1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                              .arg(cell))).first;
        return *found->second;
    }

    // Goes on counting from close to close, so later closes do not try the earlier codes again.
    qint64 m_counter = 0;
    std::map<QString, std::unique_ptr<Prepared>> m_registerUpdates;
    std::map<QString, std::unique_ptr<Prepared>> m_registerInserts;
    Prepared m_begin{QStringLiteral("BEGIN IMMEDIATE")};
    Prepared m_commit{QStringLiteral("COMMIT")};
    Prepared m_bookings{QStringLiteral(
        "SELECT * FROM cashbook WHERE CbClubnumber = ? AND CbYear COLLATE NOCASE = ? AND CAST(CbMonth AS "
        "INTEGER) = ? AND CAST(CbDay AS INTEGER) = ? ORDER BY CbSurname COLLATE NOCASE, "
        "CbFirstname COLLATE NOCASE, CbUnique")};
    Prepared m_classCount{
        QStringLiteral("SELECT count(*) FROM classbooking WHERE ClassBookingID = ?")};
    Prepared m_group{QStringLiteral("SELECT ClubUnique FROM groupnames WHERE Clubname = ?")};
    Prepared m_classBooked{QStringLiteral(
        "SELECT ClassUniq FROM classbooking WHERE PersonID = ? AND ClassBookingID = ?")};
    Prepared m_classUpdate{QStringLiteral(
        "UPDATE classbooking SET MoneyValue = ?, AttendedYN = 1 WHERE ClassUniq = ?")};
    Prepared m_classInsert{QStringLiteral(
        "INSERT INTO classbooking (ClassBookingID, Surname, Firstname, PersonID, MoneyValue, "
        "AttendedYN) VALUES (?, ?, ?, ?, ?, 1)")};
    Prepared m_account{QStringLiteral(
        "INSERT INTO accounts (AccountYear, AccountMonth, AccountDay, AccountDate, "
        "\"Transaction\", TransType, MoneyValue, RandomCode) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")};
    // With two arguments, SQLite's max is a plain function and not an aggregate; here it keeps the
    // count from going below 0.
    Prepared m_lessons{QStringLiteral(
        "UPDATE cbextras SET NumLessons = max(NumLessons - 1, 0) WHERE PersonalUnique = ?")};
    Prepared m_register{QStringLiteral(
        "SELECT Registerunique FROM register WHERE RegPersonUnique = ? AND RegYear COLLATE "
        "NOCASE = ? AND RegMonth COLLATE NOCASE = ?")};
    Prepared m_gradeTot{QStringLiteral(
        "UPDATE personaldetails SET GradeTot = max(GradeTot - 1, 0) WHERE PersonalUnique = ?")};
    Prepared m_delete{QStringLiteral("DELETE FROM cashbook WHERE CbUnique = ?")};
    Prepared m_accountCode{QStringLiteral("SELECT count(*) FROM accounts WHERE RandomCode COLLATE NOCASE = ?")};
    Prepared m_tillCode{QStringLiteral("SELECT count(*) FROM till WHERE TillRandomCode COLLATE NOCASE = ?")};
};

} // namespace

Figure measureClose(const QString &label, int closes, ClosedMix mix)
{
    const QList<Booked> members = trainingMembers();
    FloorClose floor;
    QList<double> ours;
    QList<double> floors;
    // The days after the book-in's day, each with sessions of its own.
    QDate day(2026, 1, 5);
    for (int i = 0; i < closes; ++i) {
        // Ours and the floor alternate, so both meet the tables at about the same size as they
        // grow.
        for (bool byFloor : {false, true}) {
            // The day moves on before it is used: the first close falls on 6 January and the first
            // floor close on the 7th. In all, 2 * closes consecutive days are needed, each with a
            // session.
            day = day.addDays(1);
            // The same desk goes to bookDay and to the close, because the bookings are written and
            // found again by its group and date.
            const cashbox::Desk desk{day, 0};
            const cashbox::DaySession session = firstSession(day);
            // Shifts the starting member by 100 for each close: 0 and 100 in the first pass, 200
            // and 300 in the second.
            bookDay(desk, members, i * 2 * BookingsPerClose + (byFloor ? BookingsPerClose : 0),
                    mix);
            if (byFloor) {
                floors << samples(1, [&] { floor.close(desk, session); }).first();
                continue;
            }
            ours << samples(1, [&] {
                        const auto closed = cashbox::closeSession(desk, session, std::nullopt);
                        // A close that succeeds with another number of bookings is rejected too,
                        // as its time would stand for a different amount of work.
                        if (!closed || closed->bookings != BookingsPerClose) {
                            std::fprintf(stderr, "bench: the close failed: %s\n",
                                         closed ? qPrintable(QStringLiteral("%1 bookings").arg(closed->bookings))
                                                : qPrintable(closed.failure().text()));
                            std::exit(1);
                        }
                    }).first();
        }
    }
    return {label, median(ours), median(floors),
            mix == ClosedMix::MostlyPrepaid ? QStringLiteral("lock held <= 500 ms")
                                            : QStringLiteral("<= 2x")};
}

} // namespace tolvane::bench
