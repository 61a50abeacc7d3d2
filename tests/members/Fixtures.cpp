/*
 * Inserts single rows for groups, grades, membership types and members, and returns the key that
 * other rows refer to. Keys made by the database are read with last_insert_rowid(), so that read
 * must directly follow the insert. A membership type is the exception: its caller picks the key.
 */
#include "Fixtures.h"

#include <QSqlQuery>

namespace tolvane::test {

namespace {

qint32 lastKey(const TestDatabase &db)
{
    return db.scalar(QStringLiteral("SELECT last_insert_rowid()")).toInt();
}

} // namespace

qint32 addGroup(const TestDatabase &db, const QString &name, qint32 type)
{
    db.exec(QStringLiteral("INSERT INTO groupnames (ClubType, Clubname) VALUES (?, ?)"),
            {type, name});
    return lastKey(db);
}

qint32 addGrade(const TestDatabase &db, qint32 group, qint32 number, const QString &description,
                qint32 sessions, const QString &mark)
{
    // An empty mark is stored as NULL, not as an empty text.
    db.exec(QStringLiteral("INSERT INTO gradenames (GroupRefno, Gradenumber, Gradedescription, "
                           "GradeTot, Gradecode) VALUES (?, ?, ?, ?, ?)"),
            {group, number, description, sessions, mark.isEmpty() ? QVariant() : mark});
    return lastKey(db);
}

qint32 addMembershipType(const TestDatabase &db, qint32 key, const QString &description)
{
    db.exec(QStringLiteral("INSERT INTO Membership (MembTypeUniq, MemberTypeDesc) VALUES (?, ?)"),
            {key, description});
    return key;
}

qint32 addMember(const TestDatabase &db, const MemberValues &values)
{
    // An invalid licence expiry, the default, is stored as NULL. Of the group just the number is
    // written, so a test that needs Clubname or ClubType on the member sets them itself.
    db.exec(QStringLiteral("INSERT INTO personaldetails (Firstname, Surname, DOB, Postcode, "
                           "Clubnumber, Gradenumber, GradeTot, Licenceexpiry, Joindate) "
                           "VALUES (?, ?, ?, 'AB1 2CD', ?, ?, ?, ?, '2020-01-01')"),
            {values.firstname, values.surname, values.born, values.group, values.gradeNumber,
             values.sessions,
             values.licenceExpiry.isValid() ? QVariant(values.licenceExpiry) : QVariant()});
    return lastKey(db);
}

} // namespace tolvane::test
