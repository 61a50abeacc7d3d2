/*
 * Times the booking of one member at the cashbox desk, once through BookingSession and once
 * through FloorBookIn, which runs comparable reads and writes as prepared SQL in one transaction.
 * measureBookIn first collects twice as many bookable members as it needs bookings, then lets the
 * two sides take turns, each with members of its own. The session has to enter the desk before the
 * first booking. Both sides use the same desk, and a member who cannot be booked ends the process.
 */
#include "DeskBench.h"

#include "WorkCopy.h"
#include "cashbox/core/BookingSession.h"

#include <QDateTime>
#include <cstdio>
#include <cstdlib>

namespace tolvane::bench {

namespace {

const QDate DeskDay(2026, 1, 5);

// Members the desk can book by their own category: in training, with a category chosen that
// is not a prepaid ticket, and not booked yet on the desk's day.
QList<qint32> bookableMembers(int count)
{
    QList<qint32> members;
    // A cashbook row on any day rules a member out, since the subquery compares only the person.
    // The fixed order makes the choice repeatable on the same data.
    Prepared query(QStringLiteral(
        "SELECT p.PersonalUnique FROM personaldetails p JOIN cbextras e "
        "ON e.PersonalUnique = p.PersonalUnique WHERE p.Trainingstatus = 1 AND e.Uniq > 0 "
        "AND e.FeeCode <> 'PX' AND NOT EXISTS (SELECT 1 FROM cashbook c WHERE c.CbPerson = "
        "p.PersonalUnique) ORDER BY p.PersonalUnique LIMIT ?"));
    QSqlQuery &rows = query.run({count});
    while (rows.next())
        members << rows.value(0).toInt();
    // The caller indexes the list up to count - 1, so a shorter one must not be returned.
    if (members.size() < count) {
        std::fprintf(stderr, "bench: only %lld members can be booked\n",
                     static_cast<long long>(members.size()));
        std::exit(1);
    }
    return members;
}

// The desk as the clerk drives it: the number typed, MEMBER DETAILS, "&Register".
void bookOurs(cashbox::BookingSession &desk, qint32 number)
{
    // Registers only if the search leads to the member's details. Otherwise the search's own
    // answer is carried on to the check below.
    const cashbox::DeskTransition found = desk.find(QString::number(number));
    const cashbox::DeskTransition booked =
        found.next == cashbox::DeskStep::MemberDetails ? desk.registerMember() : found;
    // Any message counts as a failure, even when the desk is back at the booking step.
    if (booked.next != cashbox::DeskStep::BookingIn || !booked.messages.isEmpty()) {
        std::fprintf(stderr, "bench: member %d was not booked: %s\n", number,
                     booked.messages.isEmpty() ? "the desk stayed on another step"
                                               : qPrintable(booked.messages.first().text()));
        std::exit(1);
    }
}

// The same work in raw SQL: statements prepared once, one transaction, an indexed check of
// the transaction code.
class FloorBookIn
{
public:
    explicit FloorBookIn(const cashbox::Desk &desk) : m_desk(desk) {}

    void book(qint32 number)
    {
        const QString year = m_desk.yearText(), month = m_desk.monthText(), day = m_desk.dayText();
        // Takes the write lock before the first read, so the member, fee and code checks still
        // hold when the rows are written.
        m_begin.run();
        QSqlQuery &member = m_member.run({number});
        if (!member.next())
            std::exit(1);
        const QString firstname = member.value(1).toString();
        const QString surname = member.value(2).toString();
        // The query belongs to the prepared statement, and finish() gives up its current row, so
        // the names are copied out first. The extras and the fee below follow the same pattern.
        member.finish();
        QSqlQuery &extras = m_extras.run({number});
        if (!extras.next())
            std::exit(1);
        // Read by position from SELECT *, so both depend on the column order of cbextras. The
        // first is the key for the LastTrainDate update, the second the key of the member's fee.
        const qint32 extrasKey = extras.value(0).toInt();
        const qint32 category = extras.value(5).toInt();
        extras.finish();
        // The results of this and the next lookup are not used; the two are run as part of the
        // work being compared.
        m_owed.value({number});
        m_booked.value({number, year, month, day, m_desk.group});
        QSqlQuery &fee = m_fee.run({category});
        if (!fee.next())
            std::exit(1);
        const QString code = fee.value(3).toString();
        const double value = fee.value(4).toDouble();
        fee.finish();
        // The training date is the day the benchmark runs, whereas the booking itself carries the
        // desk's day.
        m_lastTrain.run({QDate::currentDate().toString(Qt::ISODate), extrasKey});
        m_booking.run({year, month, day, number, code, m_desk.group, firstname, surname, value});
        m_till.run({value, newCode()});
        // Code "00" also puts the booking into cbowing, after a lookup of what the member already
        // owes for that day; for other codes both statements are skipped.
        if (code == QLatin1StringView("00")) {
            m_owedOfDay.value({number, year, month, day});
            m_owing.run({year, month, day, number, code, m_desk.group, firstname, surname, value});
        }
        m_commit.run();
    }

private:
    QString newCode()
    {
        // Pads the counter with nines to twelve digits, so 1 gives "999999999991". As 91 gives the
        // same text, a code already present in accounts or till is passed over and the next number
        // tried.
        for (;;) {
            const QString code = QStringLiteral("%1").arg(++m_counter, 12, 10, QLatin1Char('9'));
            if (m_accountCode.value({code}).toInt() == 0 && m_tillCode.value({code}).toInt() == 0)
                return code;
        }
    }

    cashbox::Desk m_desk;
    qint64 m_counter = 0;
    Prepared m_begin{QStringLiteral("BEGIN IMMEDIATE")};
    Prepared m_commit{QStringLiteral("COMMIT")};
    Prepared m_member{QStringLiteral(
        "SELECT * FROM personaldetails WHERE PersonalUnique = ? AND Trainingstatus = 1")};
    Prepared m_extras{QStringLiteral("SELECT * FROM cbextras WHERE PersonalUnique = ?")};
    Prepared m_owed{QStringLiteral("SELECT count(*) FROM cbowing WHERE CbPerson = ?")};
    Prepared m_booked{QStringLiteral(
        "SELECT * FROM cashbook WHERE CbPerson = ? AND CbYear COLLATE NOCASE = ? AND CbMonth "
        "COLLATE NOCASE = ? AND CbDay COLLATE NOCASE = ? AND CbClubnumber = ?")};
    Prepared m_fee{QStringLiteral("SELECT * FROM fees WHERE UniQ = ?")};
    Prepared m_lastTrain{
        QStringLiteral("UPDATE cbextras SET LastTrainDate = ? WHERE Counter = ?")};
    // CbOwesMoney is a literal 0, so nine values are bound for ten columns.
    Prepared m_booking{QStringLiteral(
        "INSERT INTO cashbook (CbYear, CbMonth, CbDay, CbPerson, CbCode, CbClubnumber, "
        "CbFirstname, CbSurname, CbMoneyValue, CbOwesMoney) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0)")};
    Prepared m_accountCode{QStringLiteral("SELECT count(*) FROM accounts WHERE RandomCode COLLATE NOCASE = ?")};
    Prepared m_tillCode{QStringLiteral("SELECT count(*) FROM till WHERE TillRandomCode COLLATE NOCASE = ?")};
    Prepared m_till{QStringLiteral(
        "INSERT INTO till (TillItemDesc, TillItemNumber, TillItemCost, TillRandomCode) "
        "VALUES ('Session Fees', 1, ?, ?)")};
    Prepared m_owedOfDay{QStringLiteral(
        "SELECT * FROM cbowing WHERE CbPerson = ? AND CbYear COLLATE NOCASE = ? AND CbMonth "
        "COLLATE NOCASE = ? AND CbDay COLLATE NOCASE = ?")};
    Prepared m_owing{QStringLiteral(
        "INSERT INTO cbowing (CbYear, CbMonth, CbDay, CbPerson, CbCode, CbClubnumber, "
        "CbFirstname, CbSurname, CbMoneyValue) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")};
};

} // namespace

Figure measureBookIn(const QString &label, int bookings)
{
    const cashbox::Desk desk{DeskDay, 0};
    // Two members for each pass: ours takes the even places and the floor the odd ones. With 3
    // bookings that is 0, 2, 4 and 1, 3, 5, so nobody is booked twice.
    const QList<qint32> members = bookableMembers(2 * bookings);
    FloorBookIn floor(desk);
    // The callback answers true to whatever text it is given, so the session never waits for a
    // clerk.
    cashbox::BookingSession session([](const QString &) { return true; });
    // Entering the desk happens once and outside the samples, so the figure covers the bookings
    // alone.
    session.enter(desk, std::nullopt);
    // Ours and the floor take turns, so that both meet the file in the same state.
    QList<double> ours;
    QList<double> floors;
    for (int i = 0; i < bookings; ++i) {
        ours << samples(1, [&] { bookOurs(session, members[2 * i]); }).first();
        floors << samples(1, [&] { floor.book(members[2 * i + 1]); }).first();
    }
    return {label, median(ours), median(floors), QStringLiteral("<= 5 ms and <= 10x")};
}

} // namespace tolvane::bench
