/*
 * Checks the constraints and defaults stored in the database by sending SQL to it through the
 * sqlite3 tool. The fixture lets the engine create the tables and then closes its connection, so
 * each statement meets only what the file itself holds. One test pairs a refused row with an
 * accepted one for each rule; the other inserts rows with few or no values and reads back what was
 * filled in.
 */
#include "EngineFixture.h"

using namespace tolvane;

namespace {

// The rules live in the database itself: the sqlite3 tool, with no program of ours in
// between, must meet the same refusals and defaults as the programs.
class TableRules : public test::EngineTest
{
protected:
    void SetUp() override
    {
        test::EngineTest::SetUp();
        runEngine();
        // Stops here if the tables were not created, as the statements would then fail for another
        // reason than a broken rule.
        ASSERT_EQ(m_lastError, QString());
        closeDatabase();
    }
};

} // namespace

TEST_F(TableRules, TheDatabaseRefusesRowsThatBreakARule)
{
    struct Case
    {
        const char *rule;
        const char *refused;
        const char *accepted; // the same row with the rule kept, to show what is refused
    };
    // All cases share one database, and accepted rows stay in it for the later ones. The pairs lie
    // close to the limit where there is one: 101 is refused and 100 accepted. As 2024 is a leap
    // year, 29 February is accepted and 30 February refused. The text '10.5' can be turned into a
    // number, 'ten' cannot.
    const Case cases[] = {
        {"Percentpayment at most 100",
         "INSERT INTO clubnames (Clubname, Percentpayment) VALUES ('Dojo', 101)",
         "INSERT INTO clubnames (Clubname, Percentpayment) VALUES ('Dojo', 100)"},
        {"Clubname required (NULL)", "INSERT INTO clubnames (Percentpayment) VALUES (10)",
         "INSERT INTO clubnames (Clubname, Percentpayment) VALUES ('Dojo', 10)"},
        {"Clubname required ('')", "INSERT INTO clubnames (Clubname) VALUES ('')",
         "INSERT INTO clubnames (Clubname) VALUES ('D')"},
        {"ClubType 1 to 2", "INSERT INTO groupnames (Clubname, ClubType) VALUES ('Kids', 3)",
         "INSERT INTO groupnames (Clubname, ClubType) VALUES ('Kids', 2)"},
        {"Maxnumber at least 0", "INSERT INTO groupnames (Clubname, Maxnumber) VALUES ('Kids', -1)",
         "INSERT INTO groupnames (Clubname, Maxnumber) VALUES ('Kids', 0)"},
        {"TillItemCost at least 0", "INSERT INTO till (TillItemCost) VALUES (-0.01)",
         "INSERT INTO till (TillItemCost) VALUES (0)"},
        {"ResourceID unique", "INSERT INTO Resources (ResourceID) VALUES (1)",
         "INSERT INTO Resources (ResourceID) VALUES (2)"},
        {"AwardDate required", "INSERT INTO awards (AwardUnique) VALUES (1)",
         "INSERT INTO awards (AwardUnique, AwardDate) VALUES (1, '2024-02-29')"},
        {"FeeValue at least 0",
         "INSERT INTO fees (FeesOrder, TypeofFee, FeeValue) VALUES (1, 'Adult', -1)",
         "INSERT INTO fees (FeesOrder, TypeofFee, FeeValue) VALUES (1, 'Adult', 0)"},
        {"a date that exists",
         "INSERT INTO awards (AwardUnique, AwardDate) VALUES (1, '2024-02-30')",
         "INSERT INTO awards (AwardUnique, AwardDate) VALUES (1, '2024-03-01')"},
        {"a number in a Money field",
         "INSERT INTO accounts (AccountYear, MoneyValue) VALUES ('2024', 'ten')",
         "INSERT INTO accounts (AccountYear, MoneyValue) VALUES ('2024', '10.5')"},
    };
    // The case for a unique ResourceID needs this row: a second 1 must be refused, while 2 is
    // still free.
    ASSERT_EQ(sqliteTool(QStringLiteral("INSERT INTO Resources (ResourceID) VALUES (1)")).exitCode,
              0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rule);
        const CommandResult refused = sqliteTool(QString::fromLatin1(c.refused));
        EXPECT_NE(refused.exitCode, 0);
        // A misspelt table or column would also give a failing exit code, so the text must show a
        // broken constraint or a value of the wrong type.
        EXPECT_TRUE(refused.errors.contains(QStringLiteral("constraint failed")) ||
                    refused.errors.contains(QStringLiteral("cannot store")))
            << refused.errors.toStdString();
        // The nearly identical row has to pass, otherwise the refusal could have had some other
        // cause.
        const CommandResult accepted = sqliteTool(QString::fromLatin1(c.accepted));
        EXPECT_EQ(accepted.exitCode, 0) << accepted.errors.toStdString();
    }
}

TEST_F(TableRules, ANewRowStartsWithTheDefaults)
{
    struct Case
    {
        const char *statements;
        const char *values;
    };
    // The SELECTs have no WHERE, so each case uses a table of its own and finds just the one row
    // it inserted. Clubname is given because clubnames refuses a row without it. The tool prints a
    // real number as 0.0 and an integer as 0; the last 1 for register means that RegDetails_1 is
    // NULL.
    const Case cases[] = {
        {"INSERT INTO personaldetails DEFAULT VALUES; SELECT AgeStatus, Trainingstatus, ClubType, "
         "Clubnumber, GradeTot, PhotoTag, MissedSession FROM personaldetails",
         "S|1|1|0|0|0|0"},
        {"INSERT INTO payments DEFAULT VALUES; SELECT PWeek, PMonth FROM payments", "1|0"},
        {"INSERT INTO clubnames (Clubname) VALUES ('Dojo'); SELECT Percentpayment, "
         "DeliveryDifferent FROM clubnames",
         "50|0"},
        {"INSERT INTO accounts (AccountYear) VALUES ('2024'); SELECT TransType, Stock, Stocknumb, "
         "NumofStock, Invoice, InvoiceNumber, MoneyValue, DiscountValue FROM accounts",
         "C|0|0|0|0|0|0.0|0.0"},
        {"INSERT INTO register DEFAULT VALUES; SELECT RegPersonUnique, RegGradeTot, RegClubnumber, "
         "RegDetails_1 IS NULL FROM register",
         "0|0|0|1"},
    };
    for (const Case &c : cases) {
        const CommandResult result = sqliteTool(QString::fromLatin1(c.statements));
        EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
        // The columns are joined by bars in the order of the SELECT, so changing that order means
        // changing the expected text as well.
        EXPECT_EQ(result.output, QString::fromLatin1(c.values)) << c.statements;
    }
}
