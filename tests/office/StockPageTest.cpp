/*
 * Drives the stock page as a user would, by clicking buttons and typing into child widgets found
 * by object name, then checks the messages recorded, the state of the widgets and the rows left in
 * the database. Two tests go through the whole main window because they also need the supplier and
 * category editors. The others build a StockPage alone, insert the rows they need before open(),
 * and then work on the grid and its panels. A question with no queued answer counts as No, so a
 * test that wants a Yes queues it just before the click.
 */
#include "office/ui/StockPage.h"

#include "OfficeFixture.h"
#include "platform/core/LabelPrinter.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>

using namespace tolvane;
using namespace tolvane::test;

namespace {

class StockPageTest : public OfficeFixture
{
protected:
    // Types into a box as a user does, and leaves it.
    static void type(const QObject &parent, const char *name, const QString &text)
    {
        auto *box = child<QLineEdit>(parent, name);
        // Selecting everything makes the keys replace the old content instead of adding to it. An
        // empty text would send no key and leave the old content, which is why a blank entry is
        // typed as a space.
        box->selectAll();
        QTest::keyClicks(box, text);
        // Key clicks alone neither press Return nor move the focus, so the signal is emitted by
        // hand for whatever listens to the end of an edit.
        Q_EMIT box->editingFinished();
    }
    QString text(const QObject &parent, const char *name) const
    {
        return child<QLineEdit>(parent, name)->text();
    }
    QStringList rows(const QString &sql) const
    {
        // Keeps only the first column, so a query that checks several columns joins them with ||.
        // In SQLite one NULL among the joined values makes the whole result NULL, which appears
        // here as an empty string.
        QStringList found;
        QSqlQuery query = db.exec(sql);
        while (query.next())
            found << query.value(0).toString();
        return found;
    }
    static void chooseLine(QListWidget &list, int line)
    {
        // The current row and the selection are separate states of a list widget. Setting both
        // leaves no doubt about the chosen line, whatever the selection mode. The line must exist,
        // because item() returns null for a row out of range.
        list.setCurrentRow(line);
        list.item(line)->setSelected(true);
    }
};

} // namespace

// Follows one item from empty panel to stored row and back into the editor. The supplier and
// category are created through their own tabs first, to prove that the stock editor's lists pick
// up entries added while the window is open.
TEST_F(StockPageTest, AddsAnItemWithTheSupplierAndCategoryAddedInThisRun)
{
    // Keys 10 and 11 are taken, so the supplier added below gets 12, the number expected in the
    // stock row. In the same way items 1 and 2 make the new item number 3.
    db.exec("INSERT INTO suppliers (SupplierUnique, SupplierName) VALUES (10, 'Bravo'), "
            "(11, 'Delta')");
    db.exec("INSERT INTO stock (\"Unique\", Stocknumb, StockDescription) VALUES (1, 1, 'MAT'), "
            "(2, 2, 'PAD')");
    auto window = showWindow();
    click(*window, "btnUtilEnable");
    window->PageControl2()->setCurrentIndex(5);
    click(*window, "btnSuppAdd");
    type(*window, "DBEditSupplierName", QStringLiteral("Acme"));
    click(*window, "btnSuppSave");
    window->PageControl2()->setCurrentIndex(9);
    click(*window, "btnAddStockCat");
    type(*window, "DBEditStockCategories", QStringLiteral("belts"));
    click(*window, "btnSaveStockCat");
    click(*window, "btnCloseStockCat");
    click(*window, "btnStockEditEnable");

    click(*window, "btnAddStock");
    EXPECT_EQ(child<QLabel>(*window, "lblStockEdit")->text(),
              QStringLiteral("ADDING STOCK RECORD"));
    EXPECT_FALSE(child<QTableView>(*window, "DBGridStock")->isEnabled());
    // Saving the untouched record is refused with one message that counts the bad entries, and the
    // panel stays open for the entries that follow.
    click(*window, "btnEditStockOKSave");
    EXPECT_EQ(messages.texts(), QStringList{"3 entries have invalid data! please correct and try "
                                            "again [TL:L4330]"});
    type(*window, "DBEditStockDescription", QStringLiteral("red belt"));
    EXPECT_EQ(text(*window, "DBEditStockDescription"), QStringLiteral("RED BELT"));
    auto *suppliers = child<QComboBox>(*window, "ComboBoxSupplier");
    // Acme has the highest key, 12, yet stands before Bravo and Delta, so the names are in
    // alphabetical order. The prompt takes index 0, which makes index 1 Acme.
    EXPECT_EQ(items(*suppliers), (QStringList{"SELECT SUPPLIER", "Acme", "Bravo", "Delta"}));
    suppliers->setCurrentIndex(1);
    child<QComboBox>(*window, "StockCode")->setEditText(QStringLiteral("belts"));
    type(*window, "DBEditGrosscost", QStringLiteral("10.00"));
    type(*window, "DBEditVATrate", QStringLiteral("17.5"));
    type(*window, "DBEditNetcost", QStringLiteral("15"));
    // The tax is worked out from the gross cost: 10.00 plus 17.5% is 11.75. The net cost of 15
    // plays no part, as it would have given 17.625.
    click(*window, "btnCalcTax");
    EXPECT_EQ(text(*window, "DBEditIncVAT"), QStringLiteral("11.75"));
    click(*window, "btnEditStockOKSave");
    // Still only the refusal from the first attempt, so this save raised no message.
    EXPECT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(child<QWidget>(*window, "PanelStockEdit")->isHidden());
    // The category was entered as "belts" but is stored in capitals, and Total is 0 although
    // nothing was entered for it. Both matter to the edit that follows.
    EXPECT_EQ(rows("SELECT Stocknumb || ' ' || StockDescription || ' ' || SupplierNumber || ' ' "
                   "|| SupplierName || ' ' || StockCodeType || ' ' || IncVAT || ' ' || Total "
                   "FROM stock WHERE \"Unique\" = 3"),
              QStringList{"3 RED BELT 12 Acme BELTS 11.75 0"});
    // The grades editor offers the new item at once.
    EXPECT_TRUE(items(*child<QComboBox>(*window, "ComboBoxStock")).contains("RED BELT"));

    // EDIT finds the supplier by key; the category only by its exact text, so the item's
    // "BELTS" chooses none of "belts" and must be chosen again.
    click(*window, "btnEditStock");
    EXPECT_EQ(suppliers->currentText(), QStringLiteral("Acme"));
    EXPECT_EQ(child<QComboBox>(*window, "StockCode")->currentText(), QString());
    click(*window, "btnEditStockOKUpdate");
    EXPECT_EQ(messages.texts().last(),
              QStringLiteral("1 entry has invalid data! please correct and try again [TL:L4278]"));
    child<QComboBox>(*window, "StockCode")->setEditText(QStringLiteral("belts"));
    type(*window, "DBEditTotal", QStringLiteral("4"));
    click(*window, "btnEditStockOKUpdate");
    // The update changes the row in place: the item keeps its number 3 while Total goes from 0 to
    // 4.
    EXPECT_EQ(rows("SELECT Stocknumb || ' ' || Total FROM stock WHERE \"Unique\" = 3"),
              QStringList{"3 4"});
}

// Runs the add and the edit path of both editors through one table. The edit cases replace an
// existing name with a space, so they also show that a refused update leaves the stored name
// alone.
TEST_F(StockPageTest, EditorsOfSuppliersAndCategoriesRefuseABlankName)
{
    db.exec("INSERT INTO suppliers (SupplierName) VALUES ('Acme')");
    db.exec("INSERT INTO stockcategories (StockCategories) VALUES ('BELTS')");
    auto window = showWindow();
    click(*window, "btnUtilEnable");
    const struct
    {
        int tab;
        const char *open, *name, *store, *message;
    } cases[] = {
        {5, "btnSuppAdd", "DBEditSupplierName", "btnSuppSave",
         "Supplier Name cannot be blank [TL:L8732]"},
        {5, "btnSuppEdit", "DBEditSupplierName", "btnSuppUpdate",
         "Supplier Name cannot be blank [TL:L8764]"},
        {9, "btnAddStockCat", "DBEditStockCategories", "btnSaveStockCat",
         "1 entry has invalid data! please correct and try again [TL:L11150]"},
        {9, "btnEditStockCat", "DBEditStockCategories", "btnUpdateStockCat",
         "1 entry has invalid data! please correct and try again [TL:L11150]"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.store);
        window->PageControl2()->setCurrentIndex(c.tab);
        // Each case compares the whole message list, so messages from the case before must go
        // first.
        messages.clear();
        click(*window, c.open);
        type(*window, c.name, QStringLiteral(" "));
        click(*window, c.store);
        EXPECT_EQ(messages.texts(), QStringList{QLatin1StringView(c.message)});
        // Leaves the editor without storing, so that the next case can open its own from the
        // normal state.
        click(*window, c.tab == 5 ? "btnSuppCancel" : "btnStockCatCancel");
    }
    // UNION ALL keeps duplicates, so a row stored by mistake would show even if it repeated a name
    // already there.
    EXPECT_EQ(rows("SELECT SupplierName FROM suppliers UNION ALL "
                   "SELECT StockCategories FROM stockcategories"),
              (QStringList{"Acme", "BELTS"}));
}

// With an empty stock table, edit, delete and move each answer with their own message, while the
// label button is simply disabled. That is why the page can be built here with no label printer.
TEST_F(StockPageTest, WithoutItemsEditDeleteAndMoveSaySo)
{
    office::StockPage page(nullptr, QDir::currentPath());
    page.show();
    page.open();
    const struct
    {
        const char *button, *message;
    } cases[] = {
        {"btnEditStock", "No valid stock records are available to edit."},
        {"btnDeleteStock", "No valid stock records are available to Delete"},
        {"btnMoveStock", "No valid stock records are available to move. [TL:L4133]"},
    };
    for (const auto &c : cases) {
        messages.clear();
        click(page, c.button);
        EXPECT_EQ(messages.texts(), QStringList{QLatin1StringView(c.message)}) << c.button;
    }
    EXPECT_FALSE(child(page, "btnPrePurchase")->isEnabled());
}

// The first click finds no queued answer and must leave all three rows. After Yes, A goes although
// its Total is 4, and the rest close the gap: B moves from 2 to 1 and C from 3 to 2.
TEST_F(StockPageTest, DeleteAsksThenNumbersTheItemsLeft)
{
    db.exec("INSERT INTO stock (\"Unique\", Stocknumb, StockDescription, Total) VALUES "
            "(11, 1, 'A', 4), (12, 2, 'B', 0), (13, 3, 'C', 2)");
    office::StockPage page(nullptr, QDir::currentPath());
    page.show();
    page.open();
    child<QTableView>(page, "DBGridStock")->selectRow(0);
    click(page, "btnDeleteStock");
    EXPECT_EQ(messages.texts(), QStringList{"Delete the current record from the Stock Database?"});
    EXPECT_EQ(rows("SELECT COUNT(*) FROM stock"), QStringList{"3"});
    messages.addAnswers({Answer::Yes});
    click(page, "btnDeleteStock");
    EXPECT_EQ(rows("SELECT StockDescription || Stocknumb FROM stock ORDER BY Stocknumb"),
              (QStringList{"B1", "C2"}));
}

// Two items share the description A, so an order saved by description could not tell 11 from 13.
// Checking the keys shows that each line of the list stays tied to its own row.
TEST_F(StockPageTest, MoveSavesTheOrderShownByKey)
{
    db.exec("INSERT INTO stock (\"Unique\", Stocknumb, StockDescription) VALUES "
            "(11, 1, 'A'), (12, 2, 'B'), (13, 3, 'A'), (14, 4, 'C')");
    office::StockPage page(nullptr, QDir::currentPath());
    page.show();
    page.open();
    click(page, "btnMoveStock");
    auto *list = child<QListWidget>(page, "ListBoxStockMove");
    ASSERT_EQ(list->count(), 4);
    // Nothing is selected yet, so each button must refuse. The order of the names here is the
    // order of the messages expected below.
    for (const char *button : {"btnStockMoveUp", "btnMoveStockDown", "btnMoveTop", "btnmovebottom"})
        click(page, button);
    ASSERT_EQ(messages.entries().size(), 4);
    EXPECT_EQ(messages.texts(),
              (QStringList{"No stock record has been selected. [TL:L4242]",
                           "No stock record has been selected. [TL:L4221]",
                           "Item is at the top OR no stock record has been selected. [TL:L11049]",
                           "Last item or no stock record has been selected. [TL:L11041]"}));
    EXPECT_EQ(messages.entries().at(0).kind, MessageKind::Warning);
    EXPECT_EQ(messages.entries().at(3).kind, MessageKind::Error);
    // The first line cannot go higher, so this selection brings the same kind of refusal and a
    // fifth message.
    chooseLine(*list, 0);
    click(page, "btnMoveTop");
    EXPECT_EQ(messages.entries().size(), 5);
    chooseLine(*list, 2); // the second "A"
    click(page, "btnMoveTop");
    chooseLine(*list, 1);
    click(page, "btnmovebottom");
    // No line is chosen again before this click, so it works only if the selection follows the
    // item to the bottom.
    click(page, "btnStockMoveUp"); // the last line, now one up
    click(page, "btnStockMoveOK");
    EXPECT_EQ(db.scalar("SELECT group_concat(\"Unique\") FROM (SELECT * FROM stock ORDER BY "
                        "Stocknumb)")
                  .toString(),
              QStringLiteral("13,12,11,14"));
    // The numbers are written anew as 1 to 4, with no gap or repeat.
    EXPECT_EQ(rows("SELECT Stocknumb FROM stock ORDER BY Stocknumb"),
              (QStringList{"1", "2", "3", "4"}));
    EXPECT_TRUE(child<QTableView>(page, "DBGridStock")->isEnabled());
}

// The rows are inserted so that key order, MAT, BELT, PAD, differs from display order, BELT, PAD,
// MAT. The grid must follow Stocknumb both on opening and after OK, without being opened again.
TEST_F(StockPageTest, ListsTheItemsInTheirDisplayOrderAlsoAfterAMove)
{
    db.exec("INSERT INTO stock (\"Unique\", Stocknumb, StockDescription) VALUES "
            "(11, 3, 'MAT'), (12, 1, 'BELT'), (13, 2, 'PAD')");
    office::StockPage page(nullptr, QDir::currentPath());
    page.show();
    page.open();
    const auto shown = [&page] {
        // The model is fetched from the view on each call, so the check also holds if the page
        // gives the view another model after the move.
        const QAbstractItemModel *grid = child<QTableView>(page, "DBGridStock")->model();
        QStringList descriptions;
        for (int row = 0; row < grid->rowCount(); ++row)
            descriptions << grid->index(row, 0).data().toString();
        return descriptions;
    };
    EXPECT_EQ(shown(), (QStringList{"BELT", "PAD", "MAT"}));
    click(page, "btnMoveStock");
    chooseLine(*child<QListWidget>(page, "ListBoxStockMove"), 2);
    click(page, "btnMoveTop");
    click(page, "btnStockMoveOK");
    EXPECT_EQ(shown(), (QStringList{"MAT", "BELT", "PAD"}));
}

// A scanned code is 9000000000 plus the item's key, so 9000000123 means item 123; the bare key is
// accepted too.
TEST_F(StockPageTest, ReceivesAScannedDelivery)
{
    db.exec("INSERT INTO stock (\"Unique\", Stocknumb, StockDescription, Total) VALUES "
            "(123, 1, 'BELT', 999)");
    office::StockPage page(nullptr, QDir::currentPath());
    page.show();
    page.open();
    click(page, "btnAddnewstock");
    // The first code is not a number, the second has the right form but names no item. Either way
    // the box is emptied, ready for the next scan.
    for (const char *bad : {"abc", "9000000999"}) {
        type(page, "EditStockBarcode", QLatin1StringView(bad));
        click(page, "btnstockadd1");
        EXPECT_EQ(text(page, "EditStockBarcode"), QString()) << bad;
    }
    EXPECT_EQ(messages.texts(), (QStringList{"Invalid stock number details. [TL:L11603]",
                                             "Unable to locate stock item. [TL:L11624]"}));
    messages.clear();
    type(page, "EditStockBarcode", QStringLiteral("9000000123"));
    click(page, "btnstockadd1");
    EXPECT_EQ(child<QLabel>(page, "lblStockAddDescription")->text(), QStringLiteral("BELT"));
    child<QSpinBox>(page, "SpinEditStockReceived")->setValue(5);
    messages.addAnswers({Answer::Yes});
    click(page, "btnStockAdd2");
    EXPECT_EQ(messages.texts(), QStringList{"Update stock database: Are you sure?"});
    // 999 + 5 = 1004: a delivery is added in full even at 999, a count that a sale leaves
    // unchanged.
    EXPECT_EQ(rows("SELECT Total FROM stock"), QStringList{"1004"});
    EXPECT_TRUE(child<QWidget>(page, "PanelAddStock")->isHidden());
    EXPECT_EQ(child<QTableView>(page, "DBGridStock")->model()->index(0, 4).data().toString(),
              QStringLiteral("1004"));

    // No adds nothing; the panel starts again with 1 received.
    click(page, "btnAddnewstock");
    type(page, "EditStockBarcode", QStringLiteral("123"));
    click(page, "btnstockadd1");
    EXPECT_EQ(child<QSpinBox>(page, "SpinEditStockReceived")->value(), 1);
    click(page, "btnStockAdd2");
    EXPECT_EQ(rows("SELECT Total FROM stock"), QStringList{"1004"});
}

// Selects the second row so that a label made from the first one, MAT with key 7, would fail the
// test. The printer must stay untouched until the question is answered with Yes.
TEST_F(StockPageTest, BarcodeLabelAsksThenPrintsTheCurrentItem)
{
    db.exec("INSERT INTO stock (\"Unique\", Stocknumb, StockDescription, Netcost) VALUES "
            "(7, 1, 'MAT', 2), (123, 2, 'BELT', 4.5)");
    RecordingLabelPrinter printer;
    office::StockPage page(&printer, QDir::currentPath());
    page.show();
    page.open();
    child<QTableView>(page, "DBGridStock")->selectRow(1);
    click(page, "btnPrePurchase");
    EXPECT_EQ(messages.texts(),
              QStringList{"Print barcode label for item:\nBELT\n\nAre you sure?"});
    EXPECT_TRUE(printer.calls.isEmpty());
    messages.addAnswers({Answer::Yes});
    click(page, "btnPrePurchase");
    // The calls are compared in order: the template is opened from the folder given to the page,
    // the three fields are filled, and one label is printed. Key 123 gives 9000000123, and 4.5 is
    // written with two decimals and leading spaces.
    EXPECT_EQ(printer.calls, (QStringList{"open " + QDir::current().absoluteFilePath("stockid.lwl"),
                                          "set stocktitle=BELT", "set bctext=9000000123",
                                          "set moneytotal=   £4.50", "print 1"}));
}
