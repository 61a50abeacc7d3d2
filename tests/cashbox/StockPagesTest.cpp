/*
 * Drives the stock pages through the desk window's own widgets, over a test database. The fixture
 * stores one member and one item, opens the window and brings up the cash book. The tests then
 * type, click and pick by widget name, and compare the page, its labels and the recorded messages
 * with the rows written. Answers to questions are queued before the click that asks them. The last
 * test starts this same executable again with another locale to repeat the discount test.
 */
#include "DeskWindowFixture.h"
#include "StockFixtures.h"
#include "cashbox/ui/TfrmSearch2.h"
#include "platform/core/MoneyText.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

using namespace tolvane;
using namespace tolvane::cashbox;

namespace {

// Starts a test on the cash book page with member 7, Amy Seven, and item 7, five Belts at 4.50,
// which the expected sums below rest on.
class StockWindow : public test::DeskWindow
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, and the rows are stored before open(), so the window finds
        // them already there.
        DeskWindow::SetUp();
        test::addMember(db, 7, QStringLiteral("Amy"), QStringLiteral("Seven"));
        test::addStock(db, 7, 1, QStringLiteral("Belt"), 5, 4.5);
        open();
        window->btnCashBookClick();
        // Drops whatever was recorded while opening, so that a test sees its own messages and can
        // compare the complete list.
        messages.clear();
    }

    // The table name is joined into the SQL text because a name cannot be bound as a parameter, so
    // pass literals only.
    int rows(const char *table) const
    {
        return db.scalar(QStringLiteral("SELECT count(*) FROM ") + QLatin1String(table)).toInt();
    }
    // setText() replaces the text and emits textChanged but not textEdited, so a slot on
    // textEdited needs the signal emitted by hand or real key presses.
    void type(const char *box, const QString &text) const { find<QLineEdit>(box)->setText(text); }
};

} // namespace

TEST_F(StockWindow, TheBookingBoxSellsAScannedLabelAndLooksUpMembersOtherwise)
{
    // Eight digits with leading zeros and the bare number both lead to the member step. The cancel
    // at the end frees the box for the next entry.
    for (const QString &member : {QStringLiteral("00000007"), QStringLiteral("7")}) {
        typeNumber(member);
        EXPECT_EQ(page(), QStringLiteral("tsCashBoxMain")) << member.toStdString();
        EXPECT_EQ(step(), QStringLiteral("tsCB02")) << member.toStdString();
        click("btnCodeUpdateCancel");
    }

    // Nine digits are taken as a label: without the leading 9, 00000007 is item 7.
    typeNumber(QStringLiteral("900000007"));
    ASSERT_EQ(page(), QStringLiteral("tsStock"));
    // A scan starts at one item, where a double click starts at none.
    EXPECT_EQ(find<QSpinBox>("seStockCount")->value(), 1);
    EXPECT_EQ(text("lblStockOf"), QStringLiteral("of 5 item(s)"));
    EXPECT_EQ(text("lblStockCost"), QStringLiteral("4.50"));
    EXPECT_FALSE(find<QPushButton>("btnNonStock")->isEnabled());
    click("btnStockAdd");
    EXPECT_EQ(page(), QStringLiteral("tsCashBoxMain")) << "one item, then back to the desk";
    EXPECT_EQ(step(), QStringLiteral("tsCB01"));
    // The amount is padded on the left to eight characters, so the three spaces belong to the
    // expected text.
    EXPECT_EQ(text("tilltotal"), QStringLiteral("   £4.50"));
    EXPECT_EQ(db.scalar("SELECT Total FROM stock").toInt(), 4);
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(StockWindow, ADoubleClickedItemStartsAtNoneAndAddingAtOnceWritesNothing)
{
    click("btnSellStock");
    ASSERT_EQ(page(), QStringLiteral("tsStock"));
    auto *grid = find<QTableView>("DBGridStockAvailable");
    grid->selectRow(0);
    // The signal is emitted directly, so the test does not depend on where the row is drawn. The
    // row is selected first, as a real double click would do.
    Q_EMIT grid->doubleClicked(grid->model()->index(0, 0));
    EXPECT_EQ(find<QSpinBox>("seStockCount")->value(), 0);
    // isHidden() tells whether the button itself was hidden, whereas isVisible() would also depend
    // on its parents being shown.
    EXPECT_FALSE(find<QPushButton>("btnStockAdd")->isHidden());
    EXPECT_TRUE(find<QPushButton>("btnNonStock")->isHidden());
    click("btnStockAdd");
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral(
                  "Some entries have invalid data, please correct and try again [CB:L3351]")});
    // Counts cannot be negative, so a sum of 0 proves that both tables are empty.
    EXPECT_EQ(rows("accounts") + rows("till"), 0);

    // The refused item is still being entered, so the sale goes on from there: 2 x 4.50 = 9.00,
    // less 1.00, is 8.00.
    find<QSpinBox>("seStockCount")->setValue(2);
    find<QRadioButton>("rbDiscount")->click();
    find<QLineEdit>("edtStockDiscount")->setText(QStringLiteral("1.00"));
    // Stands in for the user's typing, which setText() does not report through textEdited.
    Q_EMIT find<QLineEdit>("edtStockDiscount")->textEdited(QStringLiteral("1.00"));
    click("btnStockAdd");
    // Not opened by a scan, the page stays for further items until it is closed.
    EXPECT_EQ(page(), QStringLiteral("tsStock"));
    EXPECT_EQ(text("lblStockTotalPayable"), QStringLiteral("8.00"));
    EXPECT_EQ(text("lblItemsSold"), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(db.scalar("SELECT MoneyValue FROM accounts").toDouble(), 8.0);

    click("btnSellStockClose");
    EXPECT_EQ(page(), QStringLiteral("tsCashBoxMain"));
    EXPECT_EQ(text("tilltotal"), QStringLiteral("   £8.00"));
}

TEST_F(StockWindow, AnOrderSavedThroughTheWizardCountsIntoTheTotalPayable)
{
    click("btnSellStock");
    click("btnNonStock");
    ASSERT_EQ(page(), QStringLiteral("tsStock2"));
    find<QRadioButton>("rbNonMember")->click();
    type("edtOrderName", QStringLiteral("ann lee"));
    type("edtOrderContact", QStringLiteral("07700 900123"));
    click("btnorderstocknext");
    // Going on to the next step puts the name in capitals, and the account text below repeats it
    // that way.
    EXPECT_EQ(find<QLineEdit>("edtOrderName")->text(), QStringLiteral("ANN LEE"));
    find<QRadioButton>("rbNonStockItem")->click();
    type("edtOrderDescription", QStringLiteral("MITTS"));
    type("edtOrderPrice", QStringLiteral("2.5"));
    find<QSpinBox>("seOrderCount")->setValue(3);
    click("btnorderlaststageok");
    // 3 x 2.50 = 7.50, padded to eight characters in this box but not in the label checked next.
    EXPECT_EQ(find<QLineEdit>("mskedit1")->text(), QStringLiteral("    7.50"));
    click("btnorderstockfinalnext");
    EXPECT_EQ(text("lblOrderPaid"), QStringLiteral("7.50"));

    // The question is asked during the click, so its answer must be waiting beforehand.
    messages.addAnswers({Answer::Yes});
    click("btnsaveorders");
    EXPECT_EQ(page(), QStringLiteral("tsStock"));
    EXPECT_EQ(text("lblStockTotalPayable"), QStringLiteral("7.50"));
    EXPECT_EQ(db.scalar("SELECT \"Transaction\" FROM accounts").toString(),
              QStringLiteral("3 MITTS for ANN LEE"));
    EXPECT_EQ(rows("stockorders"), 1);
    // Two messages are expected, in this order: the question, then the information after saving.
    ASSERT_EQ(messages.entries().size(), 2);
    EXPECT_TRUE(messages.entries().first().question);
    EXPECT_EQ(messages.entries().last().kind, MessageKind::Information);

    // The second order is for a member stored without contact details, and is declined at the last
    // question.
    click("btnNonStock");
    find<QRadioButton>("rbMember")->click();
    type("edtOrderMember", QStringLiteral("7"));
    click("btnorderstocknext");
    EXPECT_EQ(text("lblOrderContact"), QStringLiteral("NO CONTACT DETAILS IN DATABASE"));
    find<QRadioButton>("rbNonStockItem")->click();
    type("edtOrderDescription", QStringLiteral("Gloves"));
    type("edtOrderPrice", QStringLiteral("10"));
    click("btnorderlaststageok");
    click("btnorderstockfinalnext");
    messages.addAnswers({Answer::No});
    click("btnsaveorders");
    EXPECT_EQ(page(), QStringLiteral("tsStock")) << "No returns to the sale page";
    // The one row is the first order's, so both counts must stay at 1 rather than 0.
    EXPECT_EQ(rows("stockorders"), 1) << "and writes nothing";
    EXPECT_EQ(rows("accounts"), 1);
}

TEST_F(StockWindow, TheMemberSearchOffersTheNearestMemberBySurname)
{
    test::addMember(db, 43, QStringLiteral("Zoe"), QStringLiteral("Brown"));
    cashbox::TfrmSearch2 search(window.get());
    // Searching with an empty surname gives a warning instead of a result.
    search.btnSearchClick();
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("Please enter a surname or part thereof")});
    EXPECT_EQ(messages.entries().first().kind, MessageKind::Warning);

    // The case differs from the stored Brown and the first name U does not fit Zoe, yet she is
    // offered as the nearest member.
    search.findChild<QLineEdit *>(QStringLiteral("edtSurname"))->setText(QStringLiteral("brown"));
    search.findChild<QLineEdit *>(QStringLiteral("edtFirstName"))->setText(QStringLiteral("U"));
    search.btnSearchClick();
    EXPECT_FALSE(search.findChild<QWidget *>(QStringLiteral("pnlFound"))->isHidden());
    EXPECT_EQ(search.findChild<QLabel *>(QStringLiteral("lblFoundFirstName"))->text(),
              QStringLiteral("Zoe"));
    // No hides the offer without closing the search, so the search is repeated before Yes takes
    // member 43.
    search.btnNoClick();
    EXPECT_TRUE(search.findChild<QWidget *>(QStringLiteral("pnlFound"))->isHidden());
    search.btnSearchClick();
    search.btnYesClick();
    EXPECT_EQ(search.member(), 43);
}

// The discount is typed into the one amount box and read as it reads every amount: "1,50" is
// 1.50 where the decimal separator is a comma. A discount typed but not taken sells at full
// price, as before, and the sale says so.
TEST_F(StockWindow, TheDiscountIsReadByTheAmountBoxAndOneNotTakenIsSaid)
{
    const bool comma = systemDecimalSeparator() == u',';
    // Run again by the test below, the program reads amounts with a comma or the run is void.
    if (qEnvironmentVariableIsSet("TOLVANE_TEST_COMMA_LOCALE")) {
        ASSERT_TRUE(comma) << "the locale of the run reads amounts with a point";
    }
    const struct
    {
        const char *typed;
        // The discount expected in the account row; 0.0 means that the line sells at its full 9.00
        // and a message quotes the typed text.
        double discount;
    } cases[] = {
        {"1.50", 1.5}, {"1,50", comma ? 1.5 : 0.0}, {"abc", 0.0}, {"-3", 0.0}, {"1e20", 0.0}};
    // Five sales of two need ten items, and the fixture's five would run out on the third.
    db.exec("UPDATE stock SET Total = 20");
    click("btnSellStock");
    for (const auto &c : cases) {
        const QString typed = QString::fromLatin1(c.typed);
        messages.clear();
        auto *grid = find<QTableView>("DBGridStockAvailable");
        // A completed sale leaves no item chosen, so each round picks the Belt again.
        Q_EMIT grid->doubleClicked(grid->model()->index(0, 0));
        find<QSpinBox>("seStockCount")->setValue(2);
        find<QRadioButton>("rbDiscount")->click();
        auto *box = find<QLineEdit>("edtStockDiscount");
        box->clear();
        // Key presses pass through the box's own input handling, which setText() would bypass.
        QTest::keyClicks(box, typed);
        click("btnStockAdd");
        // Rows pile up over the rounds, so the highest Unique is the sale just made.
        EXPECT_DOUBLE_EQ(
            db.scalar("SELECT DiscountValue FROM accounts ORDER BY \"Unique\" DESC").toDouble(),
            c.discount)
            << c.typed;
        EXPECT_DOUBLE_EQ(
            db.scalar("SELECT MoneyValue FROM accounts ORDER BY \"Unique\" DESC").toDouble(),
            9.0 - c.discount)
            << c.typed;
        EXPECT_EQ(messages.texts(),
                  c.discount > 0 ? QStringList()
                                 : QStringList{QStringLiteral("Discount '%1' could not be read; "
                                                              "no discount given")
                                                   .arg(typed)})
            << c.typed;
    }
    EXPECT_EQ(db.scalar("SELECT Total FROM stock").toInt(), 20 - 2 * 5);
}

// The same table where the system's decimal separator is a comma: the test is run again in a
// program started with such a locale.
TEST(StockWindowCommaLocale, TheDiscountTableUnderACommaLocale)
{
    // With a comma locale the test above has already covered this case in the present process.
    if (systemDecimalSeparator() == u',')
        GTEST_SKIP() << "this program already reads amounts with a comma";
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    // Makes the child fail if the locale did not take effect, instead of passing with a decimal
    // point.
    environment.insert(QStringLiteral("TOLVANE_TEST_COMMA_LOCALE"), QStringLiteral("1"));
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=StockWindow."
                              "TheDiscountIsReadByTheAmountBoxAndOneNotTakenIsSaid")});
    // -1 waits without a time limit.
    ASSERT_TRUE(run.waitForFinished(-1));
    const QString output = QString::fromLocal8Bit(run.readAll());
    EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
    // An exit code of 0 is not enough, as gtest can also return it when the filter matches no
    // test. If the test above is renamed, the filter must follow.
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}
