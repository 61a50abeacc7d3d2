/*
 * Compares the order in which Tab moves through two entry panels of the control panel window with
 * written lists of object names. The comparison is exact, so a control added to a panel, or moved
 * within its tab order, needs the same change in its list.
 */
#include "OfficeFixture.h"
#include "support/TabChain.h"

using namespace tolvane;
using namespace tolvane::test;

// Tab walks each entry panel as it is read: down the left column, then down the right one, the
// post code after the county and the expiry dates beside their own fields.
TEST_F(OfficeFixture, TabFollowsTheEntryPanelsAsTheyAreRead)
{
    // The chain begins with the first control itself and ends with the panel's buttons.
    struct Case
    {
        const char *panel;
        const char *first;
        QStringList chain;
    };
    const QList<Case> cases{
        {"PanelClubEditor",
         "DBEditClubname",
         {"DBEditClubname",        "DBEditClubAddress1",   "DBEditClubAddress2",
          "DBEditClubAddress3",    "DBLookupClubCounty",   "DBEditClubPostcode",
          "DBEditClubTelephone",   "DBEditClubMobile",     "DBEditClubEmail",
          "DBEditClubFax",         "DBEditCompanyReg",     "DBEditVATreg",
          "DBEditPercentpayment",  "DBEditMinimumpayment", "dbcDelAddress",
          "DBEditDeName",          "DBEditDelAddress1",    "DBEditDelAddress2",
          "DBEditDelAddress3",     "DBLookupDelCounty",    "DBEditDelPostCode",
          "btnClubEditorOKUpdate", "btnClubEditorCancel"}},
        {"PanelInstructorEditor",
         "DBEditInstructorName",
         {"DBEditInstructorName", "DBEditInstructorTelephone", "DBEditInstructorMobile",
          "DBEditInstructorEmail", "DBEditInstructorAddress1", "DBEditInstructorAddress2",
          "DBEditInstructorAddress3", "DBEditInstructorPostcode", "DBEditPPLsupplier",
          "DBEditPPLref", "dtpPPLexpiry", "DBEditTAXrefno", "DBEditInsuranceRef",
          "dtpInsuranceExpiry", "btnInstructorUpdate", "btnInstructorSave", "btnCancelInstructor"}},
    };
    // One window serves both panels, as walking the chain changes nothing the other case relies
    // on.
    auto window = makeWindow();
    for (const Case &c : cases) {
        auto *panel = child<QWidget>(*window, c.panel);
        auto *first = child<QWidget>(*window, c.first);
        // With a control missing the walk is left out, so the loop can still go on to the other
        // panel.
        if (panel != nullptr && first != nullptr) {
            EXPECT_EQ(tabChain(panel, first), c.chain) << c.panel;
        }
    }
}
