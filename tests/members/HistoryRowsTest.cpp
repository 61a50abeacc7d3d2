/*
 * Works through a member's licence, grading and award history by way of the editor's panels,
 * buttons and navigators. The tests seed rows with SQL, open the editor, and then compare message
 * texts, held values and stored rows. Order matters: rows have to exist before open() loads them,
 * btnEditRec comes before the buttons that add, edit or delete, and an answer is queued before the
 * click that asks for it.
 */
#include "EditorFixture.h"

#include <QComboBox>
#include <QDateEdit>
#include <QTableView>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::test;

// A licence, a grading and an award of the member: each is edited through its panel and then
// deleted after its question; the member's own fields stay as they were.
TEST(MemberEditor, HistoryRowsAreEditedAndDeletedThroughTheirPanels)
{
    EditorFixture f;
    MemberValues values;
    values.group = f.karate;
    values.gradeNumber = 1;
    const qint32 ann = addMember(f.db, values);
    f.db.exec(QStringLiteral("INSERT INTO oldlicences (LicenceReference, LicencenumberOld, "
                             "LicenceexpiryOld) VALUES (?, 'L-1', '2025-01-31')"),
              {ann});
    f.db.exec(QStringLiteral("INSERT INTO oldgrades (Gradepersonunique, Gradenumber, "
                             "Gradedescription, Gradepassdate) VALUES (?, 1, 'White', "
                             "'2024-01-01')"),
              {ann});
    f.db.exec(QStringLiteral("INSERT INTO awards (AwardUnique, AwardDate, Description, Score, "
                             "Place) VALUES (?, '2024-03-02', 'Silver', '8', 'York')"),
              {ann});
    f.open();
    f.click("btnEditRec");

    f.click("btnLicenceEdit");
    EXPECT_EQ(f.editor->findChild<QDateEdit *>(QStringLiteral("licencedate"))->text(),
              QStringLiteral("31/01/2025"));
    // Two spaces count as no licence number. The first OK is refused with the L4510 message and
    // the panel stays usable, so the same button accepts L-2 afterwards.
    f.type("DBEditLicenceNumb", QStringLiteral("  "));
    f.click("btnLicenceOKUpdate");
    f.type("DBEditLicenceNumb", QStringLiteral("L-2"));
    f.click("btnLicenceOKUpdate");

    f.click("btnGradeEdit");
    // Position 0 is the prompt, so position 2 is Karate's second grade, Yellow.
    f.choose("ComboBoxGrade", 2);
    f.click("btnGradeOKUpdate");

    f.click("btnAwardEdit");
    // Only the score is emptied; description and place keep their loaded values, so the message
    // counts one entry.
    f.type("DBEditAwardScore", QString());
    f.click("btnAwardOKUpdate");
    f.type("DBEditAwardScore", QStringLiteral("9"));
    f.click("btnAwardOKUpdate");
    // Exactly two messages are expected, one for each refusal: the three updates that are accepted
    // add none.
    EXPECT_EQ(f.messages.texts(),
              (QStringList{QStringLiteral("1 entry has invalid data! please correct and try "
                                          "again [TL:L4510]"),
                           QStringLiteral("1 entry has invalid data! please correct and try "
                                          "again [TL:L5236]")}));
    EXPECT_EQ(f.db.scalar(QStringLiteral("SELECT LicencenumberOld || ' ' || LicenceexpiryOld "
                                         "FROM oldlicences"))
                  .toString(),
              QStringLiteral("L-2 2025-01-31"));
    // The update writes the number and the description of the chosen grade together, so 1 White
    // becomes 2 Yellow.
    EXPECT_EQ(f.db.scalar(QStringLiteral("SELECT Gradenumber || ' ' || Gradedescription FROM "
                                         "oldgrades"))
                  .toString(),
              QStringLiteral("2 Yellow"));
    EXPECT_EQ(f.db.scalar(QStringLiteral("SELECT Description || ' ' || Score || ' ' || Place "
                                         "FROM awards"))
                  .toString(),
              QStringLiteral("Silver 9 York"));

    // Clearing the list first means the check below sees the delete questions alone. One Yes is
    // queued for each of the three buttons.
    f.messages.clear();
    f.messages.addAnswers({Answer::Yes, Answer::Yes, Answer::Yes});
    for (const char *name : {"btnLicenceDelete", "btnGradeDelete", "btnAwardDelete"})
        f.click(name);
    // The questions name the edited values L-2 and Yellow, not the seeded L-1 and White.
    EXPECT_EQ(f.messages.texts(),
              (QStringList{QStringLiteral("Delete licence number L-2 ?"),
                           QStringLiteral("Delete grade: Yellow ?"),
                           QStringLiteral("Are you sure you want to delete the highlighted "
                                          "record?")}));
    EXPECT_EQ(f.count("oldlicences") + f.count("oldgrades") + f.count("awards"), 0);
    // The deleted grading had number 2, yet the member stays on grade 1. The licence was never
    // made current, so the member still has no licence number.
    EXPECT_EQ(f.editor->member().row().integer(u"Gradenumber"), 1);
    EXPECT_TRUE(f.editor->member().row().isNull(u"Licencenumber"));
}

TEST(MemberEditor, GradingsAddAndEditChooseTheGradeByItsNumber)
{
    EditorFixture f;
    MemberValues values;
    values.group = f.karate;
    values.gradeNumber = 1;
    const qint32 ann = addMember(f.db, values);
    // A second group of the same type as Karate, with a single grade. The member is moved to it in
    // the last part of the test.
    const qint32 judo = addGroup(f.db, QStringLiteral("Judo"), 1);
    addGrade(f.db, judo, 1, QStringLiteral("Mon"), 10, QStringLiteral("J"));
    f.open();
    f.click("btnEditRec");
    auto *grade = f.editor->findChild<QComboBox *>(QStringLiteral("ComboBoxGrade"));
    auto *up = f.editor->findChild<QPushButton *>(QStringLiteral("btnAdjustSessionUP"));

    f.click("btnGradeAdd");
    EXPECT_EQ(grade->currentText(), QStringLiteral("SELECT GRADE"));
    EXPECT_TRUE(grade->isEnabled());
    EXPECT_FALSE(up->isEnabled()); // not while a grading is open
    // The prompt is not a grade, so OK is refused, and the grading stays open for the choice that
    // follows.
    f.click("btnGradeOKAdd");
    EXPECT_EQ(f.messages.texts(),
              QStringList{QStringLiteral("1 entry has invalid data! please correct and try again "
                                         "[TL:L2431]")});
    f.choose("ComboBoxGrade", 2);
    f.click("btnGradeOKAdd");
    EXPECT_TRUE(up->isEnabled());
    // No pass date was entered, so the grading carries the fixture's fixed day, 15 June 2024.
    EXPECT_EQ(f.db.scalar(QStringLiteral("SELECT Gradepersonunique || ' ' || Gradenumber || ' ' || "
                                         "Gradedescription || ' ' || Gradepassdate FROM oldgrades"))
                  .toString(),
              QString::number(ann) + QStringLiteral(" 2 Yellow 2024-06-15"));
    // Adding a grading does not change the current grade.
    EXPECT_EQ(f.editor->member().row().integer(u"Gradenumber"), 1);

    // EDIT finds the stored number 2 among the group's grades: the prompt is at index 0, White at
    // 1 and Yellow at 2.
    f.click("btnGradeEdit");
    EXPECT_EQ(grade->currentIndex(), 2);
    f.click("btnGradeCancel");

    // The group page's DELETE takes the group away; in a group of one grade ADD preselects it.
    f.messages.addAnswers({Answer::Yes});
    f.click("btnClubDelete");
    // Neither number is negative here, so a sum of 0 means that both the group and its type were
    // cleared.
    EXPECT_EQ(f.editor->member().row().integer(u"Clubnumber") +
                  f.editor->member().row().integer(u"ClubType"),
              0);
    EXPECT_EQ(f.editor->member().row().text(u"Clubname"), QString());
    f.click("btnClubAdd");
    // Type position 0 is MARTIAL ART, which lists both Karate and Judo, so position 2 in the group
    // picker is Judo.
    f.choose("cbSelectGrpType", 0);
    f.choose("ComboBoxClubDetails", 2);
    f.click("btnClubOKAdd");
    EXPECT_EQ(f.editor->member().row().integer(u"Clubnumber"), judo);
    f.click("btnGradeAdd");
    EXPECT_EQ(grade->currentText(), QStringLiteral("Mon"));
    EXPECT_FALSE(grade->isEnabled());
    f.click("btnGradeCancel");
}

TEST(MemberEditor, MembershipTypeEditChoosesByStoredPosition)
{
    EditorFixture f;
    const qint32 ann = addMember(f.db);
    // MemberTypeNo holds a position in the list of types, not a key: with the keys 3, 5 and 9,
    // position 2 is Family, whose key is 5.
    f.db.exec(QStringLiteral("UPDATE personaldetails SET MemberTypeNo = 2, MemberTypeDesc = "
                             "'Family'"));
    // Removing the first type moves the others up. Family is now at position 1 and Student at 2,
    // while the member still stores 2 with the text Family.
    f.db.exec(QStringLiteral("DELETE FROM Membership WHERE MembTypeUniq = 3"));
    f.open();
    // The pickers were already loaded by open() after the delete, so this is a repeated load, and
    // the positions checked below have to survive it.
    f.editor->loadPickers();
    f.click("btnEditRec");
    f.click("btnAddMembType");
    EXPECT_EQ(f.messages.texts(),
              QStringList{QStringLiteral("Unable to ADD - TYPE has already been assigned to this "
                                         "person [TL:L10332]")});
    // The position now holds the next type, which the panel offers.
    f.click("btnEditMembType");
    auto *types = f.editor->findChild<QComboBox *>(QStringLiteral("cbSelectType"));
    EXPECT_EQ(types->currentText(), QStringLiteral("Student"));
    // Position 0 is the prompt, so the update is refused. The panel stays usable and takes
    // position 1, Family, next.
    f.choose("cbSelectType", 0);
    f.click("btnTypeSaveUpdate");
    EXPECT_EQ(f.messages.texts().last(), QStringLiteral("MEMBERSHIP TYPE has NOT been selected!"));
    f.choose("cbSelectType", 1);
    f.click("btnTypeSaveUpdate");
    f.messages.addAnswers({Answer::Yes});
    f.click("btnSave");
    // The text reads as position 1 followed by Family: the type is the same as before, but its
    // stored position has moved from 2 to 1.
    EXPECT_EQ(f.stored(ann, "MemberTypeNo || MemberTypeDesc").toString(),
              QStringLiteral("1Family"));
}

// Each history page steps through its rows with its navigator; the row stepped to is the one
// its EDIT opens.
TEST(MemberEditor, HistoryPagesStepThroughTheirRowsWithTheirNavigators)
{
    struct Case
    {
        const char *navigator;
        const char *grid;
        const char *insert;
    };
    const Case cases[] = {
        {"DBNavigatorLicence", "DBGridLicenceHistory",
         "INSERT INTO oldlicences (LicenceReference, LicencenumberOld, LicenceexpiryOld) "
         "VALUES (?, 'L', ?)"},
        {"DBNavigatorGrade", "DBGridGradeHistory",
         "INSERT INTO oldgrades (Gradepersonunique, Gradedescription, Gradepassdate) "
         "VALUES (?, 'G', ?)"},
        {"DBNavigatorAwards", "DBGridAwards",
         "INSERT INTO awards (AwardUnique, Description, AwardDate) VALUES (?, 'A', ?)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.navigator);
        EditorFixture f;
        const qint32 ann = addMember(f.db);
        // The three rows have different dates, but the checks go by row number, so they hold
        // whichever way the grid sorts.
        for (int day = 1; day <= 3; ++day)
            f.db.exec(QLatin1String(c.insert), {ann, QDate(2024, 1, day)});
        f.open();
        f.click("btnEditRec");
        auto *navigator = f.editor->findChild<QWidget *>(QLatin1String(c.navigator));
        auto *grid = f.editor->findChild<QTableView *>(QLatin1String(c.grid));
        ASSERT_NE(navigator, nullptr);
        ASSERT_NE(grid, nullptr);
        EXPECT_TRUE(navigator->isVisibleTo(grid->parentWidget())); // the page
        // The buttons are named after their navigator, for example DBNavigatorLicenceNext.
        const auto step = [&](const char *name) {
            navigator->findChild<QPushButton *>(QLatin1String(c.navigator) + QLatin1String(name))
                ->click();
            return grid->currentIndex().row();
        };
        EXPECT_EQ(grid->currentIndex().row(), 0);
        EXPECT_EQ(step("Next"), 1);
        EXPECT_EQ(step("Last"), 2);
        // Next on the last row, like Prior on the first, stays where it is and does not wrap
        // round.
        EXPECT_EQ(step("Next"), 2);
        EXPECT_EQ(step("Prior"), 1);
        EXPECT_EQ(step("First"), 0);
        EXPECT_EQ(step("Prior"), 0);
    }
}

// A history table that cannot be read is reported when the member is shown, not shown as a
// member without history.
TEST(MemberEditor, AFailedHistoryReadIsShown)
{
    EditorFixture f;
    addMember(f.db);
    // The table goes before open(), so the read fails while the member is first being shown.
    f.db.exec(QStringLiteral("DROP TABLE awards"));
    f.open();
    // This has to be an ASSERT, because first() must not be called on an empty list.
    ASSERT_FALSE(f.messages.texts().isEmpty());
    EXPECT_TRUE(f.messages.texts().first().contains(QStringLiteral("awards")))
        << f.messages.texts().first().toStdString();
}
