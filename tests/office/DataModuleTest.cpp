/*
 * Checks the lists and starting values that the office program reads from its database, and the
 * seeding of the centre's own row. Each database test fills a fresh test database and compares the
 * order of the result as well as its content; the registration period is worked out from a given
 * date alone.
 */
#include "office/core/DataModule.h"

#include "members/core/MemberLookups.h"
#include "office/core/CentreDetails.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::office;

TEST(DataModule, MembersInTrainingBySurnameThenFirstNameWithoutRegardToCase)
{
    test::TestDatabase db;
    db.exec("INSERT INTO personaldetails (Surname, Firstname, Trainingstatus) VALUES "
            "('smith', 'Zoe', 1), ('Adams', 'Bob', 1), ('Smith', 'anna', 1), ('Brown', 'Cy', 0)");
    const Result<QList<Row>> inTraining = members::membersInTraining();
    ASSERT_TRUE(inTraining);
    QStringList names;
    for (const Row &member : *inTraining)
        names << member.text(u"Firstname") + QLatin1Char(' ') + member.text(u"Surname");
    // The two Smiths count as one surname, so the first names decide: anna comes before Zoe,
    // although a capital Z has the lower character code. Brown has status 0 and is left out.
    EXPECT_EQ(names, (QStringList{"Bob Adams", "anna Smith", "Zoe smith"}));
}

TEST(DataModule, RememberedTextsOfTheStartAreTheirCodesInTheOrderRemembered)
{
    test::TestDatabase db;
    db.exec("INSERT INTO autocomplete (AutoFieldNumber, AutoText) VALUES (3, 'York'), "
            "(1, 'Rent'), (5, 'YO1 1AA'), (3, 'Leeds'), (6, 'Black belt'), (1, 'Hall hire')");
    const auto texts = rememberedTextsAtStart();
    ASSERT_TRUE(texts);
    // The row with code 5 is not among the texts loaded at the start. Within a code the order is
    // that of storing, so York stays before Leeds.
    EXPECT_EQ(texts->keys(),
              (QList<members::RememberedField>{members::RememberedField::AccountText,
                                               members::RememberedField::Town,
                                               members::RememberedField::AwardDescription}));
    EXPECT_EQ(texts->value(members::RememberedField::AccountText),
              (QStringList{"Rent", "Hall hire"}));
    EXPECT_EQ(texts->value(members::RememberedField::Town), (QStringList{"York", "Leeds"}));
    EXPECT_EQ(texts->value(members::RememberedField::AwardDescription), QStringList{"Black belt"});
}

TEST(DataModule, StockCategoriesInCategoryOrder)
{
    test::TestDatabase db;
    db.exec("INSERT INTO stockcategories (StockCategories) VALUES ('gloves'), ('Belts'), "
            "('Pads')");
    // Compared by character code, gloves would come last, after Pads.
    EXPECT_EQ(*stockCategoryTexts(), (QStringList{"Belts", "gloves", "Pads"}));
}

TEST(DataModule, RegistrationsStartFrom1985ToTheFirstOfThisMonth)
{
    const RegistrationPeriod period = startingRegistrationPeriod(QDate(2026, 3, 31));
    EXPECT_EQ(period.first, QDate(1985, 1, 1));
    EXPECT_EQ(period.last, QDate(2026, 3, 1));
}

TEST(CentreDetails, TheInstallationSeedsTheRowOnlyOnce)
{
    test::TestDatabase db;
    // The result tells whether a row was written. The second call gives false and leaves the first
    // name in place.
    EXPECT_EQ(*seedCentreDetails(QStringLiteral("Tolvane Centre")), true);
    EXPECT_EQ(*seedCentreDetails(QStringLiteral("Another")), false);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM clubnames").toInt(), 1);
    EXPECT_EQ(db.scalar("SELECT Clubname || ' ' || Percentpayment FROM clubnames").toString(),
              QStringLiteral("Tolvane Centre 50"));
}
