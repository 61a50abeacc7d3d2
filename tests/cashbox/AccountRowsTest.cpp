/*
 * Closes a session, takes an owed fee and adds a minimum payment for one desk day, then reads the
 * accounts table once and checks each row written. The steps build on each other: the session is
 * closed with the pay worked out for it, and the form is requested after the minimum is set in
 * clubnames. Rows are read by their Unique number, so the expected list also fixes the order of
 * writing.
 */
#include "CloseFixture.h"
#include "cashbox/core/CloseSession.h"
#include "cashbox/core/FeesOwing.h"
#include "cashbox/core/InstructorPay.h"

#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::cashbox;

// Every kind of account row the desk writes carries its own transaction code, the desk's day
// in its texts and its date, and no stock, invoice or discount.
TEST(AccountRows, EveryRowOfTheDeskCarriesItsCodeTheDesksDayAndNoStockOrInvoice)
{
    test::CloseFixture fixture;
    const Desk desk{QDate(2024, 3, 12), 0};
    fixture.group(7, "Karate");
    fixture.centre(50, "0");
    const DaySession session = fixture.session(5, "Karate", "Ann Lee");
    fixture.member(1, "Ann", "Archer", 3);
    fixture.member(2, "Bob", "Baker", 3);
    fixture.extras(1, 2);
    // The two bookings add up to the 10 in "Fees for: Karate" (4 + 6), and the PX one also
    // produces the prepaid debit of 4.
    fixture.booking(desk, 1, "Ann", "Archer", 4.00, "PX");
    fixture.booking(desk, 2, "Bob", "Baker", 6.00, "AD");
    const Result<InstructorPay> pay = workOutInstructorPay(desk, session);
    ASSERT_TRUE(pay);
    ASSERT_TRUE(closeSession(desk, session, *pay));
    // The fee was owed since 5 March: the text names both days, but the row is dated 12 March.
    ASSERT_TRUE(payOwedFee(desk, fixture.owed(2, QDate(2024, 3, 5), 7, 6.50, "AD")));
    fixture.db.exec("UPDATE clubnames SET Minimumpayment = '10'");
    const Result<MinimumPaymentForm> form = minimumPaymentForm(session);
    ASSERT_TRUE(form);
    ASSERT_TRUE(addMinimumPayment(desk, *form));

    QSqlQuery rows = fixture.db.exec(
        "SELECT \"Transaction\", TransType, MoneyValue, RandomCode, AccountDay, AccountMonth, "
        "AccountYear, AccountDate, Stock, Stocknumb, NumofStock, Invoice, InvoiceNumber, "
        "DiscountValue FROM accounts ORDER BY \"Unique\"");
    QStringList seen;
    QSet<QString> codes;
    // Twelve digits from 0 to 8; a 9 fails the match.
    const QRegularExpression form12(QStringLiteral("^[0-8]{12}$"));
    while (rows.next()) {
        const QString text = rows.value(0).toString();
        // Debits (D) carry a negative amount and credits (C) a positive one, as in "Fees for:
        // Karate|C|10".
        seen << text + u'|' + rows.value(1).toString() + u'|' +
                    QString::number(rows.value(2).toDouble());
        const QString code = rows.value(3).toString();
        EXPECT_TRUE(form12.match(code).hasMatch()) << text.toStdString();
        codes.insert(code);
        // The parts are compared as text, so March has to read "03", not "3".
        EXPECT_EQ(rows.value(4).toString() + u'/' + rows.value(5).toString() + u'/' +
                      rows.value(6).toString(),
                  QStringLiteral("12/03/2024"))
            << text.toStdString();
        EXPECT_EQ(rows.value(7).toDate(), desk.day) << text.toStdString();
        for (int field = 8; field <= 13; ++field) {
            // A null would also convert to 0.0, so it is ruled out separately.
            EXPECT_FALSE(rows.value(field).isNull()) << text.toStdString() << " " << field;
            EXPECT_EQ(rows.value(field).toDouble(), 0.0) << text.toStdString() << " " << field;
        }
    }
    EXPECT_EQ(seen, QStringList({"Fees paid to: Ann Lee|D|-5",
                                 "Prepaid ticket (debit record) for member # 1|D|-4",
                                 "Fees for: Karate|C|10",
                                 "Owing Fees taken on 12/03/2024 for 05/03/2024|C|6.5",
                                 "Minimum Payment to: Ann Lee|D|-10"}));
    // The set drops duplicates, so a repeated code would make it smaller than the list.
    EXPECT_EQ(codes.size(), seen.size()) << "one code per row";
}
