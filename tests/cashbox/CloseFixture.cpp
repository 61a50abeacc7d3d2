/*
 * Fills a test database row by row with plain INSERT statements, so that tests of closing a
 * session start from known data without going through the program's own writing code. Values are
 * bound as parameters, and columns left out take the table's defaults. The rows are not checked
 * against each other: a booking may name a member who has no personal details. After the code
 * under test has run, dump turns the tables into text for comparison with an earlier dump.
 */
#include "CloseFixture.h"

#include "storage/core/TableDefinition.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace tolvane::test {

void CloseFixture::member(qint32 number, const QString &firstname, const QString &surname,
                          int gradeTot)
{
    db.exec("INSERT INTO personaldetails (PersonalUnique, Firstname, Surname, GradeTot) "
            "VALUES (?, ?, ?, ?)",
            {number, firstname, surname, gradeTot});
}

void CloseFixture::group(qint32 number, const QString &name)
{
    db.exec("INSERT INTO groupnames (ClubUnique, Clubname) VALUES (?, ?)", {number, name});
}

void CloseFixture::centre(int percent, const QString &minimum)
{
    // An empty QVariant is bound as NULL, which keeps a rate that is not set apart from a real
    // rate of 0.
    db.exec("INSERT INTO clubnames (Clubname, Address1, Address3, Postcode, VATreg, CompanyReg, "
            "Minimumpayment, Percentpayment) VALUES ('Tolvane Training Centre', '1 Mill Lane', "
            "'Harrowby', 'HB1 2CD', 'GB 123 4567 89', '0456789', ?, ?)",
            {minimum, percent < 0 ? QVariant() : QVariant(percent)});
}

cashbox::DaySession CloseFixture::session(qint32 id, const QString &caption,
                                          const QString &instructor)
{
    // The start is fixed at 18:00 on 12 March 2024 and the returned session repeats it, so callers
    // normally use a desk of that day.
    db.exec("INSERT INTO sched (Id, Start, Finish, Caption) VALUES (?, '2024-03-12 18:00:00.000', "
            "'2024-03-12 19:00:00.000', ?)",
            {id, caption});
    if (!instructor.isEmpty()) {
        db.exec("INSERT INTO instructor (Clubinstructor) VALUES (?)", {instructor});
        // The instructor was inserted just before, so the largest key is the new one. The events
        // row is what ties instructor and session together.
        db.exec("INSERT INTO events (ScheduleID, InstructorID) VALUES (?, ?)",
                {id, db.scalar("SELECT max(InstructorUnique) FROM instructor")});
    }
    return {id, QDateTime(QDate(2024, 3, 12), QTime(18, 0)), caption, 0};
}

void CloseFixture::booking(const cashbox::Desk &desk, qint32 member, const QString &firstname,
                           const QString &surname, double amount, const QString &code, bool owes)
{
    // The desk gives the date parts and the group, which is how a close tells its own bookings
    // from those of other days and groups.
    db.exec("INSERT INTO cashbook (CbYear, CbMonth, CbDay, CbClubnumber, CbPerson, CbFirstname, "
            "CbSurname, CbMoneyValue, CbCode, CbOwesMoney) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {desk.yearText(), desk.monthText(), desk.dayText(), desk.group, member, firstname,
             surname, amount, code, owes ? 1 : 0});
}

void CloseFixture::guest(const cashbox::Desk &desk, const QString &name, double amount)
{
    // A guest is a booking with member number 0 and a fixed marker as first name; the real name
    // goes into the surname.
    booking(desk, 0, QStringLiteral("** GUEST STUDENT **"), name, amount, QStringLiteral("G"));
}

void CloseFixture::extras(qint32 member, int numLessons)
{
    db.exec("INSERT INTO cbextras (PersonalUnique, NumLessons, PrePaidValue) VALUES (?, ?, 4)",
            {member, numLessons});
}

void CloseFixture::classBooking(qint32 session, qint32 member, const QString &firstname,
                                const QString &surname)
{
    db.exec("INSERT INTO classbooking (ClassBookingID, PersonID, Firstname, Surname) "
            "VALUES (?, ?, ?, ?)",
            {session, member, firstname, surname});
}

// The name is Ann Archer whatever the member number. Month and day are stored as two digits, so 5
// March gives "03" and "05". Returns the key of the new row.
qint32 CloseFixture::owed(qint32 member, const QDate &day, qint32 group, double amount,
                          const QString &code)
{
    db.exec("INSERT INTO cbowing (CbYear, CbMonth, CbDay, CbClubnumber, CbPerson, CbFirstname, "
            "CbSurname, CbMoneyValue, CbCode) VALUES (?, ?, ?, ?, ?, 'Ann', 'Archer', ?, ?)",
            {day.toString("yyyy"), day.toString("MM"), day.toString("dd"), group, member, amount,
             code});
    return db.scalar("SELECT max(CbUnique) FROM cbowing").toInt();
}

void CloseFixture::registerRow(qint32 member, const QDate &month, qint32 group, int gradeTot,
                               int day, const QString &code)
{
    db.exec("INSERT INTO register (RegPersonUnique, RegYear, RegMonth, RegDate, RegClubnumber, "
            "RegGradeTot) VALUES (?, ?, ?, ?, ?, ?)",
            {member, month.toString("yyyy"), month.toString("MM"),
             QDate(month.year(), month.month(), 1), group, gradeTot});
    // Day 0 leaves the day columns alone. A column name cannot be bound, so the number goes into
    // the SQL text, as in RegDetails_12. The row is found by member alone, so a member given a day
    // here should have one register row.
    if (day > 0)
        db.exec(QStringLiteral("UPDATE register SET RegDetails_%1 = ? WHERE RegPersonUnique = ?")
                    .arg(day),
                {code, member});
}

QStringList CloseFixture::dump() const
{
    QStringList lines;
    QStringList tables = {QStringLiteral("sqlite_sequence")};
    for (const TableDefinition &table : tableDefinitions())
        tables.append(table.sqlName());
    for (const QString &table : tables) {
        // Sorting by the first column gives a steady order, so two dumps differ only when rows do.
        QSqlQuery query = db.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY 1").arg(table));
        while (query.next()) {
            QString line = table;
            for (int i = 0; i < query.record().count(); ++i) {
                const QVariant value = query.value(i);
                // NULL is written out as a word, so that it does not look the same as an empty
                // text.
                line += QStringLiteral("|") +
                        (value.isNull() ? QStringLiteral("NULL") : value.toString());
            }
            lines.append(line);
        }
    }
    return lines;
}

} // namespace tolvane::test
