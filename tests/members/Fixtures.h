#pragma once

#include "support/TestDatabase.h"

#include <QDate>
#include <QString>

namespace tolvane::test {

// Builders for the rows that member records need; each returns the new row's key.
qint32 addGroup(const TestDatabase &db, const QString &name, qint32 type);
qint32 addGrade(const TestDatabase &db, qint32 group, qint32 number, const QString &description,
                qint32 sessions, const QString &mark = {});
qint32 addMembershipType(const TestDatabase &db, qint32 key, const QString &description);
struct MemberValues
{
    QString firstname = QStringLiteral("Ann");
    QString surname = QStringLiteral("Smith");
    QDate born = QDate(1990, 5, 6);
    qint32 group = 0;
    qint32 gradeNumber = 0;
    qint32 sessions = 0;
    QDate licenceExpiry;
};
qint32 addMember(const TestDatabase &db, const MemberValues &values = {});

} // namespace tolvane::test
