/*
 * Times the month sheet, the month set-up, the daily accounts and the promotion simulation, and
 * sets beside each a "floor" that does comparable work in plain SQL. The Floor classes keep their
 * statements as members, so these are constructed before the timed lambdas run and are reused from
 * pass to pass. The measure functions take one sample at a time, ours and then the floor's, and
 * hand back mostly medians as Figures with a target text. The reads of existing months come first;
 * only then does the set-up loop add months in later years. When the code being measured reports a
 * failure, the process ends.
 */
#include "AccountsBench.h"

#include "WorkCopy.h"
#include "cashbox/core/DailyAccounts.h"
#include "office/core/MonthAccounts.h"
#include "office/core/MonthSetup.h"
#include "storage/core/Table.h"
#include "utilities/core/Promotion.h"

#include <QDate>
#include <QHash>
#include <cstdio>
#include <cstdlib>

namespace tolvane::bench {

namespace {

// Ends the process, so a step that went wrong cannot turn up as a fast timing, and callers need no
// path after the call. std::exit does not run the destructors of local objects.
[[noreturn]] void failed(const char *what)
{
    std::fprintf(stderr, "bench: the %s failed\n", what);
    std::exit(1);
}

// The year of the centre's last account row: the months measured lie in it.
int lastYear()
{
    // Four-digit years sort alike as text and as numbers, so MAX works for either. A NULL maximum
    // becomes 0 through toInt().
    return Prepared(QStringLiteral("SELECT MAX(AccountYear) FROM accounts")).value().toInt();
}

QString twoDigits(int number)
{
    // Pads to a width of two: 3 becomes "03" and 12 stays "12". The month and day columns are
    // compared with and filled by text in this form, so an unpadded "3" would miss the rows of
    // "03".
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

// The month's rows in day order, every column read, and their sum, as the sheet shows them.
class FloorMonthSheet
{
public:
    // Adds the number of valid cells to the month's sum, so the result depends on every read but
    // is not an amount of money.
    double show(int year, int month)
    {
        // Year first, then month, both as text: the order of the two placeholders in Month. The
        // same key serves both statements.
        const QVariantList key{QString::number(year), twoDigits(month)};
        QSqlQuery &rows = m_rows.run(key);
        int count = 0;
        while (rows.next()) {
            // Columns are read by position, 0 to 15. An index beyond the row's last column would
            // yield an invalid QVariant, which adds nothing to the count.
            for (int column = 0; column < Columns; ++column)
                count += rows.value(column).isValid();
        }
        return double(count) + m_balance.value(key).toDouble();
    }

private:
    static constexpr int Columns = 16;
    // Shared by both statements, so that the rows and their sum cover the same month. It is glued
    // straight onto the SELECT part and therefore has to begin with a blank.
    static constexpr const char *Month =
        " FROM accounts WHERE AccountYear = ? COLLATE NOCASE AND AccountMonth = ? COLLATE NOCASE";
    // "Unique" is quoted because it is an SQL keyword; as the last sort key it settles the order
    // of rows of the same day. Days sort correctly as text only because they have two digits.
    Prepared m_rows{QStringLiteral("SELECT *") + QLatin1StringView(Month) +
                    QStringLiteral(" ORDER BY AccountYear COLLATE NOCASE, AccountMonth COLLATE "
                                   "NOCASE, AccountDay COLLATE NOCASE, \"Unique\"")};
    Prepared m_balance{QStringLiteral("SELECT SUM(MoneyValue)") + QLatin1StringView(Month)};
};

// The month's check for rows, then one account row for each monthly payment, in one
// transaction.
class FloorMonthSetup
{
public:
    void setUp(int year, int month)
    {
        const QVariantList key{QString::number(year), twoDigits(month)};
        // BEGIN IMMEDIATE takes the write lock before the check below, so no other connection can
        // add rows for this month between the check and the inserts.
        m_begin.run();
        // The month must still be empty. A row found here ends the whole run, so the caller has to
        // pass a month that nothing has set up before.
        if (m_exists.run(key).next())
            failed("floor's month set-up");
        QList<QVariantList> payments;
        // The payments are copied out completely before the first insert, so reading and writing
        // do not interleave.
        QSqlQuery &rows = m_payments.run();
        while (rows.next())
            payments.append({rows.value(0), rows.value(1), rows.value(2), rows.value(3)});
        for (const QVariantList &payment : payments) {
            const int day = payment[0].toInt();
            // Day, month, year is the column order of the INSERT, hence key[1] before key[0]. A
            // payment on day 5, set up for March 2027, gives "05", "03", "2027" and the date
            // "2027-03-05".
            m_insert.run({twoDigits(day), key[1], key[0],
                          QDate(year, month, day).toString(Qt::ISODate), payment[1], payment[2],
                          payment[3]});
        }
        m_commit.run();
    }

private:
    Prepared m_begin{QStringLiteral("BEGIN IMMEDIATE")};
    Prepared m_commit{QStringLiteral("COMMIT")};
    Prepared m_exists{QStringLiteral("SELECT 1 FROM accounts WHERE AccountYear = ? COLLATE NOCASE "
                                     "AND AccountMonth = ? COLLATE NOCASE LIMIT 1")};
    Prepared m_payments{QStringLiteral("SELECT DayofMonth, Description, PaymentType, Value FROM "
                                       "payments WHERE PMonth = 1 ORDER BY DayofMonth")};
    // "Transaction" is quoted because it is an SQL keyword. The five stock and invoice columns are
    // literal zeros, so seven values are bound.
    Prepared m_insert{QStringLiteral(
        "INSERT INTO accounts (AccountDay, AccountMonth, AccountYear, AccountDate, "
        "\"Transaction\", TransType, MoneyValue, Stock, Stocknumb, NumofStock, Invoice, "
        "InvoiceNumber) VALUES (?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, 0)")};
};

// The day's rows by their texts and date, credits before debits, and their sum.
class FloorDailyAccounts
{
public:
    double read(const QDate &day)
    {
        // "MM" and "dd" pad with zeros, matching the text in the month and day columns. The day is
        // tested twice, by its three texts and by its ISO date, and a row must satisfy both.
        QSqlQuery &rows = m_rows.run({day.toString(QStringLiteral("yyyy")),
                                      day.toString(QStringLiteral("MM")),
                                      day.toString(QStringLiteral("dd")),
                                      day.toString(Qt::ISODate)});
        double sum = 0;
        // The amount is picked from SELECT * by position, so the sum depends on the column order
        // of the accounts table.
        while (rows.next())
            sum += rows.value(13).toDouble();
        return sum;
    }

private:
    Prepared m_rows{QStringLiteral(
        "SELECT * FROM accounts WHERE AccountYear = ? COLLATE NOCASE AND AccountMonth = ? "
        "COLLATE NOCASE AND AccountDay = ? COLLATE NOCASE AND AccountDate = ? ORDER BY "
        "TransType, AccountDay, \"Unique\"")};
};

// The simulation's reads and its proposals, written in one transaction.
class FloorSimulation
{
public:
    void simulate(qint32 group)
    {
        // Maps a grade number to the row of the grade that follows it in the group. Grades 1, 2
        // and 4 give 1 -> row of 2 and 2 -> row of 4, so gaps in the numbering do not matter; 4
        // gets no entry.
        QHash<qint32, QVariantList> next;
        QSqlQuery &grades = m_grades.run({group});
        QVariantList previous;
        while (grades.next()) {
            const QVariantList grade{grades.value(0), grades.value(1), grades.value(2),
                                     grades.value(3)};
            // The first grade has no predecessor, so it only becomes `previous`. This relies on
            // the query's order by Gradenumber.
            if (!previous.isEmpty())
                next.insert(previous[0].toInt(), grade);
            previous = grade;
        }
        QList<std::pair<qint32, QVariantList>> proposals;
        QSqlQuery &members = m_members.run({group});
        while (members.next()) {
            // A member who holds the group's highest grade, or a grade the group does not have,
            // finds no entry and gets no proposal.
            const auto found = next.constFind(members.value(1).toInt());
            if (found != next.cend())
                proposals.append({members.value(0).toInt(), *found});
        }
        // The old proposals are deleted before BEGIN, in a statement of its own, as
        // clearProposals() precedes makeProposals() in the code this is compared with.
        m_clear.run();
        m_begin.run();
        // The member's number goes in front of the four grade values, which fills the five
        // placeholders in the order number, grade, description, total, stock code.
        for (const auto &[member, grade] : proposals)
            m_insert.run(QVariantList{member} + grade);
        m_commit.run();
    }

private:
    Prepared m_grades{QStringLiteral("SELECT Gradenumber, Gradedescription, GradeTot, "
                                     "GradeStockCode FROM gradenames WHERE GroupRefno = ? "
                                     "ORDER BY Gradenumber")};
    // EXISTS lists a member once even if cbextras holds several rows for them; a join would repeat
    // the member and with it the proposal.
    Prepared m_members{QStringLiteral(
        "SELECT PersonalUnique, Gradenumber FROM personaldetails pd WHERE Clubnumber = ? AND "
        "Trainingstatus = 1 AND EXISTS (SELECT 1 FROM cbextras cbe WHERE cbe.PersonalUnique = "
        "pd.PersonalUnique) ORDER BY Surname COLLATE NOCASE, Firstname COLLATE NOCASE")};
    Prepared m_clear{QStringLiteral("DELETE FROM tempgrade")};
    Prepared m_begin{QStringLiteral("BEGIN IMMEDIATE")};
    Prepared m_commit{QStringLiteral("COMMIT")};
    Prepared m_insert{QStringLiteral("INSERT INTO tempgrade (PNumber, GNumber, GDesc, GTotal, "
                                     "GStockCode, Selected) VALUES (?, ?, ?, ?, ?, 0)")};
};

} // namespace

QList<Figure> measureAccounts(const QString &label, int runs)
{
    // Read once, before the set-up loop adds rows for later years and so moves the maximum.
    const int year = lastYear();
    FloorMonthSheet floorSheet;
    FloorDailyAccounts floorDaily;
    QList<double> sheet, sheetFloor, setup, setupFloor, daily, dailyFloor;
    for (int i = 0; i < runs; ++i) {
        const int month = i % 12 + 1;
        // Both reads belong to one sample, as in FloorMonthSheet::show. A month without rows
        // counts as a failure, so the first min(runs, 12) months of the year must all have rows.
        sheet << samples(1, [&] {
                     const auto rows = Table(tables::accounts).rows(office::monthRows(year, month));
                     const auto balance = office::monthBalance(year, month);
                     if (!rows || !balance || rows->isEmpty())
                         failed("month sheet");
                 }).first();
        sheetFloor << samples(1, [&] { floorSheet.show(year, month); }).first();
        // The day stays within 10 to 24 and so exists in every month. For i = 13 the month is 2
        // and the day 23.
        const QDate day(year, month, 10 + i % 15);
        daily << samples(1, [&] {
                     if (!cashbox::dailyAccounts(day))
                         failed("daily accounts");
                 }).first();
        dailyFloor << samples(1, [&] { floorDaily.read(day); }).first();
    }
    // Months after the centre's last: each set up once by us and once by the floor.
    FloorMonthSetup floorSetup;
    // Ours starts at year + 1 and the floor at year + 3, since each needs empty months. Up to 24
    // runs the two ranges do not meet: i = 23 is December of year + 2 for ours and of year + 4 for
    // the floor.
    for (int i = 0; i < runs; ++i) {
        const int month = i % 12 + 1;
        setup << samples(1, [&] {
                     const auto done = office::setUpMonth(year + 1 + i / 12, month);
                     if (!done)
                         failed("month set-up");
                 }).first();
        setupFloor << samples(1, [&] { floorSetup.setUp(year + 3 + i / 12, month); }).first();
    }
    return {{label + QStringLiteral(": accounts month sheet with its balance"), median(sheet),
             median(sheetFloor), QStringLiteral("<= 50 ms, <= 2x, flat")},
            {label + QStringLiteral(": month set-up"), median(setup), median(setupFloor),
             QStringLiteral("flat")},
            {label + QStringLiteral(": cashbox daily accounts"), median(daily), median(dailyFloor),
             QStringLiteral("flat")}};
}

QList<Figure> measureSimulation(const QString &label, int runs)
{
    // The group with the most members taking part.
    const qint32 group =
        Prepared(QStringLiteral("SELECT pd.Clubnumber FROM personaldetails pd JOIN cbextras cbe "
                                "ON cbe.PersonalUnique = pd.PersonalUnique WHERE "
                                "pd.Trainingstatus = 1 GROUP BY pd.Clubnumber ORDER BY COUNT(*) "
                                "DESC LIMIT 1"))
            .value()
            .toInt();
    // Clearing the old proposals is inside the sample, as it is in FloorSimulation::simulate, so
    // every call starts from an emptied proposal table.
    const auto simulate = [group] {
        return samples(1, [group] {
                   if (!utilities::clearProposals() ||
                       !utilities::makeProposals(utilities::RunKind::Simulation, group,
                                                 std::nullopt))
                       failed("promotion simulation");
               })
            .first();
    };
    // Has to stay ahead of the loop: any simulation before it, ours or the floor's, would already
    // have read the same tables and this would no longer be a first one.
    const double first = simulate();
    QList<double> later, floors;
    FloorSimulation floor;
    for (int i = 0; i < runs; ++i) {
        later << simulate();
        floors << samples(1, [&] { floor.simulate(group); }).first();
    }
    // The first figure is a single sample, not a median. Both figures are set against the same
    // floor median, so they can be compared with each other.
    return {{label + QStringLiteral(": first promotion simulation of a run"), first,
             median(floors), QStringLiteral("as fast as a later one")},
            {label + QStringLiteral(": later promotion simulations"), median(later),
             median(floors), QString()}};
}

} // namespace tolvane::bench
