/*
 * Regular payments are checked at two levels: the core functions are called directly with entries,
 * and the editor is driven through its named controls as a user would drive it. Neither takes a
 * database handle, so a test that stores or lists payments creates its TestDatabase first and then
 * reads the table back with SQL. Weekly and monthly payments share the payments table and are told
 * apart by PWeek and PMonth. The editor tests also record the messages it raises, because a
 * refused entry shows up there and not as a return value.
 */
#include "office/core/RegularPayments.h"

#include "EditorDriver.h"
#include "office/ui/TPaymentsEditor.h"
#include "platform/core/Messages.h"
#include "support/TestDatabase.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTableView>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::office;

namespace {

// Money counts ten-thousandths of a pound, so 45 pounds is 450000 units.
Money pounds(qint64 value)
{
    return Money::fromUnits(value * 10000);
}

} // namespace

// The credit flag alone decides the sign, and the typed amount gives only the size: -45 typed as a
// credit becomes 45, and 45 typed as a debit becomes -45. Zero is the same either way.
TEST(RegularPayments, ACreditIsStoredPositiveAndADebitNegative)
{
    struct Case
    {
        qint64 typed;
        bool credit;
        qint64 stored;
    } cases[] = {
        {45, false, -45}, {-45, true, 45}, {-45, false, -45}, {45, true, 45}, {0, false, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(signedAmount(pounds(c.typed), c.credit), pounds(c.stored))
            << c.typed << (c.credit ? " credit" : " debit");
}

// Key 0 makes storePayment add a row and return its new key, which the test then uses to read that
// row back. Each kind fills its own day column and leaves the other kind's NULL.
TEST(RegularPayments, StoresTheFieldsOfEachKind)
{
    test::TestDatabase db;
    // A weekly day is stored twice, as the number 0 in PaymentDay and as the name SUNDAY in
    // DayofWeek. DEBIT is shortened to D and turns the typed 45 into -45.
    const Result<qint32> weekly =
        storePayment(PaymentKind::Weekly, 0,
                     {QStringLiteral("Hall rent"), pounds(45), QStringLiteral("SUNDAY"),
                      QStringLiteral("DEBIT"), QString()});
    ASSERT_TRUE(weekly.ok());
    QSqlQuery row = db.exec("SELECT PaymentDay, DayofWeek, PaymentType, Value, PWeek, PMonth, "
                            "DayofMonth FROM payments WHERE PayUnique = ?",
                            {*weekly});
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toInt(), 0);
    EXPECT_EQ(row.value(1).toString(), QStringLiteral("SUNDAY"));
    EXPECT_EQ(row.value(2).toString(), QStringLiteral("D"));
    EXPECT_EQ(row.value(3).toDouble(), -45.0);
    EXPECT_EQ(row.value(4).toInt(), 1);
    EXPECT_EQ(row.value(5).toInt(), 0);
    EXPECT_TRUE(row.value(6).isNull());

    // The monthly day is kept as two-digit text, so 09 does not lose its zero. The typed -45 is
    // stored as 45 because the entry is a CREDIT.
    const Result<qint32> monthly =
        storePayment(PaymentKind::Monthly, 0,
                     {QStringLiteral("Insurance"), pounds(-45), QStringLiteral("09"),
                      QStringLiteral("CREDIT"), QStringLiteral("DD")});
    ASSERT_TRUE(monthly.ok());
    row = db.exec("SELECT DayofMonth, PayTypeMonth, PaymentType, Value, PWeek, PMonth, PaymentDay "
                  "FROM payments WHERE PayUnique = ?",
                  {*monthly});
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toString(), QStringLiteral("09"));
    EXPECT_EQ(row.value(1).toString(), QStringLiteral("DD"));
    EXPECT_EQ(row.value(2).toString(), QStringLiteral("C"));
    EXPECT_EQ(row.value(3).toDouble(), 45.0);
    EXPECT_EQ(row.value(4).toInt(), 0);
    EXPECT_EQ(row.value(5).toInt(), 1);
    // NULL is tested explicitly because toInt would also give 0 for it, and 0 is a real weekly
    // day, Sunday.
    EXPECT_TRUE(row.value(6).isNull());
}

// The count goes up by one for each bad field, so the user is told how many entries to correct and
// not just that something is wrong.
TEST(RegularPayments, CountsEveryEntryThatIsNotOneOfItsChoices)
{
    struct Case
    {
        PaymentKind kind;
        // The initialisers below follow the order description, amount, day, CREDIT or DEBIT, and
        // method. In the first case the blank description and the method ZZ make 2. Day 29 is
        // refused for a monthly payment, and Sunday is refused because the weekly names must be in
        // capitals. An amount that could not be read arrives as nullopt and counts as one. A
        // weekly payment may leave the method empty, as the last case shows with 0.
        PaymentEntry entry;
        int invalid;
    } cases[] = {
        {PaymentKind::Monthly, {" ", pounds(5), "01", "CREDIT", "ZZ"}, 2},
        {PaymentKind::Monthly, {"Rent", pounds(5), "29", "CREDIT", "SO"}, 1},
        {PaymentKind::Weekly, {"Rent", std::nullopt, "Sunday", "CREDIT", ""}, 2},
        {PaymentKind::Weekly, {"Rent", pounds(5), "SATURDAY", "", ""}, 1},
        {PaymentKind::Weekly, {"Rent", pounds(5), "SATURDAY", "DEBIT", ""}, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(countInvalidPayment(c.kind, c.entry), c.invalid)
            << c.entry.day.toStdString() << c.entry.method.toStdString();
}

// One test covers both tabs so that a row of one kind appearing in the other kind's grid would be
// noticed.
TEST(TPaymentsEditor, AddsAWeeklyDebitAndListsEachKindOnItsOwnTab)
{
    test::TestDatabase db;
    // Both rows are monthly, so the weekly grid has to start empty. They are inserted with the
    // later day first, which lets the end of the test tell day order from insertion order.
    db.exec("INSERT INTO payments (PWeek, PMonth, Description, DayofMonth, Value) VALUES "
            "(0, 1, 'Phone', '15', -20), (0, 1, 'Rates', '02', -80)");
    ScopedRecordingMessages messages;
    TPaymentsEditor editor;
    editor.show();
    ASSERT_TRUE(editor.showWeekly().ok());
    auto *weekly = test::control<QTableView>(editor, "DBGridPaymentEditor");
    EXPECT_EQ(weekly->model()->rowCount(), 0);

    // Add opens the entry with defaults already in place: 0.00, SUNDAY and CREDIT. A user who
    // changes nothing but the description and value therefore stores a Sunday credit.
    test::click(editor, "btnPaymentEditorAdd");
    auto *creditOrDebit = test::control<QComboBox>(editor, "ComboBoxPaymentEditorCorD");
    EXPECT_EQ(test::control<QLineEdit>(editor, "DBEditPaymentValue")->text(),
              QStringLiteral("0.00"));
    EXPECT_EQ(test::control<QComboBox>(editor, "ComboBoxPaymentEditorDOW")->currentText(),
              QStringLiteral("SUNDAY"));
    EXPECT_EQ(creditOrDebit->currentText(), QStringLiteral("CREDIT"));
    test::type(editor, "DBEditPaymentDescription", QStringLiteral("Cleaner"));
    test::type(editor, "DBEditPaymentValue", QStringLiteral("45"));
    // Index 1 is DEBIT. The value was typed as a plain 45, so the minus sign in the stored row
    // comes from this choice.
    creditOrDebit->setCurrentIndex(1);
    test::click(editor, "btnPaymentEditorOKAdd");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'\n').toStdString();
    EXPECT_EQ(weekly->model()->rowCount(), 1);
    // Joining the columns checks four values at once: 0, SUNDAY, D and -45.0. In SQL a NULL in any
    // of them would make the whole text NULL, so a column left unfilled fails the comparison too.
    EXPECT_EQ(db.scalar("SELECT PaymentDay || DayofWeek || PaymentType || Value FROM payments "
                        "WHERE PWeek = 1")
                  .toString(),
              QStringLiteral("0SUNDAYD-45.0"));

    // The second tab holds the monthly payments. Rates on day 02 is listed before Phone on day 15
    // although it was inserted after it.
    test::control<QTabWidget>(editor, "PageControl4")->setCurrentIndex(1);
    auto *monthly = test::control<QTableView>(editor, "DBGridPayMonth");
    ASSERT_EQ(monthly->model()->rowCount(), 2);
    EXPECT_EQ(monthly->model()->index(0, 3).data().toString(), QStringLiteral("Rates"));
}

// After Add the user can type at once without clicking into a field. The second tab is tried while
// the first one's entry is still open, and that must raise no message.
TEST(TPaymentsEditor, AddStartsTypingInTheDescriptionOnBothTabs)
{
    test::TestDatabase db;
    ScopedRecordingMessages messages;
    TPaymentsEditor editor;
    editor.show();
    ASSERT_TRUE(editor.showWeekly().ok());
    const QList<std::pair<const char *, const char *>> tabs{
        {"btnPaymentEditorAdd", "DBEditPaymentDescription"},
        {"btnPayMonthAdd", "DBEditPayMonthDescription"}};
    for (int tab = 0; tab < tabs.size(); ++tab) {
        test::control<QTabWidget>(editor, "PageControl4")->setCurrentIndex(tab);
        test::click(editor, tabs[tab].first);
        // focusWidget gives the child that holds the focus within the editor, so the check does
        // not depend on the window being the active one on the desktop.
        EXPECT_EQ(editor.focusWidget(), test::control<QLineEdit>(editor, tabs[tab].second))
            << tabs[tab].first;
    }
    EXPECT_TRUE(messages.texts().isEmpty());
}

// The method box accepts typed text, so a value outside its list can reach the save step and has
// to be caught there.
TEST(TPaymentsEditor, AMonthlyPaymentWithoutDescriptionAndATypedOverTypeHasTwoInvalidEntries)
{
    test::TestDatabase db;
    ScopedRecordingMessages messages;
    TPaymentsEditor editor;
    editor.show();
    test::control<QTabWidget>(editor, "PageControl4")->setCurrentIndex(1);
    test::click(editor, "btnPayMonthAdd");
    auto *method = test::control<QComboBox>(editor, "cbPayType");
    // Selecting the whole text makes the typed ZZ replace the default method; without it the keys
    // would be inserted into the existing text.
    method->lineEdit()->selectAll();
    QTest::keyClicks(method, QStringLiteral("ZZ"));
    test::click(editor, "btnPayMonthSave");
    // The untouched description and the method ZZ are the two faults counted. The panel stays open
    // after the refusal so that the entries can be corrected in place.
    EXPECT_EQ(messages.texts(),
              QStringList{"2 entries have invalid data! please correct and try again [TL:L7015]"});
    EXPECT_TRUE(test::control<QWidget>(editor, "PanelPayMonth")->isVisible());
}

// The row has no PayTypeMonth, so the editor shows an empty method and does not pick one on the
// user's behalf. Day and type still load from the row, which leaves exactly one entry to complain
// about, and the message switches to its singular wording.
TEST(TPaymentsEditor, MonthlyEditWithAnUnknownMethodAsksForOne)
{
    test::TestDatabase db;
    db.exec("INSERT INTO payments (PWeek, PMonth, Description, DayofMonth, PaymentType, Value) "
            "VALUES (0, 1, 'Phone', '09', 'D', -20)");
    ScopedRecordingMessages messages;
    TPaymentsEditor editor;
    editor.show();
    test::control<QTabWidget>(editor, "PageControl4")->setCurrentIndex(1);

    test::click(editor, "btnPayMonthEdit");
    EXPECT_EQ(test::control<QComboBox>(editor, "cbPayMonthDoW")->currentText(),
              QStringLiteral("09"));
    EXPECT_EQ(test::control<QComboBox>(editor, "cbPayMonthCorD")->currentText(),
              QStringLiteral("DEBIT"));
    EXPECT_EQ(test::control<QComboBox>(editor, "cbPayType")->currentText(), QString());
    test::click(editor, "btnPayMonthUpdate");
    EXPECT_EQ(messages.texts(),
              QStringList{"1 entry has invalid data! please correct and try again [TL:L7093]"});
}

// Follows one monthly payment from the defaults of the entry panel to the stored row and the
// refreshed grid.
TEST(TPaymentsEditor, AMonthlyCreditTypedNegativeIsStoredPositiveOnItsDay)
{
    test::TestDatabase db;
    ScopedRecordingMessages messages;
    TPaymentsEditor editor;
    editor.show();
    test::control<QTabWidget>(editor, "PageControl4")->setCurrentIndex(1);
    test::click(editor, "btnPayMonthAdd");
    EXPECT_EQ(test::control<QComboBox>(editor, "cbPayMonthDoW")->currentText(),
              QStringLiteral("01"));
    EXPECT_EQ(test::control<QComboBox>(editor, "cbPayType")->currentText(), QStringLiteral("CQ"));
    test::type(editor, "DBEditPayMonthDescription", QStringLiteral("Hall hire"));
    test::type(editor, "DBEditPayMonthValue", QStringLiteral("-45"));
    // The list starts with 01 at index 0, so index 8 is 09. In the method list CQ is at index 0
    // and DD at index 1.
    test::control<QComboBox>(editor, "cbPayMonthDoW")->setCurrentIndex(8);
    test::control<QComboBox>(editor, "cbPayType")->setCurrentIndex(1);
    test::click(editor, "btnPayMonthSave");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'\n').toStdString();
    QSqlQuery row = db.exec("SELECT DayofMonth, PaymentType, Value, PayTypeMonth, PWeek, PMonth, "
                            "PaymentDay, DayofWeek FROM payments");
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toString(), QStringLiteral("09"));
    EXPECT_EQ(row.value(1).toString(), QStringLiteral("C"));
    EXPECT_EQ(row.value(2).toDouble(), 45.0);
    EXPECT_EQ(row.value(3).toString(), QStringLiteral("DD"));
    EXPECT_EQ(row.value(4).toInt(), 0);
    EXPECT_EQ(row.value(5).toInt(), 1);
    EXPECT_TRUE(row.value(6).isNull());
    EXPECT_TRUE(row.value(7).isNull());
    // The query has no condition, so a second row here would mean that saving had stored the
    // payment twice.
    EXPECT_FALSE(row.next());
    EXPECT_EQ(test::control<QTableView>(editor, "DBGridPayMonth")->model()->rowCount(), 1);
}

// Opening a payment and pressing Update without touching anything must not move it to another day.
TEST(TPaymentsEditor, EditOpensOnTheStoredDayAndUpdateKeepsIt)
{
    struct Case
    {
        // A day stored as 9 is shown as 09 and written back in that form. Weekly numbers count
        // from Sunday as 0, so 3 is WEDNESDAY. A weekly row without a day opens on SUNDAY and is
        // given 0 by the update.
        const char *stored; // PaymentDay of a weekly row, DayofMonth of a monthly one
        bool weekly;
        const char *shown;
        const char *kept; // what the day reads after Update
    } cases[] = {
        {"09", false, "09", "09"},     {"9", false, "09", "09"},       {"28", false, "28", "28"},
        {"3", true, "WEDNESDAY", "3"}, {nullptr, true, "SUNDAY", "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "NULL");
        // Each case gets a fresh database with a single row, which is why the queries at the end
        // need no condition.
        test::TestDatabase db;
        // A null pointer becomes an invalid QVariant, which is bound as SQL NULL and not as an
        // empty text.
        const QVariant stored = c.stored ? QVariant(QString::fromLatin1(c.stored)) : QVariant();
        db.exec(c.weekly ? "INSERT INTO payments (PWeek, PMonth, Description, PaymentDay, "
                           "PaymentType, Value) VALUES (1, 0, 'Rent', ?, 'D', -20)"
                         : "INSERT INTO payments (PWeek, PMonth, Description, DayofMonth, "
                           "PaymentType, Value, PayTypeMonth) VALUES (0, 1, 'Rent', ?, 'D', -20, "
                           "'DD')",
                {stored});
        ScopedRecordingMessages messages;
        TPaymentsEditor editor;
        editor.show();
        ASSERT_TRUE(editor.showWeekly().ok());
        test::control<QTabWidget>(editor, "PageControl4")->setCurrentIndex(c.weekly ? 0 : 1);
        test::click(editor, c.weekly ? "btnPaymentEditorEdit" : "btnPayMonthEdit");
        EXPECT_EQ(test::control<QComboBox>(editor,
                                           c.weekly ? "ComboBoxPaymentEditorDOW" : "cbPayMonthDoW")
                      ->currentText(),
                  QLatin1StringView(c.shown));
        test::click(editor, c.weekly ? "btnPaymentEditorOKUpdate" : "btnPayMonthUpdate");
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'\n').toStdString();
        EXPECT_EQ(db.scalar(c.weekly ? "SELECT PaymentDay FROM payments"
                                     : "SELECT DayofMonth FROM payments")
                      .toString(),
                  QLatin1StringView(c.kept));
    }
}
