/*
 * Times the program's commit of grade proposals against the same members promoted by raw SQL. The
 * members are picked once and used in every run. Each run first fills the proposal table, then
 * calls commitProposals(), then runs the floor with the same members, grade and day. The proposals
 * must be in place before the commit, which is given nothing but the day.
 */
#include "PromotionBench.h"

#include "WorkCopy.h"
#include "utilities/core/Promotion.h"

#include <QDate>
#include <cstdio>
#include <cstdlib>

namespace tolvane::bench {

namespace {

constexpr int Promoted = 500;

QList<qint32> membersToPromote()
{
    QList<qint32> members;
    Prepared query(QStringLiteral("SELECT PersonalUnique FROM personaldetails WHERE "
                                  "Trainingstatus = 1 ORDER BY PersonalUnique LIMIT ?"));
    QSqlQuery &rows = query.run({Promoted});
    while (rows.next())
        members << rows.value(0).toInt();
    return members;
}

// The proposals of a run, every one included (set-up, not timed).
void propose(const QList<qint32> &members, int grade)
{
    execute(QStringLiteral("DELETE FROM tempgrade"));
    Prepared insert(QStringLiteral("INSERT INTO tempgrade (PNumber, GNumber, GDesc, GTotal, "
                                   "Selected) VALUES (?, ?, ?, 40, 1)"));
    // One transaction for the whole set-up spares a commit per row.
    execute(QStringLiteral("BEGIN"));
    for (const qint32 member : members)
        insert.run({member, grade, QStringLiteral("Grade %1").arg(grade)});
    execute(QStringLiteral("COMMIT"));
}

class FloorPromotion
{
public:
    void promote(const QList<qint32> &members, int grade, const QDate &day)
    {
        const QString description = QStringLiteral("Grade %1").arg(grade);
        for (const qint32 member : members) {
            // Each member gets a transaction of his own, so 500 members mean 500 commits.
            m_begin.run();
            m_member.run({grade, description, day, member});
            m_history.run({member, grade, description, day});
            m_commit.run();
        }
    }

private:
    // IMMEDIATE takes SQLite's write lock at the start instead of at the first write.
    Prepared m_begin{QStringLiteral("BEGIN IMMEDIATE")};
    Prepared m_commit{QStringLiteral("COMMIT")};
    Prepared m_member{QStringLiteral("UPDATE personaldetails SET Gradenumber = ?, "
                                     "Gradedescription = ?, GradePassdate = ?, GradeTot = 40 "
                                     "WHERE PersonalUnique = ?")};
    Prepared m_history{QStringLiteral("INSERT INTO oldgrades (Gradepersonunique, Gradenumber, "
                                      "Gradedescription, Gradepassdate) VALUES (?, ?, ?, ?)")};
};

} // namespace

Figure measurePromotion(const QString &label, int runs)
{
    const QList<qint32> members = membersToPromote();
    FloorPromotion floor;
    QList<double> ours, floors;
    for (int i = 0; i < runs; ++i) {
        // A new grade and day for each run: run 0 uses 100 and 1 January 2027, run 31 uses 131 and
        // 1 February.
        const int grade = 100 + i;
        const QDate day = QDate(2027, 1, 1).addDays(i);
        propose(members, grade);
        ours << samples(1, [&] {
                    const auto done = utilities::commitProposals(day);
                    // A run that promoted fewer members than proposed would look too fast, so a
                    // differing count ends the program.
                    if (!done || done->done != members.size()) {
                        std::fputs("bench: the promotion failed\n", stderr);
                        std::exit(1);
                    }
                }).first();
        floors << samples(1, [&] { floor.promote(members, grade, day); }).first();
    }
    return {label, median(ours), median(floors), QStringLiteral("<= 2x")};
}

} // namespace tolvane::bench
