#include "cashbox/core/DailyAccounts.h"
#include "cashbox/core/DaySessions.h"
#include "cashbox/core/DeskTotals.h"
#include "members/core/MemberLookups.h"
#include "office/core/MonthAccounts.h"
#include "office/core/MonthSetup.h"
#include "office/core/RegisterViewer.h"
#include "reports/core/AccountReports.h"
#include "reports/core/MemberFilter.h"
#include "reports/core/MemberReports.h"
#include "reports/core/RegisterReports.h"
#include "storage/core/Database.h"
#include "storage/core/Storage.h"
#include "storage/core/Table.h"
#include "support/StatementLog.h"
#include "support/TestDatabase.h"
#include "utilities/core/Promotion.h"

#include <QRegularExpression>
#include <QSet>
#include <QSqlDriver>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace tolvane;

namespace {

const QDate Day(2025, 1, 17);

sqlite3 *connectionHandle()
{
    const QVariant handle = database().driver()->handle();
    return *static_cast<sqlite3 *const *>(handle.constData());
}

// A value of the field's kind from a few that recur, so that conditions and links between the
// tables find rows: numbers 1 to 3, days of January and February 2025, texts as the account
// and register rows keep their days.
QVariant fillValue(const FieldDefinition &field, int i)
{
    const QDate date = QDate(2025, 1, 1).addDays(i % 59);
    switch (field.type) {
    case FieldType::Alpha:
    case FieldType::Memo:
        if (field.name.endsWith(QLatin1StringView("Year")))
            return date.toString(QStringLiteral("yyyy"));
        if (field.name.endsWith(QLatin1StringView("Month")))
            return date.toString(QStringLiteral("MM"));
        if (field.name.endsWith(QLatin1StringView("Day")))
            return date.toString(QStringLiteral("dd"));
        return QStringLiteral("Name %1").arg(i % 7);
    case FieldType::Number:
    case FieldType::Money:
    case FieldType::LongInteger:
        return i % 3 + 1;
    case FieldType::Logical:
        return i % 2 == 0;
    case FieldType::Date:
        return date;
    case FieldType::Time:
        return QTime(9, 0).addSecs(60 * (i % 600));
    case FieldType::Timestamp:
        return QDateTime(date, QTime(9, 0).addSecs(60 * (i % 600)));
    case FieldType::Autoincrement:
    case FieldType::Graphic:
        break;
    }
    return {};
}

// Rows in every table, several pages of each; a row that a table's checks refuse is left out.
void fillEveryTable(int rowsPerTable)
{
    TransactionScope transaction;
    ASSERT_TRUE(transaction);
    for (const TableDefinition &definition : tableDefinitions()) {
        const Table table(definition.fileName);
        for (int i = 0; i < rowsPerTable; ++i) {
            Row row = table.newRow();
            for (qsizetype f = 1; f < definition.fields.size(); ++f) {
                const QVariant value = fillValue(definition.fields[f], i);
                if (value.isValid())
                    row.setAt(int(f), value);
            }
            [[maybe_unused]] const Result<qint32> posted = table.post(row);
        }
    }
    ASSERT_TRUE(transaction.commit());
}

// The work of the programs that reads and writes the large tables: the office's month sheet,
// month set-up and registrations, the cashbox's desk and daily accounts, the utilities'
// promotion, the reports and the member lookups.
void runTheOperations()
{
    using namespace tolvane::reports;
    EXPECT_TRUE(Table(tables::accounts).rows(office::monthRows(2025, 1)));
    EXPECT_TRUE(office::monthBalance(2025, 1));
    EXPECT_TRUE(office::setUpMonth(2025, 3));
    EXPECT_TRUE(
        office::storeManualEntry(0, {Day, QStringLiteral("Hall hire"), "D", Money::fromDouble(5)}));
    EXPECT_TRUE(Table(tables::register_).rows(office::registerRows(1, {Day, Day.addMonths(3)})));
    EXPECT_TRUE(Table(tables::personaldetails).rows(office::membersInTrainingOrder()));

    const cashbox::Desk desk{Day, 1};
    EXPECT_TRUE(cashbox::dailyAccounts(Day));
    EXPECT_TRUE(cashbox::dayAccounts(Day));
    EXPECT_TRUE(cashbox::deskBookings(desk));
    EXPECT_TRUE(cashbox::daySessions(Day));
    EXPECT_TRUE(cashbox::sessionClassBookings(1));
    EXPECT_TRUE(cashbox::stockInHand());

    EXPECT_TRUE(utilities::clearProposals());
    EXPECT_TRUE(utilities::makeProposals(utilities::RunKind::Simulation, 1, std::nullopt));
    EXPECT_TRUE(utilities::commitProposals(Day));

    const GroupChoice group{1, QStringLiteral("Name 1")};
    // An account report reads a group's rows when a page shows them.
    for (const Result<AccountReport> &accounts :
         {accountsMonthReport({1, 2025}), accountsYearReport(2025),
          accountsPeriodReport({1, 2025}, {3, 2025})}) {
        EXPECT_TRUE(accounts);
        if (accounts) {
            const Result<QList<AccountLine>> lines = accounts->lines(0);
            EXPECT_TRUE(lines && !lines->isEmpty());
        }
    }
    EXPECT_TRUE(registerMonthReport(group, {1, 2025}));
    EXPECT_TRUE(registerYearReport(group, 2025));
    EXPECT_TRUE(licenceExpiryReport(group, {1, 2025}, true));
    EXPECT_TRUE(membersListReport(group, true));
    EXPECT_TRUE(filterMembers({{"Surname", FilterOperator::Contains, "name"}}));

    EXPECT_TRUE(members::membersInTraining());
    EXPECT_TRUE(members::findMember(1));
    EXPECT_TRUE(members::countAttendedSession(1));
}

// The tables and indexes that take more than one page of the file.
QSet<QString> largeTrees()
{
    QSet<QString> large;
    QSqlQuery pages(database());
    EXPECT_TRUE(
        pages.exec(QStringLiteral("SELECT name FROM dbstat GROUP BY name HAVING COUNT(*) > 1")));
    while (pages.next())
        large.insert(pages.value(0).toString());
    return large;
}

// The fields a statement's conditions compare in a way an index can serve (equality, order
// or range, not "is not" or a folded text), and that lead an index of the table. The driver
// writes each placeholder as a name (":0").
QStringList seekableFields(const TableDefinition &table, const QString &sql)
{
    const qsizetype where = sql.indexOf(QLatin1StringView(" WHERE "));
    if (where < 0)
        return {};
    const qsizetype order = sql.indexOf(QLatin1StringView(" ORDER BY "), where);
    const QString conditions = sql.mid(where, order < 0 ? -1 : order - where);
    static const QRegularExpression compared(
        QStringLiteral(R"re("(\w+)"(?: COLLATE NOCASE)? (?:IS [?:]|= [?:]|<|>|BETWEEN))re"));
    QSet<QString> leading{table.fields.first().name};
    for (const IndexDefinition &index : table.indexes)
        leading.insert(table.fields[index.keyFields.first() - 1].name);
    QStringList fields;
    for (auto match = compared.globalMatch(conditions); match.hasNext();) {
        const QString field = match.next().captured(1);
        if (leading.contains(field) && !fields.contains(field))
            fields << field;
    }
    return fields;
}

QStringList plan(const QString &sql)
{
    QStringList lines;
    sqlite3_stmt *statement = nullptr;
    const QByteArray explain = "EXPLAIN QUERY PLAN " + sql.toUtf8();
    if (sqlite3_prepare_v2(connectionHandle(), explain.constData(), -1, &statement, nullptr) !=
        SQLITE_OK) {
        ADD_FAILURE() << sql.toStdString() << ": " << sqlite3_errmsg(connectionHandle());
        return {};
    }
    while (sqlite3_step(statement) == SQLITE_ROW)
        lines << QString::fromUtf8(
            reinterpret_cast<const char *>(sqlite3_column_text(statement, 3)));
    sqlite3_finalize(statement);
    return lines;
}

} // namespace

TEST(QueryPlans, EveryConditionThatAnIndexCanServeSeeksOnIt)
{
    test::TestDatabase db;
    fillEveryTable(400);
    const QSet<QString> large = largeTrees();
    ASSERT_TRUE(large.contains(QStringLiteral("accounts")));

    test::StatementLog log;
    runTheOperations();
    int checked = 0;
    const QStringList &run = log.statements();
    for (const QString &sql : QSet<QString>(run.cbegin(), run.cend())) {
        static const QRegularExpression scan(QStringLiteral(R"(^SCAN (\w+))"));
        for (const QString &line : plan(sql)) {
            const auto found = scan.match(line);
            if (!found.hasMatch() || !large.contains(found.captured(1)))
                continue;
            const TableDefinition *table = findTable(found.captured(1));
            ASSERT_NE(table, nullptr) << line.toStdString();
            const QStringList fields = seekableFields(*table, sql);
            EXPECT_TRUE(fields.isEmpty()) << line.toStdString() << " where "
                                          << fields.join(u',').toStdString() << " could seek:\n"
                                          << sql.toStdString();
        }
        ++checked;
    }
    EXPECT_GT(checked, 30);
}
