/*
 * Runs the member editor end to end: members are inserted, copied, edited, deleted and searched
 * for through its widgets, and the outcome is checked in the stored row, the row the editor holds
 * and the messages shown. Stored and held rows can differ while an edit is open, and several tests
 * rely on that. Answers must be queued before the click that asks, and lookup rows changed after
 * open() need loadPickers() to be seen. The fixed clock decides ages and licence states.
 */
#include "EditorFixture.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::test;

namespace {

// Takes the highest key as the newest member, which holds as long as keys grow with each insert.
// With no members MAX gives NULL and the result is 0.
qint32 lastMember(const EditorFixture &f)
{
    return f.db.scalar(QStringLiteral("SELECT MAX(PersonalUnique) FROM personaldetails")).toInt();
}

} // namespace

TEST(MemberEditor, InsertsANewMemberWithItsGroupTypeAndFirstGrading)
{
    EditorFixture f;
    // Karate was set up with type 1. Changing it to 2 lets the ClubType check below tell the
    // group's own type from the one the type picker shows.
    f.db.exec(QStringLiteral("UPDATE groupnames SET ClubType = 2 WHERE Clubname = 'Karate'"));
    f.open();
    f.click("btnInsert");
    f.choose("choosegroup", 1); // Karate, whose own type is 2; the type picker shows MARTIAL ART
    f.choose("cbSelectMT", 2);  // the second of the types keyed 3, 5, 9
    f.click("btnInsertYes");
    ASSERT_TRUE(f.editor->isEditing());
    auto *pages = f.editor->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    EXPECT_FALSE(pages->isTabVisible(2)); // no history for an unsaved member
    // The input has the wrong case on purpose. Names and town are stored with a capital at each
    // word start, also after a hyphen, so smith-JONES becomes Smith-Jones; the postcode is stored
    // in upper case and the email in lower case.
    f.type("DBEditFirstname", QStringLiteral("mary ann"));
    f.type("DBEditSurname", QStringLiteral("smith-JONES"));
    f.type("DBEditPostcode", QStringLiteral("ab1 2cd"));
    f.type("DBEditEmail", QStringLiteral("Mary.Ann@Example.COM"));
    f.type("DBEditAddress3", QStringLiteral("leeds"));
    f.messages.addAnswers({Answer::Yes});
    f.click("btnSaveNew");

    EXPECT_EQ(f.messages.texts(), QStringList{QStringLiteral("Do you want to save New Record?")});
    ASSERT_EQ(f.count("personaldetails"), 1);
    const qint32 mary = lastMember(f);
    EXPECT_EQ(f.stored(mary, "Firstname || '|' || Surname || '|' || Postcode || '|' || Email || "
                             "'|' || Address3")
                  .toString(),
              QStringLiteral("Mary Ann|Smith-Jones|AB1 2CD|mary.ann@example.com|Leeds"));
    // The number stored is the position of Family in the picker, 2, and not its key, 5.
    EXPECT_EQ(f.stored(mary, "MemberTypeNo").toInt(), 2);
    EXPECT_EQ(f.stored(mary, "MemberTypeDesc").toString(), QStringLiteral("Family"));
    EXPECT_EQ(f.stored(mary, "ClubType").toInt(), 2);
    // No date of birth was entered, so the starting value of 1 January 1985 is stored. That makes
    // the member 39 on the fixed day, which gives the age status S.
    EXPECT_EQ(f.stored(mary, "DOB").toString(), QStringLiteral("1985-01-01"));
    EXPECT_EQ(f.stored(mary, "AgeStatus").toString(), QStringLiteral("S"));
    // No grade was chosen either. The member starts on grade 2, Yellow, whose mark S equals the
    // age status, with that grade's 30 sessions as the count; White, the lower grade, is marked J.
    EXPECT_EQ(f.stored(mary, "Gradenumber || '/' || GradeTot || '/' || PhotoTag").toString(),
              QStringLiteral("2/30/1"));
    EXPECT_EQ(f.count("oldgrades"), 1);
    // The town is remembered for completion in its corrected form, Leeds, not as it was typed.
    EXPECT_EQ(f.db.scalar(QStringLiteral("SELECT AutoText FROM autocomplete WHERE "
                                         "AutoFieldNumber = 3"))
                  .toString(),
              QStringLiteral("Leeds"));
    EXPECT_FALSE(f.editor->isEditing());
    EXPECT_EQ(f.editor->member().row().key(), mary);
    EXPECT_TRUE(pages->isTabVisible(2));
}

TEST(MemberEditor, TwoInvalidFieldsGiveOneCountMessageAndWriteNothing)
{
    EditorFixture f;
    f.open();
    f.click("btnInsert");
    f.choose("choosegroup", 1);
    f.choose("cbSelectMT", 1);
    f.click("btnInsertYes");
    // First name and postcode stay empty, which makes the two entries that the message counts.
    f.type("DBEditSurname", QStringLiteral("Smith"));
    // The save question comes before the fields are checked, so a Yes is needed for each attempt,
    // including one that will be refused.
    f.messages.addAnswers({Answer::Yes});
    f.click("btnSaveNew");
    EXPECT_EQ(f.messages.texts().last(),
              QStringLiteral("2 entries have invalid data! please correct and try again "
                             "[TL:L1445]"));
    EXPECT_TRUE(f.isYellow("DBEditFirstname"));
    EXPECT_TRUE(f.isYellow("DBEditPostcode"));
    EXPECT_FALSE(f.isYellow("DBEditSurname"));
    EXPECT_EQ(f.count("personaldetails") + f.count("oldgrades"), 0);
    EXPECT_TRUE(f.editor->isEditing()); // open for correction

    f.type("DBEditFirstname", QStringLiteral("Ann"));
    f.type("DBEditPostcode", QStringLiteral("LS1"));
    f.messages.addAnswers({Answer::Yes});
    f.click("btnSaveNew");
    // The second attempt saves the record that stayed open, so there is one member, and the yellow
    // mark has gone from the corrected field.
    EXPECT_EQ(f.count("personaldetails"), 1);
    EXPECT_FALSE(f.isYellow("DBEditFirstname"));
}

TEST(MemberEditor, InsertPanelRefusesMissingChoicesAndAGroupWithoutGrades)
{
    EditorFixture f;
    f.open();
    f.click("btnInsert");
    // Nothing is chosen yet. The refusal leaves the insert panel open, so the choices can follow
    // without another btnInsert.
    f.click("btnInsertYes");
    f.choose("choosegroup", 2); // Yoga has no grades
    f.choose("cbSelectMT", 1);
    f.click("btnInsertYes");
    EXPECT_EQ(f.messages.texts(),
              (QStringList{QStringLiteral("GROUP/MEMBER TYPE must be selected from the list "
                                          "box(es). [TL:L10264]"),
                           QStringLiteral("There are no records in the GRADES database. "
                                          "[TL:L10181]")}));
    EXPECT_FALSE(f.editor->isEditing());
    EXPECT_EQ(f.count("personaldetails"), 0);
}

// While the insert panel is open the shown member cannot be edited, copied, deleted or searched
// for underneath it; closing the panel, or a group without grades, brings the controls back.
TEST(MemberEditor, InsertPanelStandsInForTheBrowsingControls)
{
    EditorFixture f;
    addMember(f.db);
    f.open();
    const auto *controls = f.editor->findChild<QWidget *>(QStringLiteral("PanelMemberControls"));
    const auto *search = f.editor->findChild<QPushButton *>(QStringLiteral("btnSearch"));
    ASSERT_NE(controls, nullptr);
    ASSERT_NE(search, nullptr);
    // Browsing needs both the button panel and the search button. After btnInsert the two are
    // checked one by one, since a negated browsing() would pass with just one of them off.
    const auto browsing = [&] {
        return controls->isVisibleTo(f.editor.get()) && search->isEnabled();
    };
    ASSERT_TRUE(browsing());
    f.click("btnInsert");
    EXPECT_FALSE(controls->isVisibleTo(f.editor.get()));
    EXPECT_FALSE(search->isEnabled());
    f.click("btnInsertNo");
    EXPECT_TRUE(browsing());

    f.click("btnInsert");
    f.choose("choosegroup", 2); // Yoga has no grades
    f.choose("cbSelectMT", 1);
    // Unlike a missing choice, a group without grades closes the insert panel, so the browsing
    // controls must be back.
    f.click("btnInsertYes");
    EXPECT_TRUE(browsing());
    EXPECT_FALSE(f.editor->isEditing());
}

TEST(MemberEditor, EveryUpdateRecomputesTheAgeStatus)
{
    EditorFixture f;
    MemberValues values;
    values.born = QDate(2008, 6, 15); // 16 today
    const qint32 ann = addMember(f.db, values);
    // The stored J is out of date for a member who is 16 on the fixed day. No field is touched
    // before the save, so the S found afterwards comes from the update itself.
    f.db.exec(QStringLiteral("UPDATE personaldetails SET AgeStatus = 'J'"));
    f.open();
    f.click("btnEditRec");
    f.messages.addAnswers({Answer::Yes});
    f.click("btnSave");
    EXPECT_EQ(f.messages.texts(), QStringList{QStringLiteral("Do you want to save the changes?")});
    EXPECT_EQ(f.stored(ann, "AgeStatus").toString(), QStringLiteral("S"));
}

TEST(MemberEditor, SessionCountIsStoredAtOnceAndOtherEditsStayPending)
{
    EditorFixture f;
    MemberValues values;
    values.group = f.karate;
    values.gradeNumber = 1;
    values.sessions = 1;
    const qint32 ann = addMember(f.db, values);
    f.open();
    f.click("btnEditRec");
    f.type("DBEditSurname", QStringLiteral("Jones"));
    f.click("btnAdjustSessionUP");
    // The click takes the stored count from 1 to 2 at once, while the stored surname is still
    // Smith and the held row already says Jones: the button stores the count and not the rest of
    // the open record.
    EXPECT_EQ(f.stored(ann, "GradeTot").toInt(), 2);
    EXPECT_EQ(f.stored(ann, "Surname").toString(), QStringLiteral("Smith"));
    EXPECT_EQ(f.editor->member().row().text(u"Surname"), QStringLiteral("Jones"));
    EXPECT_TRUE(f.editor->isEditing());
    EXPECT_EQ(f.editor->findChild<QLabel *>(QStringLiteral("DBEdit2"))->text(),
              QStringLiteral("2"));
    f.click("btnSaveCancel");
    // Cancel drops the pending surname but not the count. The row it returns to must show the 2
    // that was stored meanwhile, not the 1 the edit began with.
    EXPECT_EQ(f.editor->member().row().integer(u"GradeTot"), 2);
    EXPECT_EQ(f.editor->member().row().text(u"Surname"), QStringLiteral("Smith"));
    EXPECT_EQ(f.stored(ann, "GradeTot").toInt(), 2);

    // A pending edit made before the count moved is stored by the Update with the new count.
    f.click("btnEditRec");
    f.type("DBEditSurname", QStringLiteral("Jones"));
    f.click("btnAdjustSessionUP");
    f.messages.addAnswers({Answer::Yes});
    f.click("btnSave");
    // Jones is followed by 3, the count of 2 plus one click. The update must not put back the 2
    // that was loaded when this edit started.
    EXPECT_EQ(f.stored(ann, "Surname || GradeTot").toString(), QStringLiteral("Jones3"));

    f.click("btnEditRec");
    // Four steps down from 3 stop at 0 and do not reach -1.
    for (int i = 0; i < 4; ++i)
        f.click("btnAdjustSessionDOWN");
    EXPECT_EQ(f.stored(ann, "GradeTot").toInt(), 0);
    f.messages.addAnswers({Answer::Yes});
    f.click("btnSave");
    EXPECT_EQ(f.stored(ann, "GradeTot").toInt(), 0);
    // The counts stored in the middle of an edit must not make the later update fail with an
    // Unable message.
    EXPECT_TRUE(f.messages.texts().filter(QStringLiteral("Unable")).isEmpty());
}

// After CURRENT the record holds another grade: "Adjust Session" moves that grade's count, which
// the update stores; the stored count of the grade being replaced is left as it was, so a
// cancel leaves every stored count as before CURRENT.
TEST(MemberEditor, SessionCountAdjustedAfterCurrentMovesTheNewGradesCount)
{
    struct Case
    {
        const char *leave;
        int grade;
        int sessions;
    };
    // The member starts on White with 20. CURRENT takes Yellow with its 30 sessions, and one step
    // down makes 29. The update stores grade 2 with 29; Cancel goes back to grade 1 with 20.
    for (const Case &c : {Case{"btnSave", 2, 29}, Case{"btnSaveCancel", 1, 20}}) {
        SCOPED_TRACE(c.leave);
        EditorFixture f;
        MemberValues values;
        values.group = f.karate;
        values.gradeNumber = 1;
        values.sessions = 20;
        const qint32 ann = addMember(f.db, values);
        f.db.exec(QStringLiteral("INSERT INTO oldgrades (Gradepersonunique, Gradenumber, "
                                 "Gradedescription, Gradepassdate) VALUES (?, 2, 'Yellow', "
                                 "'2024-06-01')"),
                  {ann});
        f.open();
        f.click("btnEditRec");
        // This Yes answers the question asked by btnGradeCurrent; the save question gets its own
        // further down.
        f.messages.addAnswers({Answer::Yes});
        f.click("btnGradeCurrent");
        f.click("btnAdjustSessionDOWN");
        EXPECT_EQ(f.stored(ann, "GradeTot").toInt(), 20);
        EXPECT_EQ(f.editor->findChild<QLabel *>(QStringLiteral("DBEdit2"))->text(),
                  QStringLiteral("29"));
        f.messages.addAnswers({Answer::Yes});
        f.click(c.leave);
        EXPECT_EQ(f.stored(ann, "Gradenumber").toInt(), c.grade);
        EXPECT_EQ(f.stored(ann, "GradeTot").toInt(), c.sessions);
        EXPECT_EQ(f.editor->member().row().integer(u"GradeTot"), c.sessions);
        EXPECT_TRUE(f.messages.texts().filter(QStringLiteral("Unable")).isEmpty());
    }
}

TEST(MemberEditor, LicenceAddedProposesAYearOnAndCurrentReachesTheMemberOnUpdate)
{
    // The clock stands on 29 February 2024. The next year has no such day, so a year on is
    // proposed as 28 February 2025.
    EditorFixture f(members::MemberEditorSettings::memberOffice(),
                    QDateTime(QDate(2024, 2, 29), QTime(9, 0)));
    const qint32 ann = addMember(f.db);
    f.open();
    auto *noLicence = f.editor->findChild<QLabel *>(QStringLiteral("lblAlertNOdate"));
    auto *inDate = f.editor->findChild<QLabel *>(QStringLiteral("lblAlertINdate"));
    EXPECT_TRUE(noLicence->isVisibleTo(f.editor.get()));
    f.click("btnEditRec");
    f.click("btnLicenceAdd");
    EXPECT_EQ(f.editor->findChild<QDateEdit *>(QStringLiteral("licencedate"))->text(),
              QStringLiteral("28/02/2025"));
    f.type("DBEditLicenceNumb", QStringLiteral("BJA-1"));
    f.click("btnLicenceOKAdd");
    EXPECT_EQ(f.count("oldlicences"), 1);
    EXPECT_TRUE(f.stored(ann, "Licencenumber").isNull()); // adding is not making current
    // Two answers for two questions: one for making the licence current and one for the save.
    f.messages.addAnswers({Answer::Yes, Answer::Yes});
    f.click("btnLicenceCurrent");
    f.click("btnSave");
    EXPECT_EQ(f.stored(ann, "Licencenumber || ' ' || Licenceexpiry").toString(),
              QStringLiteral("BJA-1 2025-02-28"));
    // The expiry of 28 February 2025 lies after the fixed day, so the in-date label takes the
    // place of the one for no licence.
    EXPECT_TRUE(inDate->isVisibleTo(f.editor.get()));
    EXPECT_FALSE(noLicence->isVisibleTo(f.editor.get()));
}

TEST(MemberEditor, GradingsAndAwards)
{
    EditorFixture f;
    MemberValues values;
    values.group = f.karate;
    values.gradeNumber = 1;
    values.sessions = 7;
    const qint32 ann = addMember(f.db, values);
    // Karate has only the grades 1 and 2, so the details of this grading's number 9 cannot be
    // found when it is made current.
    f.db.exec(QStringLiteral("INSERT INTO oldgrades (Gradepersonunique, Gradenumber, "
                             "Gradedescription, Gradepassdate) VALUES (?, 9, 'Black', "
                             "'2024-01-01')"),
              {ann});
    f.open();
    f.click("btnEditRec");
    f.messages.addAnswers({Answer::Yes});
    f.click("btnGradeCurrent");
    EXPECT_EQ(f.messages.texts().last(),
              QStringLiteral("Unable to locate (find) grade details. [TL:L5939]"));
    // The number 9 is taken over all the same, and the session count becomes 0 rather than keeping
    // the 7 that belonged to the old grade.
    EXPECT_EQ(f.editor->member().row().integer(u"GradeTot"), 0);
    EXPECT_EQ(f.editor->member().row().integer(u"Gradenumber"), 9);

    f.click("btnAwardAdd");
    // The three empty entries are the description, the score and the venue, which are filled in
    // below.
    f.click("btnAwardOKAdd");
    EXPECT_EQ(f.messages.texts().last(),
              QStringLiteral("3 entries have invalid data! please correct and try again "
                             "[TL:L5305]"));
    EXPECT_EQ(f.count("awards"), 0);
    f.type("DBEditAwardDescription", QStringLiteral("Gold medal"));
    f.type("DBEditAwardScore", QStringLiteral("9.5"));
    f.type("DBEditAwardVenue", QStringLiteral("Leeds"));
    f.click("btnAwardOKAdd");
    f.click("btnAwardAdd");
    f.type("DBEditAwardDescription", QStringLiteral("Gold medal"));
    f.click("btnAwardOKCancel");
    // The second award was cancelled, so one row remains, and the description typed twice is in
    // the completion list once.
    EXPECT_EQ(f.count("awards"), 1);
    EXPECT_EQ(f.db.scalar(QStringLiteral("SELECT COUNT(*) FROM autocomplete WHERE "
                                         "AutoFieldNumber = 6 AND AutoText = 'Gold medal'"))
                  .toInt(),
              1);
}

TEST(MemberEditor, DeleteAsksAndKeepsTheHistory)
{
    EditorFixture f;
    const qint32 ann = addMember(f.db);
    f.db.exec(QStringLiteral("INSERT INTO oldgrades (Gradepersonunique) VALUES (?)"), {ann});
    f.open();
    f.messages.addAnswers({Answer::Yes});
    f.click("btnDelete");
    EXPECT_EQ(f.messages.texts(),
              QStringList{QStringLiteral("Are you sure you wish to DELETE the record\nfor: Ann "
                                         "Smith?")});
    EXPECT_EQ(f.count("personaldetails"), 0);
    // Only the row in personaldetails goes; the grading outlives its member.
    EXPECT_EQ(f.count("oldgrades"), 1);
    // No answer is queued here: with no member left, the click gives a message instead of a
    // question.
    f.click("btnDelete");
    EXPECT_EQ(f.messages.texts().last(), QStringLiteral("No member details to delete [TL:L1782]"));
}

TEST(MemberEditor, SearchMovesToTheNearestMember)
{
    EditorFixture f;
    // These four are all called Ann, and the two added next are Smiths by default. In order of
    // surname and first name that gives Ann Adams, Ann Smith, Bob Smith, Cy Smith, Ann Smithers
    // and Ann Taylor.
    for (const char *surname : {"Adams", "Smith", "Smithers", "Taylor"}) {
        MemberValues values;
        values.surname = QLatin1String(surname);
        addMember(f.db, values);
    }
    for (const char *firstname : {"Bob", "Cy"}) {
        MemberValues values;
        values.firstname = QLatin1String(firstname);
        addMember(f.db, values);
    }
    f.open();
    // The search ignores case and lands on the first member at or after the name sought, by
    // surname and then first name. Smith with bz falls between Bob and Cy and finds Cy; Smith with
    // D lies after Cy, so the next surname, Smithers, is found.
    const struct
    {
        const char *surname;
        const char *firstname;
        const char *found;
    } cases[] = {
        {"smi", "", "Ann Smith"},
        {"Smith", "", "Ann Smith"},
        {"Smith", "B", "Bob Smith"},
        {"smith", "bz", "Cy Smith"},
        {"Smith", "D", "Ann Smithers"},
        {"Zz", "", "Ann Taylor"}, // after every member: the last one
    };
    for (const auto &c : cases) {
        f.editor->searchFor(QLatin1String(c.surname), QLatin1String(c.firstname));
        const Row &member = f.editor->member().row();
        EXPECT_EQ(member.text(u"Firstname") + u' ' + member.text(u"Surname"),
                  QLatin1String(c.found))
            << c.surname << ' ' << c.firstname;
    }
}

TEST(MemberEditor, TrainingAndCardTagAreStoredAtOnce)
{
    EditorFixture f;
    const qint32 ann = addMember(f.db);
    f.open();
    // Neither button needs btnEditRec before it or btnSave after it.
    f.click("btnToggleStatus");
    f.click("btntogglephototag");
    // The 0 is the training status after its toggle, and the 1 is the card tag after its own.
    EXPECT_EQ(f.stored(ann, "Trainingstatus || PhotoTag").toString(), QStringLiteral("01"));
    EXPECT_FALSE(f.editor->member().row().logical(u"Trainingstatus"));
}

TEST(MemberEditor, CopyIntoAOneGroupCentreTakesTheGroupAndItsDefaultGrade)
{
    EditorFixture f;
    // With Yoga gone, Karate is the centre's one group. Its type is then changed to 2, so the
    // stored ClubType shows where the value came from.
    f.db.exec(QStringLiteral("DELETE FROM groupnames WHERE Clubname = 'Yoga'"));
    f.db.exec(QStringLiteral("UPDATE groupnames SET ClubType = 2"));
    addMember(f.db);
    f.open();
    f.click("btnCopy");
    // With no part ticked, the copy starts without a name, a postcode or a group.
    f.click("btnUncheckAll");
    f.click("btnMemberCopyOK");
    ASSERT_TRUE(f.editor->isEditing());
    // The open record still has group 0. The one group is filled in by the save, as the stored row
    // below shows.
    EXPECT_EQ(f.editor->member().row().integer(u"Clubnumber"), 0);
    f.messages.addAnswers({Answer::Yes});
    f.click("btnSaveCopy");
    // The three entries are first name, surname and postcode; the group is not counted as missing.
    EXPECT_EQ(f.messages.texts().last(),
              QStringLiteral("3 entries have invalid data! please correct and try again "
                             "[TL:L1930]"));
    f.type("DBEditFirstname", QStringLiteral("Bob"));
    f.type("DBEditSurname", QStringLiteral("Smith"));
    f.type("DBEditPostcode", QStringLiteral("LS1"));
    f.messages.addAnswers({Answer::Yes});
    f.click("btnSaveCopy");
    const qint32 bob = lastMember(f);
    // Read in order, the expected text is Bob, Karate's key, type 2, the name Karate, grade 2 and,
    // after the slash, that grade's 30 sessions.
    EXPECT_EQ(f.stored(bob, "Firstname || Clubnumber || ClubType || Clubname || Gradenumber || "
                            "'/' || GradeTot")
                  .toString(),
              QStringLiteral("Bob") + QString::number(f.karate) + QStringLiteral("2Karate2/30"));
    EXPECT_EQ(f.db.scalar(QStringLiteral("SELECT COUNT(*) FROM oldgrades WHERE "
                                         "Gradepersonunique = ?"),
                          {bob})
                  .toInt(),
              1);
}

TEST(MemberEditor, OneGroupIsPreselectedInEveryGroupPicker)
{
    EditorFixture f;
    f.db.exec(QStringLiteral("DELETE FROM groupnames WHERE Clubname = 'Yoga'"));
    f.open();
    // With a single group there is nothing to choose, so each picker shows it and is locked.
    for (QComboBox *picker : f.editor->groupPickers()) {
        EXPECT_EQ(picker->currentText(), QStringLiteral("Karate"));
        EXPECT_FALSE(picker->isEnabled());
    }
    f.db.exec(QStringLiteral("DELETE FROM groupnames"));
    f.db.exec(QStringLiteral("DELETE FROM Membership"));
    // The tables are now empty, and the repeated load must replace the earlier entries with a text
    // saying that none are available.
    f.editor->loadPickers();
    EXPECT_EQ(f.editor->groupPickers().first()->currentText(), QStringLiteral("GROUPS N/A"));
    EXPECT_EQ(f.editor->membershipTypePickers().first()->currentText(),
              QStringLiteral("MEMBERSHIP TYPE N/A"));
}

TEST(MemberEditor, GroupPageStoresTheChosenGroupsOwnType)
{
    EditorFixture f;
    const qint32 ann = addMember(f.db);
    f.open();
    f.click("btnEditRec");
    f.click("btnClubAdd");
    f.choose("cbSelectGrpType", 0); // MARTIAL ART lists only Karate
    auto *groups = f.editor->findChild<QComboBox *>(QStringLiteral("ComboBoxClubDetails"));
    EXPECT_EQ(groups->currentText(), QStringLiteral("Karate"));
    f.choose("cbSelectGrpType", 1); // NON MARTIAL ART lists only Yoga
    EXPECT_EQ(groups->currentText(), QStringLiteral("Yoga"));
    // The type picker is set back to martial art; the group keeps its own type.
    f.editor->findChild<QComboBox *>(QStringLiteral("cbSelectGrpType"))->setCurrentIndex(0);
    f.click("btnClubOKAdd");
    f.click("btnAddMembType");
    // Position 3 is Student, whose key is 9; the 3 is what the member stores.
    f.choose("cbSelectType", 3);
    f.click("btnTypeSaveOK");
    f.messages.addAnswers({Answer::Yes});
    f.click("btnSave");
    EXPECT_EQ(
        f.stored(ann, "Clubname || ClubType || ' ' || MemberTypeNo || MemberTypeDesc").toString(),
        QStringLiteral("Yoga2 3Student"));
    // Adding the group and the type asks nothing and reports nothing, so the save question is the
    // only message.
    EXPECT_EQ(f.messages.texts(), QStringList{QStringLiteral("Do you want to save the changes?")});
}

TEST(MemberEditor, QuickLicenceEditMakesALicenceCurrentAtOnce)
{
    EditorFixture f;
    const qint32 ann = addMember(f.db);
    f.db.exec(QStringLiteral("INSERT INTO oldlicences (LicenceReference, LicencenumberOld, "
                             "LicenceexpiryOld) VALUES (?, 'Q-1', '2024-06-15')"),
              {ann});
    f.open();
    f.click("btnQuickEdit");
    auto *pages = f.editor->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("TabSheetLicence"));
    // During the quick edit tab 1 is out of reach; it comes back after btnQuickCancel.
    EXPECT_FALSE(pages->isTabVisible(1));
    f.messages.addAnswers({Answer::Yes});
    f.click("btnQuickCurrent");
    // The licence is on the stored member before btnQuickCancel and without btnSave, so that
    // cancel ends the quick edit and takes nothing back.
    EXPECT_EQ(f.stored(ann, "Licencenumber || ' ' || Licenceexpiry").toString(),
              QStringLiteral("Q-1 2024-06-15"));
    f.click("btnQuickCancel");
    EXPECT_TRUE(pages->isTabVisible(1));
    // Expiring today: already out of date.
    EXPECT_TRUE(f.editor->findChild<QLabel *>(QStringLiteral("lblAlertOUTofdate"))
                    ->isVisibleTo(f.editor.get()));
}

TEST(MemberEditor, HistoryButtonsWithoutRowsSayWhatIsMissing)
{
    EditorFixture f;
    addMember(f.db);
    f.open();
    f.click("btnEditRec");
    // The member has no group, grade, membership type or history rows, so each button has nothing
    // to work on and must say so with one message.
    const std::pair<const char *, const char *> cases[] = {
        {"btnLicenceEdit", "There are no Licence Records to EDIT. [TL:L4432]"},
        {"btnLicenceDelete", "There are no Licence Records to DELETE. [TL:L4410]"},
        {"btnLicenceCurrent", "There are no Licence Records available. [TL:L4459]"},
        {"btnGradeAdd", "Cannot continue - No Grade details found. [TL:L6164]"},
        {"btnGradeEdit", "There are no Grading Records to EDIT. [TL:L2239]"},
        {"btnGradeDelete", "There are no Grading Records to DELETE. [TL:L2217]"},
        {"btnGradeCurrent", "There are no Grading Records available. [TL:L4756]"},
        {"btnAwardEdit", "There are no Awards to EDIT. [TL:L2797]"},
        {"btnAwardDelete", "There are no Awards Records to DELETE. [TL:L2808]"},
        {"btnClubEdit", "Unable to EDIT - no GROUP has been assigned to this person [TL:L4982]"},
        {"btnClubDelete", "No GROUP has been assigned to this person!"},
        {"btnEditMembType",
         "Unable to EDIT - no MEMBERSHIP TYPE has been assigned to this person [TL:L10380]"},
        {"btnDelMembType", "No MEMBERSHIP TYPE has been assigned to this person!"},
    };
    for (const auto &[name, text] : cases) {
        // Clearing in each round makes the comparison exact: a second message from the same button
        // would fail it.
        f.messages.clear();
        f.click(name);
        EXPECT_EQ(f.messages.texts(), QStringList{QLatin1String(text)}) << name;
    }
    // Without a current grade the session count cannot be moved.
    for (const char *name : {"btnAdjustSessionUP", "btnAdjustSessionDOWN"})
        EXPECT_FALSE(f.editor->findChild<QPushButton *>(QLatin1String(name))->isEnabled()) << name;
}

TEST(MemberEditor, DatesNeverGoThroughTheSystemsDateFormat)
{
    // A default-constructed QLocale copies the current default. It is put back at the end, so that
    // later tests in the same process do not run with the US format.
    const QLocale before;
    // US dates put the month first, so 3 February 2001 would not read 03/02/2001 if a field
    // followed the default locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    {
        // The inner block destroys the fixture and its editor before the locale is put back.
        EditorFixture f;
        const qint32 ann = addMember(f.db);
        f.open();
        f.click("btnEditRec");
        auto *born = f.editor->findChild<QDateEdit *>(QStringLiteral("dobdate"));
        born->setDate(QDate(2001, 2, 3));
        EXPECT_EQ(born->text(), QStringLiteral("03/02/2001"));
        f.messages.addAnswers({Answer::Yes});
        f.click("btnSave");
        EXPECT_EQ(f.stored(ann, "DOB").toString(), QStringLiteral("2001-02-03"));
        EXPECT_EQ(f.editor->findChild<QLabel *>(QStringLiteral("SummaryDOB"))->text(),
                  QStringLiteral("03/02/2001"));
    }
    QLocale::setDefault(before);
}

TEST(MemberEditor, CopyTakesTheTickedPartsOnly)
{
    EditorFixture f;
    MemberValues values;
    values.group = f.karate;
    const qint32 ann = addMember(f.db, values);
    // The member gets a value for each part checked below, so an empty field in the copy means
    // that the part was left out and not that there was nothing to copy.
    f.db.exec(QStringLiteral("UPDATE personaldetails SET Address1 = '1 High Street', Address3 = "
                             "'Leeds', County = 'Kent', Telephone = '0113', Email = 'a@b.c', "
                             "Clubname = 'Karate', ClubType = 1, MemberTypeNo = 2, "
                             "MemberTypeDesc = 'Family'"));
    f.db.exec(QStringLiteral("INSERT INTO countynames (County) VALUES ('Kent')"));
    f.open();
    f.click("btnCopy");
    const auto *address = f.editor->findChild<QLabel *>(QStringLiteral("CopyAddress1"));
    EXPECT_EQ(address->text(), QStringLiteral("1 High Street"));
    // The captions are words a person reads, not field names.
    const auto *form = qobject_cast<QFormLayout *>(address->parentWidget()->layout());
    ASSERT_NE(form, nullptr);
    QStringList captions;
    // Row order in the form is the order of the captions, so the comparison below fixes their
    // sequence as well as their wording.
    for (int row = 0; row < form->rowCount(); ++row)
        captions
            << qobject_cast<QLabel *>(form->itemAt(row, QFormLayout::LabelRole)->widget())->text();
    EXPECT_EQ(captions,
              (QStringList{QStringLiteral("Surname:"), QStringLiteral("Address:"),
                           QStringLiteral("Town:"), QStringLiteral("Postal Code:"),
                           QStringLiteral("Next of kin:"), QStringLiteral("Telephone:"),
                           QStringLiteral("Mobile:"), QStringLiteral("Email:"),
                           QStringLiteral("Group:"), QStringLiteral("Membership type:")}));
    f.click("btnUncheckAll");
    // Going by the row checked below, these three bring over the surname, the address with town,
    // county and postcode, and the membership type.
    for (const char *box : {"CheckBox1", "CheckBox2", "CheckBox11"})
        f.editor->findChild<QCheckBox *>(QLatin1String(box))->setChecked(true);
    f.click("btnMemberCopyOK");
    EXPECT_EQ(f.editor->findChild<QComboBox *>(QStringLiteral("DBEditAddress3"))->currentText(),
              QStringLiteral("Leeds"));
    // The first name is not among the parts offered for copying, so it is typed in here.
    f.type("DBEditFirstname", QStringLiteral("Bob"));
    f.messages.addAnswers({Answer::Yes});
    f.click("btnSaveCopy");
    EXPECT_EQ(f.messages.texts(),
              QStringList{QStringLiteral("Do you want to save New (copied) Record?")});
    const qint32 bob = lastMember(f);
    // Had no row been added, lastMember would return the original, and the checks below would read
    // the wrong member.
    ASSERT_NE(bob, ann);
    EXPECT_EQ(f.stored(bob, "Firstname || Surname || '|' || Address1 || '|' || Address3 || '|' || "
                            "County || '|' || Postcode || '|' || MemberTypeNo || MemberTypeDesc")
                  .toString(),
              QStringLiteral("BobSmith|1 High Street|Leeds|Kent|AB1 2CD|2Family"));
    // Joining with NULL gives NULL in SQL, so coalesce turns a missing telephone or email into an
    // empty text. The two zeros left are the group and its type, which were not ticked.
    EXPECT_EQ(f.stored(bob, "coalesce(Telephone, '') || coalesce(Email, '') || Clubnumber || "
                            "ClubType")
                  .toString(),
              QStringLiteral("00"));
    EXPECT_EQ(f.count("oldgrades"), 0); // no group, so no grade
}
