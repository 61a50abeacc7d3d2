#pragma once

#include "reports/core/CustomReport.h"
#include "storage/core/Fields.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <QStringList>

namespace tolvane::test {

// Four members that differ in each field the custom report's tests filter on: case of the
// surname, age status, date of birth, training, blank fields and a memo with a comma and a
// line end.
struct CustomReportFixture
{
    TestDatabase db;

    CustomReportFixture()
    {
        member(1, "Ann", "Smith", "J", QDate(1999, 12, 31), true, "Judo", {},
               "Left knee, careful\r\nNo sparring");
        member(2, "Bob", "Jones", "S", QDate(2000, 1, 1), false, "Karate", "bob@example.org", {});
        member(3, "Cy", "SMITHSON", "J", QDate(2005, 6, 15), true, {}, "cy@example.org", {});
        member(4, "Di", "O'Neil", "S", QDate(), true, {}, {}, {});
    }

    void member(int key, const QString &firstname, const QString &surname, const QString &ageStatus,
                const QDate &dob, bool training, const QString &club, const QString &email,
                const QString &comments) const
    {
        const auto orNull = [](const QString &text) {
            return text.isEmpty() ? QVariant() : QVariant(text);
        };
        db.exec("INSERT INTO personaldetails (PersonalUnique, Firstname, Surname, AgeStatus, DOB, "
                "Trainingstatus, Clubname, Email, Comments) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {key, firstname, surname, ageStatus, dob.isValid() ? QVariant(dob) : QVariant(),
                 training ? 1 : 0, orNull(club), orNull(email), orNull(comments)});
    }
};

inline QStringList surnames(const QList<Row> &members)
{
    QStringList names;
    for (const Row &member : members)
        names << member.text(tolvane::fields::personaldetails::Surname);
    return names;
}

} // namespace tolvane::test
