/*
 * Checks the desk's basic rules against a test database: which group a desk belongs to, how its
 * day is written as text, and that a new transaction code is not already in use in the accounts or
 * the till.
 */
#include "cashbox/core/Desk.h"

#include "cashbox/core/Till.h"
#include "cashbox/core/TransactionCode.h"
#include "support/TestDatabase.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::cashbox;

// No group gives 0, one group gives its key 7, and a second makes the choice unclear and gives 0
// again.
TEST(Desk, GroupIsTheOnlyGroupOrZero)
{
    test::TestDatabase db;
    EXPECT_EQ(*deskGroup(), 0);
    db.exec("INSERT INTO groupnames (ClubUnique, Clubname) VALUES (7, 'Karate')");
    EXPECT_EQ(*deskGroup(), 7);
    db.exec("INSERT INTO groupnames (ClubUnique, Clubname) VALUES (8, 'Yoga')");
    EXPECT_EQ(*deskGroup(), 0);

    const Desk desk{QDate(2024, 3, 5), 7};
    EXPECT_EQ(desk.dayText(), QStringLiteral("05"));
    EXPECT_EQ(desk.monthText(), QStringLiteral("03"));
    EXPECT_EQ(desk.yearText(), QStringLiteral("2024"));
}

TEST(TransactionCode, TwelveDigitsWithoutNineNeverOneInUse)
{
    test::TestDatabase db;
    const QRegularExpression form(QStringLiteral("^[0-8]{12}$"));
    QSet<QString> seen;
    for (int i = 0; i < 200; ++i) {
        const Result<QString> code = NewRandomCode();
        ASSERT_TRUE(code);
        EXPECT_TRUE(form.match(*code).hasMatch()) << code->toStdString();
        EXPECT_FALSE(seen.contains(*code));
        seen.insert(*code);
        // Storing the code at once makes it one in use for the next draw; the 200 items at 1.00
        // also give the total checked below.
        ASSERT_TRUE(AddTillItem(QStringLiteral("Item"), 1, Money::fromDouble(1), *code));
    }
    EXPECT_EQ(*tillTotal(), Money::fromDouble(200));
}

TEST(TransactionCode, ACodeInUseOnAnyDayOrInTheTillIsDrawnAgain)
{
    test::TestDatabase db;
    // An account from 2019 shows that the search for used codes is not limited to the current day.
    db.exec("INSERT INTO accounts (AccountYear, AccountMonth, AccountDay, RandomCode) VALUES "
            "('2019', '07', '14', '111111111111')");
    ASSERT_TRUE(AddTillItem(QStringLiteral("Belt"), 1, Money::fromDouble(4),
                            QStringLiteral("222222222222")));
    const QStringList candidates = {QStringLiteral("111111111111"), QStringLiteral("222222222222"),
                                    QStringLiteral("333333333333")};
    qsizetype drawn = 0;
    // The drawing function is replaced by a fixed list: the first code is in the accounts, the
    // second in the till, and the third is free, so exactly three are drawn.
    const Result<QString> code = NewRandomCode([&] { return candidates.at(drawn++); });
    ASSERT_TRUE(code);
    EXPECT_EQ(*code, QStringLiteral("333333333333"));
    EXPECT_EQ(drawn, 3);
}
