/*
 * Tests the functions that store groups, grades, default marks and the grade numbers of members,
 * without any editor. Grade numbers run from 1 within each group, and a member refers to a grade
 * by group and number, so deleting or moving a grade has to renumber members too. Most checks
 * flatten the rows into one string, which shows keys, numbers and marks at once. Triggers make a
 * chosen step fail, to show that the whole change is undone.
 */
#include "office/core/GradeSets.h"
#include "office/core/TrainingGroups.h"
#include "support/TestDatabase.h"

#include <functional>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::office;

namespace {

// Two groups (1 and 2) with five and two grades; grade keys are 10 + number in group 1.
struct Grades
{
    test::TestDatabase db;

    Grades()
    {
        db.exec("INSERT INTO groupnames (ClubUnique, ClubType, Clubname) VALUES "
                "(1, 1, 'Karate'), (2, 2, 'Yoga')");
        // Keys and numbers differ (key 13 is number 3), so code that mixes them up gives a visibly
        // wrong result.
        db.exec("INSERT INTO gradenames (\"Unique\", GroupRefno, Gradenumber, Gradedescription, "
                "Gradecode) VALUES (11, 1, 1, 'White', 'J'), (12, 1, 2, 'Yellow', NULL), "
                "(13, 1, 3, 'Orange', NULL), (14, 1, 4, 'Green', NULL), (15, 1, 5, 'Black', 'S'), "
                "(21, 2, 1, 'Not Applicable', 'J'), (22, 2, 2, 'Not Applicable', 'S')");
    }

    // "key:number:mark" of a group's grades, in order; an empty mark as "-".
    QString grades(qint32 group) const
    {
        // The inner query puts the rows in order before they are joined. Without ifnull a NULL
        // mark would turn the whole entry into NULL, and group_concat would leave that grade out.
        return db
            .scalar("SELECT group_concat(\"Unique\" || ':' || Gradenumber || ':' || "
                    "ifnull(Gradecode, '-'), ',') FROM (SELECT * FROM gradenames "
                    "WHERE GroupRefno = ? ORDER BY Gradenumber, \"Unique\")",
                    {group})
            .toString();
    }
};

// The message of a default mark that could not be set; empty when it was set.
QString markFailure(qint32 grade, char mark)
{
    const Result<> marked = setDefaultMark(grade, QLatin1Char(mark));
    return marked ? QString() : marked.failure().text();
}

GroupEntry group(const QString &name, qint32 type, qint32 instructor = 1)
{
    // The fixed values are a class size of 12 and seven day flags, Sunday first, with Sunday and
    // Wednesday set.
    return {name, instructor, type, 12, {true, false, false, true, false, false, false}};
}

} // namespace

TEST(TrainingGroups, ANewGroupComesWithTheDefaultGradesOfItsType)
{
    test::TestDatabase db;
    struct Case
    {
        qint32 type;
        QString grades;
    } cases[] = {
        {1, "1:J:Default Junior Grade:0:0,2:S:Default Senior Grade:0:0"},
        {2, "1:J:Not Applicable:0:0,2:S:Not Applicable:0:0"},
    };
    for (const Case &c : cases) {
        // The result reports the group and its default grades separately, so both are checked.
        // Dereferencing the group's result gives the new key.
        const NewGroup added = addGroup(group(QStringLiteral("Group"), c.type));
        ASSERT_TRUE(added.group.ok());
        ASSERT_TRUE(added.defaultGrades.ok());
        EXPECT_EQ(db.scalar("SELECT group_concat(Gradenumber || ':' || Gradecode || ':' || "
                            "Gradedescription || ':' || GradeTot || ':' || GradeStockCode, ',') "
                            "FROM (SELECT * FROM gradenames WHERE GroupRefno = ? "
                            "ORDER BY Gradenumber)",
                            {*added.group})
                      .toString(),
                  c.grades);
    }
    // Key 2 is the group of the second case. The text reads as type 2, instructor 1, size 12,
    // Sunday 1, Monday 0, Wednesday 1.
    EXPECT_EQ(db.scalar("SELECT ClubType || Clubinstructor || Maxnumber || Sunday || Monday || "
                        "Wednesday FROM groupnames WHERE ClubUnique = 2")
                  .toString(),
              QStringLiteral("2112101"));
}

TEST(TrainingGroups, CountsEveryEntryThatCannotBeStored)
{
    // Type 0 and instructor 0 mean not chosen, and a name of one space counts as blank, which
    // makes three.
    EXPECT_EQ(countInvalidGroup(group(QStringLiteral(" "), 0, 0)), 3);
    EXPECT_EQ(countInvalidGroup(group(QStringLiteral("Judo"), 2, 0)), 1); // no instructor
    EXPECT_EQ(countInvalidGroup(group(QStringLiteral("Judo"), 2, 4)), 0);
}

TEST(GradeSets, CountsEveryEntryThatCannotBeStored)
{
    struct Case
    {
        // Sessions are checked as typed text, so "ten", an empty text and 8000000042, which does
        // not fit in 32 bits, each count as one error.
        GradeEntry grade;
        int invalid;
    } cases[] = {
        {{"Blue", "10", 7}, 0},         {{"Blue", "ten", 7}, 1}, {{"Blue", "", 7}, 1},
        {{"Blue", "8000000042", 7}, 1}, {{" ", "", 0}, 3}, // 0: no stock item chosen
    };
    for (const Case &c : cases)
        EXPECT_EQ(countInvalidGrade(c.grade), c.invalid) << c.grade.sessions.toStdString();
}

TEST(GradeSets, AGradeGoesLastInItsGroupAndNeedsAGroup)
{
    Grades grades;
    // The arguments are group 2 and key 0 for a new grade. It becomes number 3 after Yoga's two
    // and gets no mark, hence "3107-".
    const Result<qint32> added =
        storeGrade(2, 0, {QStringLiteral("Teacher"), QStringLiteral("10"), 7});
    ASSERT_TRUE(added.ok());
    EXPECT_EQ(grades.db
                  .scalar("SELECT Gradenumber || GradeTot || GradeStockCode || "
                          "ifnull(Gradecode, '-') FROM gradenames WHERE \"Unique\" = ?",
                          {*added})
                  .toString(),
              QStringLiteral("3107-"));
    // Group 0 means none chosen. The count confirms that the refusal left no row behind.
    EXPECT_FALSE(storeGrade(0, 0, {QStringLiteral("Teacher"), QStringLiteral("10"), 7}).ok());
    EXPECT_EQ(grades.db.scalar("SELECT COUNT(*) FROM gradenames WHERE GroupRefno = 0").toInt(), 0);
}

TEST(GradeSets, DeletingAGradeRenumbersItsOwnGroupOnly)
{
    Grades grades;
    ASSERT_TRUE(deleteGrade(12).ok());
    // The grades behind key 12 each move up one place and keep their marks, so Black is number 4
    // and still S.
    EXPECT_EQ(grades.grades(1), QStringLiteral("11:1:J,13:2:-,14:3:-,15:4:S"));
    EXPECT_EQ(grades.grades(2), QStringLiteral("21:1:J,22:2:S"));
}

TEST(GradeSets, AMoveNumbersByKeyEvenWhenTwoDescriptionsAreEqual)
{
    Grades grades;
    // Only keys are passed, no group. Karate's grades are not in the list.
    ASSERT_TRUE(reorderGrades({22, 21}).ok());
    EXPECT_EQ(grades.grades(2), QStringLiteral("22:1:S,21:2:J"));
}

TEST(GradeSets, MovingAMarkLeavesOneAndRefusesAMarkedGrade)
{
    Grades grades;
    EXPECT_TRUE(setDefaultMark(13, QLatin1Char('J')).ok());
    // The grade that loses its mark is left with a single space, not NULL, so key 11 ends in a
    // space where unmarked grades show "-".
    EXPECT_EQ(grades.grades(1), QStringLiteral("11:1: ,12:2:-,13:3:J,14:4:-,15:5:S"));
    // Key 15 already holds S, and overwriting it would leave the group without a senior default.
    // Key 99 does not exist and gets a message of its own.
    EXPECT_EQ(markFailure(15, 'J'), "Unable to set the default: possibly already set! [TL:L6022]");
    EXPECT_EQ(markFailure(99, 'S'), "Unable to locate grade record to update. [TL:L6110]");
    EXPECT_EQ(grades.grades(1), QStringLiteral("11:1: ,12:2:-,13:3:J,14:4:-,15:5:S"));
    // Each group has its own pair of marks, so Yoga keeps its J when Karate's moves.
    EXPECT_EQ(grades.grades(2), QStringLiteral("21:1:J,22:2:S"));
}

TEST(GradeSets, AMarkThatCannotBeSetStaysWhereItWas)
{
    Grades grades;
    // Only writing J is refused, so taking the mark off key 11 would succeed. J still on key 11
    // afterwards shows that no half of the move was kept.
    grades.db.exec("CREATE TRIGGER refuse BEFORE UPDATE OF Gradecode ON gradenames "
                   "WHEN NEW.Gradecode = 'J' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_EQ(markFailure(13, 'J'), "Unable to update grade code. [TL:L6054]");
    EXPECT_EQ(grades.grades(1), QStringLiteral("11:1:J,12:2:-,13:3:-,14:4:-,15:5:S"));
}

// When Yellow goes, Ann at Orange drops from 3 to 2 and Bob at Green from 4 to 3. Cy, who held
// Yellow, keeps number 2, which is now Orange. Di is in the other group and has no next belt.
TEST(GradeSets, MembersFollowTheirGradeWhenGradesAreDeletedOrMoved)
{
    struct Case
    {
        const char *change;
        // The change is held as a function so that it runs only after the case's own database and
        // members exist.
        std::function<bool()> apply;
        // "surname:number:the belt now at that number:the next belt by number" of each member
        QString members;
    } cases[] = {
        {"grade 2 deleted", [] { return deleteGrade(12).ok(); },
         "Ann:2:Orange:Green,Bob:3:Green:Black,Cy:2:Orange:Green,Di:2:Not Applicable:"},
        {"grade 4 moved to the top",
         [] {
             // The order becomes Green, White, Yellow, Orange, Black: Bob goes from 4 to 1, Cy
             // from 2 to 3 and Ann from 3 to 4. New numbers must come from the old ones, because
             // moving Cy to 3 first and then everyone at 3 to 4 would carry Cy along with Ann.
             return reorderGrades({14, 11, 12, 13, 15}).ok();
         },
         "Ann:4:Orange:Black,Bob:1:Green:White,Cy:3:Yellow:Orange,Di:2:Not Applicable:"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.change);
        Grades grades;
        // Ann at Orange (3) and Bob at Green (4) of Karate, Cy at the deleted or moved Yellow
        // (2), Di of Yoga at 2.
        grades.db.exec("INSERT INTO personaldetails (Surname, Clubnumber, Gradenumber, "
                       "Gradedescription) VALUES ('Ann', 1, 3, 'Orange'), ('Bob', 1, 4, 'Green'), "
                       "('Cy', 1, 2, 'Yellow'), ('Di', 2, 2, 'Not Applicable')");
        ASSERT_TRUE(c.apply());
        // The left join keeps a member who has no next belt. The plain join drops one whose number
        // matches no grade, so such a member would be missing from the text.
        EXPECT_EQ(grades.db
                      .scalar("SELECT group_concat(p.Surname || ':' || p.Gradenumber || ':' || "
                              "g.Gradedescription || ':' || ifnull(n.Gradedescription, ''), ',') "
                              "FROM (SELECT * FROM personaldetails ORDER BY Surname) p "
                              "JOIN gradenames g ON g.GroupRefno = p.Clubnumber AND "
                              "g.Gradenumber = p.Gradenumber LEFT JOIN gradenames n ON "
                              "n.GroupRefno = p.Clubnumber AND n.Gradenumber = p.Gradenumber + 1")
                      .toString(),
                  c.members);
        // The members keep the descriptions they stored.
        EXPECT_EQ(grades.db
                      .scalar("SELECT group_concat(Gradedescription, ',') FROM "
                              "(SELECT * FROM personaldetails ORDER BY Surname)")
                      .toString(),
                  QStringLiteral("Orange,Green,Yellow,Not Applicable"));
    }
}

TEST(GradeSets, AMemberThatCannotFollowUndoesTheDelete)
{
    Grades grades;
    grades.db.exec("INSERT INTO personaldetails (Surname, Clubnumber, Gradenumber) "
                   "VALUES ('Ann', 1, 3)");
    // The trigger guards only the members table, so the grade rows can change freely. Finding them
    // unchanged shows that grades and members are saved or undone together.
    grades.db.exec("CREATE TRIGGER refuse BEFORE UPDATE OF Gradenumber ON personaldetails "
                   "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_EQ(deleteGrade(12).failure().text(),
              QStringLiteral("Unable to perform the renumbering of the Grade Records. [TL:L5708]"));
    EXPECT_EQ(grades.grades(1), QStringLiteral("11:1:J,12:2:-,13:3:-,14:4:-,15:5:S"));
    // The move would take Ann from 3 to 4 and meets the same refusal.
    EXPECT_FALSE(reorderGrades({14, 11, 12, 13, 15}).ok());
    EXPECT_EQ(grades.grades(1), QStringLiteral("11:1:J,12:2:-,13:3:-,14:4:-,15:5:S"));
}
