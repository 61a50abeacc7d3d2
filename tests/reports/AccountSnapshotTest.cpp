#include "ReportsFixture.h"
#include "platform/core/ReportLayout.h"
#include "platform/ui/ReportPainter.h"
#include "platform/ui/ReportPreview.h"
#include "platform/ui/ShowReport.h"
#include "reports/core/AccountReports.h"
#include "reports/ui/AccountForms.h"
#include "support/OtherProgram.h"
#include "support/ScopedEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::reports;
using report::PagePlan;

namespace {

const QString Changed = QStringLiteral(
    "The accounts have changed since this report was made; open it again to see the changes.");

// Two months of credits: the year form prints each month on a page of its own.
void twoMonths(const test::ReportsFixture &fixture)
{
    fixture.account(QDate(2009, 1, 5), "January fees", "C", 1.00);
    fixture.account(QDate(2009, 2, 5), "February fees", "C", 2.00);
}

// Makes every later read of the accounts through the report's own read-only connection fail
// as a damaged page would, without changing the database: a view of its own, on that
// connection only, stands in front of the table.
void damageReportReads()
{
    for (const QString &name : QSqlDatabase::connectionNames()) {
        if (!name.startsWith(QLatin1StringView("Tolvane read-only")))
            continue;
        QSqlQuery view(QSqlDatabase::database(name, false));
        ASSERT_TRUE(view.exec("CREATE TEMP VIEW accounts AS SELECT * FROM main.accounts "
                              "WHERE abs(-9223372036854775807 - 1) > 0"))
            << view.lastError().text().toStdString();
    }
}

} // namespace

// A group whose rows cannot be read is never printed as blank lines: the layout, the preview
// and the PDF stop with the failure, and no file is written over an older one.
TEST(AccountSnapshot, AGroupThatCannotBeReadStopsThePreviewAndThePdf)
{
    test::ReportsFixture fixture;
    twoMonths(fixture);
    const Result<AccountReport> year = accountsYearReport(2009);
    ASSERT_TRUE(year);
    const report::ReportDefinition form = accountsYearForm(*year);
    damageReportReads();

    const Result<report::ReportPages> laidOut = report::layoutReport(form);
    ASSERT_FALSE(laidOut);
    EXPECT_TRUE(laidOut.failure().text().contains("integer overflow"))
        << laidOut.failure().text().toStdString();

    const PagePlan plan(form);
    const report::ReportPreview preview(plan.sequence(), {});
    EXPECT_FALSE(preview.firstPageRead());

    QTemporaryDir folder;
    const QString pdf = folder.filePath("accountyear.pdf");
    QFile older(pdf);
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("older report");
    older.close();
    EXPECT_FALSE(report::writePdf(plan.sequence(), pdf));
    ASSERT_TRUE(older.open(QIODevice::ReadOnly));
    EXPECT_EQ(older.readAll(), QByteArray("older report"));

    const ScopedEnvironment files("TOLVANE_REPORT_DIR", folder.filePath("shown").toLocal8Bit());
    EXPECT_FALSE(report::showReport(form, nullptr));
    EXPECT_TRUE(QDir(folder.filePath("shown")).entryList(QDir::Files).isEmpty());
}

// An open preview holds no read of the database: another program's thousand rows are written
// and its log restarts. The page read before keeps showing what was counted; a page not read
// yet is not read from the changed accounts.
TEST(AccountSnapshot, AnOpenPreviewLetsTheLogRestartAndSaysWhenTheAccountsChanged)
{
    test::ReportsFixture fixture;
    twoMonths(fixture);
    const Result<AccountReport> year = accountsYearReport(2009);
    ASSERT_TRUE(year);
    const report::ReportDefinition form = accountsYearForm(*year);
    const PagePlan plan(form);
    ASSERT_EQ(plan.pageCount(), 2);
    const Result<report::ReportPage> january = plan.page(0);
    ASSERT_TRUE(january);

    {
        const test::OtherProgram other;
        other.exec("BEGIN IMMEDIATE");
        for (int row = 0; row < 1000; ++row)
            other.exec("INSERT INTO accounts (AccountYear, AccountMonth, AccountDay, "
                       "\"Transaction\", TransType, MoneyValue) VALUES ('2009', '02', '06', ?, "
                       "'C', 1)",
                       {QStringLiteral("Sale %1").arg(row)});
        other.exec("COMMIT");
        // No reader keeps the log: it is copied back and emptied.
        QSqlQuery restart = other.exec("PRAGMA wal_checkpoint(TRUNCATE)");
        ASSERT_TRUE(restart.next());
        EXPECT_EQ(restart.value(0).toInt(), 0) << "a reader held the log";
    }
    EXPECT_EQ(QFileInfo(QDir::current().filePath("data/tolvane.db-wal")).size(), 0);

    const Result<report::ReportPage> again = plan.page(0);
    ASSERT_TRUE(again);
    report::ReportPages shown;
    shown.pages = {*january, *again};
    EXPECT_EQ(shown.texts(1), shown.texts(0));
    EXPECT_TRUE(shown.texts(0).contains("January fees"));
    const Result<report::ReportPage> february = plan.page(1);
    ASSERT_FALSE(february);
    EXPECT_EQ(february.failure().text(), Changed);
}
