#pragma once

#include "support/TestDatabase.h"

#include <QDate>

namespace tolvane::test {

// Group 1 with grades 1 to 4 ("White" to "Black", 10 to 40 sessions, belts 101 to 104 with
// 5 to 8 in stock) and five members of the group: ADAMS at grade 1 with a booking-extras row
// and 2 sessions to go; Brown without an extras row; Clark not in training; Dunn at grade 9,
// which the set does not hold; Evans at grade 2 with two extras rows and 3 sessions to go.
inline void writePromotionFixture(const TestDatabase &db)
{
    db.exec(QStringLiteral("INSERT INTO groupnames (ClubUnique, Clubname) VALUES (1, 'Juniors')"));
    const char *grades[] = {"White", "Green", "Blue", "Black"};
    for (int grade = 1; grade <= 4; ++grade) {
        db.exec(QStringLiteral("INSERT INTO gradenames (Gradenumber, GradeTot, GroupRefno, "
                               "GradeStockCode, Gradedescription) VALUES (?, ?, 1, ?, ?)"),
                {grade, grade * 10, 100 + grade, QString::fromLatin1(grades[grade - 1])});
        db.exec(QStringLiteral("INSERT INTO stock (\"Unique\", StockDescription, Total) "
                               "VALUES (?, ?, ?)"),
                {100 + grade, QStringLiteral("Belt ") + QString::fromLatin1(grades[grade - 1]),
                 4 + grade});
    }
    struct Member
    {
        int number;
        const char *firstname;
        const char *surname;
        int grade;
        int sessionsToGo;
        bool training;
        int extrasRows;
    };
    const Member members[] = {
        {1, "ANNA", "ADAMS", 1, 2, true, 1}, {2, "Ben", "Brown", 1, 0, true, 0},
        {3, "Cara", "Clark", 1, 0, false, 1}, {4, "Dan", "Dunn", 9, 0, true, 1},
        {5, "Eve", "Evans", 2, 3, true, 2},
    };
    for (const Member &m : members) {
        db.exec(QStringLiteral("INSERT INTO personaldetails (PersonalUnique, Firstname, Surname, "
                               "Clubnumber, Trainingstatus, Gradenumber, Gradedescription, "
                               "GradeTot) VALUES (?, ?, ?, 1, ?, ?, ?, ?)"),
                {m.number, QString::fromLatin1(m.firstname), QString::fromLatin1(m.surname),
                 m.training, m.grade,
                 m.grade <= 4 ? QString::fromLatin1(grades[m.grade - 1]) : QStringLiteral("Odd"),
                 m.sessionsToGo});
        for (int row = 0; row < m.extrasRows; ++row)
            db.exec(QStringLiteral("INSERT INTO cbextras (PersonalUnique, Clubnumber) VALUES (?, 1)"),
                    {m.number});
    }
}

} // namespace tolvane::test
