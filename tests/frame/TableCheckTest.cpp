/*
 * Runs CheckTables against a scripted fake engine and checks the order of its calls, the reports
 * it passes on and how it turns error text or an exception into a result. The check() helper
 * supplies the script, a log and a callback, and returns all that was observed. CheckTables
 * destroys the engine before it returns, so the log is shared and stays readable afterwards. The
 * scripts make the engine throw at a chosen call, or after a chosen number of reports.
 */
#include "support/FakeTableEngine.h"

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::test;

namespace {

struct Checked
{
    TableCheckResult result;
    std::shared_ptr<EngineLog> log;
    QList<TableCheckInfo::Kind> seen; // by the caller's callback
};

Checked check(const EngineScript &script, QVariant flag = false)
{
    auto log = std::make_shared<EngineLog>();
    auto seen = std::make_shared<QList<TableCheckInfo::Kind>>();
    // The callback holds its own share of the list, so it stays valid however long the options are
    // kept. It answers true throughout, so no run here is cancelled by the caller.
    TableCheckOptions options{std::move(flag), QStringLiteral("/inst/data"),
                              [seen](const TableCheckInfo &info) {
                                  *seen << info.kind;
                                  return true;
                              }};
    TableCheckResult result = CheckTables(FakeTableEngine::factory(log, script), options);
    return {std::move(result), log, *seen};
}

} // namespace

TEST(CheckTables, RefusesAFlagThatIsNotABooleanBeforeMakingTheEngine)
{
    // 0 and "False" could both be converted to false, but the type is what counts: a value that is
    // not a bool is refused, and so is an empty variant.
    for (const QVariant &flag : {QVariant(0), QVariant(QStringLiteral("False")), QVariant()}) {
        bool made = false;
        const TableCheckResult result = CheckTables(
            [&made] {
                // Notes the call and returns no engine; the refusal has to come before the factory
                // is used at all.
                made = true;
                return std::unique_ptr<TableEngine>();
            },
            {flag, QStringLiteral("/inst/data"), {}});
        EXPECT_FALSE(result.ok()) << flag.typeName();
        EXPECT_EQ(result.failure().text(), QStringLiteral("CheckTables invalid parameter"));
        EXPECT_FALSE(made);
    }
}

TEST(CheckTables, HandsOverSessionOptionsTableListThenRunsAndReadsTheError)
{
    const Checked c = check({.reports = healthyRun()});
    ASSERT_TRUE(c.result.ok()) << c.result.failure().text().toStdString();

    // The order is part of the check, because the log is compared as a whole list. The names run
    // alphabetically without regard to case, which puts Membership.DB between invoices.DB and
    // oldgrades.DB. A table added to the check needs its place here too.
    const char *tableList[] = {
        "accounts.DB",       "autocomplete.DB", "awards.DB",           "calender.DB",
        "cashbook.DB",       "cbextras.DB",     "cbowing.DB",          "classbooking.DB",
        "clubnames.DB",      "countynames.DB",  "description.DB",      "events.DB",
        "fees.DB",           "gradenames.DB",   "gradenamesupdate.DB", "groupnames.DB",
        "guestregister.DB",  "instructor.DB",   "invoices.DB",         "Membership.DB",
        "oldgrades.DB",      "oldlicences.DB",  "payments.DB",         "personaldetails.DB",
        "purchaseheader.DB", "purchasemain.DB", "register.DB",         "Resources.DB",
        "sched.DB",          "stock.DB",        "stockcategories.DB",  "stockorders.DB",
        "suppliers.DB",      "tempgrade.DB",    "temporary.DB",        "till.DB",
        "tillarchive.DB"};
    // The session comes first, the options before the tables, and the error is read after the run.
    QStringList expected{QStringLiteral("handOverSession Tolvane"),
                         QStringLiteral("setRunOptions")};
    for (const char *table : tableList)
        expected << QStringLiteral("addTable ") + QLatin1StringView(table);
    expected << QStringLiteral("run") << QStringLiteral("lastError");
    EXPECT_EQ(c.log->calls, expected);

    EXPECT_EQ(c.log->options.flag, QVariant(false));
    EXPECT_EQ(c.log->options.dataFolder, QStringLiteral("/inst/data"));
    // 39 is the sum of Start, one report for each of the 37 tables, and Finish.
    EXPECT_EQ(c.seen.size(), 39); // the engine's reports reach the caller's callback
    EXPECT_TRUE(c.log->destroyed);
}

TEST(CheckTables, ErrorTextIsTheFailureAndReplacesAnException)
{
    struct Case
    {
        const char *name;
        QString errorText;
        QString throwIn;
        // Counts the reports let through before the throw; -1 stands in the cases that don't throw
        // in the middle of a run.
        int throwBeforeReport;
        bool ok;
        QString message;
        bool exceptionPasses;
    };
    const QString text = QStringLiteral("Table fees.DB does not match its definition");
    // 45 characters over the limit, so the failure must hold the first 255 and drop the rest.
    const QString longText(300, u'x');
    // Error text wins over an exception, wherever that was thrown. An exception is handed on when
    // the engine has no text, and then its own message becomes the failure's text.
    const Case cases[] = {
        {"clean run", {}, {}, -1, true, {}, false},
        {"error text", text, {}, -1, false, text, false},
        {"error text cut to 255", longText, {}, -1, false, longText.left(255), false},
        {"text replaces exception mid-run", text, QStringLiteral("run"), 5, false, text, false},
        {"text replaces exception at hand-over", text, QStringLiteral("handOverSession"), -1, false,
         text, false},
        {"exception mid-run passes",
         {},
         QStringLiteral("run"),
         5,
         false,
         QStringLiteral("engine failed mid-run"),
         true},
        {"exception in table list passes",
         {},
         QStringLiteral("addTable"),
         -1,
         false,
         QStringLiteral("engine refused addTable accounts.DB"),
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Checked checked = check({.reports = healthyRun(),
                                       .errorText = c.errorText,
                                       .throwIn = c.throwIn,
                                       .throwBeforeReport = c.throwBeforeReport});
        EXPECT_EQ(checked.result.ok(), c.ok);
        // failure() is read only when the result has failed; a good result compares as empty text.
        EXPECT_EQ(checked.result ? QString() : checked.result.failure().text(), c.message);
        // The error is asked for even after a throw in the very first call, since its text may
        // replace the exception.
        EXPECT_EQ(checked.log->calls.last(), QStringLiteral("lastError"));
        EXPECT_TRUE(checked.log->destroyed);
        // Has to stop the test on a mismatch, because rethrowing a null exception pointer is
        // undefined.
        ASSERT_EQ(bool(checked.result.exception()), c.exceptionPasses);
        if (c.exceptionPasses) {
            // The exception keeps its type on the way through, so a caller can rethrow and catch
            // it as usual.
            EXPECT_THROW(std::rethrow_exception(checked.result.exception()), std::runtime_error);
        }
    }
}

TEST(CheckTables, ARunEndedByAnExceptionAfterStartStillEndsWithFinish)
{
    const Checked midRun =
        check({.reports = healthyRun(), .throwIn = QStringLiteral("run"), .throwBeforeReport = 4});
    // Four reports come from the engine before it throws; the fifth is the Finish that CheckTables
    // adds so that the progress window is closed.
    ASSERT_EQ(midRun.seen.size(), 5);
    EXPECT_EQ(midRun.seen.first(), TableCheckInfo::Start);
    EXPECT_EQ(midRun.seen.last(), TableCheckInfo::Finish);

    // Before Start there is no window to close, and a Finish the engine sent is not repeated.
    const Checked beforeStart =
        check({.reports = healthyRun(), .throwIn = QStringLiteral("run"), .throwBeforeReport = 0});
    // With 0 reports let through, Start was never sent, so no Finish is added either.
    EXPECT_TRUE(beforeStart.seen.isEmpty());
    const Checked clean = check({.reports = healthyRun()});
    EXPECT_EQ(clean.seen.count(TableCheckInfo::Finish), 1);
}
