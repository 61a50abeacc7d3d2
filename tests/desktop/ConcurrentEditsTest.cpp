/*
 * Works the desktop's grids with key presses, cell editors and navigator buttons while a second
 * connection changes the same database, then compares what the tables hold with what the grid
 * shows and what the person is told. A typed value first changes the grid's row; it reaches the
 * table when Post is pressed or the row is left by a key. Tests seed their rows before the page
 * concerned is first shown, because that is when its table is read. The edit state, the current
 * row and the highlight are checked beside the stored values, since later keys depend on them.
 */
#include "DesktopFixture.h"
#include "support/OtherProgram.h"

#include <QItemSelectionModel>

using namespace tolvane;
using namespace tolvane::desktop;
using namespace tolvane::desktop::test;

namespace {

// Asks the database, not the grid, so a value that is merely shown can't pass for one that was
// written.
int stockTotal(const DesktopWindow &desktop)
{
    return desktop.db.scalar(QStringLiteral("SELECT Total FROM stock WHERE Stocknumb = 1")).toInt();
}

// The rows highlighted in a grid, one entry a selected cell.
QList<int> highlightedRows(const DesktopGrid *grid)
{
    // A row with two selected cells would be listed twice, so a comparison with a list of one row
    // also proves that a single cell is highlighted.
    QList<int> rows;
    for (const QModelIndex &index : grid->selectionModel()->selectedIndexes())
        rows << index.row();
    return rows;
}

} // namespace

// Another program changes a field while the grid shows the row: a post of that field writes
// nothing and tells the person, who sees the stored value; a post of another field is written
// and keeps the other program's change.
TEST(ConcurrentEdits, AFieldAnotherProgramChangedIsNotOverwritten)
{
    DesktopWindow desktop;
    desktop.db.exec(QStringLiteral("INSERT INTO stock (Stocknumb, StockDescription, Total) "
                                   "VALUES (1, 'White belt', 22), (2, 'Gloves', 9)"));
    desktop.open();
    DesktopGrid *grid = desktop.grid(QStringLiteral("Stock"));
    const int total = DesktopWindow::column(grid, QStringLiteral("Items #"));
    // Makes sure the grid has read 22 before the other program writes; otherwise there would be no
    // stale value to post from.
    ASSERT_EQ(grid->gridModel().index(0, total).data().toString(), QStringLiteral("22"));

    const tolvane::test::OtherProgram utilities;
    // Two steps of 5 take the stored total from 22 to 32, while the grid still shows 22.
    utilities.exec(QStringLiteral("UPDATE stock SET Total = Total + 5 WHERE Stocknumb = 1"));
    utilities.exec(QStringLiteral("UPDATE stock SET Total = Total + 5 WHERE Stocknumb = 1"));

    // Enter closes the cell's editor and leaves 23 in the edited row; nothing is compared with the
    // table until Post.
    DesktopWindow::type(grid, 0, QStringLiteral("Items #"), QStringLiteral("23"));
    desktop.press(QStringLiteral("Stock"), QStringLiteral("DBNavigatorStock"),
                  NavigatorBar::Button::Post);
    // 32 means the other program's two additions survived; 23 would mean the post had overwritten
    // them.
    EXPECT_EQ(stockTotal(desktop), 32);
    ASSERT_EQ(desktop.messages.texts().size(), 1);
    EXPECT_TRUE(desktop.messages.texts().first().contains(QStringLiteral("Items # to \"32\"")))
        << desktop.messages.texts().first().toStdString();
    // The refused row stays in Edit and takes over the stored 32. That makes 32 the value the next
    // post starts from, so the same field can then be written.
    EXPECT_EQ(grid->gridModel().state(), GridModel::State::Edit);
    EXPECT_EQ(grid->currentRow(), 0);
    EXPECT_EQ(grid->gridModel().index(0, total).data().toString(), QStringLiteral("32"));

    // Typed again on the value now shown, the change is written.
    DesktopWindow::type(grid, 0, QStringLiteral("Items #"), QStringLiteral("33"));
    desktop.press(QStringLiteral("Stock"), QStringLiteral("DBNavigatorStock"),
                  NavigatorBar::Button::Post);
    EXPECT_EQ(stockTotal(desktop), 33);

    // Another field of a row whose total changed meanwhile is written beside that change.
    utilities.exec(QStringLiteral("UPDATE stock SET Total = 40 WHERE Stocknumb = 1"));
    // The grid last saw a total of 33 and the table now holds 40. Posting the description must not
    // send the old 33 along with it.
    DesktopWindow::type(grid, 0, QStringLiteral("Stock Description"), QStringLiteral("Belt white"));
    desktop.press(QStringLiteral("Stock"), QStringLiteral("DBNavigatorStock"),
                  NavigatorBar::Button::Post);
    EXPECT_EQ(stockTotal(desktop), 40);
    EXPECT_EQ(
        desktop.db.scalar(QStringLiteral("SELECT StockDescription FROM stock WHERE Stocknumb = 1"))
            .toString(),
        QStringLiteral("Belt white"));
    // A post that succeeds ends the edit, unlike the refused one above, which left the row in
    // Edit.
    EXPECT_EQ(grid->gridModel().state(), GridModel::State::Browse);

    // A row deleted meanwhile is reported, not written again.
    utilities.exec(QStringLiteral("DELETE FROM stock WHERE Stocknumb = 2"));
    // Row 1 is Gloves, stock number 2, which the grid still shows although its record is gone.
    DesktopWindow::type(grid, 1, QStringLiteral("Items #"), QStringLiteral("10"));
    desktop.press(QStringLiteral("Stock"), QStringLiteral("DBNavigatorStock"),
                  NavigatorBar::Button::Post);
    // One message comes from the refused total at the start and one from the deleted row; the two
    // posts that were written added none.
    EXPECT_EQ(desktop.messages.texts().size(), 2);
    // The white belt's record is the one left. A count of 2 would mean the post had inserted
    // Gloves again.
    EXPECT_EQ(desktop.db.scalar(QStringLiteral("SELECT count(*) FROM stock")).toInt(), 1);
}

// After a post that moves the record in the grid's order, and after an insert, the record just
// written is current: the next keys edit it, not the record now at its old place.
TEST(ConcurrentEdits, TheRecordJustWrittenStaysCurrentWhereverTheOrderPutsIt)
{
    DesktopWindow desktop;
    desktop.db.exec(
        QStringLiteral("INSERT INTO personaldetails (PersonalUnique, Firstname, Surname) "
                       "VALUES (1, 'Finn', 'Brown'), (2, 'Orla', 'Clarke'), (3, 'Pat', 'Doyle')"));
    desktop.open();
    DesktopGrid *grid = desktop.grid(QStringLiteral("Personal"));
    // Looks a member up by key, so the checks tell who was changed wherever the order has put that
    // member.
    const auto firstname = [&](int key) {
        return desktop.db
            .scalar(
                QStringLiteral("SELECT Firstname FROM personaldetails WHERE PersonalUnique = ?"),
                {key})
            .toString();
    };

    // The order Brown, Clarke, Doyle becomes Clarke, Doyle, Zebra, so member 1 goes from row 0 to
    // row 2.
    DesktopWindow::type(grid, 0, QStringLiteral("Surname"), QStringLiteral("Zebra"));
    desktop.press(QStringLiteral("Personal"), QStringLiteral("DBNavigatorPersonal"),
                  NavigatorBar::Button::Post);
    EXPECT_EQ(grid->currentRow(), 2);
    EXPECT_EQ(highlightedRows(grid), QList<int>{2});
    // The row is taken from the grid and not written as 2, so this edit lands wherever the grid
    // believes the current record is.
    DesktopWindow::type(grid, grid->currentRow(), QStringLiteral("Firstname"),
                        QStringLiteral("Finlay"));
    desktop.press(QStringLiteral("Personal"), QStringLiteral("DBNavigatorPersonal"),
                  NavigatorBar::Button::Post);
    EXPECT_EQ(firstname(1), QStringLiteral("Finlay"));
    // Orla now stands at row 0, Finn's old place. Had the current row stayed there, she would have
    // been renamed Finlay.
    EXPECT_EQ(firstname(2), QStringLiteral("Orla"));

    // Leaving the moved row by the arrow key goes on from where the record now stands: Orla,
    // renamed Young, moves from the first place to the second, and Down goes on to Zebra.
    DesktopWindow::type(grid, 0, QStringLiteral("Surname"), QStringLiteral("Young"));
    // No Post is pressed here: leaving the row by the key is what writes it. The order becomes
    // Doyle, Young, Zebra.
    QTest::keyClick(grid, Qt::Key_Down);
    // Column 0 holds the member's key. From Orla's new row 1, Down reaches row 2, Zebra, key 1;
    // from her old row 0 it would reach row 1, which is Orla herself, key 2.
    EXPECT_EQ(grid->gridModel().index(grid->currentRow(), 0).data().toString(),
              QStringLiteral("1"));

    // A new member, saved, is current and the history pages follow it.
    desktop.press(QStringLiteral("Personal"), QStringLiteral("DBNavigatorPersonal"),
                  NavigatorBar::Button::Insert);
    DesktopWindow::type(grid, grid->currentRow(), QStringLiteral("Surname"),
                        QStringLiteral("Adams"));
    desktop.press(QStringLiteral("Personal"), QStringLiteral("DBNavigatorPersonal"),
                  NavigatorBar::Button::Post);
    // Adams sorts before Doyle, Young and Zebra, so the saved record must be found at the top.
    EXPECT_EQ(grid->currentRow(), 0);
    // The test never typed a key for the new member, so it is read back from the table. The grid
    // must show the same key, as the history rows below are looked up by it.
    const int added = desktop.db
                          .scalar(QStringLiteral(
                              "SELECT PersonalUnique FROM personaldetails WHERE Surname = 'Adams'"))
                          .toInt();
    EXPECT_EQ(grid->gridModel().index(0, 0).data().toString(), QString::number(added));
    struct History
    {
        const char *caption;
        const char *title;
        const char *typed;
    };
    // One field is typed on each page and the member's number is not among them, so the number
    // found in the tables afterwards has to come from the current member.
    for (const History &h :
         {History{"Old Grades", "Gradedescription", "Green"},
          History{"Old Licences", "Number", "L-9"}, History{"Awards", "Date", "01/08/2025"}}) {
        SCOPED_TRACE(h.caption);
        const QString page = QString::fromLatin1(h.caption);
        // The bar's name is the caption without its spaces: "Old Grades" gives
        // DBNavigatorOldGrades.
        const QString bar = QStringLiteral("DBNavigator") + QString(page).remove(u' ');
        desktop.press(page, bar, NavigatorBar::Button::Insert);
        // The press above doesn't choose the tab; grid() does. The new row must therefore still be
        // in Insert after its page has been brought to the front.
        DesktopGrid *history = desktop.grid(page);
        ASSERT_EQ(history->gridModel().state(), GridModel::State::Insert);
        DesktopWindow::type(history, history->currentRow(), QString::fromLatin1(h.title),
                            QString::fromLatin1(h.typed));
        desktop.press(page, bar, NavigatorBar::Button::Post);
    }
    // The three tables name their member column differently, but in each one exactly one row must
    // carry the new member's key.
    EXPECT_EQ(
        desktop.db
            .scalar(QStringLiteral("SELECT count(*) FROM oldgrades WHERE Gradepersonunique = ?"),
                    {added})
            .toInt(),
        1);
    EXPECT_EQ(
        desktop.db
            .scalar(QStringLiteral("SELECT count(*) FROM oldlicences WHERE LicenceReference = ?"),
                    {added})
            .toInt(),
        1);
    EXPECT_EQ(
        desktop.db
            .scalar(QStringLiteral("SELECT count(*) FROM awards WHERE AwardUnique = ?"), {added})
            .toInt(),
        1);
    EXPECT_TRUE(desktop.messages.texts().isEmpty())
        << desktop.messages.texts().join(u'|').toStdString();
}

// With no rows in the database there is no member a new award could belong to. The insert is
// refused before a row is begun, so the grid stays in Browse and the person is told where to
// choose a member.
TEST(ConcurrentEdits, AHistoryRowNeedsACurrentMember)
{
    DesktopWindow desktop;
    desktop.open();
    desktop.press(QStringLiteral("Awards"), QStringLiteral("DBNavigatorAwards"),
                  NavigatorBar::Button::Insert);
    EXPECT_EQ(desktop.grid(QStringLiteral("Awards"))->gridModel().state(),
              GridModel::State::Browse);
    EXPECT_EQ(desktop.messages.texts(),
              QStringList{QStringLiteral("There is no current member. Choose a member on the "
                                         "Personal page before adding a row here.")});
}

// Whatever key would leave a refused row, the highlight stays on it, and typing still goes to it.
TEST(ConcurrentEdits, KeysThatLeaveARefusedRowKeepItHighlighted)
{
    DesktopWindow desktop;
    desktop.db.exec(QStringLiteral("INSERT INTO fees (FeesOrder, TypeofFee, FeeCode, FeeValue) "
                                   "VALUES (1, 'Adult', 'AD', 5), (2, 'Junior', 'JU', 3), "
                                   "(3, 'Family', 'FA', 9)"));
    desktop.window.show();
    desktop.open();
    desktop.window.pages()->setCurrentWidget(desktop.page(QStringLiteral("Fees")));
    DesktopGrid *grid = desktop.grid(QStringLiteral("Fees"));
    // The negative fee is what gets the row refused. It stays in the row through the keys below,
    // so each attempt to leave meets the same refusal.
    DesktopWindow::type(grid, 0, QStringLiteral("Value"), QStringLiteral("-2.50"));
    // These move by one row, by a page and to the last cell. Down comes again at the end to show
    // that earlier refusals haven't loosened the hold on the row.
    const QList<std::pair<int, Qt::KeyboardModifiers>> keys = {{Qt::Key_Down, {}},
                                                               {Qt::Key_PageDown, {}},
                                                               {Qt::Key_End, Qt::ControlModifier},
                                                               {Qt::Key_Down, {}}};
    for (const auto &[key, modifiers] : keys) {
        QTest::keyClick(grid, Qt::Key(key), modifiers);
        EXPECT_EQ(grid->currentRow(), 0) << key;
        EXPECT_EQ(highlightedRows(grid), QList<int>{0}) << key;
    }
    // One message a key, four in all: no attempt is refused silently and none is reported twice.
    EXPECT_EQ(desktop.messages.texts().size(), keys.size());
    // The digit is sent to the grid, with no editor opened by the test, so it lands in whichever
    // cell the grid holds as current. Return then goes to the focus widget, which is the editor
    // the digit opened.
    QTest::keyClicks(grid, QStringLiteral("4"));
    QTest::keyClick(grid->focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->gridModel().editRow(), 0);
    desktop.press(QStringLiteral("Fees"), QStringLiteral("DBNavigatorFees"),
                  NavigatorBar::Button::Post);
    // The inner query sorts the fees before they are joined. 4.0 in first place shows the digit
    // replaced -2.50 in the refused row, and 3.0 and 9.0 show its neighbours were left alone.
    EXPECT_EQ(desktop.db
                  .scalar(QStringLiteral("SELECT group_concat(FeeValue) FROM "
                                         "(SELECT FeeValue FROM fees ORDER BY FeesOrder)"))
                  .toString(),
              QStringLiteral("4.0,3.0,9.0"));
}

// A cell's editor takes at most what its field keeps, so that nothing is cut when the row is
// written.
TEST(ConcurrentEdits, ACellsEditorTakesNoMoreThanItsField)
{
    // The length is the greatest number of characters the editor may hold for that column.
    struct Case
    {
        const char *caption;
        const char *title;
        int length;
    };
    // Personal appears twice with different lengths, so a single limit for a whole grid would
    // fail.
    const QList<Case> cases = {
        {"Personal", "Address1", 40},
        {"Personal", "Firstname", 25},
        {"Stock", "Stock Description", 30},
        {"Clubs", "Club Name", 30},
    };
    DesktopWindow desktop;
    // Each page used needs one row, as there would otherwise be no cell at row 0 to edit.
    desktop.db.exec(
        QStringLiteral("INSERT INTO stock (Stocknumb, StockDescription) VALUES (1, 'Belt')"));
    desktop.db.exec(
        QStringLiteral("INSERT INTO personaldetails (PersonalUnique, Surname) VALUES (1, 'Bell')"));
    desktop.db.exec(
        QStringLiteral("INSERT INTO clubnames (ClubUnique, Clubname) VALUES (1, 'Riverside')"));
    desktop.window.show();
    desktop.open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        const QString caption = QString::fromLatin1(c.caption);
        desktop.window.pages()->setCurrentWidget(desktop.page(caption));
        DesktopGrid *grid = desktop.grid(caption);
        const QModelIndex cell =
            grid->gridModel().index(0, DesktopWindow::column(grid, QString::fromLatin1(c.title)));
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        auto *editor = qobject_cast<QLineEdit *>(grid->focusWidget());
        ASSERT_NE(editor, nullptr);
        // Selecting first makes the insertion replace the stored text, so the full length is open
        // to the new characters.
        editor->selectAll();
        // Five characters too many are offered: for Address1 45 go in and 40 must remain.
        editor->insert(QString(c.length + 5, u'x'));
        EXPECT_EQ(editor->text().size(), c.length);
        // Escape drops the text, so no half-made edit is carried into the next case, which may be
        // on the same page.
        QTest::keyClick(editor, Qt::Key_Escape);
    }
}
