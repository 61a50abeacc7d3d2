/*
 * Runs the grid model, the current-row cursor and the widget bindings against a small test
 * database. TableModel holds the rows its select read; CurrentRow stands on one of them, keeps
 * edits to itself and writes them with post(), after which the grid is in its new order and the
 * cursor is still on the same row. Bound boxes and views show that row and pass typing or a chosen
 * row back to it, and a detail grid reads again when its master moves. An edited row has to be
 * posted or cancelled before the cursor can leave it.
 */
#include "platform/core/CurrentRow.h"

#include "platform/core/Messages.h"
#include "platform/ui/FieldBinding.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QValidator>
#include <gtest/gtest.h>

using namespace tolvane;

namespace {

namespace pd = fields::personaldetails;
namespace lic = fields::oldlicences;

// Two members and three old licences, with a grid over the members. The tests rely on its row
// numbers: Adams is row 0 and Smith row 1.
struct Members
{
    // Declared before the grid, so that the database exists before the grid is built and is
    // destroyed after it.
    test::TestDatabase db{{QStringLiteral("personaldetails"), QStringLiteral("oldlicences")}};
    // The third column is given no heading and falls back to the field's name.
    TableModel grid{Table(tables::personaldetails),
                    {{pd::Surname, QStringLiteral("Surname")},
                     {pd::DOB, QStringLiteral("Born")},
                     {pd::Trainingstatus}}};

    Members()
    {
        db.exec(QStringLiteral("INSERT INTO personaldetails (Surname, DOB, Trainingstatus) "
                               "VALUES ('Smith', '2001-02-03', 1), ('Adams', NULL, 0)"));
        // The references follow the order of insertion: 1 is Smith, with two licences, and 2 is
        // Adams, with one.
        db.exec(QStringLiteral("INSERT INTO oldlicences (LicenceReference, LicencenumberOld) "
                               "VALUES (1, 'S1'), (2, 'A1'), (1, 'S2')"));
        // The surname index turns the order of insertion round. EXPECT is used because the ASSERT
        // macros return from the function, which a constructor does not allow.
        EXPECT_TRUE(grid.setSelect(Select(indexes::personaldetails::surnamefirstname)).ok());
    }
};

} // namespace

TEST(TableModel, ShowsTheSelectedRowsInTheirDisplayForm)
{
    Members members;
    ASSERT_EQ(members.grid.rowCount(), 2);
    // The display role gives the text a user sees, while the edit role gives the typed value, such
    // as a real date.
    const auto cell = [&members](int row, int column, int role = Qt::DisplayRole) {
        return members.grid.data(members.grid.index(row, column), role);
    };
    EXPECT_EQ(cell(0, 0).toString(), QStringLiteral("Adams"));
    EXPECT_EQ(cell(1, 1).toString(), QStringLiteral("03/02/2001"));
    EXPECT_EQ(cell(1, 1, Qt::EditRole).toDate(), QDate(2001, 2, 3));
    EXPECT_EQ(cell(0, 2).toString(), QStringLiteral("False"));
    // A text column answers with an invalid variant, which leaves the alignment to the view.
    EXPECT_FALSE(cell(0, 0, Qt::TextAlignmentRole).isValid());

    // Numbers line up on their last digit.
    TableModel counts{Table(tables::personaldetails), {{pd::GradeTot}}};
    // No select was set on this grid, so refresh() reads it with the one it starts with.
    ASSERT_TRUE(counts.refresh().ok());
    EXPECT_EQ(counts.data(counts.index(0, 0), Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(members.grid.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Born"));
    EXPECT_EQ(members.grid.headerData(2, Qt::Horizontal).toString(),
              QStringLiteral("Trainingstatus"));

    // A record filter switched on.
    ASSERT_TRUE(
        members.grid
            .setSelect(
                Select(indexes::personaldetails::surnamefirstname).where(pd::Trainingstatus, true))
            .ok());
    // Smith alone was stored with Trainingstatus 1.
    EXPECT_EQ(members.grid.rowCount(), 1);
}

TEST(TableModel, ReadsAWholeRowWhenAskedAndRefusesAChangeToARowGoneSince)
{
    Members members;
    // Only the shown fields were read; the row asked for is read whole.
    members.db.exec(QStringLiteral("UPDATE personaldetails SET Firstname = 'Ann' "
                                   "WHERE Surname = 'Adams'"));
    // Firstname is not a column of the grid and was set after the grid was read, so "Ann" can only
    // come from a new read of the database.
    EXPECT_EQ(members.grid.row(0).text(pd::Firstname), QStringLiteral("Ann"));

    // Another program deletes Smith after the grid was read: the row is what the grid shows,
    // and a change to it is refused rather than written as a new member.
    members.db.exec(QStringLiteral("DELETE FROM personaldetails WHERE Surname = 'Smith'"));
    CurrentRow current(members.grid);
    // The cursor starts on Adams, so one step leads to Smith, the deleted row.
    ASSERT_TRUE(current.next());
    EXPECT_EQ(current.value(pd::Surname).toString(), QStringLiteral("Smith"));
    current.setValue(pd::Firstname, "Sam");
    const Result<> refused = current.post();
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(refused.failure().is(DataError::Kind::NotFound));
    // Adams alone is left; a count of 2 would mean the refused change had been inserted as a new
    // row.
    EXPECT_EQ(members.db.scalar(QStringLiteral("SELECT COUNT(*) FROM personaldetails")).toInt(), 1);
}

TEST(CurrentRow, KeepsEditsUntilPostedOrCancelled)
{
    Members members;
    CurrentRow current(members.grid);
    // A new CurrentRow stands on the grid's first row without being moved there.
    ASSERT_EQ(current.value(pd::Surname).toString(), QStringLiteral("Adams"));

    current.setValue(pd::Surname, "Adamson");
    EXPECT_TRUE(current.isModified());
    EXPECT_FALSE(current.next()); // refused while changed
    current.cancel();
    EXPECT_EQ(current.value(pd::Surname).toString(), QStringLiteral("Adams"));
    EXPECT_FALSE(current.isModified());

    // A posted change re-sorts the grid and the row stays current.
    current.setValue(pd::Surname, "Zeta");
    ASSERT_TRUE(current.post().ok());
    // Zeta sorts after Smith, so the row went from 0 to 1. A cursor that kept its row number
    // instead of its row would now stand on Smith.
    EXPECT_EQ(current.position(), 1);
    EXPECT_EQ(current.value(pd::Surname).toString(), QStringLiteral("Zeta"));
    EXPECT_EQ(members.db
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM personaldetails "
                                         "WHERE Surname = 'Zeta'"))
                  .toInt(),
              1);

    // A new row starts with the defaults; a refused post keeps it for correction.
    current.insert();
    EXPECT_TRUE(current.value(pd::Trainingstatus).toBool());
    current.setValue(pd::ClubType, -1);
    const Result<> refused = current.post();
    ASSERT_FALSE(refused.ok());
    // The failure names the field that was refused, so that a form can point the user to it.
    EXPECT_EQ(refused.failure().detail()->field, QStringLiteral("ClubType"));
    EXPECT_TRUE(current.isInserting());
    // Correcting the refused field and posting again is enough; the insert does not have to be
    // started afresh.
    current.setValue(pd::ClubType, 2);
    current.setValue(pd::Surname, "Brown");
    ASSERT_TRUE(current.post().ok());
    EXPECT_EQ(members.grid.rowCount(), 3);
    EXPECT_EQ(current.value(pd::Surname).toString(), QStringLiteral("Brown"));
    // Brown sorts before Smith and Zeta, so the new row comes first.
    EXPECT_EQ(current.position(), 0);
}

TEST(CurrentRow, TakesAStoredValueWithoutCountingItAsAChange)
{
    Members members;
    CurrentRow current(members.grid);
    // This edit stays pending through the refresh below, which must not throw it away.
    current.setValue(pd::Surname, "Adamson");
    members.db.exec(
        QStringLiteral("UPDATE personaldetails SET GradeTot = 7 WHERE Surname = 'Adams'"));
    ASSERT_TRUE(members.grid.refresh().ok());
    // The count was changed in the database directly, so the row takes it over as its stored
    // value. With setValue() it would count as the user's edit, and cancel() would undo it.
    current.takeStoredValue(pd::GradeTot, 7);
    EXPECT_EQ(current.value(pd::GradeTot).toInt(), 7);
    EXPECT_FALSE(current.row().isChanged(pd::GradeTot));
    EXPECT_TRUE(current.row().isChanged(pd::Surname));

    // Cancelling the other change keeps the stored count.
    current.cancel();
    EXPECT_EQ(current.value(pd::GradeTot).toInt(), 7);
    EXPECT_EQ(current.value(pd::Surname).toString(), QStringLiteral("Adams"));
}

TEST(CurrentRow, DetailGridFollowsTheMaster)
{
    Members members;
    CurrentRow member(members.grid);
    TableModel licences(Table(tables::oldlicences), {{lic::LicencenumberOld}});
    CurrentRow licence(licences);
    EXPECT_FALSE(licence.hasRow()); // nothing read yet
    // The detail is read at once for the member already current, so no move of the master is
    // needed before the first rows appear.
    licences.followMaster(member, pd::PersonalUnique, lic::LicenceReference);

    EXPECT_EQ(licences.rowCount(), 1); // Adams
    EXPECT_EQ(licence.value(lic::LicencenumberOld).toString(), QStringLiteral("A1"));
    ASSERT_TRUE(member.next());
    // The move of the master has read the detail again, and the detail's own cursor is back on its
    // first row, S1.
    EXPECT_EQ(licences.rowCount(), 2); // Smith
    EXPECT_EQ(licence.value(lic::LicencenumberOld).toString(), QStringLiteral("S1"));
    member.insert();
    EXPECT_EQ(licences.rowCount(), 0); // an unsaved member has no history
    EXPECT_FALSE(licence.hasRow());
}

TEST(CurrentRow, AFailedDetailReadIsShownNotTurnedIntoAnEmptyGrid)
{
    Members members;
    CurrentRow member(members.grid);
    // The database holds no oldgrades table, so every read of the detail fails.
    TableModel grades(Table(tables::oldgrades), {{fields::oldgrades::Gradedescription}});
    // Has to exist before followMaster(), whose first read already fails and shows its message.
    ScopedRecordingMessages recorder;
    grades.followMaster(member, pd::PersonalUnique, fields::oldgrades::Gradepersonunique);

    EXPECT_EQ(grades.rowCount(), 0);
    // One failed read gives one message; the empty grid alone would look like a member without
    // grades.
    ASSERT_EQ(recorder.entries().size(), 1);
    EXPECT_EQ(recorder.entries()[0].kind, MessageKind::Error);
    EXPECT_TRUE(recorder.entries()[0].text.contains(QLatin1String("oldgrades")))
        << recorder.entries()[0].text.toStdString();
}

TEST(FieldBinding, EditBoxesShowTheRowAndWriteOnlyWhatTheUserTypes)
{
    Members members;
    CurrentRow current(members.grid);
    QLineEdit surname;
    QCheckBox training;
    QDateEdit born;
    bindField(current, &surname, pd::Surname);
    bindField(current, &training, pd::Trainingstatus);
    bindField(current, &born, pd::DOB);
    QTableView view;
    view.setModel(&members.grid);
    // The view needs its model before it is bound, because the binding works with the view's
    // current index in that model.
    bindView(current, &view);

    EXPECT_EQ(surname.text(), QStringLiteral("Adams"));
    ASSERT_NE(surname.validator(), nullptr) << "the box takes the field's length";
    // A validator may change the text it is given, and this one cuts it: 30 letters go in and the
    // 25 the field can hold come out.
    QString tooLong(30, u'x');
    int end = int(tooLong.size());
    surname.validator()->validate(tooLong, end);
    EXPECT_EQ(tooLong, QString(25, u'x'));
    // A QDateEdit cannot be empty, so its minimum date stands for a missing one.
    EXPECT_EQ(born.date(), born.minimumDate()); // no date of birth stored

    // Moving fills the boxes without counting as an edit.
    view.setCurrentIndex(members.grid.index(1, 0));
    EXPECT_EQ(current.position(), 1);
    EXPECT_EQ(surname.text(), QStringLiteral("Smith"));
    EXPECT_TRUE(training.isChecked());
    EXPECT_EQ(born.date(), QDate(2001, 2, 3));
    EXPECT_FALSE(current.isModified());

    // The box was filled by the move, which leaves its cursor at the end, so the typed letters
    // follow "Smith".
    QTest::keyClicks(&surname, QStringLiteral("-Jones"));
    training.click();
    EXPECT_EQ(current.value(pd::Surname).toString(), QStringLiteral("Smith-Jones"));
    EXPECT_FALSE(current.value(pd::Trainingstatus).toBool());
    // The grid cannot leave a changed row.
    view.setCurrentIndex(members.grid.index(0, 0));
    // The view has already moved by the time the cursor refuses, so the binding has to put it back
    // on row 1.
    EXPECT_EQ(view.currentIndex().row(), 1);

    // Cancelling has to reach the boxes too, or they would go on showing text the row no longer
    // holds.
    current.cancel();
    EXPECT_EQ(surname.text(), QStringLiteral("Smith"));
    EXPECT_TRUE(training.isChecked());
}

// Each key is stored in the row and the row is shown again; that must not move the cursor, or
// a word typed into a memo comes out backwards and a letter put into the middle of a name jumps
// to its end.
TEST(FieldBinding, TypingKeepsTheCursorWhereTheUserTypes)
{
    Members members;
    CurrentRow current(members.grid);
    QLineEdit surname;
    QPlainTextEdit comments;
    bindField(current, &surname, pd::Surname);
    bindField(current, &comments, pd::Comments);
    ASSERT_EQ(surname.text(), QStringLiteral("Adams"));

    surname.setCursorPosition(1);
    // Both letters go in after the "A". If the cursor jumped to the end after the first key, the
    // result would be "Axdamsy".
    QTest::keyClicks(&surname, QStringLiteral("xy"));
    // A memo whose cursor went back to the start after each key would hold "gninevE".
    QTest::keyClicks(&comments, QStringLiteral("Evening"));
    EXPECT_EQ(current.value(pd::Surname).toString(), QStringLiteral("Axydams"));
    EXPECT_EQ(current.value(pd::Comments).toString(), QStringLiteral("Evening"));
    EXPECT_EQ(comments.toPlainText(), QStringLiteral("Evening"));
}

TEST(FieldBinding, TheGridStillShowsTheCurrentRowAfterItIsReadAgain)
{
    Members members;
    CurrentRow current(members.grid);
    QTableView view;
    view.setModel(&members.grid);
    bindView(current, &view);
    ASSERT_TRUE(current.next());

    // A view loses its current index and selection when its model is reset, so the binding has to
    // set both again from the cursor, which is still on row 1.
    ASSERT_TRUE(members.grid.refresh().ok());
    EXPECT_EQ(view.currentIndex().row(), 1);
    EXPECT_TRUE(view.selectionModel()->isRowSelected(1, {}));
}
