/*
 * Drives the desktop window's grids, navigator bars and text boxes as a person would, then
 * compares the database, the grid model and the recorded messages. Rows are inserted with SQL
 * before open is called, so that the pages show them. A typed value first lives in the grid model
 * in the Edit state; leaving the row, posting it or closing the window sends it to the table, and
 * a refusal keeps the row current and in edit. The member tests check that several pages follow
 * one current member.
 */
#include "DesktopFixture.h"
#include "frame/ui/ClosingQuestion.h"

#include <QLabel>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTextCursor>

using namespace tolvane;
using namespace tolvane::desktop;
using namespace tolvane::desktop::test;

TEST(GridEditing, AStockTotalTypedInTheGridReachesTheTableWhenTheRowIsLeft)
{
    DesktopWindow desktop;
    desktop.db.exec(QStringLiteral("INSERT INTO stock (Stocknumb, StockDescription, Total) "
                                   "VALUES (1, 'Belt', 4), (2, 'Gloves', 9)"));
    desktop.open();
    DesktopGrid *grid = desktop.grid(QStringLiteral("Stock"));
    DesktopWindow::type(grid, 0, QStringLiteral("Items #"), QStringLiteral("17"));
    // Typing alone changes the model and not the table: the stored total is still 4 while the row
    // is in edit.
    EXPECT_EQ(grid->gridModel().state(), GridModel::State::Edit);
    EXPECT_EQ(
        desktop.db.scalar(QStringLiteral("SELECT Total FROM stock WHERE Stocknumb = 1")).toInt(),
        4);

    desktop.press(QStringLiteral("Stock"), QStringLiteral("DBNavigatorStock"),
                  NavigatorBar::Button::Next);
    EXPECT_EQ(
        desktop.db.scalar(QStringLiteral("SELECT Total FROM stock WHERE Stocknumb = 1")).toInt(),
        17);
    // The row moved to must keep its 9, which shows that the new total went to the row being left
    // and not to the one arrived at.
    EXPECT_EQ(
        desktop.db.scalar(QStringLiteral("SELECT Total FROM stock WHERE Stocknumb = 2")).toInt(),
        9);
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(grid->gridModel().state(), GridModel::State::Browse);
    EXPECT_TRUE(desktop.messages.texts().isEmpty());
}

TEST(GridEditing, ARefusedValueShowsTheEngineMessageAndTheRowStaysInEdit)
{
    DesktopWindow desktop;
    desktop.db.exec(QStringLiteral("INSERT INTO fees (FeesOrder, TypeofFee, FeeCode, FeeValue) "
                                   "VALUES (1, 'Adult', 'AD', 5), (2, 'Junior', 'JU', 3)"));
    desktop.open();
    DesktopGrid *grid = desktop.grid(QStringLiteral("Fees"));
    DesktopWindow::type(grid, 0, QStringLiteral("Value"), QStringLiteral("-2.50"));

    // Leaving the row (by the navigator, then by the arrow key) is refused each time.
    desktop.press(QStringLiteral("Fees"), QStringLiteral("DBNavigatorFees"),
                  NavigatorBar::Button::Next);
    QTest::keyClick(grid, Qt::Key_Down);
    // One message comes from the navigator and one from the arrow key. Exactly two also shows that
    // typing -2.50 reported nothing: the minimum is checked when the row is written, not when the
    // cell is filled.
    EXPECT_EQ(desktop.messages.texts(),
              QStringList(2, QStringLiteral("FeeValue is below its minimum 0")));
    EXPECT_EQ(grid->currentRow(), 0);
    EXPECT_EQ(grid->gridModel().state(), GridModel::State::Edit);
    EXPECT_EQ(grid->gridModel().data(grid->gridModel().index(0, 3)).toString(),
              QStringLiteral("-2.50"));
    EXPECT_EQ(desktop.db.scalar(QStringLiteral("SELECT FeeValue FROM fees WHERE FeesOrder = 1"))
                  .toDouble(),
              5.0);

    // Corrected, the same row is written.
    DesktopWindow::type(grid, 0, QStringLiteral("Value"), QStringLiteral("4.50"));
    desktop.press(QStringLiteral("Fees"), QStringLiteral("DBNavigatorFees"),
                  NavigatorBar::Button::Post);
    EXPECT_EQ(desktop.db.scalar(QStringLiteral("SELECT FeeValue FROM fees WHERE FeesOrder = 1"))
                  .toDouble(),
              4.5);
    EXPECT_EQ(grid->gridModel().state(), GridModel::State::Browse);
    EXPECT_EQ(desktop.messages.texts().size(), 2)
        << desktop.messages.texts().join(u'|').toStdString();
}

TEST(GridEditing, ASavedNewRowIsCountedOnceByTheModelAndItsGrid)
{
    DesktopWindow desktop;
    desktop.db.exec(QStringLiteral("INSERT INTO countynames (County) VALUES ('Avon')"));
    desktop.open();
    DesktopGrid *grid = desktop.grid(QStringLiteral("Counties"));
    desktop.press(QStringLiteral("Counties"), QStringLiteral("DBNavigatorCounties"),
                  NavigatorBar::Button::Insert);
    // One stored row plus the new one, which the model shows before it is saved; the table itself
    // gets its second row at Post.
    ASSERT_EQ(grid->gridModel().rowCount(), 2);
    DesktopWindow::type(grid, 1, QStringLiteral("County"), QStringLiteral("Kent"));

    // Saving the new row neither adds nor drops a row: it was shown from the insert on.
    const QSignalSpy inserted(&grid->gridModel(), &GridModel::rowsInserted);
    // Both spies are made after Insert, so the row added there is not counted and the expected
    // counts are 0.
    const QSignalSpy removed(&grid->gridModel(), &GridModel::rowsRemoved);
    desktop.press(QStringLiteral("Counties"), QStringLiteral("DBNavigatorCounties"),
                  NavigatorBar::Button::Post);
    EXPECT_EQ(desktop.db.scalar(QStringLiteral("SELECT count(*) FROM countynames")).toInt(), 2);
    EXPECT_EQ(grid->gridModel().state(), GridModel::State::Browse);
    EXPECT_EQ(grid->gridModel().rowCount(), 2);
    // The vertical header keeps the view's own count of rows, which follows the model's signals; a
    // wrong or extra signal would make it differ from rowCount.
    EXPECT_EQ(grid->verticalHeader()->count(), 2);
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(grid->gridModel().index(1, 0).data().toString(), QStringLiteral("Kent"));
    EXPECT_TRUE(desktop.messages.texts().isEmpty());
}

TEST(GridEditing, ARowIsDeletedOnlyAfterTheQuestionIsAnsweredYes)
{
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        DesktopWindow desktop;
        // Queued first because the question is asked and answered while the Delete press is still
        // running.
        desktop.messages.addAnswers({answer});
        desktop.db.exec(
            QStringLiteral("INSERT INTO countynames (County) VALUES ('Avon'), ('Kent')"));
        desktop.open();
        // Row 1 is Kent, so Yes must leave Avon alone and No must leave both.
        desktop.grid(QStringLiteral("Counties"))->moveTo(1);
        desktop.press(QStringLiteral("Counties"), QStringLiteral("DBNavigatorCounties"),
                      NavigatorBar::Button::Delete);
        EXPECT_EQ(
            desktop.messages.texts(),
            QStringList{QStringLiteral("Are you sure you want to delete the highlighted record?")});
        EXPECT_EQ(desktop.db.scalar(QStringLiteral("SELECT group_concat(County) FROM countynames"))
                      .toString(),
                  answer == Answer::Yes ? QStringLiteral("Avon") : QStringLiteral("Avon,Kent"));
    }
}

TEST(GridEditing, TheDiaryGridOnlySelectsAndTheDayTextBesideItIsWritten)
{
    DesktopWindow desktop;
    desktop.db.exec(
        QStringLiteral("INSERT INTO calender (DiaryYear, DiaryMonth, DiaryDay, Info) "
                       "VALUES ('2026', '03', '02', 'Grading'), ('2026', '03', '09', NULL)"));
    desktop.open();
    DesktopGrid *grid = desktop.grid(QStringLiteral("Diary"));
    // Without the editable flag Qt opens no editor in the cell, which leaves the text box as the
    // place to change a day.
    EXPECT_FALSE(grid->gridModel().flags(grid->gridModel().index(0, 0)) & Qt::ItemIsEditable);
    auto *entry = desktop.page(QStringLiteral("Diary"))->findChild<QPlainTextEdit *>();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->toPlainText(), QStringLiteral("Grading"));

    grid->moveTo(1);
    // The NULL Info of day 09 shows as an empty box, not as the text of the row just left.
    EXPECT_TRUE(entry->toPlainText().isEmpty());
    entry->setPlainText(QStringLiteral("Hall closed"));
    // The move back to row 0 leaves day 09, so the text must be written there before the box loads
    // day 02 again.
    grid->moveTo(0);
    EXPECT_EQ(desktop.db.scalar(QStringLiteral("SELECT Info FROM calender WHERE DiaryDay = '09'"))
                  .toString(),
              QStringLiteral("Hall closed"));
    EXPECT_EQ(entry->toPlainText(), QStringLiteral("Grading"));
}

TEST(GridEditing, TypingInTheMiddleOfTheDayTextKeepsTheCursorWhereThePersonTypes)
{
    DesktopWindow desktop;
    desktop.db.exec(
        QStringLiteral("INSERT INTO calender (DiaryYear, DiaryMonth, DiaryDay, Info) "
                       "VALUES ('2026', '03', '02', 'abc ghi'), ('2026', '03', '09', NULL)"));
    desktop.open();
    DesktopGrid *diary = desktop.grid(QStringLiteral("Diary"));
    auto *entry = desktop.page(QStringLiteral("Diary"))->findChild<QPlainTextEdit *>();
    QTextCursor cursor = entry->textCursor();
    // Position 4 lies between "abc " and "ghi". Should the box be reloaded after a key and its
    // cursor fall back to the start, "d" would land right but "e" would go to the front, giving
    // "eabc dghi".
    cursor.setPosition(4);
    entry->setTextCursor(cursor);
    QTest::keyClicks(entry, QStringLiteral("def "));
    QTest::keyClick(entry, Qt::Key_End);
    QTest::keyClicks(entry, QStringLiteral("!"));
    diary->moveTo(1);
    EXPECT_EQ(desktop.db.scalar(QStringLiteral("SELECT Info FROM calender WHERE DiaryDay = '02'"))
                  .toString(),
              QStringLiteral("abc def ghi!"));
    EXPECT_TRUE(desktop.messages.texts().isEmpty());
}

TEST(GridEditing, AWrongTypeOfValueStaysInItsCellAndTheRowStaysCurrentUntilCorrected)
{
    // One wrong value and its correction for one column. caption names the page, title the column
    // in its grid, and before and after are the stored text expected while the value is refused
    // and once it is corrected.
    struct Case
    {
        const char *caption;
        const char *title;
        const char *typed;
        const char *corrected;
        const char *stored; // SQL for the stored value of the first row
        const char *before;
        const char *after;
    };
    // A word where a number belongs, and a day that the calendar lacks: 31/02/2020 has the right
    // form, but February 2020 ends on the 29th. Dates are typed day first and stored as
    // 2020-02-28.
    const QList<Case> cases = {
        {"Stock", "Items #", "abc", "12", "SELECT Total FROM stock WHERE Stocknumb = 1", "4", "12"},
        {"Personal", "DOB", "31/02/2020", "28/02/2020",
         "SELECT DOB FROM personaldetails WHERE PersonalUnique = 1", "2001-05-06", "2020-02-28"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption);
        DesktopWindow desktop;
        desktop.db.exec(QStringLiteral("INSERT INTO stock (Stocknumb, StockDescription, Total) "
                                       "VALUES (1, 'Belt', 4), (2, 'Gloves', 9)"));
        desktop.db.exec(
            QStringLiteral("INSERT INTO personaldetails (PersonalUnique, Firstname, Surname, DOB) "
                           "VALUES (1, 'Ann', 'Bell', '2001-05-06'), (2, 'Carl', 'Dean', NULL)"));
        // The clicks below aim at positions in the viewport, so the window is shown and the page
        // made current before the cell rectangles are read.
        desktop.window.show();
        desktop.open();
        const QString caption = QString::fromLatin1(c.caption);
        desktop.window.pages()->setCurrentWidget(desktop.page(caption));
        DesktopGrid *grid = desktop.grid(caption);
        const int column = DesktopWindow::column(grid, QString::fromLatin1(c.title));
        DesktopWindow::type(grid, 0, QString::fromLatin1(c.title), QString::fromLatin1(c.typed));
        // A value of the wrong type is reported as soon as it is typed into the cell, unlike a
        // number below its minimum, which is reported when the row is written.
        ASSERT_EQ(desktop.messages.texts().size(), 1);
        EXPECT_EQ(grid->gridModel().index(0, column).data().toString(), QString::fromLatin1(c.typed));
        EXPECT_EQ(grid->gridModel().state(), GridModel::State::Edit);

        // A click on the other row is refused with the same message; the refused row alone is
        // current and highlighted.
        const QRect other = grid->visualRect(grid->gridModel().index(1, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, other.center());
        EXPECT_EQ(desktop.messages.texts(), QStringList(2, desktop.messages.texts().first()));
        EXPECT_EQ(grid->currentRow(), 0);
        const QModelIndexList highlighted = grid->selectionModel()->selectedIndexes();
        ASSERT_EQ(highlighted.size(), 1);
        EXPECT_EQ(highlighted.first().row(), 0);
        EXPECT_EQ(grid->gridModel().index(0, column).data().toString(), QString::fromLatin1(c.typed));
        EXPECT_EQ(desktop.db.scalar(QString::fromLatin1(c.stored)).toString(),
                  QString::fromLatin1(c.before));

        DesktopWindow::type(grid, 0, QString::fromLatin1(c.title), QString::fromLatin1(c.corrected));
        // The same click now succeeds: the corrected row is written and row 1 becomes current. The
        // rectangle from before can be used again since no row was added or moved.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, other.center());
        EXPECT_EQ(grid->currentRow(), 1);
        EXPECT_EQ(desktop.db.scalar(QString::fromLatin1(c.stored)).toString(),
                  QString::fromLatin1(c.after));
        EXPECT_EQ(desktop.messages.texts().size(), 2);
    }
}

TEST(GridEditing, ARowStillInEditIsWrittenBeforeTheClosingQuestion)
{
    // One closing attempt with a row in edit: messages is the whole list expected, open tells
    // whether the window stays visible, and stored is the fee in the table afterwards.
    struct Case
    {
        const char *typed;
        QStringList messages;
        bool open;
        double stored;
    };
    // With 4.50 the row is written, then the question is asked and the window closes. With -2.50
    // the write is refused, so the question is not reached, the window stays open and the fee
    // stays at 5.
    const QList<Case> cases = {
        {"4.50", {QStringLiteral("Close RU ZIDazozar?")}, false, 4.5},
        {"-2.50", {QStringLiteral("FeeValue is below its minimum 0")}, true, 5.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        DesktopWindow desktop;
        installClosingQuestion(&desktop.window, programs::tableDesktop());
        desktop.db.exec(QStringLiteral("INSERT INTO fees (FeesOrder, TypeofFee, FeeCode, FeeValue) "
                                       "VALUES (1, 'Adult', 'AD', 5)"));
        desktop.window.show();
        desktop.open();
        DesktopWindow::type(desktop.grid(QStringLiteral("Fees")), 0, QStringLiteral("Value"),
                            QString::fromLatin1(c.typed));
        // In the -2.50 case this Yes goes unused, since the refusal comes before the question.
        desktop.messages.addAnswers({Answer::Yes});
        desktop.window.close();
        EXPECT_EQ(desktop.messages.texts(), c.messages);
        EXPECT_EQ(desktop.window.isVisible(), c.open);
        EXPECT_EQ(desktop.db.scalar(QStringLiteral("SELECT FeeValue FROM fees")).toDouble(),
                  c.stored);
    }
}

TEST(MemberPages, SteppingTheMemberBarChangesTheRowsAndTheNameTogether)
{
    DesktopWindow desktop;
    // The numbers run against the name order: by name Ann Bell (7) comes first, by number Carl
    // Dean (3) would. Pages ordered by number would thus fail at the first step.
    desktop.db.exec(
        QStringLiteral("INSERT INTO personaldetails (PersonalUnique, Firstname, Surname) "
                       "VALUES (7, 'Ann', 'Bell'), (3, 'Carl', 'Dean')"));
    desktop.db.exec(
        QStringLiteral("INSERT INTO oldgrades (Gradepersonunique, Gradenumber, Gradedescription) "
                       "VALUES (7, 1, 'White'), (7, 2, 'Yellow'), (3, 1, 'White')"));
    desktop.db.exec(QStringLiteral("INSERT INTO oldlicences (LicenceReference, LicencenumberOld) "
                                   "VALUES (3, 'L-3')"));
    desktop.db.exec(QStringLiteral("INSERT INTO awards (AwardUnique, AwardDate, Description) "
                                   "VALUES (7, '2025-05-01', 'Kata'), (3, '2025-06-01', 'Kumite'), "
                                   "(3, '2025-07-01', 'Spirit')"));
    desktop.open();

    // Joins one column of all rows shown on a page, the column being found by its title. An empty
    // grid gives an empty string, as for Ann, who has no old licence.
    const auto shown = [&](const QString &caption, const QString &title) {
        DesktopGrid *grid = desktop.grid(caption);
        QStringList values;
        for (int row = 0; row < grid->gridModel().rowCount(); ++row)
            values << grid->gridModel()
                          .index(row, DesktopWindow::column(grid, title))
                          .data()
                          .toString();
        return values.join(u',');
    };
    const auto name = [&](const char *objectName) {
        return desktop.window.findChild<QLabel *>(QString::fromLatin1(objectName))->text();
    };
    struct Step
    {
        NavigatorBar::Button button;
        const char *name;
        const char *grades;
        const char *licences;
        const char *awards;
    };
    // Members in name order: Ann Bell (7), Carl Dean (3).
    const QList<Step> steps = {
        {NavigatorBar::Button::First, "Ann Bell", "White,Yellow", "", "Kata"},
        {NavigatorBar::Button::Next, "Carl Dean", "White", "L-3", "Kumite,Spirit"},
        {NavigatorBar::Button::Prior, "Ann Bell", "White,Yellow", "", "Kata"},
        {NavigatorBar::Button::Last, "Carl Dean", "White", "L-3", "Kumite,Spirit"},
    };
    // The steps run on one window and depend on their order: Next means Carl because First has
    // just gone to Ann.
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        // Only the bar on the Old Grades page is pressed, so the name and the rows on the other
        // pages must follow the shared member without a press of their own.
        desktop.press(QStringLiteral("Old Grades"), QStringLiteral("DBNavigatorMemberOldGrades"),
                      step.button);
        EXPECT_EQ(name("lblMemberOldGrades"), QString::fromLatin1(step.name));
        EXPECT_EQ(name("lblMemberOldLicences"), QString::fromLatin1(step.name));
        EXPECT_EQ(shown(QStringLiteral("Old Grades"), QStringLiteral("Gradedescription")),
                  QString::fromLatin1(step.grades));
        EXPECT_EQ(shown(QStringLiteral("Old Licences"), QStringLiteral("Number")),
                  QString::fromLatin1(step.licences));
        EXPECT_EQ(shown(QStringLiteral("Awards"), QStringLiteral("Description")),
                  QString::fromLatin1(step.awards));
    }

    // A row added on a history page belongs to the member shown.
    desktop.press(QStringLiteral("Awards"), QStringLiteral("DBNavigatorAwards"),
                  NavigatorBar::Button::Insert);
    DesktopGrid *awards = desktop.grid(QStringLiteral("Awards"));
    // The date is the one value typed; the member number must come from the page. The last step
    // left Carl (3) current, and his two stored awards become three.
    DesktopWindow::type(awards, awards->currentRow(), QStringLiteral("Date"),
                        QStringLiteral("01/08/2025"));
    desktop.press(QStringLiteral("Awards"), QStringLiteral("DBNavigatorAwards"),
                  NavigatorBar::Button::Post);
    EXPECT_EQ(desktop.db.scalar(QStringLiteral("SELECT count(*) FROM awards WHERE AwardUnique = 3"))
                  .toInt(),
              3);
    EXPECT_TRUE(desktop.messages.texts().isEmpty())
        << desktop.messages.texts().join(u'|').toStdString();
}

TEST(MemberPages, ResetTagClearsEveryCardTagWithoutAQuestionOrMessage)
{
    // No members at all is the edge case: the button must work on an empty table as well.
    for (const int members : {0, 3}) {
        SCOPED_TRACE(members);
        DesktopWindow desktop;
        // Members 0 and 2 get a set tag and member 1 a clear one, so the table starts mixed.
        for (int member = 0; member < members; ++member)
            desktop.db.exec(
                QStringLiteral("INSERT INTO personaldetails (Firstname, Surname, PhotoTag) "
                               "VALUES ('A', ?, ?)"),
                {QStringLiteral("S%1").arg(member), member != 1});
        desktop.open();
        desktop.window.findChild<QPushButton *>(QStringLiteral("BitBtn1"))->click();
        EXPECT_TRUE(desktop.messages.entries().isEmpty());
        EXPECT_EQ(desktop.db.scalar(QStringLiteral("SELECT count(*) FROM personaldetails")).toInt(),
                  members);
        EXPECT_EQ(desktop.db
                      .scalar(QStringLiteral("SELECT count(*) FROM personaldetails "
                                             "WHERE PhotoTag <> 0"))
                      .toInt(),
                  0);
    }
}
