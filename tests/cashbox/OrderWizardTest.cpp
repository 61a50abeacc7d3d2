/*
 * Drives the order wizard at the till through its steps, customer, item, deposit and save, against
 * a test database and reads back the rows it leaves. A member with contact details gets an extra
 * contact step between customer and item. Each step call returns a list of messages: an empty one
 * means the step was accepted, a refusal leaves the wizard on the same step. Nothing reaches
 * stockorders, accounts or till before save(), which writes one row to each or none at all. The
 * last tests check how long texts are shortened to their fields.
 */
#include "cashbox/core/OrderWizard.h"

#include "StockFixtures.h"

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::cashbox;

namespace {

// Failure objects are reduced to their texts so a whole answer can be compared with a QStringList.
// An empty result stands for an accepted step, but save() answers with a message on success too,
// so there the text has to be compared.
QStringList textsOf(const OrderWizard::Messages &messages)
{
    QStringList texts;
    for (const Failure &message : messages)
        texts << message.text();
    return texts;
}

// The answer of a save() that wrote its rows; a failed one gives another text in its place.
const QString Saved =
    QStringLiteral("Non-stock order has been saved. Use REPORTS to review. [CB:L9459]");

// The leading false marks a customer who is not a member: the member number stays empty, and name
// and contact are both required. Members are given the other way round, with true, the number and
// two empty texts.
OrderCustomer nonMember(const QString &name, const QString &contact)
{
    return {false, QString(), name, contact};
}

// The leading false marks an item typed in by hand, so there is no stock item and the description
// must be filled. The price stays text because the wizard itself parses it, which lets the tests
// pass "two" or "-2.50".
OrderItem typedItem(const QString &description, const QString &price, qint32 count)
{
    return {false, std::nullopt, description, price, count};
}

class OrderWizardTest : public ::testing::Test
{
protected:
    // Declared before the wizard, so the database is built first and destroyed last.
    test::TestDatabase db;
    OrderWizard wizard;

    // A fatal failure here makes the test framework skip the test body, so no test runs on a
    // wizard that did not open. Tests that add stock or need a fresh start call open() again.
    void SetUp() override { ASSERT_TRUE(wizard.open(test::stockDesk())); }

    // The table name is joined into the statement because SQL cannot bind a name as a parameter;
    // pass only literal table names.
    int rows(const char *table) const
    {
        return db.scalar(QStringLiteral("SELECT count(*) FROM ") + QLatin1String(table)).toInt();
    }
};

} // namespace

// The same order of 3 mitts at 2.50 is saved with the full value, a part and nothing as deposit. A
// deposit of 0.00 is valid and still writes all three rows, each with an amount of zero.
TEST_F(OrderWizardTest, ANonMembersOrderWritesTheOrderAccountRowAndTillLineOfTheDeposit)
{
    struct Case
    {
        QString deposit;
        double taken;
    };
    for (const Case &c : {Case{QStringLiteral("7.50"), 7.5}, Case{QStringLiteral("2.00"), 2.0},
                          Case{QStringLiteral("0.00"), 0.0}}) {
        // The rows of the previous deposit must go, as the checks below read just the first row of
        // each table.
        db.exec("DELETE FROM stockorders");
        db.exec("DELETE FROM accounts");
        db.exec("DELETE FROM till");
        ASSERT_TRUE(wizard.open(test::stockDesk()));
        ASSERT_TRUE(textsOf(wizard.customerNext(nonMember(QStringLiteral("Ann Lee"),
                                                          QStringLiteral("07700 900123"))))
                        .isEmpty());
        // The typed name of a non-member is turned to capitals, and this form goes into the order
        // and the account text.
        EXPECT_EQ(wizard.customer().name, QStringLiteral("ANN LEE"));
        EXPECT_EQ(wizard.step(), OrderStep::Item);
        ASSERT_TRUE(textsOf(wizard.itemNext(typedItem(QStringLiteral("Sparring Mitts"),
                                                      QStringLiteral("2.5"), 3)))
                        .isEmpty());
        // The proposed deposit is the whole value, 3 x 2.50 = 7.50, padded with blanks to eight
        // characters. Calling depositNext() with another text replaces it.
        EXPECT_EQ(wizard.depositText(), QStringLiteral("    7.50")) << "the order's value";
        EXPECT_EQ(wizard.productText(), QStringLiteral("SPARRING MITTS  (x 3)"));
        ASSERT_TRUE(textsOf(wizard.depositNext(c.deposit)).isEmpty());
        EXPECT_EQ(textsOf(wizard.save()), QStringList{Saved});
        EXPECT_EQ(wizard.depositTaken(), Money::fromDouble(c.taken));

        QSqlQuery order = db.exec("SELECT CustomerID, CustomerName, CustomerPhone, StockID, "
                                  "StockTotal, StockCost, StockDescription, DepositTaken FROM "
                                  "stockorders");
        ASSERT_TRUE(order.next());
        // Customer and stock number are both 0 when neither the customer nor the item comes from
        // the database.
        EXPECT_EQ(order.value(0).toInt(), 0);
        EXPECT_EQ(order.value(1).toString(), QStringLiteral("ANN LEE"));
        EXPECT_EQ(order.value(2).toString(), QStringLiteral("07700 900123"));
        EXPECT_EQ(order.value(3).toInt(), 0);
        EXPECT_EQ(order.value(4).toInt(), 3);
        EXPECT_DOUBLE_EQ(order.value(5).toDouble(), 2.5);
        // Capitals are for the display in productText() only; the order keeps the description as
        // it was typed.
        EXPECT_EQ(order.value(6).toString(), QStringLiteral("Sparring Mitts"));
        EXPECT_DOUBLE_EQ(order.value(7).toDouble(), c.taken);
        // Transaction is an SQL keyword, so the column name has to be quoted.
        QSqlQuery account = db.exec("SELECT \"Transaction\", MoneyValue, TransType, Stock, "
                                    "AccountDay, RandomCode FROM accounts");
        ASSERT_TRUE(account.next());
        EXPECT_EQ(account.value(0).toString(), QStringLiteral("3 Sparring Mitts for ANN LEE"));
        EXPECT_DOUBLE_EQ(account.value(1).toDouble(), c.taken);
        EXPECT_EQ(account.value(2).toString(), QStringLiteral("C"));
        EXPECT_EQ(account.value(3).toInt(), 0);
        EXPECT_EQ(account.value(4).toString(), QStringLiteral("05"));
        QSqlQuery till = db.exec("SELECT TillItemDesc, TillItemNumber, TillItemCost, "
                                 "TillRandomCode FROM till");
        ASSERT_TRUE(till.next());
        EXPECT_EQ(till.value(0).toString(), QStringLiteral("Out of Stock Item Order"));
        EXPECT_EQ(till.value(1).toInt(), 1);
        EXPECT_DOUBLE_EQ(till.value(2).toDouble(), c.taken);
        // The shared random code is what ties the till line to its account row, so both must be
        // written with the same value.
        EXPECT_EQ(till.value(3).toString(), account.value(5).toString());
    }
}

TEST_F(OrderWizardTest, AMembersOrderOfAnOutOfStockItem)
{
    test::addMember(db, 42, QStringLiteral("Tom"), QStringLiteral("Brown"));
    db.exec("UPDATE personaldetails SET Email = 'tom@example.org' WHERE PersonalUnique = 42");
    test::addStock(db, 7, 12, QStringLiteral("Red Belt"), 0, 6.0);
    test::addStock(db, 8, 3, QStringLiteral("Blue Belt"), 4, 6.0);
    // SetUp opened the wizard before these stock rows existed, so it is opened again before its
    // out-of-stock list is used. Red Belt has a count of 0 and is listed; Blue Belt has 4 and is
    // not.
    ASSERT_TRUE(wizard.open(test::stockDesk()));
    ASSERT_EQ(wizard.outOfStock().size(), 1) << "only items with no count";

    // The member number is compared by value, so leading zeros do not matter: "00042" finds member
    // 42.
    ASSERT_TRUE(textsOf(wizard.customerNext({true, QStringLiteral("00042"), {}, {}})).isEmpty());
    EXPECT_EQ(wizard.step(), OrderStep::Contact);
    EXPECT_EQ(wizard.contactLines(), QStringList{QStringLiteral("tom@example.org")});
    // Qt lists report -1 as the current row when nothing is selected, so this index must be
    // accepted without moving on.
    wizard.selectContact(-1);
    EXPECT_EQ(wizard.step(), OrderStep::Contact) << "no line chosen does nothing";
    wizard.selectContact(0);
    EXPECT_EQ(wizard.step(), OrderStep::Item);

    // Description and price are left empty because they come from the chosen stock item: 2 x 6.00
    // gives the 12.00 expected below. Its product text carries no "(x 2)", unlike that of a typed
    // item.
    ASSERT_TRUE(textsOf(wizard.itemNext({true, wizard.outOfStock().first(), {}, {}, 2})).isEmpty());
    EXPECT_EQ(wizard.depositText(), QStringLiteral("   12.00"));
    EXPECT_EQ(wizard.productText(), QStringLiteral("RED BELT"));
    // A deposit needs no decimals and may be less than the order's value.
    ASSERT_TRUE(textsOf(wizard.depositNext(QStringLiteral("5"))).isEmpty());
    // The price is padded to eight characters here as well, hence the run of blanks after the "@".
    EXPECT_EQ(wizard.confirmationQuestion(),
              QStringLiteral("CONFIRM DETAILS\n\nTom Brown has ordered 2 item(s) of\nRed Belt\n@ "
                             "    6.00 each.\n\nAre these details correct?"));
    EXPECT_EQ(textsOf(wizard.save()), QStringList{Saved});
    QSqlQuery order = db.exec("SELECT CustomerID, CustomerName, CustomerPhone, StockID, StockCost, "
                              "StockDescription FROM stockorders");
    ASSERT_TRUE(order.next());
    EXPECT_EQ(order.value(0).toInt(), 42);
    EXPECT_EQ(order.value(1).toString(), QStringLiteral("Tom Brown"));
    EXPECT_EQ(order.value(2).toString(), QStringLiteral("tom@example.org"));
    EXPECT_EQ(order.value(3).toInt(), 12) << "the item's display order, not its Unique";
    EXPECT_DOUBLE_EQ(order.value(4).toDouble(), 6.0);
    EXPECT_EQ(order.value(5).toString(), QStringLiteral("Red Belt"));
    EXPECT_EQ(db.scalar("SELECT \"Transaction\" FROM accounts").toString(),
              QStringLiteral("2 Red Belt for Tom Brown"));
}

// Contact lines come in the order telephone, mobile, email, with empty ones left out. Without any
// line the contact step is skipped and a fixed text becomes the contact; otherwise the contact
// stays empty until a line is selected.
TEST_F(OrderWizardTest, ContactLinesOfAMember)
{
    test::addMember(db, 42, QStringLiteral("Tom"), QStringLiteral("Brown"));
    struct Case
    {
        QString telephone, mobile, email;
        QStringList lines;
        QString contact; // when there is nothing to choose
    };
    const QList<Case> cases = {
        {QStringLiteral("0123"),
         QStringLiteral("0777"),
         QStringLiteral("t@x.org"),
         {QStringLiteral("0123"), QStringLiteral("0777"), QStringLiteral("t@x.org")},
         {}},
        {{}, QStringLiteral("0777"), {}, {QStringLiteral("0777")}, {}},
        {{}, {}, {}, {}, QStringLiteral("NO CONTACT DETAILS IN DATABASE")},
    };
    for (const Case &c : cases) {
        // No WHERE is needed, as the test adds a single member.
        db.exec("UPDATE personaldetails SET Telephone = ?, Mobile = ?, Email = ?",
                {c.telephone, c.mobile, c.email});
        // Opening again brings the wizard back to the customer step, which the previous case had
        // left.
        ASSERT_TRUE(wizard.open(test::stockDesk()));
        ASSERT_TRUE(textsOf(wizard.customerNext({true, QStringLiteral("42"), {}, {}})).isEmpty());
        EXPECT_EQ(wizard.contactLines(), c.lines);
        EXPECT_EQ(wizard.step(), c.lines.isEmpty() ? OrderStep::Item : OrderStep::Contact);
        EXPECT_EQ(wizard.contact(), c.contact);
    }
}

// A refusal must neither move the wizard nor write a row. The cases run on one wizard without
// opening it again, so they also show that a refused call does not spoil the next one.
TEST_F(OrderWizardTest, RefusedStepsStayWithTheirMessage)
{
    test::addMember(db, 42, QStringLiteral("Tom"), QStringLiteral("Brown"));
    test::addMember(db, 43, QStringLiteral("Old"), QStringLiteral("Member"), false);
    const QString notFound = QStringLiteral("Unable to locate member details. [CB:L9328]");
    struct CustomerCase
    {
        OrderCustomer customer;
        QString message;
    };
    // A number that is filled in but leads to no usable member gives the "locate" message: 43 is
    // stored but was added with false, "abc" is no number, and 8000000042 is above 2147483647, the
    // largest 32-bit value. Empty fields are counted instead, so a non-member without name and
    // contact gives 2 errors.
    const QList<CustomerCase> customers = {
        {{true, QStringLiteral("43"), {}, {}}, notFound},
        {{true, QStringLiteral("abc"), {}, {}}, notFound},
        {{true, QStringLiteral("8000000042"), {}, {}}, notFound},
        {{true, QString(), {}, {}},
         QStringLiteral("1 error(s). All fields must be completed. [CB:L9375]")},
        {nonMember({}, {}), QStringLiteral("2 error(s). All fields must be completed. [CB:L9375]")},
        {nonMember(QStringLiteral("Ann"), {}),
         QStringLiteral("1 error(s). All fields must be completed. [CB:L9375]")},
    };
    for (const CustomerCase &c : customers) {
        EXPECT_EQ(textsOf(wizard.customerNext(c.customer)), QStringList{c.message})
            << c.customer.memberNumber.toStdString();
        EXPECT_EQ(wizard.step(), OrderStep::Customer);
    }

    // This member has no contact lines, so the wizard goes straight to the item step that the next
    // cases need.
    ASSERT_TRUE(textsOf(wizard.customerNext({true, QStringLiteral("42"), {}, {}})).isEmpty());
    struct ItemCase
    {
        OrderItem item;
        int errors;
    };
    // Each bad field counts once: no description, no price and a count of 0 make 3. The price of
    // -0.0001 would show as zero with two decimals, yet it is refused, so the sign is checked
    // before any such rounding.
    const QList<ItemCase> items = {
        {typedItem({}, {}, 0), 3},
        {typedItem(QStringLiteral("Mitts"), QStringLiteral("two"), 1), 1},
        {typedItem({}, QStringLiteral("2.00"), 1), 1},
        {{true, std::nullopt, {}, {}, 1}, 1}, // no out-of-stock item to choose
        {typedItem(QStringLiteral("Mitts"), QStringLiteral("99999999999"), 99), 1}, // overflow
        {typedItem(QStringLiteral("Mitts"), QStringLiteral("-2.50"), 1), 1}, // a negative price
        {typedItem(QStringLiteral("Mitts"), QStringLiteral("-0.0001"), 1), 1},
    };
    for (const ItemCase &c : items) {
        EXPECT_EQ(
            textsOf(wizard.itemNext(c.item)),
            QStringList{QString::number(c.errors) +
                        QStringLiteral(" error(s). All fields must be completed. [CB:L9602]")});
        EXPECT_EQ(wizard.step(), OrderStep::Item);
    }

    ASSERT_TRUE(textsOf(wizard.itemNext(typedItem(QStringLiteral("Mitts"), QStringLiteral("2"), 1)))
                    .isEmpty());
    // An empty deposit is refused although "0.00" is accepted: taking nothing has to be entered.
    // "1e20" reads as a number but is too large for an amount.
    for (const char *deposit : {"-0.01", "abc", "", "1e20"}) {
        EXPECT_EQ(
            textsOf(wizard.depositNext(QString::fromLatin1(deposit))),
            QStringList{QStringLiteral("1 error(s). All fields must be completed. [CB:L9602]")})
            << deposit;
        EXPECT_EQ(wizard.step(), OrderStep::Deposit);
    }
    // Row counts cannot be negative, so a sum of 0 proves all three tables empty.
    EXPECT_EQ(rows("stockorders") + rows("accounts") + rows("till"), 0);
}

TEST_F(OrderWizardTest, AFailedTillLineUndoesTheOrderAndAccountRow)
{
    // The trigger makes just the till insert fail, so the order and account rows can disappear
    // only if all three inserts share one transaction that is rolled back.
    db.exec("CREATE TRIGGER refuse_till BEFORE INSERT ON till BEGIN "
            "SELECT RAISE(ABORT, 'refused'); END");
    ASSERT_TRUE(textsOf(wizard.customerNext(nonMember(QStringLiteral("Ann"), QStringLiteral("1"))))
                    .isEmpty());
    ASSERT_TRUE(textsOf(wizard.itemNext(typedItem(QStringLiteral("Mitts"), QStringLiteral("2"), 1)))
                    .isEmpty());
    ASSERT_TRUE(textsOf(wizard.depositNext(QStringLiteral("2.00"))).isEmpty());
    EXPECT_EQ(textsOf(wizard.save()),
              QStringList{QStringLiteral("Unable to insert ACCOUNTS Record. [CB:L9675]")});
    // The deposit counts as taken only after a successful save, so 2.00 must not be reported here.
    EXPECT_EQ(wizard.depositTaken(), Money());
    EXPECT_EQ(rows("stockorders") + rows("accounts") + rows("till"), 0);
}

// The account row's text is built to fit its field: the item gives way with "…", the count and
// the customer stay, and nothing is cut inside a character.
TEST_F(OrderWizardTest, TheOrdersAccountTextFitsItsFieldWithTheCountAndCustomerKept)
{
    // One character that takes two UTF-16 units in a QString and four bytes in UTF-8, so counting
    // units or cutting between them would show.
    const QString emoji = QString::fromUtf8("\xF0\x9F\xA5\x8B"); // a martial-arts uniform
    // The limit is 50 characters. In the first case "3 ", " for " and the 38 letters of the
    // customer take 45, which leaves 5 for the item: "Kick" and "…". In the fourth the full text
    // would be 51, so "yz" gives way to "…" and the emoji stays whole. In the last the item
    // shrinks to "…" alone, and only then is the customer cut, to 41 letters and "…": 8 + 41 + 1 =
    // 50.
    const struct
    {
        qint32 count;
        QString item;
        QString customer;
        QString text;
    } cases[] = {
        {3, QStringLiteral("Kick pads"), QStringLiteral("ALEXANDRA KONSTANTINOPOULOU-FITZGERALD"),
         QStringLiteral("3 Kick\u2026 for ALEXANDRA KONSTANTINOPOULOU-FITZGERALD")},
        {3, QStringLiteral("Sparring Mitts"), QStringLiteral("ANN LEE"),
         QStringLiteral("3 Sparring Mitts for ANN LEE")},
        {12, QStringLiteral("Gi ") + emoji + emoji + QStringLiteral(" white, size 4 and belt"),
         QStringLiteral("ANN LEE"),
         QStringLiteral("12 Gi ") + emoji + emoji +
             QStringLiteral(" white, size 4 and belt for ANN LEE")},
        {12, QString(33, u'x') + emoji + QStringLiteral("yz"), QStringLiteral("ANN LEE"),
         QStringLiteral("12 ") + QString(33, u'x') + emoji + QStringLiteral("\u2026 for ANN LEE")},
        {1, QStringLiteral("Belt"), QString(60, u'N'),
         QStringLiteral("1 \u2026 for ") + QString(41, u'N') + QStringLiteral("\u2026")},
    };
    for (const auto &c : cases) {
        StockOrder order;
        order.count = c.count;
        order.description = c.item;
        order.customerName = c.customer;
        EXPECT_EQ(order.orderText(), c.text) << c.item.toStdString();
        // Counted in code points, since size() of the QString would count each emoji twice and
        // give 51 for the fourth case.
        EXPECT_LE(order.orderText().toUcs4().size(), 50);
    }

    // The first case once more, now through the wizard, to show that the saved account row carries
    // the shortened text.
    ASSERT_TRUE(textsOf(wizard.customerNext(
                            nonMember(QStringLiteral("Alexandra Konstantinopoulou-Fitzgerald"),
                                      QStringLiteral("07700 900123"))))
                    .isEmpty());
    ASSERT_TRUE(
        textsOf(wizard.itemNext(typedItem(QStringLiteral("Kick pads"), QStringLiteral("4"), 3)))
            .isEmpty());
    ASSERT_TRUE(textsOf(wizard.depositNext(QStringLiteral("12.00"))).isEmpty());
    EXPECT_EQ(textsOf(wizard.save()), QStringList{Saved});
    EXPECT_EQ(db.scalar("SELECT \"Transaction\" FROM accounts").toString(),
              QStringLiteral("3 Kick\u2026 for ALEXANDRA KONSTANTINOPOULOU-FITZGERALD"));
}

// A customer's name and contact typed up to their fields' limits with an emoji last are stored
// whole, as valid UTF-8; one character more than the field keeps is left out, never half of it.
TEST_F(OrderWizardTest, TheCustomerTextsAreStoredInWholeCharacters)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\xA5\x8B");
    // 49 letters and the emoji make 50 characters, and 29 digits and the emoji make 30, so each
    // text just fills its field.
    const QString name = QString(49, u'A') + emoji;
    const QString contact = QString(29, u'0') + emoji;
    // The added "B" is the 51st character of the name and the second emoji the 31st of the
    // contact; both must be dropped whole.
    ASSERT_TRUE(textsOf(wizard.customerNext(nonMember(name + u'B', contact + emoji))).isEmpty());
    ASSERT_TRUE(textsOf(wizard.itemNext(typedItem(QStringLiteral("Mitts"), QStringLiteral("2"), 1)))
                    .isEmpty());
    ASSERT_TRUE(textsOf(wizard.depositNext(QStringLiteral("2.00"))).isEmpty());
    EXPECT_EQ(textsOf(wizard.save()), QStringList{Saved});
    // Comparing the stored bytes as hex shows a broken character that decoding to a QString could
    // hide. SQLite's hex() writes capitals and toHex() small letters, hence toUpper().
    EXPECT_EQ(db.scalar("SELECT hex(CustomerName) || ' ' || hex(CustomerPhone) FROM stockorders")
                  .toString(),
              QString::fromLatin1(name.toUtf8().toHex().toUpper() + ' ' +
                                  contact.toUtf8().toHex().toUpper()));
}
