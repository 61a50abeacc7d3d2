/*
 * Checks which rows the reports pick, how they group and order them, and what their forms print.
 * Each test writes rows through the fixture, many of them just inside or just outside a limit,
 * then calls a report function and compares its data, or lays out its form and searches the texts
 * of the pages. Account forms still read rows during layout, so there the order of writing, making
 * the report and laying it out matters: a row written between the last two makes the layout fail.
 */
#include "ReportsFixture.h"
#include "reports/core/AccountReports.h"
#include "reports/core/MemberReports.h"
#include "reports/core/PurchaseOrder.h"
#include "reports/core/RegisterReports.h"
#include "reports/core/StockReports.h"
#include "reports/ui/AccountForms.h"
#include "reports/ui/MemberForms.h"
#include "reports/ui/PurchaseOrderForm.h"
#include "reports/ui/RegisterForms.h"

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::reports;
using report::layoutReport;
using report::ReportPages;
using test::allTexts;

namespace {

// Both parts matter: member rows hold the group's name and register rows its number, so the
// fixtures below use "Judo" for the former and 3 for the latter.
const GroupChoice judo{3, "Judo"};

// Keeps the order of the report, so comparing the list checks the sorting as well as the choice of
// members.
QStringList surnames(const MemberReport &report)
{
    QStringList names;
    for (const MemberLine &member : report.members)
        names << member.surname;
    return names;
}

} // namespace

// The dates surround December 2009: 30 November and 1 January must drop out, while the first and
// last day of the month must stay. Flo's date fits but her group does not.
TEST(MemberReportContent, LicencesExpiringInTheMonthOfTheGroup)
{
    test::ReportsFixture fixture;
    fixture.member("Ann", "Nov", "Judo", QDate(2009, 11, 30));
    fixture.member("Bob", "Dec First", "Judo", QDate(2009, 12, 1));
    fixture.member("Cy", "Dec Last", "Judo", QDate(2009, 12, 31));
    fixture.member("Di", "Jan", "Judo", QDate(2010, 1, 1));
    fixture.member("Ed", "Resting", "Judo", QDate(2009, 12, 15), false);
    fixture.member("Flo", "Other Group", "Karate", QDate(2009, 12, 15));

    // True limits the report to members in training. Ed Resting expires on 15 December but is not
    // in training, so he is missing here and appears in the second report, which passes false.
    const Result<MemberReport> training = licenceExpiryReport(judo, {12, 2009}, true);
    ASSERT_TRUE(training) << training.failure().text().toStdString();
    EXPECT_EQ(surnames(*training), QStringList({"Dec First", "Dec Last"}));
    const ReportPages pages =
        *layoutReport(memberLinesForm(*training, MemberLinesForm::LicenceExpiry));
    const QStringList texts = allTexts(pages);
    EXPECT_TRUE(texts.contains("LICENCE EXPIRY LISTING FOR DECEMBER 2009"));
    EXPECT_TRUE(texts.contains("01/12/2009"));
    EXPECT_TRUE(texts.contains("Firsnames"));

    const Result<MemberReport> everyone = licenceExpiryReport(judo, {12, 2009}, false);
    ASSERT_TRUE(everyone);
    // Resting (15 December) comes after Dec Last (31 December), so the order expected is not that
    // of the expiry dates.
    EXPECT_EQ(surnames(*everyone), QStringList({"Dec First", "Dec Last", "Resting"}));
}

// Di's group "Judo Club" begins with the chosen name and must still not match, so the name has to
// be compared as a whole. She appears in neither report.
TEST(MemberReportContent, ListingAndNoLicenceMatchTheGroupByName)
{
    test::ReportsFixture fixture;
    fixture.member("Ann", "Archer", "Judo", QDate(), true, "");
    fixture.member("Bob", "Baker", "Judo", QDate(2010, 1, 1), true, "J");
    fixture.member("Cy", "Cole", "Judo", QDate(), false);
    fixture.member("Di", "Dee", "Judo Club", QDate());

    // With true only members in training are listed, which leaves out Cole.
    const Result<MemberReport> listing = membersListReport(judo, true);
    ASSERT_TRUE(listing);
    EXPECT_EQ(surnames(*listing), QStringList({"Archer", "Baker"}));
    EXPECT_EQ(listing->heading, "MEMBER LISTING FOR JUDO");
    const QStringList texts = allTexts(*layoutReport(memberListingForm(*listing)));
    // An empty age status is a senior.
    EXPECT_TRUE(texts.contains("SENIOR (16+)\nTraining\n")) << texts.join('|').toStdString();
    // Baker was stored with age status "J", the only junior in the listing.
    EXPECT_TRUE(texts.contains("JUNIOR (-15)\nTraining\n"));

    // Members count as having no licence when their expiry date is null. Archer and Cole have
    // none, while Baker's is 1 January 2010. False takes in Cole although he is not in training.
    const Result<MemberReport> none = noLicenceReport(judo, false);
    ASSERT_TRUE(none);
    EXPECT_EQ(surnames(*none), QStringList({"Archer", "Cole"}));
    EXPECT_EQ(none->heading, "NO LICENCE LISTING FOR JUDO");
}

// The March credits 10.00 and 5.50 add up to 15.50. The single debit of -3.25 is its own balance
// and prints in brackets without the minus sign.
TEST(AccountReportContent, AMonthsCreditsAndDebitsEachWithTheirBalance)
{
    test::ReportsFixture fixture;
    fixture.account(QDate(2009, 3, 2), "Fees for: Judo", "C", 10.00);
    // The only row with a stock flag and an invoice number. The text "17" looked for below is that
    // number.
    fixture.account(QDate(2009, 3, 9), "Belt", "C", 5.50, true, 1, 17);
    fixture.account(QDate(2009, 3, 3), "Fees paid to: Ann", "D", -3.25);
    fixture.account(QDate(2009, 4, 1), "Next month", "C", 99.00);

    const Result<AccountReport> month = accountsMonthReport({3, 2009});
    ASSERT_TRUE(month);
    const ReportPages pages = *layoutReport(accountsMonthForm(*month));
    const QStringList texts = allTexts(pages);
    EXPECT_EQ(texts.first(), "ACCOUNTS FOR MARCH 2009");
    EXPECT_TRUE(texts.contains("15.50"));
    EXPECT_TRUE(texts.contains("(3.25)"));
    // The April row lies one day after the month ends and must not be printed.
    EXPECT_FALSE(texts.contains("99.00"));
    // One balance for the credits and one for the debits.
    EXPECT_EQ(texts.count("Balance:"), 2);
    EXPECT_TRUE(texts.contains("17"));
    EXPECT_TRUE(texts.contains("X"));
}

// Groups are ordered by kind first, then year, then month. For 2009 that gives credits for
// January, February and March and then debits for January, which makes four pages.
TEST(AccountReportContent, YearAndPeriodGroupOnKindYearAndMonthEachOnItsOwnPage)
{
    test::ReportsFixture fixture;
    fixture.account(QDate(2009, 1, 5), "January credit", "C", 1.00);
    fixture.account(QDate(2009, 2, 5), "February credit", "C", 2.00);
    fixture.account(QDate(2009, 1, 6), "January debit", "D", -4.00);
    fixture.account(QDate(2009, 3, 31), "Last of March", "C", 8.00);
    fixture.account(QDate(2010, 1, 5), "Next January", "C", 16.00);
    fixture.account(QDate(2010, 4, 1), "Outside", "C", 32.00);

    const Result<AccountReport> year = accountsYearReport(2009);
    ASSERT_TRUE(year);
    const ReportPages yearPages = *layoutReport(accountsYearForm(*year));
    // An ASSERT, because the loop below reads pages 0 to 3 by index.
    ASSERT_EQ(yearPages.pages.size(), 4);
    // The last heading repeats 01/2009: it is the January debit page, which follows all the credit
    // pages.
    const QStringList headings = {
        "WHOLE YEAR ACCOUNTS ( 01/2009)", "WHOLE YEAR ACCOUNTS ( 02/2009)",
        "WHOLE YEAR ACCOUNTS ( 03/2009)", "WHOLE YEAR ACCOUNTS ( 01/2009)"};
    for (int page = 0; page < 4; ++page)
        EXPECT_EQ(yearPages.texts(page).first(), headings[page]);
    EXPECT_TRUE(yearPages.texts(0).contains("# ITEM"));
    EXPECT_TRUE(yearPages.texts(3).contains("(4.00)"));

    // January to March of 2009 and January 2010 in one period: the whole of March is in, and
    // the two Januaries keep their own balances.
    const Result<AccountReport> period = accountsPeriodReport({1, 2009}, {3, 2010});
    ASSERT_TRUE(period);
    // Each group becomes one string of kind, heading and balance, so a single comparison covers
    // the grouping, the order and the sums.
    QStringList groups;
    for (int group = 0; group < period->groups().size(); ++group)
        groups << period->groups()[group].transType + " " +
                      periodGroupHeading(period->groups()[group]) + " " +
                      QString::number(period->balance(group)->toDouble());
    // January 2009 has 1 and January 2010 has 16. Grouping on the month alone would merge them
    // into 17. The 32.00 of 1 April 2010 falls after the end month and is absent.
    EXPECT_EQ(groups,
              QStringList({"C PERIOD ACCOUNTS (01/2009) 1", "C PERIOD ACCOUNTS (02/2009) 2",
                           "C PERIOD ACCOUNTS (03/2009) 8", "C PERIOD ACCOUNTS (01/2010) 16",
                           "D PERIOD ACCOUNTS (01/2009) -4"}));
    // The end month counts up to its last day, so the row of 31 March has to be printed.
    const Result<AccountReport> firstQuarter = accountsPeriodReport({1, 2009}, {3, 2009});
    ASSERT_TRUE(firstQuarter);
    EXPECT_TRUE(
        allTexts(*layoutReport(accountsPeriodForm(*firstQuarter))).contains("Last of March"));
}

// The rows of a long report are read as its pages are shown: a sale made at the desk while the
// preview is open must neither appear on the pages nor push a counted row off them. Rows not
// read before the sale are not read at all: the report says why.
TEST(AccountReportContent, RowsWrittenAfterTheReportWasAskedForStayOutOfIt)
{
    test::ReportsFixture fixture;
    fixture.account(QDate(2009, 3, 2), "Fees for: Judo", "C", 10.00);
    fixture.account(QDate(2009, 3, 9), "Belt", "C", 5.50);

    // Both reports have to be made before the extra row is written. Only their layout comes
    // afterwards.
    const Result<AccountReport> month = accountsMonthReport({3, 2009});
    const Result<AccountReport> year = accountsYearReport(2009);
    ASSERT_TRUE(month);
    ASSERT_TRUE(year);
    // Dated in March 2009, so that it falls within the range of the month report as well as the
    // year report.
    fixture.account(QDate(2009, 3, 4), "Sold meanwhile", "C", 100.00);

    for (const Result<ReportPages> &pages :
         {layoutReport(accountsMonthForm(*month)), layoutReport(accountsYearForm(*year))}) {
        // The layout fails as a whole: even the two rows that were there from the start are not
        // returned as pages.
        ASSERT_FALSE(pages);
        EXPECT_EQ(pages.failure().text(),
                  "The accounts have changed since this report was made; open it again to see "
                  "the changes.");
    }
}

// Kinds typed by hand in either case are one kind, as the accounts' indexes have it: every row
// is printed once, under one balance.
TEST(AccountReportContent, AKindTypedInEitherCaseIsOneGroup)
{
    // The lower case row lies between the two others by date. Comparing the kind exactly would
    // split them into more than one group.
    test::ReportsFixture fixture;
    fixture.account(QDate(2009, 3, 2), "Upper", "C", 1.00);
    fixture.account(QDate(2009, 3, 3), "Lower", "c", 2.00);
    fixture.account(QDate(2009, 3, 4), "Upper again", "C", 4.00);

    const Result<AccountReport> year = accountsYearReport(2009);
    ASSERT_TRUE(year);
    ASSERT_EQ(year->groups().size(), 1);
    EXPECT_EQ(year->groups()[0].lineCount, 3);
    // 1.00 + 2.00 + 4.00 is 7.00, held as 70000 units, so one unit is a ten-thousandth.
    EXPECT_EQ(*year->balance(0), Money::fromUnits(70000));
    const QStringList texts = allTexts(*layoutReport(accountsYearForm(*year)));
    // The count compares whole texts, so "Upper" is not also found in "Upper again". A single
    // "7.00" means that there is one balance.
    for (const char *text : {"Upper", "Lower", "Upper again", "7.00"})
        EXPECT_EQ(texts.count(text), 1) << text;
}

TEST(RegisterReportContent, PeriodAcrossTheYearEndByMemberNumber)
{
    test::ReportsFixture fixture;
    // Must equal the key in judo above, since the register is matched by group number.
    const int group = 3;
    // Two members of one name, months stored out of order, another group's row.
    fixture.registerMonth(7, "Sam", "Smith", group, QDate(2010, 2, 1), 4, {"C1"});
    fixture.registerMonth(7, "Sam", "Smith", group, QDate(2009, 11, 1), 1);
    fixture.registerMonth(7, "Sam", "Smith", group, QDate(2010, 1, 1), 3);
    fixture.registerMonth(7, "Sam", "Smith", group, QDate(2009, 12, 1), 2);
    // The same name under another number. Grouping by name would put this month among those of
    // member 7.
    fixture.registerMonth(9, "Sam", "Smith", group, QDate(2009, 12, 1), 5);
    // Al Adams must stay out twice over: this row is within the period but belongs to group 4, and
    // the next belongs to group 3 but is dated March 2010, after the period's end.
    fixture.registerMonth(8, "Al", "Adams", 4, QDate(2009, 12, 1), 6);
    fixture.registerMonth(8, "Al", "Adams", group, QDate(2010, 3, 1), 6);

    const Result<RegisterReport> period =
        registerPeriodReport(judo, {11, 2009}, {2, 2010}, ListingType::Full);
    ASSERT_TRUE(period);
    // The heading prints months without a leading zero, as in 2/2010, whereas the lines below
    // carry the stored two digits, as in 02/2010.
    EXPECT_EQ(period->heading, "REGISTRATION DETAILS FOR 11/2009 to 2/2010 (JUDO)");
    ASSERT_EQ(period->members.size(), 2);
    QStringList months;
    for (const RegisterLine &line : period->members[0].months)
        months << line.month + "/" + line.year;
    // The months were stored as 02/2010, 11/2009, 01/2010 and 12/2009. They must be sorted by year
    // before month, or January would come ahead of November.
    EXPECT_EQ(months, QStringList({"11/2009", "12/2009", "01/2010", "02/2010"}));
    EXPECT_EQ(period->members[1].member, 9);

    const ReportPages full = *layoutReport(registerFullForm(*period, "registerperiod"));
    // The full listing is wider than high. The brief one further down is higher than wide.
    EXPECT_GT(full.pageSizeMm.width(), full.pageSizeMm.height());
    const QStringList texts = full.texts(0);
    EXPECT_TRUE(texts.contains("01"));
    EXPECT_TRUE(texts.contains("31"));
    EXPECT_TRUE(texts.contains("TOTAL"));
    EXPECT_TRUE(texts.contains("C1"));
    // Printed once for member 7 and once for member 9, not once for each of their five months.
    EXPECT_EQ(texts.count("Sam Smith"), 2);

    const ReportPages brief = *layoutReport(registerBriefForm(*period));
    EXPECT_LT(brief.pageSizeMm.width(), brief.pageSizeMm.height());
    EXPECT_TRUE(brief.texts(0).contains("Total Sessions for the Month"));
    // The text "31" is on the full form but not here, where totals for the month are shown
    // instead.
    EXPECT_FALSE(brief.texts(0).contains("31"));

    const Result<RegisterReport> month = registerMonthReport(judo, {2, 2010});
    ASSERT_TRUE(month);
    EXPECT_EQ(month->heading, "REGISTRATION DETAILS FOR 2/2010 (JUDO)");
    // Members 7 and 9 have group 3 rows in 2009. Member 8's only row of that year belongs to group
    // 4, which leaves two members.
    const Result<RegisterReport> year = registerYearReport(judo, 2009);
    ASSERT_TRUE(year);
    EXPECT_EQ(year->heading, "REGISTRATION DETAILS FOR YEAR 2009 (JUDO)");
    EXPECT_EQ(year->members.size(), 2);
}

// An item is ordered only when its total is below its own level: 1 of 5 and 2 of 3 are, while 5 of
// 5 and 0 of 0 are not. The item of supplier 5 is short as well but belongs on another order.
TEST(PurchaseOrderContent, OnlyTheSuppliersItemsBelowTheirReorderLevel)
{
    struct Case
    {
        // Decides whether the order shows the centre's own name or its delivery name.
        bool deliveryDifferent;
        QString fromName;
    };
    for (const Case &c : {Case{false, "Tolvane Centre"}, Case{true, "Tolvane Stores"}}) {
        // Created anew for each case, so that the rows of the first do not meet the same keys in
        // the second.
        test::ReportsFixture fixture;
        fixture.centre(1, c.deliveryDifferent);
        fixture.supplier(2, "Acme");
        fixture.supplier(5, "Other");
        fixture.stock(10, 1, "Short belt", 3, 2, 1, 5, 12);
        fixture.stock(11, 2, "No level", 3, 2, 0, 0, 4);
        fixture.stock(12, 3, "At level", 3, 2, 5, 5, 4);
        fixture.stock(13, 4, "Other's item", 3, 5, 0, 5, 4);
        fixture.stock(14, 5, "Short glove", 3, 2, 2, 3, 6);

        const Result<PurchaseOrder> order = purchaseOrder(2);
        ASSERT_TRUE(order) << order.failure().text().toStdString();
        QStringList lines;
        for (const PurchaseLine &line : order->lines)
            lines << line.description + " " + line.productCode + " " +
                         QString::number(line.quantity);
        // The quantity is the item's stored order total and not the shortage: the belt is 4 below
        // its level, yet 12 are ordered. The codes P10 and P14 come from the fixture, which puts a
        // P before the key.
        EXPECT_EQ(lines, QStringList({"Short belt P10 12", "Short glove P14 6"}));
        const QStringList texts = allTexts(*layoutReport(purchaseOrderForm(*order)));
        EXPECT_TRUE(texts.contains(c.fromName)) << c.deliveryDifferent;
        EXPECT_TRUE(texts.contains("Acme"));
        EXPECT_TRUE(texts.contains("REFAcme"));
        EXPECT_TRUE(texts.contains("PURCHASE ORDER"));
    }
}

// The belt is as short as in the test above, where it is ordered. The only thing lacking is a
// centre row with key 1, and the outcome is the message for an empty order.
TEST(PurchaseOrderContent, WithoutTheCentresFirstRowNothingIsOrdered)
{
    test::ReportsFixture fixture;
    fixture.centre(2, false);
    fixture.supplier(2, "Acme");
    fixture.stock(10, 1, "Short belt", 3, 2, 1, 5, 12);
    const Result<PurchaseOrder> order = purchaseOrder(2);
    ASSERT_FALSE(order);
    EXPECT_EQ(order.failure().text(), "No orders are necessary. [L1098]");
}
