#include "EditorFixture.h"
#include "support/TabChain.h"

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::test;

// Tab walks the personal page as it is read: the address and contact column down to the e-mail,
// then the dates, the next of kin and the training mark.
TEST(MemberPersonalPage, TabFollowsThePageAsItIsRead)
{
    EditorFixture fixture;
    members::MemberEditor &editor = fixture.open();
    auto *page = editor.findChild<QWidget *>(QStringLiteral("TabSheetPersonal"));
    auto *first = editor.findChild<QWidget *>(QStringLiteral("DBEditFirstname"));
    ASSERT_NE(page, nullptr);
    ASSERT_NE(first, nullptr);
    const QStringList chain = tabChain(page, first);
    const QStringList fields{"DBEditFirstname", "DBEditSurname",
                             "DBEditAddress1",  "DBEditAddress2",
                             "DBEditAddress3",  "DBLookupComboBoxCounty",
                             "DBEditPostcode",  "DBEditPhone",
                             "DBEditMobile",    "DBEditEmail",
                             "dobdate",         "joindate",
                             "DBEditNextofkin", "DBCheckBoxTrainingStatus"};
    EXPECT_EQ(chain.mid(0, fields.size()), fields);
}
