/*
 * Covers stock items from entry to label: validating and storing them, keeping their display
 * numbers in sequence, receiving deliveries and printing barcodes. An item has a key that stays
 * the same and a Stocknumb that only gives its place in the list, and many of the tests exist to
 * keep the two apart. The functions under test work on the database that the test has just opened
 * and report failures as results carrying the user's message. The barcode ties the last two parts
 * together: a label prints the key in a form that receiving turns back into that key.
 */
#include "OfficeFixture.h"
#include "office/core/StockItems.h"
#include "office/core/StockLabel.h"
#include "office/core/StockReceiving.h"
#include "office/ui/StockPage.h"
#include "platform/core/LabelPrinter.h"
#include "storage/core/Fields.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>

using namespace tolvane;
using namespace tolvane::office;
using namespace tolvane::test;

namespace {

// Stock items A..E numbered 1..5 with keys 11..15; C and D are out of stock, so that the
// in-stock filter would hide them.
void addFiveItems(const TestDatabase &db)
{
    db.exec("INSERT INTO stock (\"Unique\", Stocknumb, StockDescription, Total) VALUES "
            "(11, 1, 'A', 4), (12, 2, 'B', 1), (13, 3, 'C', 0), (14, 4, 'D', 0), (15, 5, 'E', 2)");
}

// "description:number" of every item in display order.
QStringList stockOrder(const TestDatabase &db)
{
    QStringList rows;
    // The key decides between items that share a number, so the result is the same on every run.
    QSqlQuery query =
        db.exec("SELECT StockDescription, Stocknumb FROM stock ORDER BY Stocknumb, \"Unique\"");
    while (query.next())
        rows << query.value(0).toString() + u':' + query.value(1).toString();
    return rows;
}

// "key:number" of every item in display order.
QString keyOrder(const TestDatabase &db)
{
    // The rows are sorted in the inner query because group_concat is given no order of its own
    // here.
    return db
        .scalar("SELECT group_concat(\"Unique\" || ':' || Stocknumb) FROM "
                "(SELECT * FROM stock ORDER BY Stocknumb, \"Unique\")")
        .toString();
}

// Holds just what an entry needs to be accepted: a description, a supplier and a category. The
// invalid cases start from it and spoil one thing at a time.
StockEntry validEntry()
{
    StockEntry item;
    item.description = QStringLiteral("BELT");
    item.supplierKey = 7;
    item.supplierName = QStringLiteral("Acme");
    item.category = QStringLiteral("Belts");
    return item;
}

} // namespace

TEST(StockItems, DeleteNumbersEveryItemLeftOneToN)
{
    const struct
    {
        qint32 key;
        QStringList left;
    } cases[] = {
        {13, {"A:1", "B:2", "D:3", "E:4"}}, // item 3 of 5: 4 and 5 move up
        {11, {"B:1", "C:2", "D:3", "E:4"}},
        {15, {"A:1", "B:2", "C:3", "D:4"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        // Each deletion changes the numbers of the items that are left, so every case starts from
        // five new ones.
        TestDatabase db({QStringLiteral("stock")});
        addFiveItems(db);
        ASSERT_TRUE(deleteStockItem(c.key).ok());
        EXPECT_EQ(stockOrder(db), c.left);
    }

    // Numbers that another program left with a gap come out 1..n too.
    TestDatabase db({QStringLiteral("stock")});
    addFiveItems(db);
    // D and E move to 14 and 15. Once B is deleted the numbers 1, 3, 14 and 15 remain, and they
    // have to come out as 1 to 4, which simply subtracting one from the later items would not
    // achieve.
    db.exec("UPDATE stock SET Stocknumb = Stocknumb + 10 WHERE Stocknumb > 3");
    ASSERT_TRUE(deleteStockItem(12).ok());
    EXPECT_EQ(stockOrder(db), (QStringList{"A:1", "C:2", "D:3", "E:4"}));
}

// Deleting and renumbering succeed or fail together, so a failure halfway cannot leave the list
// with a hole in it.
TEST(StockItems, AFailedRenumberingUndoesTheDelete)
{
    TestDatabase db({QStringLiteral("stock")});
    addFiveItems(db);
    // The trigger refuses only changes to Stocknumb. The delete itself goes through, and the
    // failure comes in the step after it.
    db.exec("CREATE TRIGGER refuse BEFORE UPDATE OF Stocknumb ON stock "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const Result<> deleted = deleteStockItem(12);
    ASSERT_FALSE(deleted.ok());
    EXPECT_EQ(deleted.failure().text(),
              QStringLiteral("Unable to perform the renumbering of the Stock Records. [TL:L4088]"));
    // B is back under its old number 2, which shows that the delete was rolled back.
    EXPECT_EQ(stockOrder(db), (QStringList{"A:1", "B:2", "C:3", "D:4", "E:5"}));
}

TEST(StockItems, AMoveNumbersByKeyEvenWhenDescriptionsAreEqual)
{
    TestDatabase db({QStringLiteral("stock")});
    addFiveItems(db);
    // A, C and E now have the same description, so only their keys tell them apart.
    db.exec("UPDATE stock SET StockDescription = 'A' WHERE \"Unique\" IN (13, 15)");
    // The position of a key in the list becomes the number of its item: 15 is first and gets 1,
    // and 12 is last and gets 5.
    ASSERT_TRUE(reorderStock({15, 13, 11, 14, 12}).ok());
    EXPECT_EQ(keyOrder(db), QStringLiteral("15:1,13:2,11:3,14:4,12:5"));

    // An item the move list did not hold keeps a number of its own, after the others.
    db.exec("INSERT INTO stock (\"Unique\", Stocknumb, StockDescription) VALUES (16, 6, 'F')");
    ASSERT_TRUE(reorderStock({12, 11, 13, 14, 15}).ok());
    EXPECT_EQ(keyOrder(db), QStringLiteral("12:1,11:2,13:3,14:4,15:5,16:6"));

    // The move list is offered in display order, so after the last reordering it begins with B,
    // whose key is 12.
    const Result<PickerEntries> entries = stockMoveEntries();
    ASSERT_TRUE(entries.ok());
    EXPECT_EQ(entries->first(), (PickerEntry{QStringLiteral("B"), 12}));
}

TEST(StockItems, ANewItemGoesLastWithItsSupplierAndItsCategoryInCapitals)
{
    TestDatabase db({QStringLiteral("stock")});
    addFiveItems(db);
    StockEntry item = validEntry();
    item.total = 3;
    // Amounts are in ten-thousandths of a pound: 100000 is 10.00, and with 17.5 percent added it
    // is 11.75, or 117500.
    item.grosscost = Money::fromUnits(100000);
    item.vatRate = 17.5;
    item.incVat = Money::fromUnits(117500);
    item.netcost = Money::fromUnits(150000);
    // Key 0 adds a new item and returns its key. It is numbered 6, after the five already there,
    // and the category typed as Belts is stored as BELTS.
    const Result<qint32> key = storeStockItem(0, item);
    ASSERT_TRUE(key.ok());
    QSqlQuery row = db.exec("SELECT Stocknumb, StockDescription, Total, SupplierNumber, "
                            "SupplierName, StockCodeType, IncVAT, Netcost, VATrate FROM stock "
                            "WHERE \"Unique\" = ?",
                            {*key});
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toInt(), 6);
    EXPECT_EQ(row.value(1).toString(), QStringLiteral("BELT"));
    EXPECT_EQ(row.value(2).toInt(), 3);
    EXPECT_EQ(row.value(3).toInt(), 7);
    EXPECT_EQ(row.value(4).toString(), QStringLiteral("Acme"));
    EXPECT_EQ(row.value(5).toString(), QStringLiteral("BELTS"));
    EXPECT_DOUBLE_EQ(row.value(6).toDouble(), 11.75);
    EXPECT_DOUBLE_EQ(row.value(7).toDouble(), 15.0);
    EXPECT_DOUBLE_EQ(row.value(8).toDouble(), 17.5);

    // An update keeps the item's place.
    item.description = QStringLiteral("RED BELT");
    // Passing an existing key changes that row in place. Key 13 is the third item and keeps number
    // 3 while its description changes.
    ASSERT_TRUE(storeStockItem(13, item).ok());
    EXPECT_EQ(stockOrder(db).at(2), QStringLiteral("RED BELT:3"));
}

TEST(StockItems, CountsEveryEntryThatCannotBeStored)
{
    // Makes a copy of the valid entry and applies one change to it, so the count in a case comes
    // from that change alone.
    const auto with = [](const std::function<void(StockEntry &)> &change) {
        StockEntry item = validEntry();
        change(item);
        return item;
    };
    const struct
    {
        const char *what;
        StockEntry item;
        int invalid;
    } cases[] = {
        {"valid", validEntry(), 0},
        {"blank description", with([](StockEntry &i) { i.description = QStringLiteral("  "); }), 1},
        {"no supplier", with([](StockEntry &i) { i.supplierKey = 0; }), 1},
        {"no category", with([](StockEntry &i) { i.category.clear(); }), 1},
        {"every count and amount negative", with([](StockEntry &i) {
             // Three counts, the rate and three amounts are each below zero, which makes 7.
             i.total = i.minOrder = i.orderTotal = -1;
             i.vatRate = -0.5;
             i.grosscost = i.netcost = i.incVat = Money::fromUnits(-1);
         }),
         7},
        {"nothing chosen or typed", StockEntry(), 3},
        {"amounts that cannot be read",
         with([](StockEntry &i) { i.grosscost = i.netcost = std::nullopt; }), 2},
    };
    for (const auto &c : cases)
        EXPECT_EQ(countInvalidStock(c.item), c.invalid) << c.what;
}

// 10.00 at 17.5 percent gives 11.75, and 3.33 at 20 percent gives 3.996, kept exactly as 39960
// units. A rate of zero or less leaves the gross cost as it is, while a gross cost of zero or less
// gives zero.
TEST(StockItems, IncVatAddsTheRateOnlyToAGrossCostAboveZero)
{
    const struct
    {
        qint64 gross;
        double rate;
        qint64 incVat;
    } cases[] = {
        {100000, 17.5, 117500}, {100000, 0, 100000}, {100000, -5, 100000},
        {0, 17.5, 0},           {-10000, 17.5, 0},   {33300, 20, 39960},
    };
    for (const auto &c : cases)
        EXPECT_EQ(incVatTotal(Money::fromUnits(c.gross), c.rate)->units(), c.incVat)
            << c.gross << " at " << c.rate;
}

// An entry of more than eight characters loses its first one, and the rest is read as the item's
// key: 9000000123 becomes 000000123, which is 123. The number in the display order is not used, as
// BELT has number 1 and is found by 123.
TEST(StockReceiving, FindsTheItemByScannedOrTypedNumber)
{
    TestDatabase db({QStringLiteral("stock")});
    db.exec("INSERT INTO stock (\"Unique\", Stocknumb, StockDescription, Total) VALUES "
            "(123, 1, 'BELT', 999), (45678901, 2, 'MAT', 0)");
    const struct
    {
        const char *entry;
        qint32 key;
        const char *message;
    } cases[] = {
        {"9000000123", 123, ""},
        {"123", 123, ""},
        {"45678901", 45678901, ""}, // eight characters: nothing is dropped
        {"X000000123", 123, ""},    // the first of a longer entry goes whatever it is
        {"9000000999", 0, "Unable to locate stock item. [TL:L11624]"},
        {"12a", 0, "Invalid stock number details. [TL:L11603]"},
        {"", 0, "Invalid stock number details. [TL:L11603]"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        const Result<Row> item = findStockToReceive(QLatin1StringView(c.entry));
        // A key of 0 in the table marks a case that has to fail with the message given.
        if (c.key != 0) {
            ASSERT_TRUE(item.ok());
            EXPECT_EQ(item->key(), c.key);
        } else {
            ASSERT_FALSE(item.ok());
            EXPECT_EQ(item.failure().text(), QLatin1StringView(c.message));
        }
    }
}

// The delivery is added to whatever is stored, with no upper limit and no reset of a negative
// count: 999, 0 and -2 become 1004, 5 and 3.
TEST(StockReceiving, ADeliveryAddsToTheCountWhateverItIs)
{
    TestDatabase db({QStringLiteral("stock")});
    db.exec("INSERT INTO stock (\"Unique\", Stocknumb, StockDescription, Total) VALUES "
            "(1, 1, 'BELT', 999), (2, 2, 'MAT', 0), (3, 3, 'PAD', -2)");
    for (const qint32 key : {1, 2, 3})
        ASSERT_TRUE(receiveStock(key, 5).ok());
    EXPECT_EQ(db.scalar("SELECT group_concat(Total) FROM stock ORDER BY \"Unique\"").toString(),
              QStringLiteral("1004,5,3"));
    // There is no item 9. An UPDATE that matches no row is not an error in SQL, so receiveStock
    // has to report the missing item itself.
    const Result<> gone = receiveStock(9, 5);
    ASSERT_FALSE(gone.ok());
    EXPECT_EQ(gone.failure().text(),
              QStringLiteral("Unable to UPDATE the Stock Record. [TL:L11599]"));
}

TEST(StockLabel, PrintsTheItemsBarcodeFromTheStockLabelFile)
{
    // The barcode is a 9 followed by the key filled up with zeros to nine digits. Receiving drops
    // that first character again.
    EXPECT_EQ(StockLabelBarcode(123), QStringLiteral("9000000123"));
    EXPECT_EQ(StockLabelBarcode(1), QStringLiteral("9000000001"));

    TestDatabase db({QStringLiteral("stock")});
    // The blanks around BELT are in the row on purpose; both the question and the label show the
    // description without them.
    db.exec("INSERT INTO stock (\"Unique\", Stocknumb, StockDescription, Netcost) VALUES "
            "(123, 1, ' BELT ', 4.5)");
    // The first star opens the result of the query and the second the row in it, as a key may also
    // be found missing.
    const Row item = **Table(tables::stock).get(123);
    EXPECT_EQ(stockLabelQuestion(item),
              QStringLiteral("Print barcode label for item:\nBELT\n\nAre you sure?"));
    const QString file =
        QDir(QStringLiteral("/centre")).absoluteFilePath(QStringLiteral("stockid.lwl"));

    RecordingLabelPrinter printer;
    ASSERT_TRUE(printStockLabel(printer, QStringLiteral("/centre"), item).ok());
    // The label file has to be opened before its fields are set, and printing comes last. The
    // price is padded on the left with spaces.
    EXPECT_EQ(printer.calls,
              (QStringList{"open " + file, "set stocktitle=BELT", "set bctext=9000000123",
                           "set moneytotal=   £4.50", "print 1"}));

    // Each case makes one step fail. A failure while opening or setting a field must stop before
    // anything is printed; only in the last case is the print call reached, and it is the one that
    // fails.
    const struct
    {
        const char *fault;
        void (*fail)(RecordingLabelPrinter &);
        const char *message;
        bool printed;
    } faults[] = {
        {"open", [](RecordingLabelPrinter &p) { p.failOpen = true; },
         "Unable to open label file. [TL:L11539]", false},
        {"field", [](RecordingLabelPrinter &p) { p.failFields = {QStringLiteral("bctext")}; },
         "Unable to set label details. [TL:L8224]", false},
        {"print", [](RecordingLabelPrinter &p) { p.failPrint = true; },
         "Unable to print label or print error. [TL:L11531]", true},
    };
    for (const auto &f : faults) {
        SCOPED_TRACE(f.fault);
        RecordingLabelPrinter failing;
        f.fail(failing);
        const Result<> printed = printStockLabel(failing, QStringLiteral("/centre"), item);
        ASSERT_FALSE(printed.ok());
        EXPECT_EQ(printed.failure().text(), QLatin1StringView(f.message));
        EXPECT_EQ(failing.calls.contains(QStringLiteral("print 1")), f.printed);
    }
}
