/*
 * Sets up a test database holding the tables the scheduler works with, and gives tests short ways
 * to fill it, count its rows and take a snapshot of the stored sessions. The tables are created as
 * the fixture is constructed, so a type derived from it can open them from its own members. Editor
 * values are built separately and touch no database.
 */
#pragma once

#include "scheduler/core/SessionEditorValues.h"
#include "scheduler/core/TdmScheduler.h"
#include "support/TestDatabase.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace tolvane::scheduler::test {

// A fresh database with the scheduler's tables and builders for what it reads.
struct SchedulerFixture
{
    tolvane::test::TestDatabase db{
        {QStringLiteral("sched.DB"), QStringLiteral("events.DB"), QStringLiteral("groupnames.DB"),
         QStringLiteral("instructor.DB"), QStringLiteral("personaldetails.DB"),
         QStringLiteral("classbooking.DB"), QStringLiteral("clubnames.DB"),
         QStringLiteral("Resources.DB")}};

    void instructor(int key, const QString &name) const
    {
        db.exec("INSERT INTO instructor (InstructorUnique, Clubinstructor) VALUES (?, ?)",
                {key, name});
    }
    void group(int key, const QString &name, int instructor) const
    {
        db.exec("INSERT INTO groupnames (ClubUnique, Clubname, Clubinstructor) VALUES (?, ?, ?)",
                {key, name, instructor});
    }
    // The defaults describe a member in training of type 2; the flag is stored as 1 or 0.
    void member(int key, const QString &firstname, const QString &surname, bool training = true,
                int memberType = 2) const
    {
        db.exec("INSERT INTO personaldetails (PersonalUnique, Firstname, Surname, Trainingstatus, "
                "MemberTypeNo) VALUES (?, ?, ?, ?, ?)",
                {key, firstname, surname, training ? 1 : 0, memberType});
    }
    int count(const QString &table) const
    {
        // A table name cannot be a bound parameter, so it is joined into the statement and must be
        // a plain name.
        return db.scalar("SELECT COUNT(*) FROM " + table).toInt();
    }
    // Every row of sched and events but those of one session, to compare before and after.
    QStringList allSessionRows(int exceptSession = 0) const
    {
        // Each row becomes one text such as "sched:1|...", so two snapshots compare as plain
        // lists. A null column and an empty one look alike here.
        QStringList rows;
        for (const auto &[table, key] :
             {std::pair{QStringLiteral("sched"), QStringLiteral("Id")},
              std::pair{QStringLiteral("events"), QStringLiteral("ScheduleID")}}) {
            // Sorting by the first column keeps the order stable between snapshots. A row whose
            // key is null is left out, because null <> 0 is not true in SQL.
            QSqlQuery query = db.exec(
                "SELECT * FROM " + table + " WHERE " + key + " <> ? ORDER BY 1", {exceptSession});
            while (query.next()) {
                QStringList values;
                for (int column = 0; column < query.record().count(); ++column)
                    values << query.value(column).toString();
                rows << table + ':' + values.join(u'|');
            }
        }
        return rows;
    }
};

// Editor values of a session of 2024 from `start` lasting `minutes`.
inline SessionValues sessionValues(const QDateTime &start, int minutes = 60,
                                   const QString &caption = QStringLiteral("Judo"))
{
    SessionValues values;
    values.start = start;
    // addSecs counts in seconds, hence the factor 60.
    values.finish = start.addSecs(60 * minutes);
    values.caption = caption;
    values.place = {rnMainHall, 7};
    return values;
}

} // namespace tolvane::scheduler::test
