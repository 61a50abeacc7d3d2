#include "office/core/MembershipTypes.h"

#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace tolvane;

// Members hold the position of their type in the list; a delete moves the later types up.
TEST(MembershipTypes, MembersFollowTheirTypeWhenAnEarlierTypeIsDeleted)
{
    test::TestDatabase db;
    db.exec("INSERT INTO Membership (MembTypeUniq, MemberTypeDesc) VALUES (1, 'A'), (2, 'B'), "
            "(3, 'C')");
    db.exec("INSERT INTO personaldetails (Surname, MemberTypeNo, MemberTypeDesc) VALUES "
            "('Ann', 1, 'A'), ('Bob', 2, 'B'), ('Cy', 3, 'C'), ('Di', 0, NULL)");
    ASSERT_TRUE(office::deleteMembershipType(2).ok());
    // What each member's number now reads in the list, beside what the member stored.
    EXPECT_EQ(db.scalar("SELECT group_concat(p.Surname || ':' || p.MemberTypeNo || ':' || "
                        "ifnull(t.MemberTypeDesc, '-') || ':' || ifnull(p.MemberTypeDesc, '-'), "
                        "',') FROM (SELECT * FROM personaldetails ORDER BY Surname) p LEFT JOIN "
                        "(SELECT MemberTypeDesc, (SELECT COUNT(*) FROM Membership m "
                        "WHERE m.MembTypeUniq <= o.MembTypeUniq) AS position FROM Membership o) t "
                        "ON t.position = p.MemberTypeNo")
                  .toString(),
              QStringLiteral("Ann:1:A:A,Bob:2:C:B,Cy:2:C:C,Di:0:-:-"));
}
