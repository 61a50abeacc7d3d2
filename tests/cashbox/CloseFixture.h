#pragma once

#include "cashbox/core/DaySessions.h"
#include "cashbox/core/Desk.h"
#include "support/TestDatabase.h"

#include <QString>
#include <QStringList>

namespace tolvane::test {

// A database with the rows a session's close works on: members, groups, the centre, sessions
// with their instructors, the desk's bookings, class bookings and owed fees.
class CloseFixture
{
public:
    TestDatabase db;

    void member(qint32 number, const QString &firstname, const QString &surname, int gradeTot);
    void group(qint32 number, const QString &name);
    // The centre's row; a rate of -1 leaves Percentpayment empty.
    void centre(int percent, const QString &minimum);
    // A session with its instructor (no events.DB row when the name is empty).
    cashbox::DaySession session(qint32 id, const QString &caption, const QString &instructor = {});
    void booking(const cashbox::Desk &desk, qint32 member, const QString &firstname,
                 const QString &surname, double amount, const QString &code, bool owes = false);
    void guest(const cashbox::Desk &desk, const QString &name, double amount);
    void extras(qint32 member, int numLessons);
    void classBooking(qint32 session, qint32 member, const QString &firstname,
                      const QString &surname);
    qint32 owed(qint32 member, const QDate &day, qint32 group, double amount, const QString &code);
    void registerRow(qint32 member, const QDate &month, qint32 group, int gradeTot, int day = 0,
                     const QString &code = {});

    // One text line per row of every table, sqlite_sequence included: equal dumps mean equal
    // tables.
    QStringList dump() const;
};

} // namespace tolvane::test
