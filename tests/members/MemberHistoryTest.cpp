/*
 * Checks how a member's record takes over past gradings and licences, how the session count moves,
 * how a group's grades are listed and how typed texts are remembered. Tests that need stored data
 * create their own TestDatabase first, because the later calls name just a table, a key or a field
 * and are never handed the database. The two "make current" functions change the Row they are
 * given, while adjustSessionCount finds the member by key and returns the new count.
 */
#include "members/core/MemberHistory.h"

#include "Fixtures.h"
#include "members/core/RememberedTexts.h"

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::members;

TEST(MemberHistory, MakingAGradeCurrentTakesItsSessionCount)
{
    test::TestDatabase db;
    const qint32 karate = test::addGroup(db, QStringLiteral("Karate"), 1);
    test::addGrade(db, karate, 2, QStringLiteral("Red Tag"), 12);
    test::MemberValues values;
    values.group = karate;
    values.gradeNumber = 1;
    values.sessions = 5;
    const qint32 ann = test::addMember(db, values);
    // A copy of the stored row. The expectations below read this object, so they show what
    // makeGradeCurrent did to it, not what the table holds.
    Row member = *Table(u"personaldetails").get(ann).value();

    Row grading = Table(u"oldgrades").newRow();
    grading.set(u"Gradenumber", 2);
    grading.set(u"Gradedescription", QStringLiteral("Red Tag"));
    grading.set(u"Gradepassdate", QDate(2024, 3, 1));
    // True means the group has a grade with this number. Grade 2 was added with 12 sessions, so
    // GradeTot goes from 5 to 12.
    EXPECT_TRUE(*makeGradeCurrent(member, grading));
    EXPECT_EQ(member.integer(u"Gradenumber"), 2);
    EXPECT_EQ(member.integer(u"GradeTot"), 12);
    EXPECT_EQ(member.date(u"GradePassdate"), QDate(2024, 3, 1));

    // A grade the group does not have: made current all the same, with no sessions.
    grading.set(u"Gradenumber", 7);
    EXPECT_FALSE(*makeGradeCurrent(member, grading));
    EXPECT_EQ(member.integer(u"Gradenumber"), 7);
    EXPECT_EQ(member.integer(u"GradeTot"), 0);
}

TEST(MemberHistory, SessionCountMovesByOneAndNeverBelowZero)
{
    test::TestDatabase db;
    test::MemberValues values;
    values.gradeNumber = 1;
    values.sessions = 1;
    const qint32 ann = test::addMember(db, values);
    EXPECT_EQ(*adjustSessionCount(ann, 1), 2);
    EXPECT_EQ(*adjustSessionCount(ann, -1), 1);
    EXPECT_EQ(*adjustSessionCount(ann, -1), 0);
    // The count is already 0, so this step down succeeds and changes nothing: 1, 2, 1, 0, 0.
    EXPECT_EQ(*adjustSessionCount(ann, -1), 0);
    // One member exists, so ann + 1 matches no row and the call fails instead of returning a
    // count.
    EXPECT_FALSE(adjustSessionCount(ann + 1, 1).ok());
}

TEST(MemberHistory, LicenceMadeCurrentIsCopiedToTheMember)
{
    Row member(*findTable(u"personaldetails"));
    Row licence(*findTable(u"oldlicences"));
    licence.set(u"LicencenumberOld", QStringLiteral("BJA-12"));
    licence.set(u"LicenceexpiryOld", QDate(2025, 2, 28));
    makeLicenceCurrent(member, licence);
    EXPECT_EQ(member.text(u"Licencenumber"), QStringLiteral("BJA-12"));
    EXPECT_EQ(member.date(u"Licenceexpiry"), QDate(2025, 2, 28));
}

TEST(MemberHistory, GradePickerListsTheGroupsGradesByNumber)
{
    test::TestDatabase db;
    const qint32 karate = test::addGroup(db, QStringLiteral("Karate"), 1);
    const qint32 judo = test::addGroup(db, QStringLiteral("Judo"), 1);
    test::addGrade(db, karate, 2, QStringLiteral("Red"), 10);
    test::addGrade(db, judo, 1, QStringLiteral("Mon"), 10);
    test::addGrade(db, karate, 1, QStringLiteral("White"), 10);
    // White was added last but comes first, so the order is that of the grade numbers; judo's
    // grade 1 stays out.
    EXPECT_EQ(*gradePickerEntries(karate),
              (PickerEntries{{QStringLiteral("White"), 1}, {QStringLiteral("Red"), 2}}));
    EXPECT_TRUE(gradePickerEntries(99)->isEmpty());
}

TEST(MemberHistory, PanelsCountTheirInvalidEntries)
{
    // The two empty texts and the single space count one each, and the valid date adds nothing: 3.
    EXPECT_EQ(invalidAwardEntries({}, QStringLiteral(" "), {}, QDate(2024, 1, 1)), 3);
    EXPECT_EQ(invalidAwardEntries(QStringLiteral("Gold"), QStringLiteral("9.5"),
                                  QStringLiteral("Leeds"), QDate(2024, 1, 1)),
              0);
    EXPECT_EQ(invalidLicenceEntries(QStringLiteral("  "), QDate()), 2);
    EXPECT_EQ(invalidGradingEntries(0, QDate(2024, 1, 1)), 1);
}

TEST(RememberedTexts, ComparedExactlyAfterTrimmingAndStoredOnce)
{
    test::TestDatabase db;
    struct Step
    {
        const char *typed;
        bool rowsExisted;
        bool stored;
    };
    // The steps share one database and build on each other, so their order matters: rowsExisted is
    // false just for the first.
    const Step steps[] = {
        {"", false, true},   // a first blank exit stores one blank entry
        {"  ", true, false}, // later blank exits store nothing
        {"Leeds", true, true}, {" Leeds ", true, false},
        {"LEEDS", true, true}, // differs in case only: stored again
    };
    for (const Step &step : steps) {
        const Remembering remembering =
            rememberText(RememberedField::Town, QString::fromLatin1(step.typed));
        ASSERT_TRUE(remembering.result.ok());
        EXPECT_EQ(remembering.rowsExisted, step.rowsExisted) << step.typed;
        EXPECT_EQ(remembering.stored, step.stored) << step.typed;
    }
    EXPECT_EQ(*rememberedTexts(RememberedField::Town),
              (QStringList{QString(), QStringLiteral("Leeds"), QStringLiteral("LEEDS")}));
    // Fields keep separate lists, so Leeds, already known as a town, is still new as an award
    // description.
    EXPECT_TRUE(rememberedTexts(RememberedField::AwardDescription)->isEmpty());
    EXPECT_TRUE(rememberText(RememberedField::AwardDescription, QStringLiteral("Leeds")).stored);
}
