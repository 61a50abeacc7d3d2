/*
 * Checks the queries and sums behind the home page and the booking desk directly on the database,
 * without a window. Each test stores rows that belong to the day next to near misses, such as
 * another group or a neighbouring day, so that a filter that is too wide or too narrow changes a
 * count or a total.
 */
#include "DeskFixtures.h"
#include "cashbox/core/DaySessions.h"
#include "cashbox/core/DeskTotals.h"
#include "storage/core/Fields.h"

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::cashbox;

TEST(HomePage, TheDaysSessionsInTimeOrderWithCaptionAndMaximum)
{
    test::TestDatabase db;
    test::addGroup(db, 3, QStringLiteral("Karate"), 20);
    test::addSession(db, QDateTime(QDate(2024, 3, 5), QTime(18, 0)), QStringLiteral("Karate"));
    test::addSession(db, QDateTime(QDate(2024, 3, 5), QTime(10, 0)), QStringLiteral("Yoga"));
    // Midnight belongs to the day it begins, so this session is the 6th's, and the one at 23:59:59
    // is still the 4th's. Neither may appear among the three of the 5th.
    test::addSession(db, QDateTime(QDate(2024, 3, 6), QTime(0, 0)), QStringLiteral("Karate"));
    test::addSession(db, QDateTime(QDate(2024, 3, 4), QTime(23, 59, 59)), QStringLiteral("Karate"));
    test::addSession(db, QDateTime(QDate(2024, 3, 5), QTime(12, 0)), QStringLiteral("karate"));

    const Result<QList<DaySession>> sessions = daySessions(QDate(2024, 3, 5));
    ASSERT_TRUE(sessions);
    ASSERT_EQ(sessions->size(), 3);
    EXPECT_EQ(sessions->at(0).entry(), QStringLiteral("( 10:00:00 ) Yoga"));
    EXPECT_EQ(sessions->at(0).maximum, 0);
    EXPECT_EQ(sessions->at(1).caption, QStringLiteral("karate"));
    EXPECT_EQ(sessions->at(1).maximum, 0) << "a group is found by its exact name";
    EXPECT_EQ(sessions->at(2).entry(), QStringLiteral("( 18:00:00 ) Karate"));
    EXPECT_EQ(sessions->at(2).caption, QStringLiteral("Karate"));
    EXPECT_EQ(sessions->at(2).maximum, 20);
    EXPECT_TRUE(daySessions(QDate(2024, 3, 7))->isEmpty());
}

TEST(HomePage, PlacesRemainingNeverBelowZero)
{
    EXPECT_EQ(placesRemaining(20, 3, 2), 15);
    EXPECT_EQ(placesRemaining(2, 1, 1), 0);
    // Here 2 - 2 - 3 would be -3; an overbooked session shows 0 instead.
    EXPECT_EQ(placesRemaining(2, 2, 3), 0);
    EXPECT_EQ(placesRemaining(0, 0, 0), 0);
}

TEST(HomePage, DeskShowsTheDaysRowsOfItsGroupAndTheirTotals)
{
    test::TestDatabase db;
    // Adams is stored without leading zeros and must still match the 5th. He comes first by
    // surname although stored second, and the fees add up to 5.0 + 2.5 = 7.5.
    db.exec("INSERT INTO cashbook (CbYear, CbMonth, CbDay, CbClubnumber, CbSurname, CbMoneyValue) "
            "VALUES ('2024', '03', '05', 0, 'Brown', 5.0), ('2024', '3', '5', 0, 'Adams', 2.5), "
            "('2024', '03', '05', 7, 'Other', 9.0), ('2024', '03', '06', 0, 'Late', 9.0)");
    db.exec("INSERT INTO accounts (AccountYear, AccountMonth, AccountDay, MoneyValue) VALUES "
            "('2024', '03', '05', 10.0), ('2024', '03', '05', -12.25), ('2024', '04', '05', 1.0)");
    db.exec(
        "INSERT INTO classbooking (ClassBookingID, Surname) VALUES (4, 'A'), (4, 'B'), (5, 'C')");

    const Result<QList<Row>> bookings = deskBookings(Desk{QDate(2024, 3, 5), 0});
    ASSERT_TRUE(bookings);
    ASSERT_EQ(bookings->size(), 2);
    EXPECT_EQ(bookings->at(0).text(u"CbSurname"), QStringLiteral("Adams"));
    EXPECT_EQ(sumOf(*bookings, fields::cashbook::CbMoneyValue), Money::fromDouble(7.5));
    // Accounts are summed by day alone, with no group: 10.0 - 12.25 = -2.25.
    EXPECT_EQ(sumOf(*dayAccounts(QDate(2024, 3, 5)), fields::accounts::MoneyValue),
              Money::fromDouble(-2.25));
    EXPECT_EQ(sessionClassBookings(4)->size(), 2);
}
