/*
 * Books stock deliveries through the control panel's stock update page and checks the totals in
 * the test database. The main menu button opens the page, ticked items of the check list become
 * rows of the grid, and an amount typed into the edit panel is added to the item the panel was
 * opened for. The total is written on OK, before Finish leads back to the main menu. Grid rows and
 * database keys differ, since the lists run by description.
 */
#include "platform/core/Messages.h"
#include "support/TestDatabase.h"
#include "utilities/ui/MainMenuPage.h"
#include "utilities/ui/StockUpdatePage.h"
#include "utilities/ui/TfrmControlPanel.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <limits>

using namespace tolvane;
using namespace tolvane::utilities;

namespace {

void insertItem(const test::TestDatabase &db, qint32 key, const QString &description, qint32 total)
{
    // Unique is an SQL keyword, so the column name needs its quotes. The key doubles as the stock
    // number.
    db.exec(QStringLiteral("INSERT INTO stock (\"Unique\", Stocknumb, StockDescription, Total) "
                           "VALUES (?, ?, ?, ?)"),
            {key, key, description, total});
}

qint32 totalOf(const test::TestDatabase &db, qint32 key)
{
    return db.scalar(QStringLiteral("SELECT Total FROM stock WHERE \"Unique\" = ?"), {key}).toInt();
}

// Ticks the items at these places of the check list and goes on to the grid.
void tickAndGoOn(StockUpdatePage &page, const QList<int> &places)
{
    for (int place : places)
        page.checkList()->item(place)->setCheckState(Qt::Checked);
    page.btnStockNextClick();
}

void deliver(StockUpdatePage &page, int gridRow, const QString &amount)
{
    // The row has to be selected before Add, which opens the panel for it. After a refused amount
    // the panel is still open, and this same sequence then starts afresh on the row given.
    page.grid()->selectRow(gridRow);
    page.btnStockAddClick();
    // Typed as a person types into the box the panel opens with "0" in it.
    QTest::keyClicks(page.amountBox(), amount);
    page.btnStockOKClick();
}

} // namespace

TEST(StockDeliveries, EachDeliveryIsAddedAtOnceAndBadAmountsAreRefused)
{
    test::TestDatabase db;
    insertItem(db, 1, QStringLiteral("Belt black"), 3);
    insertItem(db, 2, QStringLiteral("Arm guard"), 999);
    // Already at the largest qint32, so adding even 1 would overflow.
    insertItem(db, 3, QStringLiteral("Cap"), std::numeric_limits<qint32>::max());
    insertItem(db, 4, QStringLiteral("Bag"), 7);

    ScopedRecordingMessages messages;
    TfrmControlPanel window(QString(), {QStringLiteral("PDF")}, QString());
    window.mainMenu()->stockUpdateButton()->click();
    StockUpdatePage &page = *window.stockUpdatePage();
    ASSERT_EQ(window.pages()->currentWidget(), &page);
    ASSERT_EQ(page.checkList()->count(), 4);
    EXPECT_EQ(page.checkList()->item(0)->text(), QStringLiteral("Arm guard"));

    page.btnStockNextClick();
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("There must be at least 1 stock item selected. [L1265]")});
    // The window is not shown in this test, so isVisibleTo is used: it tells whether the panel
    // would be visible if the page were.
    EXPECT_FALSE(page.gridPanel()->isVisibleTo(&page));
    messages.clear();

    tickAndGoOn(page, {0, 2, 3}); // Arm guard, Belt black, Cap
    ASSERT_EQ(page.grid()->rowCount(), 3);
    EXPECT_EQ(page.grid()->item(1, 0)->text(), QStringLiteral("Belt black"));

    struct Case
    {
        int gridRow;
        QString amount;
        QString message;
        bool panelStays;
    };
    // Row 0 is Arm guard, row 1 Belt black and row 2 Cap. The -5 case needs typing to replace the
    // 0 in the box, as 0-5 would not be a number. Refused amounts keep the panel open, while the
    // failed update of Cap closes it.
    const QList<Case> cases = {
        {1, QStringLiteral("-5"),
         QStringLiteral("Stock to add must be a number greater than zero. [L1352]"), true},
        {1, QStringLiteral("0"),
         QStringLiteral("Stock to add must be a number greater than zero. [L1352]"), true},
        {1, QStringLiteral("abc"), QStringLiteral("Stock to add must be a valid number. [L1335]"),
         true},
        {2, QStringLiteral("1"),
         QStringLiteral("There was an error while updating the Stock record. [L1340]"), false},
        {1, QStringLiteral("12"), {}, false},
        {0, QStringLiteral("1"), {}, false},
    };
    for (const Case &c : cases) {
        messages.clear();
        deliver(page, c.gridRow, c.amount);
        EXPECT_EQ(messages.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message})
            << c.amount.toStdString();
        EXPECT_EQ(page.editPanel()->isVisibleTo(&page), c.panelStays) << c.amount.toStdString();
    }
    EXPECT_EQ(totalOf(db, 1), 15);
    EXPECT_EQ(totalOf(db, 2), 1000);
    EXPECT_EQ(totalOf(db, 3), std::numeric_limits<qint32>::max());
    EXPECT_EQ(totalOf(db, 4), 7);
    EXPECT_EQ(page.grid()->item(0, 1)->text(), QStringLiteral("1000"));

    // Two deliveries in a row: the second must add to the 16 left by the first, giving 17.
    deliver(page, 1, QStringLiteral("1"));
    deliver(page, 1, QStringLiteral("1"));
    EXPECT_EQ(totalOf(db, 1), 17);

    page.btnStockFinishClick();
    EXPECT_EQ(window.pages()->currentWidget(), window.mainMenu());
}

TEST(StockDeliveries, WithoutStockItemsTheMainMenuStays)
{
    test::TestDatabase db;
    ScopedRecordingMessages messages;
    TfrmControlPanel window(QString(), {QStringLiteral("PDF")}, QString());
    window.mainMenu()->stockUpdateButton()->click();
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("Cannot continue because there are no stock records. [L1216]")});
    EXPECT_EQ(window.pages()->currentWidget(), window.mainMenu());
}

TEST(StockDeliveries, TheDeliveryGoesToTheItemThePanelWasOpenedFor)
{
    test::TestDatabase db;
    insertItem(db, 1, QStringLiteral("White belt"), 4);
    insertItem(db, 2, QStringLiteral("Gloves"), 9);
    ScopedRecordingMessages messages;
    TfrmControlPanel window(QString(), {QStringLiteral("PDF")}, QString());
    // Shown for real, so that the mouse click below lands on a laid-out grid.
    window.show();
    window.mainMenu()->stockUpdateButton()->click();
    StockUpdatePage &page = *window.stockUpdatePage();
    tickAndGoOn(page, {0, 1}); // Gloves, White belt
    page.grid()->selectRow(1);
    page.findChild<QPushButton *>(QStringLiteral("btnStockAdd"))->click();
    ASSERT_TRUE(page.editPanel()->isVisible());

    // A click on the other row while the panel is open does not change the item.
    const QRect gloves = page.grid()->visualRect(page.grid()->model()->index(0, 0));
    // visualRect gives viewport coordinates, so the click is sent to the viewport and not to the
    // table.
    QTest::mouseClick(page.grid()->viewport(), Qt::LeftButton, {}, gloves.center());
    QTest::keyClicks(page.amountBox(), QStringLiteral("5"));
    page.findChild<QPushButton *>(QStringLiteral("btnStockOK"))->click();

    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    // White belt goes from 4 to 9; Gloves started at 9 and would read 14 had the click moved the
    // delivery.
    EXPECT_EQ(totalOf(db, 1), 9);
    EXPECT_EQ(totalOf(db, 2), 9);
    // Pending layout work is done first, so that the height measured is the settled one, with room
    // for at least five rows.
    QCoreApplication::processEvents();
    EXPECT_GE(page.grid()->viewport()->height(),
              5 * page.grid()->verticalHeader()->defaultSectionSize());
}
