#pragma once

#include "storage/core/Result.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace tolvane::test {

// Fixture rows of the desk's tables, written with SQL so that the operations under test read
// them as another program would have left them.

// The text of an operation's failure; empty when it succeeded.
inline QString textOf(const Result<> &done)
{
    return done ? QString() : done.failure().text();
}

inline void addMember(const TestDatabase &db, qint32 number, const QString &firstname,
                      const QString &surname, bool inTraining = true,
                      const QDate &licenceExpiry = QDate(2030, 1, 1))
{
    db.exec(QStringLiteral("INSERT INTO personaldetails (PersonalUnique, Firstname, Surname, "
                           "Trainingstatus, Licenceexpiry, AgeStatus) VALUES (?, ?, ?, ?, ?, 'S')"),
            {number, firstname, surname, inTraining ? 1 : 0,
             licenceExpiry.isValid() ? QVariant(licenceExpiry.toString(Qt::ISODate))
                                     : QVariant(QMetaType::fromType<QString>())});
}

// A fee category; returns its UniQ.
inline qint32 addFee(const TestDatabase &db, qint32 order, const QString &type, const QString &code,
                     double value)
{
    db.exec(QStringLiteral("INSERT INTO fees (FeesOrder, TypeofFee, FeeCode, FeeValue) VALUES "
                           "(?, ?, ?, ?)"),
            {order, type, code, value});
    return db.scalar(QStringLiteral("SELECT max(UniQ) FROM fees")).toInt();
}

// The member's extras row with his own category (or none: "NOT DEFINED YET").
inline void addExtras(const TestDatabase &db, qint32 member, qint32 feeKey, const QString &type,
                      const QString &code, double value, int lessons = 0, double prepaid = 0)
{
    db.exec(QStringLiteral("INSERT INTO cbextras (PersonalUnique, Firstname, Surname, Clubnumber, "
                           "Uniq, FeeDesc, FeesOrder, FeeCode, FeeValue, NumLessons, PrePaidValue) "
                           "SELECT PersonalUnique, Firstname, Surname, 0, ?, ?, 0, ?, ?, ?, ? FROM "
                           "personaldetails WHERE PersonalUnique = ?"),
            {feeKey, type, code, value, lessons, prepaid, member});
}

inline void addGroup(const TestDatabase &db, qint32 key, const QString &name, int maximum)
{
    db.exec(QStringLiteral("INSERT INTO groupnames (ClubUnique, Clubname, Maxnumber) VALUES "
                           "(?, ?, ?)"),
            {key, name, maximum});
}

inline qint32 addSession(const TestDatabase &db, const QDateTime &start, const QString &caption)
{
    db.exec(QStringLiteral("INSERT INTO sched (Start, Finish, Caption) VALUES (?, ?, ?)"),
            {start.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")),
             start.addSecs(3600).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")), caption});
    return db.scalar(QStringLiteral("SELECT max(Id) FROM sched")).toInt();
}

} // namespace tolvane::test
