#include "platform/core/CurrentRow.h"

#include "platform/ui/FieldBinding.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace tolvane;

namespace {

struct Members
{
    test::TestDatabase db{{QStringLiteral("personaldetails"), QStringLiteral("oldlicences")}};
    TableModel grid{Table(u"personaldetails"),
                    {{QStringLiteral("Surname"), QStringLiteral("Surname")},
                     {QStringLiteral("DOB"), QStringLiteral("Born")},
                     {QStringLiteral("Trainingstatus"), {}}}};

    Members()
    {
        db.exec(QStringLiteral("INSERT INTO personaldetails (Surname, DOB, Trainingstatus) "
                               "VALUES ('Smith', '2001-02-03', 1), ('Adams', NULL, 0)"));
        db.exec(QStringLiteral("INSERT INTO oldlicences (LicenceReference, LicencenumberOld) "
                               "VALUES (1, 'S1'), (2, 'A1'), (1, 'S2')"));
        EXPECT_TRUE(grid.setSelect(Select(u"surnamefirstname")).ok());
    }
};

} // namespace

TEST(TableModel, ShowsTheSelectedRowsInTheirDisplayForm)
{
    Members members;
    ASSERT_EQ(members.grid.rowCount(), 2);
    const auto cell = [&members](int row, int column, int role = Qt::DisplayRole) {
        return members.grid.data(members.grid.index(row, column), role);
    };
    EXPECT_EQ(cell(0, 0).toString(), QStringLiteral("Adams"));
    EXPECT_EQ(cell(1, 1).toString(), QStringLiteral("03/02/2001"));
    EXPECT_EQ(cell(1, 1, Qt::EditRole).toDate(), QDate(2001, 2, 3));
    EXPECT_EQ(cell(0, 2).toString(), QStringLiteral("False"));
    EXPECT_FALSE(cell(0, 0, Qt::TextAlignmentRole).isValid());

    // Numbers line up on their last digit.
    TableModel counts{Table(u"personaldetails"), {{QStringLiteral("GradeTot"), {}}}};
    ASSERT_TRUE(counts.refresh().ok());
    EXPECT_EQ(counts.data(counts.index(0, 0), Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(members.grid.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Born"));
    EXPECT_EQ(members.grid.headerData(2, Qt::Horizontal).toString(),
              QStringLiteral("Trainingstatus"));

    // A record filter switched on.
    ASSERT_TRUE(
        members.grid.setSelect(Select(u"surnamefirstname").where(u"Trainingstatus", true)).ok());
    EXPECT_EQ(members.grid.rowCount(), 1);
}

TEST(CurrentRow, KeepsEditsUntilPostedOrCancelled)
{
    Members members;
    CurrentRow current(members.grid);
    ASSERT_EQ(current.value(u"Surname").toString(), QStringLiteral("Adams"));

    current.setValue(u"Surname", "Adamson");
    EXPECT_TRUE(current.isModified());
    EXPECT_FALSE(current.next()); // refused while changed
    current.cancel();
    EXPECT_EQ(current.value(u"Surname").toString(), QStringLiteral("Adams"));
    EXPECT_FALSE(current.isModified());

    // A posted change re-sorts the grid and the row stays current.
    current.setValue(u"Surname", "Zeta");
    ASSERT_TRUE(current.post().ok());
    EXPECT_EQ(current.position(), 1);
    EXPECT_EQ(current.value(u"Surname").toString(), QStringLiteral("Zeta"));
    EXPECT_EQ(members.db
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM personaldetails "
                                         "WHERE Surname = 'Zeta'"))
                  .toInt(),
              1);

    // A new row starts with the defaults; a refused post keeps it for correction.
    current.insert();
    EXPECT_TRUE(current.value(u"Trainingstatus").toBool());
    current.setValue(u"ClubType", -1);
    const DbResult refused = current.post();
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().field, QStringLiteral("ClubType"));
    EXPECT_TRUE(current.isInserting());
    current.setValue(u"ClubType", 2);
    current.setValue(u"Surname", "Brown");
    ASSERT_TRUE(current.post().ok());
    EXPECT_EQ(members.grid.rowCount(), 3);
    EXPECT_EQ(current.value(u"Surname").toString(), QStringLiteral("Brown"));
    EXPECT_EQ(current.position(), 0);
}

TEST(CurrentRow, TakesAStoredValueWithoutCountingItAsAChange)
{
    Members members;
    CurrentRow current(members.grid);
    current.setValue(u"Surname", "Adamson");
    members.db.exec(
        QStringLiteral("UPDATE personaldetails SET GradeTot = 7 WHERE Surname = 'Adams'"));
    ASSERT_TRUE(members.grid.refresh().ok());
    current.takeStoredValue(u"GradeTot", 7);
    EXPECT_EQ(current.value(u"GradeTot").toInt(), 7);
    EXPECT_FALSE(current.row().isChanged(u"GradeTot"));
    EXPECT_TRUE(current.row().isChanged(u"Surname"));

    // Cancelling the other change keeps the stored count.
    current.cancel();
    EXPECT_EQ(current.value(u"GradeTot").toInt(), 7);
    EXPECT_EQ(current.value(u"Surname").toString(), QStringLiteral("Adams"));
}

TEST(CurrentRow, DetailGridFollowsTheMaster)
{
    Members members;
    CurrentRow member(members.grid);
    TableModel licences(Table(u"oldlicences"), {{QStringLiteral("LicencenumberOld"), {}}});
    CurrentRow licence(licences);
    EXPECT_FALSE(licence.hasRow()); // nothing read yet
    licences.followMaster(member, QStringLiteral("PersonalUnique"),
                          QStringLiteral("LicenceReference"));

    EXPECT_EQ(licences.rowCount(), 1); // Adams
    EXPECT_EQ(licence.value(u"LicencenumberOld").toString(), QStringLiteral("A1"));
    ASSERT_TRUE(member.next());
    EXPECT_EQ(licences.rowCount(), 2); // Smith
    EXPECT_EQ(licence.value(u"LicencenumberOld").toString(), QStringLiteral("S1"));
    member.insert();
    EXPECT_EQ(licences.rowCount(), 0); // an unsaved member has no history
    EXPECT_FALSE(licence.hasRow());
}

TEST(FieldBinding, EditBoxesShowTheRowAndWriteOnlyWhatTheUserTypes)
{
    Members members;
    CurrentRow current(members.grid);
    QLineEdit surname;
    QCheckBox training;
    QDateEdit born;
    bindField(current, &surname, QStringLiteral("Surname"));
    bindField(current, &training, QStringLiteral("Trainingstatus"));
    bindField(current, &born, QStringLiteral("DOB"));
    QTableView view;
    view.setModel(&members.grid);
    bindView(current, &view);

    EXPECT_EQ(surname.text(), QStringLiteral("Adams"));
    EXPECT_EQ(surname.maxLength(), 25);
    EXPECT_EQ(born.date(), born.minimumDate()); // no date of birth stored

    // Moving fills the boxes without counting as an edit.
    view.setCurrentIndex(members.grid.index(1, 0));
    EXPECT_EQ(current.position(), 1);
    EXPECT_EQ(surname.text(), QStringLiteral("Smith"));
    EXPECT_TRUE(training.isChecked());
    EXPECT_EQ(born.date(), QDate(2001, 2, 3));
    EXPECT_FALSE(current.isModified());

    QTest::keyClicks(&surname, QStringLiteral("-Jones"));
    training.click();
    EXPECT_EQ(current.value(u"Surname").toString(), QStringLiteral("Smith-Jones"));
    EXPECT_FALSE(current.value(u"Trainingstatus").toBool());
    // The grid cannot leave a changed row.
    view.setCurrentIndex(members.grid.index(0, 0));
    EXPECT_EQ(view.currentIndex().row(), 1);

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
    bindField(current, &surname, QStringLiteral("Surname"));
    bindField(current, &comments, QStringLiteral("Comments"));
    ASSERT_EQ(surname.text(), QStringLiteral("Adams"));

    surname.setCursorPosition(1);
    QTest::keyClicks(&surname, QStringLiteral("xy"));
    QTest::keyClicks(&comments, QStringLiteral("Evening"));
    EXPECT_EQ(current.value(u"Surname").toString(), QStringLiteral("Axydams"));
    EXPECT_EQ(current.value(u"Comments").toString(), QStringLiteral("Evening"));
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

    ASSERT_TRUE(members.grid.refresh().ok());
    EXPECT_EQ(view.currentIndex().row(), 1);
    EXPECT_TRUE(view.selectionModel()->isRowSelected(1, {}));
}
