/*
 * Fills a scratch database with groups, membership types and stock, then checks the label and key
 * pairs that the picker functions read back.
 */
#include "members/core/ReferencePickers.h"

#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::members;

TEST(ReferencePickers, EntriesCarryTheirKeysInTheListOrder)
{
    test::TestDatabase db;
    // Keys go in as 7, 3, 9 and come back as 3, 7, 9, so neither insertion nor alphabetical order
    // would pass.
    db.exec("INSERT INTO groupnames (ClubUnique, ClubType, Clubname) VALUES (7, 1, 'Karate'), "
            "(3, 2, 'Yoga'), (9, 1, 'Judo')");
    db.exec("INSERT INTO Membership (MembTypeUniq, MemberTypeDesc) VALUES (5, 'Junior'), "
            "(3, 'Adult')");
    db.exec("INSERT INTO stock (\"Unique\", Stocknumb, StockDescription) VALUES (42, 2, 'Belt'), "
            "(40, 1, 'Gloves')");

    EXPECT_EQ(*groupPickerEntries(), (PickerEntries{{"Yoga", 3}, {"Karate", 7}, {"Judo", 9}}));
    EXPECT_EQ(*groupPickerEntries(GroupTypeFilter::MartialArt),
              (PickerEntries{{"Karate", 7}, {"Judo", 9}}));
    EXPECT_EQ(*membershipTypePickerEntries(), (PickerEntries{{"Adult", 3}, {"Junior", 5}}));
    EXPECT_EQ(*stockPickerEntries(), (PickerEntries{{"Gloves", 40}, {"Belt", 42}}));
    // No instructor was inserted; the result can still be dereferenced and is an empty list.
    EXPECT_TRUE(instructorPickerEntries()->isEmpty());
}
