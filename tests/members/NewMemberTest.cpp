/*
 * Checks how a new or copied member is written: fields are checked, a default grade is chosen by
 * age, and the member, its first grading and, when given, its first licence are stored. Centre
 * gives each test a fresh database with one group of four grades. The usual path is a row from
 * typedMember or copiedMemberRow, some changed fields, saveNewMember, then SQL reads of the
 * result. The third argument of saveNewMember carries the card tag flag, the group filter used for
 * copies and the first licence.
 */
#include "members/core/NewMember.h"

#include "Fixtures.h"
#include "members/core/MemberCopy.h"
#include "platform/core/Clock.h"

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::members;

namespace {

struct Centre
{
    test::TestDatabase db;
    qint32 karate = test::addGroup(db, QStringLiteral("Karate"), 1);

    Centre()
    {
        // White has a blank mark, so it is nobody's default although it has the lowest number. Two
        // grades carry S, so the tests can tell that the lower one, Yellow, is taken.
        test::addGrade(db, karate, 1, QStringLiteral("White"), 20, QStringLiteral(" "));
        test::addGrade(db, karate, 2, QStringLiteral("Red Tag"), 12, QStringLiteral("J"));
        test::addGrade(db, karate, 3, QStringLiteral("Yellow"), 30, QStringLiteral("S"));
        test::addGrade(db, karate, 4, QStringLiteral("Orange"), 40, QStringLiteral("S"));
    }

    // Gives a row that passes the field check as it stands, so a test can spoil or replace just
    // the field it is about. Nothing is stored yet.
    Row typedMember(QDate born) const
    {
        // The day comes from the clock, so a test that compares the stored join date with a fixed
        // day must set clock::ScopedFixed first.
        Row row = newMemberRow(clock::today());
        row.set(u"Firstname", QStringLiteral("Ann"));
        row.set(u"Surname", QStringLiteral("Smith"));
        row.set(u"Postcode", QStringLiteral("AB1 2CD"));
        row.set(u"DOB", born);
        // The group has to be on the row before the save, since the default grade is looked up
        // among that group's grades.
        EXPECT_TRUE(assignGroup(row, karate).ok());
        return row;
    }

    int count(const char *table) const
    {
        return db.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table)).toInt();
    }
};

} // namespace

TEST(NewMember, StartsAtTheDefaultGradeOfItsAge)
{
    const clock::ScopedFixed today(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
    struct Case
    {
        QDate born;
        const char *status;
        qint32 grade;
        qint32 sessions;
    };
    const Case cases[] = {
        {QDate(2008, 6, 16), "J", 2, 12}, // 16th birthday tomorrow
        {QDate(2008, 6, 15), "S", 3, 30}, // 16th birthday today: the first S grade
    };
    for (const Case &c : cases) {
        // A new Centre for each case, so the count of one grading row below is not raised by the
        // case before.
        Centre centre;
        Row member = centre.typedMember(c.born);
        const NewMemberSave save = saveNewMember(member, clock::today(), {});
        ASSERT_TRUE(save.written());
        // The saved result holds the new member's key, which links the grading row to the member.
        const qint32 key = *save.saved;
        const auto stored = [&](const char *field) {
            return centre.db.scalar(
                QStringLiteral("SELECT ") + QLatin1String(field) +
                    QStringLiteral(" FROM personaldetails WHERE PersonalUnique = ?"),
                {key});
        };
        EXPECT_EQ(stored("AgeStatus").toString(), QLatin1String(c.status));
        EXPECT_EQ(stored("Gradenumber").toInt(), c.grade);
        EXPECT_EQ(stored("GradeTot").toInt(), c.sessions);
        EXPECT_EQ(stored("GradePassdate").toString(), QStringLiteral("2024-06-15"));
        EXPECT_EQ(stored("Joindate").toString(), QStringLiteral("2024-06-15"));
        EXPECT_EQ(stored("PhotoTag").toInt(), 1);
        EXPECT_EQ(centre.count("oldgrades"), 1);
        // The grading row must repeat the member's own grade number and description and carry the
        // day of the save as its pass date.
        EXPECT_EQ(centre.db
                      .scalar(QStringLiteral("SELECT Gradenumber || ' ' || Gradedescription || ' ' "
                                             "|| Gradepassdate FROM oldgrades WHERE "
                                             "Gradepersonunique = ?"),
                              {key})
                      .toString(),
                  QString::number(c.grade) + u' ' + stored("Gradedescription").toString() +
                      QStringLiteral(" 2024-06-15"));
    }
}

TEST(NewMember, WithoutADefaultGradeHasNoGradeAndNoGradingRow)
{
    Centre centre;
    // Takes the mark from Yellow and Orange. A member born in 1990 needs an S grade, and Red Tag,
    // marked J, is not used in its place.
    centre.db.exec(QStringLiteral("UPDATE gradenames SET Gradecode = NULL WHERE Gradecode = 'S'"));
    Row member = centre.typedMember(QDate(1990, 1, 1));
    const NewMemberSave save = saveNewMember(member, QDate(2024, 6, 15), {});
    ASSERT_TRUE(save.written());
    // The coalesce calls are needed because joining a NULL with || makes the whole text NULL.
    // Empty ends in "0/0//" therefore mean that description and pass date are unset or empty.
    EXPECT_EQ(centre.db
                  .scalar(QStringLiteral("SELECT Gradenumber || '/' || GradeTot || '/' || "
                                         "coalesce(Gradedescription, '') || '/' || "
                                         "coalesce(GradePassdate, '') FROM personaldetails"))
                  .toString(),
              QStringLiteral("0/0//"));
    EXPECT_EQ(centre.count("oldgrades"), 0);
}

TEST(NewMember, InvalidFieldsAreCountedAndNothingIsWritten)
{
    Centre centre;
    Row member = centre.typedMember(QDate(1990, 1, 1));
    // Spaces alone count as blank, the same as the empty postcode set next.
    member.set(u"Firstname", QStringLiteral("   "));
    member.set(u"Postcode", QString());
    const NewMemberSave save = saveNewMember(member, QDate(2024, 6, 15), {});
    EXPECT_EQ(save.invalid, (QList<MemberField>{MemberField::Firstname, MemberField::Postcode}));
    EXPECT_FALSE(save.written());
    EXPECT_EQ(centre.count("personaldetails"), 0);
    EXPECT_EQ(centre.count("oldgrades"), 0);

    // The first name and postcode are still blank from above, so two missing dates bring the count
    // to 4.
    member.set(u"DOB", QDate());
    member.set(u"Joindate", QDate());
    EXPECT_EQ(checkMember(member, QDate(2024, 6, 15)).size(), 4);
}

TEST(NewMember, AFailedGradingRowLeavesNoMemberBehind)
{
    Centre centre;
    // Without this table the grading insert fails after the fields have passed their check, which
    // tests that member and grading are stored together or not at all.
    centre.db.exec(QStringLiteral("DROP TABLE oldgrades"));
    Row member = centre.typedMember(QDate(1990, 1, 1));
    const NewMemberSave save = saveNewMember(member, QDate(2024, 6, 15), {});
    ASSERT_FALSE(save.saved.ok());
    ASSERT_NE(save.saved.failure().detail(), nullptr);
    // The failure names the table, which proves that the grading row was the step that failed and
    // not the member row.
    EXPECT_EQ(save.saved.failure().detail()->table, QStringLiteral("oldgrades"));
    EXPECT_EQ(centre.count("personaldetails"), 0);
}

TEST(NewMember, DeskMemberGetsItsFirstLicenceAndNoCardTag)
{
    Centre centre;
    Row member = centre.typedMember(QDate(1990, 1, 1));
    // The number and expiry are set on the member's row as well as passed as FirstLicence; the
    // check below reads the row that FirstLicence adds to oldlicences.
    member.set(u"Licencenumber", QStringLiteral("L-77"));
    member.set(u"Licenceexpiry", QDate(2025, 6, 15));
    const NewMemberSave save = saveNewMember(
        member, QDate(2024, 6, 15),
        {false, std::nullopt, FirstLicence{QStringLiteral("L-77"), QDate(2025, 6, 15)}});
    ASSERT_TRUE(save.written());
    // The false passed first in the save options gives 0 here; with default options the tag is
    // stored as 1.
    EXPECT_EQ(centre.db.scalar(QStringLiteral("SELECT PhotoTag FROM personaldetails")).toInt(), 0);
    EXPECT_EQ(centre.db
                  .scalar(QStringLiteral("SELECT LicenceReference || ' ' || LicencenumberOld || "
                                         "' ' || LicenceexpiryOld FROM oldlicences"))
                  .toString(),
              QString::number(*save.saved) + QStringLiteral(" L-77 2025-06-15"));
}

TEST(NewMember, ClubTypeIsTheGroupsOwn)
{
    Centre centre;
    const qint32 yoga = test::addGroup(centre.db, QStringLiteral("Yoga"), 2);
    Row member = centre.typedMember(QDate(1990, 1, 1));
    member.set(u"ClubType", 1); // as a type picker might have shown
    // The row already belongs to Karate from typedMember. Assigning again replaces number, name
    // and type together, so the 1 set above becomes Yoga's 2.
    ASSERT_TRUE(assignGroup(member, yoga).ok());
    ASSERT_TRUE(saveNewMember(member, QDate(2024, 6, 15), {}).written());
    EXPECT_EQ(centre.db
                  .scalar(QStringLiteral("SELECT ClubType || Clubname || Clubnumber "
                                         "FROM personaldetails"))
                  .toString(),
              QStringLiteral("2Yoga") + QString::number(yoga));
    EXPECT_TRUE(assignGroup(member, 999).failure().is(DataError::Kind::NotFound));
}

TEST(MemberRecords, DeleteKeepsTheHistoryAndNumbersAreNeverReused)
{
    Centre centre;
    const qint32 ann = test::addMember(centre.db);
    // One row in each history table, all tied to ann's key, makes the total of 3 that must survive
    // the delete.
    centre.db.exec(QStringLiteral("INSERT INTO oldgrades (Gradepersonunique) VALUES (?)"), {ann});
    centre.db.exec(QStringLiteral("INSERT INTO oldlicences (LicenceReference) VALUES (?)"), {ann});
    centre.db.exec(QStringLiteral("INSERT INTO awards (AwardUnique, AwardDate) VALUES (?, "
                                  "'2024-01-01')"),
                   {ann});
    ASSERT_TRUE(deleteMember(ann).ok());
    EXPECT_EQ(centre.count("personaldetails"), 0);
    EXPECT_EQ(centre.count("oldgrades") + centre.count("oldlicences") + centre.count("awards"), 3);

    Row member = centre.typedMember(QDate(1990, 1, 1));
    const NewMemberSave save = saveNewMember(member, QDate(2024, 6, 15), {});
    ASSERT_TRUE(save.written());
    // The member table was empty again at this point, so a key taken from the highest existing row
    // could have repeated ann's. That would have attached the kept history to the new member.
    EXPECT_GT(*save.saved, ann);
}

TEST(MemberRecords, TrainingAndCardTagFlipAtOnce)
{
    Centre centre;
    const qint32 ann = test::addMember(centre.db);
    ASSERT_TRUE(toggleMemberFlag(ann, fields::personaldetails::Trainingstatus).ok());
    ASSERT_TRUE(toggleMemberFlag(ann, fields::personaldetails::PhotoTag).ok());
    // Training goes from 1 to 0 and the card tag from 0 to 1, read back as "01". No save call is
    // needed between the toggle and the read.
    EXPECT_EQ(centre.db
                  .scalar(QStringLiteral("SELECT Trainingstatus || PhotoTag FROM "
                                         "personaldetails"))
                  .toString(),
              QStringLiteral("01"));
}

TEST(MemberCopy, NothingTickedKeepsOnlyTheDefaults)
{
    Centre centre;
    Row source = centre.typedMember(QDate(1990, 1, 1));
    source.set(u"Address1", QStringLiteral("1 High Street"));
    source.set(u"MemberTypeNo", 2);
    source.set(u"Telephone", QStringLiteral("0113"));
    // The source has an address, a member type, a telephone number and a group, so each empty
    // value below shows that the copy dropped it.
    const Row copy = copiedMemberRow(source, CopyParts::none(), QDate(2024, 6, 15));
    EXPECT_TRUE(copy.isNull(u"Surname"));
    EXPECT_TRUE(copy.isNull(u"Address1"));
    EXPECT_TRUE(copy.isNull(u"Telephone"));
    // Unticked numbers come out as 0, whereas unticked texts are null.
    EXPECT_EQ(copy.integer(u"Clubnumber"), 0);
    EXPECT_EQ(copy.integer(u"ClubType"), 0);
    EXPECT_EQ(copy.integer(u"MemberTypeNo"), 0);
    // This is the default birth date, not the 1990 one of the source.
    EXPECT_EQ(copy.date(u"DOB"), QDate(1985, 1, 1));
    EXPECT_EQ(copy.date(u"Joindate"), QDate(2024, 6, 15));
    EXPECT_TRUE(copy.logical(u"Trainingstatus"));

    // A default CopyParts has its parts ticked, the opposite of none().
    const Row all = copiedMemberRow(source, CopyParts(), QDate(2024, 6, 15));
    EXPECT_EQ(all.text(u"Surname"), QStringLiteral("Smith"));
    EXPECT_EQ(all.text(u"Address1"), QStringLiteral("1 High Street"));
    EXPECT_EQ(all.integer(u"Clubnumber"), centre.karate);
    EXPECT_EQ(all.integer(u"MemberTypeNo"), 2);
    // The first name is not carried over even with the default parts, so it has to be typed for
    // each copy.
    EXPECT_TRUE(all.isNull(u"Firstname"));
}

TEST(MemberCopy, NeedsNamesAndPostCodeTypedByHand)
{
    Centre centre;
    Row copy = copiedMemberRow(centre.typedMember(QDate(1990, 1, 1)), CopyParts::none(),
                               QDate(2024, 6, 15));
    // Passing a group filter, instead of leaving it empty, is what lets the save choose a group
    // for a copy.
    const NewMemberSave refused =
        saveNewMember(copy, QDate(2024, 6, 15), {true, GroupTypeFilter::All, {}});
    EXPECT_EQ(refused.invalid, (QList<MemberField>{MemberField::Firstname, MemberField::Surname,
                                                   MemberField::Postcode}));
    EXPECT_EQ(centre.count("personaldetails"), 0);
}

TEST(MemberCopy, InAOneGroupCentreTakesTheGroupItsDefaultGradeAndOneGradingRow)
{
    Centre centre;
    // Changes the type before the row is built, so the 2 read back can only be the group's stored
    // type and not the 1 given by addGroup.
    centre.db.exec(QStringLiteral("UPDATE groupnames SET ClubType = 2"));
    Row copy = copiedMemberRow(centre.typedMember(QDate(1990, 1, 1)), CopyParts::none(),
                               QDate(2024, 6, 15));
    copy.set(u"Firstname", QStringLiteral("Bob"));
    copy.set(u"Surname", QStringLiteral("Smith"));
    copy.set(u"Postcode", QStringLiteral("AB1 2CD"));
    const NewMemberSave save =
        saveNewMember(copy, QDate(2024, 6, 15), {true, GroupTypeFilter::All, {}});
    ASSERT_TRUE(save.written());
    // After the group number comes "2Karate330": type 2, Karate, grade 3, 30 sessions. The copy
    // has the default birth date of 1985, which makes it S, and Yellow is the first S grade.
    EXPECT_EQ(centre.db
                  .scalar(QStringLiteral("SELECT Clubnumber || ClubType || Clubname || "
                                         "Gradenumber || GradeTot FROM personaldetails"))
                  .toString(),
              QString::number(centre.karate) + QStringLiteral("2Karate330"));
    EXPECT_EQ(centre.count("oldgrades"), 1);

    // With two groups an unticked group stays empty and gets no grade.
    test::addGroup(centre.db, QStringLiteral("Yoga"), 2);
    // Copied from a row that now belongs to Karate, but with nothing ticked that group is dropped
    // again.
    Row second = copiedMemberRow(copy, CopyParts::none(), QDate(2024, 6, 15));
    second.set(u"Firstname", QStringLiteral("Cy"));
    second.set(u"Surname", QStringLiteral("Smith"));
    second.set(u"Postcode", QStringLiteral("AB1 2CD"));
    ASSERT_TRUE(
        saveNewMember(second, QDate(2024, 6, 15), {true, GroupTypeFilter::All, {}}).written());
    EXPECT_EQ(second.integer(u"Clubnumber"), 0);
    EXPECT_EQ(second.integer(u"Gradenumber"), 0);
    // Still the first copy's row: a member without a group gets no grading row.
    EXPECT_EQ(centre.count("oldgrades"), 1);
}

// A copy takes the group when the group pickers, under the group-type choice in force, list
// exactly one group: what the centre holds in all does not decide.
TEST(MemberCopy, TakesTheGroupWhenThePickersListExactlyOne)
{
    struct Case
    {
        const char *name;
        QList<qint32> groupTypes; // one group of each listed type
        GroupTypeFilter filter;
        bool takesAGroup;
    };
    const QList<Case> cases = {
        {"one group unfiltered", {1}, GroupTypeFilter::All, true},
        {"two groups unfiltered", {1, 2}, GroupTypeFilter::All, false},
        {"two groups, the filter lists one", {1, 2}, GroupTypeFilter::NonMartialArt, true},
        {"one group, the filter lists none", {1}, GroupTypeFilter::NonMartialArt, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        test::TestDatabase db;
        qint32 listed = 0;
        for (const qint32 type : c.groupTypes) {
            const qint32 group = test::addGroup(db, QStringLiteral("Group %1").arg(type), type);
            // The filter's number is compared with the group type. With two groups unfiltered,
            // listed ends as the last one, but takesAGroup is false there and the expected value
            // is 0.
            if (c.filter == GroupTypeFilter::All || qint32(c.filter) == type)
                listed = group;
        }
        // No group is assigned here, so one found after the save can come only from the save
        // itself.
        Row copy = newMemberRow(QDate(2024, 6, 15));
        copy.set(u"Firstname", QStringLiteral("Bob"));
        copy.set(u"Surname", QStringLiteral("Smith"));
        copy.set(u"Postcode", QStringLiteral("AB1 2CD"));
        ASSERT_TRUE(saveNewMember(copy, QDate(2024, 6, 15), {true, c.filter, {}}).written());
        // Each case has its own database with one member, so the SELECT needs no key. For types 1
        // and 2 under NonMartialArt, the second group's number is expected.
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT Clubnumber FROM personaldetails")).toInt(),
                  c.takesAGroup ? listed : 0);
    }
}
