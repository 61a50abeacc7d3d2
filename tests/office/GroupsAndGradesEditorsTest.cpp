/*
 * Drives the groups editor and the grades editor together, wired through shared pickers. Storing a
 * group emits a signal, the group picker is refilled, and the key it settles on is passed to the
 * grades editor, which then lists that group's grades. Tests click controls by name, then compare
 * the recorded messages and the database rows. Fixture rows have to be handed to Pages, because
 * its constructor reads them while filling the editors.
 */
#include "EditorDriver.h"
#include "members/ui/MemberPickers.h"
#include "office/ui/SharedPickers.h"
#include "office/ui/TGradesEditor.h"
#include "office/ui/TGroupsEditor.h"
#include "platform/core/Messages.h"
#include "support/TestDatabase.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalSpy>
#include <QTableView>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::office;

namespace {

// The two pages as the Utilities page holds them, their pickers filled as the main window fills
// them: a changed group refills the grade editor's group picker.
struct Pages
{
    // Members are destroyed in reverse order, so the database outlives both editors, and pickers
    // goes before the pages whose combo boxes it was given.
    test::TestDatabase db;
    TGroupsEditor groups;
    TGradesEditor grades;
    SharedPickers pickers;

    explicit Pages(const QStringList &fixture = {})
    {
        // The fixture runs in the order given, so a statement that changes rows must follow the
        // one that inserts them. It also has to finish before the refresh and the loads below.
        for (const QString &statement : fixture)
            db.exec(statement);
        EXPECT_TRUE(groups.refresh().ok());
        // Pickers are registered before the load calls, which fill the ones they know.
        pickers.addGroupPicker(grades.groupPicker(), WhenNoGroups::StayEmpty);
        pickers.addStockPicker(grades.stockPicker());
        pickers.addInstructorPicker(groups.instructorPicker());
        // The grades editor is the context object, so the connection ends with it. It is destroyed
        // before the sender, which is declared earlier.
        QObject::connect(&groups, &refeditor::ReferenceEditor::stored, &grades,
                         [this] { loadGroups(); });
        // Instructors are not loaded by this constructor but when the groups editor asks for them,
        // so a test clicks Add or Edit before it picks one.
        QObject::connect(&groups, &TGroupsEditor::instructorPickerWanted, &grades,
                         [this] { pickers.loadInstructors(); });
        loadGroups();
        pickers.loadStock();
        groups.show();
        grades.show();
    }

    void loadGroups()
    {
        // A failed load counts as 0, the same value as no group chosen. With a single group the
        // load yields that group's key, so its grades appear without a click.
        grades.followGroup(pickers.loadGroups(members::GroupTypeFilter::All).value_or(0));
    }

    void chooseGroup(int position)
    {
        // QComboBox emits activated only when a user picks an entry, not on setCurrentIndex, so
        // the signal is sent by hand. With two or more groups position 0 is the prompt, so the
        // first group is at 1.
        grades.groupPicker()->setCurrentIndex(position);
        Q_EMIT grades.groupPicker()->activated(position);
    }

    int listedGrades() const
    {
        // Counts the rows the grid shows, not those in the table, so it also notices a list that
        // was not refreshed.
        return test::control<QTableView>(grades, "DBGridGradesEditor")->model()->rowCount();
    }
};

// No key is given, so in the fresh table Kim gets key 1, which a later test expects to find
// stored.
const QString instructor = QStringLiteral("INSERT INTO instructor (Clubinstructor) VALUES ('Kim')");
const QString twoGroups = QStringLiteral(
    "INSERT INTO groupnames (ClubUnique, ClubType, Clubname) VALUES (1, 1, 'Karate'), "
    "(2, 2, 'Yoga')");
// Both grades have the same description, so only the key or the mark can tell them apart. The
// column name is quoted because UNIQUE is an SQL keyword.
const QString yogaGrades =
    QStringLiteral("INSERT INTO gradenames (\"Unique\", GroupRefno, Gradenumber, "
                   "Gradedescription, Gradecode) VALUES (21, 2, 1, 'Not Applicable', 'J'), "
                   "(22, 2, 2, 'Not Applicable', 'S')");

} // namespace

TEST(EditorPickers, TheGradeEditorsGroupPickerFollowsTheOneGroupRule)
{
    using members::fillGroupPicker;
    // One picker is used throughout, so each fill also has to undo the one before: the last call
    // must enable what the single group disabled.
    QComboBox picker;
    EXPECT_EQ(fillGroupPicker(picker, {}, WhenNoGroups::StayEmpty), 0);
    EXPECT_EQ(picker.count(), 0);
    EXPECT_EQ(fillGroupPicker(picker, {}, WhenNoGroups::ShowNotAvailable), 0);
    EXPECT_EQ(picker.currentText(), QStringLiteral("GROUPS N/A"));
    // A single group leaves nothing to choose: its key 7 is returned at once and the picker is
    // locked. With two groups the result is 0 until the user picks one.
    EXPECT_EQ(fillGroupPicker(picker, {{QStringLiteral("Karate"), 7}}, WhenNoGroups::StayEmpty), 7);
    EXPECT_EQ(picker.currentText(), QStringLiteral("Karate"));
    EXPECT_FALSE(picker.isEnabled());
    EXPECT_EQ(fillGroupPicker(picker, {{QStringLiteral("Karate"), 7}, {QStringLiteral("Yoga"), 9}},
                              WhenNoGroups::StayEmpty),
              0);
    EXPECT_EQ(picker.currentText(), QStringLiteral("SELECT GROUP"));
    EXPECT_TRUE(picker.isEnabled());
}

TEST(TGroupsEditor, WithoutAnInstructorNoGroupCanBeStored)
{
    Pages pages;
    ScopedRecordingMessages messages;
    test::click(pages.groups, "btnAddGroup");
    EXPECT_EQ(pages.groups.instructorPicker()->count(), 1);
    EXPECT_EQ(pages.groups.instructorPicker()->currentText(), QStringLiteral("INSTRUCTOR N/A"));
    // Nothing is filled in yet, so name, type and instructor all count. The second save has a name
    // and a type and lacks only the instructor, who cannot be chosen because the table is empty.
    test::click(pages.groups, "btnGRPsave");
    test::type(pages.groups, "DBEditGroupName", QStringLiteral("Karate"));
    test::control<QComboBox>(pages.groups, "cbEditGroupType")->setCurrentIndex(1);
    test::click(pages.groups, "btnGRPsave");
    EXPECT_EQ(messages.texts(),
              (QStringList{"3 entries have invalid data! please correct and try again [TL:L5574]",
                           "1 entry has invalid data! please correct and try again [TL:L5574]"}));
    EXPECT_EQ(pages.db.scalar("SELECT COUNT(*) FROM groupnames").toInt(), 0);
}

TEST(TGroupsEditor, TheFirstGroupSavedIsChosenAtOnceInTheGradesEditor)
{
    Pages pages({instructor});
    ScopedRecordingMessages messages;
    QSignalSpy changed(&pages.groups, &refeditor::ReferenceEditor::stored);
    // Without a group there is nothing to add a grade to, so the button starts disabled.
    EXPECT_FALSE(test::control<QPushButton>(pages.grades, "btnGradeEditorAdd")->isEnabled());

    test::click(pages.groups, "btnAddGroup");
    test::type(pages.groups, "DBEditGroupName", QStringLiteral("Karate"));
    // Index 0 is the prompt, so 1 is Kim. The picker has entries only because the Add click asked
    // for them.
    pages.groups.instructorPicker()->setCurrentIndex(1);
    test::control<QComboBox>(pages.groups, "cbEditGroupType")->setCurrentIndex(1);
    test::click(pages.groups, "btnGRPsave");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'\n').toStdString();
    EXPECT_EQ(changed.count(), 1);

    EXPECT_EQ(pages.grades.groupPicker()->currentText(), QStringLiteral("Karate"));
    EXPECT_FALSE(pages.grades.groupPicker()->isEnabled());
    // The two rows are the default junior and senior grades that a new group is stored with.
    // Nobody touched the grades editor: the stored signal brought it here.
    EXPECT_EQ(pages.listedGrades(), 2);
    EXPECT_TRUE(test::control<QPushButton>(pages.grades, "btnGradeEditorAdd")->isEnabled());
}

TEST(TGroupsEditor, AGroupWhoseInstructorIsGoneAsksForAnother)
{
    // No instructor has key 99, so the picker cannot show one and falls back to its prompt.
    Pages pages({instructor, "INSERT INTO groupnames (ClubType, Clubname, Clubinstructor) "
                             "VALUES (1, 'Karate', 99)"});
    ScopedRecordingMessages messages;
    test::click(pages.groups, "btnEditGroup");
    EXPECT_EQ(pages.groups.instructorPicker()->currentText(), QStringLiteral("SELECT INSTRUCTOR"));
    EXPECT_EQ(test::control<QComboBox>(pages.groups, "cbEditGroupType")->currentIndex(), 1);
    // The dangling key is not saved again unnoticed: the update is refused until a real instructor
    // is picked.
    test::click(pages.groups, "btnGRPupdate");
    EXPECT_EQ(messages.texts(),
              QStringList{"1 entry has invalid data! please correct and try again [TL:L5513]"});
    pages.groups.instructorPicker()->setCurrentIndex(1);
    test::click(pages.groups, "btnGRPupdate");
    EXPECT_EQ(pages.db.scalar("SELECT Clubinstructor FROM groupnames").toInt(), 1);
}

TEST(TGradesEditor, AGradeIsAddedOnlyToAChosenGroupAndOnlyWithABeltItem)
{
    Pages pages({twoGroups, yogaGrades,
                 "INSERT INTO stock (\"Unique\", Stocknumb, StockDescription) "
                 "VALUES (7, 1, 'Blue belt')"});
    ScopedRecordingMessages messages;
    EXPECT_EQ(pages.grades.groupPicker()->currentText(), QStringLiteral("SELECT GROUP"));
    EXPECT_EQ(pages.listedGrades(), 0);
    EXPECT_FALSE(test::control<QPushButton>(pages.grades, "btnGradeEditorAdd")->isEnabled());

    // Position 0 is the prompt and 1 is Karate, so 2 is Yoga.
    pages.chooseGroup(2);
    EXPECT_EQ(pages.grades.clubnum(), 2);
    EXPECT_EQ(pages.listedGrades(), 2);
    test::click(pages.grades, "btnGradeEditorAdd");
    // The group stays locked while a grade is being entered, so the grade cannot end up in another
    // group.
    EXPECT_FALSE(pages.grades.groupPicker()->isEnabled());
    test::type(pages.grades, "DBEditGradedescription", QStringLiteral("Teacher"));
    test::type(pages.grades, "DBEditGradeTot", QStringLiteral("10"));
    test::click(pages.grades, "btnGradeEditorOKSave");
    EXPECT_EQ(messages.texts(),
              QStringList{"1 entry has invalid data! please correct and try again [TL:L5804]"});
    pages.grades.stockPicker()->setCurrentIndex(1);
    test::click(pages.grades, "btnGradeEditorOKSave");
    EXPECT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(pages.grades.groupPicker()->isEnabled());
    // Reads as group 2, number 3 after Yoga's two grades, total 10 and stock key 7.
    EXPECT_EQ(pages.db
                  .scalar("SELECT GroupRefno || Gradenumber || GradeTot || GradeStockCode "
                          "FROM gradenames WHERE Gradedescription = 'Teacher'")
                  .toString(),
              QStringLiteral("23107"));
}

TEST(TGradesEditor, MovesTwoEqualGradesAndTheJuniorMark)
{
    Pages pages({twoGroups, yogaGrades});
    ScopedRecordingMessages messages({Answer::Yes});
    pages.chooseGroup(2);

    test::click(pages.grades, "btnGradeEditorMove");
    auto *list = test::control<QListWidget>(pages.grades, "ListBoxGradeMove");
    // Row 0 is key 21, the junior grade. One step down puts it last, and the second click must
    // change nothing.
    list->setCurrentRow(0);
    test::click(pages.grades, "btnGradeEditorMoveDown");
    test::click(pages.grades, "btnGradeEditorMoveDown"); // the last stays last
    test::click(pages.grades, "btnGradeEditorMoveOK");
    const auto numbers = [&pages] {
        return pages.db
            .scalar("SELECT group_concat(\"Unique\" || ':' || Gradenumber || ':' || Gradecode) "
                    "FROM (SELECT * FROM gradenames ORDER BY Gradenumber)")
            .toString();
    };
    // The mark belongs to the grade and not to the position: key 21 keeps J as number 2.
    EXPECT_EQ(numbers(), QStringLiteral("22:1:S,21:2:J"));

    // After the move row 0 is key 22, which holds S. The question is asked first and answered Yes;
    // only then is a grade that already has a mark refused.
    test::control<QTableView>(pages.grades, "DBGridGradesEditor")->selectRow(0);
    test::click(pages.grades, "btnGradeJuniorDefault");
    EXPECT_EQ(messages.texts(),
              (QStringList{"Set the default Junior Grade: Are you sure?",
                           "Unable to set the default: possibly already set! [TL:L6022]"}));
    EXPECT_EQ(numbers(), QStringLiteral("22:1:S,21:2:J"));
}

TEST(TGradesEditor, AGradeWhoseBeltItemIsGoneAsksForAnother)
{
    Pages pages({twoGroups, yogaGrades,
                 "INSERT INTO stock (\"Unique\", Stocknumb, StockDescription) "
                 "VALUES (7, 1, 'Blue belt')",
                 "UPDATE gradenames SET GradeStockCode = 99, GradeTot = 12"});
    ScopedRecordingMessages messages;
    pages.chooseGroup(2);
    test::click(pages.grades, "btnGradeEditorEdit");
    // Stock key 99 matches no item, so the prompt appears, while the total of 12 is still shown.
    EXPECT_EQ(pages.grades.stockPicker()->currentText(), QStringLiteral("SELECT STOCK ITEM"));
    EXPECT_EQ(test::control<QLineEdit>(pages.grades, "DBEditGradeTot")->text(),
              QStringLiteral("12"));
    test::click(pages.grades, "btnGradeEditorOKUpdate");
    EXPECT_EQ(messages.texts(),
              QStringList{"1 entry has invalid data! please correct and try again [TL:L5858]"});
    pages.grades.stockPicker()->setCurrentIndex(1);
    test::click(pages.grades, "btnGradeEditorOKUpdate");
    EXPECT_EQ(messages.texts().size(), 1);
    // No row was selected, so the edit opened the first grade, key 21.
    EXPECT_EQ(
        pages.db.scalar("SELECT GradeStockCode FROM gradenames WHERE \"Unique\" = 21").toInt(), 7);
}

TEST(TGradesEditor, DeletingAGradeAsksAndRenumbersItsGroup)
{
    Pages pages({twoGroups, yogaGrades,
                 "INSERT INTO gradenames (\"Unique\", GroupRefno, Gradenumber, Gradedescription) "
                 "VALUES (11, 1, 1, 'White'), (12, 1, 2, 'Yellow'), (13, 1, 3, 'Green')"});
    // Answers are used in the order given: the first delete is declined and leaves three rows, the
    // second goes ahead.
    ScopedRecordingMessages messages({Answer::No, Answer::Yes});
    pages.chooseGroup(1);
    test::control<QTableView>(pages.grades, "DBGridGradesEditor")->selectRow(0);
    test::click(pages.grades, "btnGradeEditorDelete");
    EXPECT_EQ(pages.listedGrades(), 3);
    // Row 0 is still selected after the refusal, so the same grade, key 11, is asked about again.
    test::click(pages.grades, "btnGradeEditorDelete");
    EXPECT_EQ(messages.texts(),
              (QStringList{"Delete the current record from the Grades Database?",
                           "Delete the current record from the Grades Database?"}));
    EXPECT_EQ(pages.listedGrades(), 2);
    // White is gone, so keys 12 and 13 move up to 1 and 2. Yoga's numbers do not change.
    EXPECT_EQ(pages.db
                  .scalar("SELECT group_concat(\"Unique\" || ':' || Gradenumber) FROM (SELECT * "
                          "FROM gradenames ORDER BY GroupRefno, Gradenumber)")
                  .toString(),
              QStringLiteral("12:1,13:2,21:1,22:2"));
}

TEST(TGroupsEditor, DeletingAGroupAsksByNameAndKeepsItsGrades)
{
    Pages pages({twoGroups, yogaGrades});
    ScopedRecordingMessages messages({Answer::Yes});
    // Pages connects nothing to this signal, so the spy is what counts it.
    QSignalSpy deleted(&pages.groups, &refeditor::ReferenceEditor::deleted);
    test::control<QTableView>(pages.groups, "DBGridGRPedit")->selectRow(0);
    test::click(pages.groups, "btnDelGroup");
    EXPECT_EQ(messages.texts(), QStringList{"Delete Karate ?"});
    EXPECT_EQ(deleted.count(), 1);
    EXPECT_EQ(pages.db.scalar("SELECT group_concat(Clubname) FROM groupnames").toString(),
              QStringLiteral("Yoga"));
    // The window refills its pickers on the signal; the grades stay.
    EXPECT_EQ(pages.db.scalar("SELECT COUNT(*) FROM gradenames").toInt(), 2);
}

TEST(TGroupsEditor, AGroupWithNoClassSizeStoresNone)
{
    Pages pages({instructor});
    ScopedRecordingMessages messages;
    test::click(pages.groups, "btnAddGroup");
    EXPECT_EQ(test::control<QLineEdit>(pages.groups, "DBEditMaxnumber")->text(), QString());
    test::type(pages.groups, "DBEditGroupName", QStringLiteral("Karate"));
    pages.groups.instructorPicker()->setCurrentIndex(1);
    test::control<QComboBox>(pages.groups, "cbEditGroupType")->setCurrentIndex(1);
    test::click(pages.groups, "btnGRPsave");
    // An empty box is stored as NULL, not as 0, so "no limit given" stays distinct from a number.
    EXPECT_TRUE(pages.db.scalar("SELECT Maxnumber FROM groupnames").isNull());

    test::click(pages.groups, "btnEditGroup");
    EXPECT_EQ(test::control<QLineEdit>(pages.groups, "DBEditMaxnumber")->text(), QString());
    test::type(pages.groups, "DBEditMaxnumber", QStringLiteral("12"));
    test::click(pages.groups, "btnGRPupdate");
    EXPECT_EQ(pages.db.scalar("SELECT Maxnumber FROM groupnames").toInt(), 12);
    test::click(pages.groups, "btnEditGroup");
    EXPECT_EQ(test::control<QLineEdit>(pages.groups, "DBEditMaxnumber")->text(),
              QStringLiteral("12"));
    // Clearing a stored 12 must bring NULL back, so an update has to write the empty value and not
    // skip it.
    test::type(pages.groups, "DBEditMaxnumber", QString());
    test::click(pages.groups, "btnGRPupdate");
    EXPECT_TRUE(pages.db.scalar("SELECT Maxnumber FROM groupnames").isNull());
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'\n').toStdString();
}
