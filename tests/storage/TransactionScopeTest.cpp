#include "storage/core/TransactionScope.h"

#include "storage/core/Database.h"
#include "storage/core/Table.h"
#include "support/TestDatabase.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace tolvane;

namespace {

namespace pd = fields::personaldetails;
namespace club = fields::clubnames;

// One user action: a member, then a group; the group's write is the one made to fail.
Result<> addMemberAndGroup(const QVariant &percent)
{
    TransactionScope transaction;
    if (!transaction)
        return transaction.failure();
    if (const auto member = Table(tables::personaldetails).insert({{pd::Surname, "Smith"}});
        !member)
        return member.failure();
    if (const auto group = Table(tables::clubnames)
                               .insert({{club::Clubname, "Judo"}, {club::Percentpayment, percent}});
        !group) {
        return group.failure();
    }
    return transaction.commit();
}

} // namespace

TEST(TransactionScope, AFailingSecondWriteLeavesTheFirstUnwritten)
{
    struct Case
    {
        const char *name;
        QStringList tables;
        QVariant percent;
        int members;
    };
    const QList<Case> cases{
        {"both succeed", {"personaldetails", "clubnames"}, 40, 1},
        {"a refused check", {"personaldetails", "clubnames"}, 101, 0},
        {"a database error", {"personaldetails"}, 40, 0}, // no group table
    };
    for (const Case &c : cases) {
        test::TestDatabase db(c.tables);
        const Result<> result = addMemberAndGroup(c.percent);
        EXPECT_EQ(result.ok(), c.members == 1) << c.name;
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM personaldetails")).toInt(),
                  c.members)
            << c.name;
        // The connection is free for the next action.
        EXPECT_TRUE(addMemberAndGroup(40).ok() || c.tables.size() == 1) << c.name;
    }
}

TEST(TransactionScope, AnExceptionRollsBack)
{
    test::TestDatabase db({QStringLiteral("personaldetails")});
    try {
        TransactionScope transaction;
        ASSERT_TRUE(transaction.ok());
        ASSERT_TRUE(Table(tables::personaldetails).insert({{pd::Surname, "Smith"}}).ok());
        throw std::runtime_error("interrupted");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM personaldetails")).toInt(), 0);
}

TEST(TransactionScope, NestedScopesJoinTheOuterOne)
{
    const auto inner = [](bool commit) {
        TransactionScope transaction;
        EXPECT_TRUE(Table(tables::personaldetails).insert({{pd::Surname, "Inner"}}).ok());
        if (commit) {
            EXPECT_TRUE(transaction.commit().ok());
        }
    };
    for (const bool innerCommits : {true, false}) {
        test::TestDatabase db({QStringLiteral("personaldetails")});
        TransactionScope outer;
        ASSERT_TRUE(outer.ok());
        ASSERT_TRUE(Table(tables::personaldetails).insert({{pd::Surname, "Outer"}}).ok());
        inner(innerCommits);
        // An inner commit writes nothing yet; an inner failure spoils the whole action.
        EXPECT_EQ(outer.commit().ok(), innerCommits);
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM personaldetails")).toInt(),
                  innerCommits ? 2 : 0);
    }
}

// A read-only connection is no place for a write: the scope does not start there, and a scope
// on it is no part of the program's own transaction, which goes on to commit alone.
TEST(TransactionScope, IsRefusedOnAReadOnlyConnectionAndKeepsEachConnectionsOwnState)
{
    test::TestDatabase db({QStringLiteral("personaldetails")});
    const Result<storage::ReadOnlyConnection> reading =
        storage::ReadOnlyConnection::open(database().databaseName());
    ASSERT_TRUE(reading);
    TransactionScope outer;
    ASSERT_TRUE(outer);
    ASSERT_TRUE(Table(tables::personaldetails).insert({{pd::Surname, "Outer"}}));
    {
        TransactionScope refused(reading->database());
        EXPECT_FALSE(refused);
        EXPECT_FALSE(refused.commit());
        EXPECT_FALSE(Table(tables::personaldetails, *reading).insert({{pd::Surname, "Read"}}));
    }
    EXPECT_TRUE(outer.commit());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Surname FROM personaldetails")).toString(),
              QStringLiteral("Outer"));
}
