/*
 * Pins the exact message the report functions give when a choice is refused or no rows are found.
 * A table pairs a lambda that runs one report with the text expected from it, and the first test
 * runs the whole table against a fixture to which no rows are added. The second test uses a
 * database without the member table, so that a check made before reading can be told apart from a
 * read that fails.
 */
#include "ReportsFixture.h"
#include "reports/core/AccountReports.h"
#include "reports/core/MemberReports.h"
#include "reports/core/PurchaseOrder.h"
#include "reports/core/RegisterReports.h"
#include "reports/core/StockReports.h"

#include <functional>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::reports;

namespace {

// Key 0 counts as no group chosen: the cases that pass this choice expect a "not selected"
// message.
const GroupChoice noGroup{0, "SELECT GROUP"};
// No group row is written for key 3, yet the cases using it get as far as the "no records"
// messages, so the checks look at the choice itself and not at the group table.
const GroupChoice judo{3, "Judo"};
// Month 0 stands for no month. The year is a usable one, so that the month alone causes the
// refusal.
const ReportMonth noMonth{0, 2009};
// January and March of one year give a period in each order: January to March passes the date
// check, while March to January and March to March are refused.
const ReportMonth january{1, 2009};
const ReportMonth march{3, 2009};

// Turns a result of whichever report type into plain text, so that reports with different result
// types fit in one table.
template <typename T> QString failureText(const Result<T> &result)
{
    // No case expects "(ran)", so a report that succeeds against expectation shows up as a
    // readable mismatch.
    return result ? QStringLiteral("(ran)") : result.failure().text();
}

// One row of the table: a report call and the message it has to end with.
struct Case
{
    // Printed only when the case fails, to tell which row it was.
    const char *what;
    // Held as a function because the table is built at program start, before a test has created
    // its database. The report runs only when the test calls this.
    std::function<QString()> run;
    // The bracketed code belongs to the comparison. Several reports share the wording "No members
    // records to view." and differ only in codes such as L0764, L0948 and L0814.
    QString message;
};

// Every check of every report, and each report's message when it finds nothing; the first
// failing check wins, so a case with two faults names the earlier one.
const QList<Case> cases = {
    {"licence without group",
     [] { return failureText(licenceExpiryReport(noGroup, noMonth, true)); },
     "Unable to continue because GROUP has not been selected. [L0800]"},
    {"licence without month", [] { return failureText(licenceExpiryReport(judo, noMonth, true)); },
     "Invalid month or year. Unable to continue. [L0804]"},
    {"licence, training, none", [] { return failureText(licenceExpiryReport(judo, march, true)); },
     "No members records to view. [L0764]"},
    {"licence, all, none", [] { return failureText(licenceExpiryReport(judo, march, false)); },
     "No members records to view. [L0948]"},
    {"list without group", [] { return failureText(membersListReport(noGroup, true)); },
     "Unable to continue because club has not been selected. [L0903]"},
    {"list, none", [] { return failureText(membersListReport(judo, false)); },
     "No members records to view. [L0814]"},
    {"no licence without group", [] { return failureText(noLicenceReport(noGroup, false)); },
     "Unable to continue because GROUP has not been selected. [L0869]"},
    {"no licence, none", [] { return failureText(noLicenceReport(judo, true)); },
     "No members records to view. [L0858]"},
    {"accounts month without month", [] { return failureText(accountsMonthReport(noMonth)); },
     "Invalid month or year. Unable to continue. [L0528]"},
    {"accounts month, none", [] { return failureText(accountsMonthReport(march)); },
     "No accounts records to view. [L0922]"},
    {"accounts year, none", [] { return failureText(accountsYearReport(2009)); },
     "No accounts records to view. [L0959]"},
    {"accounts period without end month",
     [] { return failureText(accountsPeriodReport(january, noMonth)); },
     "Month(s) have not been selected. [L0591]"},
    {"accounts period without start month",
     [] { return failureText(accountsPeriodReport(noMonth, march)); },
     "Month(s) have not been selected. [L0591]"},
    {"accounts period ending where it starts",
     [] { return failureText(accountsPeriodReport(march, march)); },
     "Invalid dates because [date2] is less than or equal to [date1]. [L0590]"},
    {"accounts period ending before it starts",
     [] { return failureText(accountsPeriodReport(march, january)); },
     "Invalid dates because [date2] is less than or equal to [date1]. [L0590]"},
    {"accounts period, none", [] { return failureText(accountsPeriodReport(january, march)); },
     "No accounts records to view. [L1021]"},
    {"register month without month", [] { return failureText(registerMonthReport(judo, noMonth)); },
     "Register Option(s)have not been selected. [L0959]"},
    {"register month without group",
     [] { return failureText(registerMonthReport(noGroup, march)); },
     "Register Option(s)have not been selected. [L0959]"},
    {"register month, none", [] { return failureText(registerMonthReport(judo, march)); },
     "There are no records matching your search criteria. [L0979]"},
    {"register year without group", [] { return failureText(registerYearReport(noGroup, 2009)); },
     "Club has not been selected. [L0970]"},
    {"register year, none", [] { return failureText(registerYearReport(judo, 2009)); },
     "There are no records matching your search criteria. [L0984]"},
    {"register period without month",
     [] { return failureText(registerPeriodReport(judo, noMonth, march, ListingType::Full)); },
     "Register Option(s)have not been selected. [L0938]"},
    {"register period without group",
     [] { return failureText(registerPeriodReport(noGroup, january, march, ListingType::Full)); },
     "Register Option(s)have not been selected. [L0938]"},
    {"register period without listing type",
     [] { return failureText(registerPeriodReport(judo, january, march, ListingType::None)); },
     "Register Option(s)have not been selected. [L0938]"},
    {"register period ending where it starts",
     [] { return failureText(registerPeriodReport(judo, march, march, ListingType::Brief)); },
     "Invalid dates because [date2] is less than or equal to [date1]. [L0948]"},
    {"register period full, none",
     [] { return failureText(registerPeriodReport(judo, january, march, ListingType::Full)); },
     "There are no records matching your search criteria. [L1714]"},
    {"register period brief, none",
     [] { return failureText(registerPeriodReport(judo, january, march, ListingType::Brief)); },
     "There are no records matching your search criteria. [L1756]"},
    {"stock list, none", [] { return failureText(stockListReport()); },
     "No stock records to view. [L0989]"},
    {"bar codes A4, none", [] { return failureText(barcodeReport(BarcodeKind::A4Paper, 0)); },
     "No stock records to view. [L0961]"},
    {"labels without an entry",
     [] { return failureText(barcodeReport(BarcodeKind::Labels, std::nullopt)); },
     "Stock option or item number has not been chosen. [L1124]"},
    {"labels of all items, none", [] { return failureText(barcodeReport(BarcodeKind::Labels, 0)); },
     "No stock records to view. [L1134]"},
    {"labels of one item, none", [] { return failureText(barcodeReport(BarcodeKind::Labels, 7)); },
     "No stock records to view. [L1173]"},
    {"large bars, none", [] { return failureText(barcodeReport(BarcodeKind::LargeBars, 0)); },
     "No stock records to view. [L1341]"},
    {"re-order without supplier", [] { return failureText(purchaseOrder(0)); },
     "Unable to continue -- supplier has not been selected. [L1061]"},
    {"re-order, none", [] { return failureText(purchaseOrder(2)); },
     "No orders are necessary. [L1098]"},
};

} // namespace

TEST(ReportChecks, EachCheckAndEachEmptyResultHasItsMessage)
{
    // Has to live as long as the loop, since the reports read from its database. It stays without
    // added rows, so a case whose choices pass the checks ends in its "nothing found" message.
    test::ReportsFixture fixture;
    // EXPECT instead of ASSERT lets the loop go on after a wrong message, so one run lists every
    // row that differs.
    for (const Case &c : cases)
        EXPECT_EQ(c.run(), c.message) << c.what;
}

// The checks come before any read: with no member table at all, a missing month is still
// reported as such and not as a failed read.
TEST(ReportChecks, ARefusedChoiceRunsNoQuery)
{
    // The empty list leaves the tables out, so a query for members fails here instead of returning
    // no rows.
    test::TestDatabase db(QStringList{});
    // The text is the same as in the table above, where the tables exist, which shows that the
    // month is looked at before the database.
    EXPECT_EQ(failureText(licenceExpiryReport(judo, noMonth, true)),
              "Invalid month or year. Unable to continue. [L0804]");
    // March to March fails the comparison of the two months, so this report too is refused before
    // it reads.
    EXPECT_EQ(failureText(accountsPeriodReport(march, march)),
              "Invalid dates because [date2] is less than or equal to [date1]. [L0590]");
    // A failed read is shown as such, never as "nothing to view".
    const Result<MemberReport> failed = licenceExpiryReport(judo, march, true);
    // Group and month are both valid here, so this call gets past the checks and reaches the
    // missing table.
    ASSERT_FALSE(failed);
    // L0764 is what the same choice gives when the table exists but holds no match. Only the
    // difference is checked, which leaves the wording of the read failure open.
    EXPECT_NE(failed.failure().text(), "No members records to view. [L0764]");
}
