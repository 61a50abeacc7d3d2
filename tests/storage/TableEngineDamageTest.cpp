#include "SmallPageCentre.h"

#include "storage/core/LostPages.h"
#include "storage/core/Storage.h"
#include "storage/core/TableRepair.h"

#include <QSqlError>

using namespace tolvane;

namespace {

const QString Accounts = QStringLiteral("accounts");
const QString Register = QStringLiteral("register");

// A filled centre damaged where no table's own check looks, or where a repair was cut off.
class TableEngineDamage : public test::SmallPageCentre
{
protected:
    void SetUp() override
    {
        SmallPageCentre::SetUp();
        fillAccountsAndRegister();
    }

    // Frees the pages of the last 2000 rows of the register: the freelist then has a trunk.
    void freeRegisterPages()
    {
        sql(QStringLiteral("DELETE FROM register WHERE rowid > 1000"));
        sql(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }

    int freelistTrunk() const
    {
        QFile file(databaseFile());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray header = file.read(100);
        return int(quint8(header[32])) << 24 | int(quint8(header[33])) << 16 |
               int(quint8(header[34])) << 8 | int(quint8(header[35]));
    }

    // Ordinary work on the accounts: 95 rows corrected, 95 deleted.
    static void correctAndDelete()
    {
        sql(QStringLiteral("UPDATE accounts SET MoneyValue = -1, \"Transaction\" = 'Corrected' "
                           "WHERE \"Unique\" % 31 = 0 AND \"Unique\" <= 2945"));
        sql(QStringLiteral("DELETE FROM accounts WHERE \"Unique\" % 31 = 1 AND \"Unique\" <= 2915"));
    }

    // Rows that are not among the expected ones, and expected ones that are missing.
    static void expectRows(const QString &table, const QSet<QString> &expected)
    {
        const QSet<QString> found = rowsOf(table);
        EXPECT_EQ(QSet<QString>(found).subtract(expected).size(), 0) << "rows back or changed";
        EXPECT_EQ(QSet<QString>(expected).subtract(found).size(), 0) << "rows lost";
    }

    // The file passes its full check, a second start changes nothing, and every table takes a
    // new row (its rules aside: the write is what is tried).
    void expectSoundAndWritable()
    {
        EXPECT_EQ(scalar(QStringLiteral("PRAGMA integrity_check")).toString().toStdString(), "ok");
        const QList<TableCheckInfo> again = runEngine();
        EXPECT_EQ(changes(again).join(u',').toStdString(), "");
        EXPECT_EQ(m_lastError.toStdString(), "");
        sql(QStringLiteral("PRAGMA ignore_check_constraints = ON"));
        for (const TableDefinition &table : tableDefinitions()) {
            QSqlQuery insert(database());
            EXPECT_TRUE(insert.exec(QStringLiteral("INSERT INTO %1 DEFAULT VALUES")
                                        .arg(storage::quote(table.sqlName()))))
                << table.sqlName().toStdString() << ": "
                << insert.lastError().text().toStdString();
        }
        sql(QStringLiteral("PRAGMA ignore_check_constraints = OFF"));
    }
};

// Where the file is destroyed before the start; every case keeps every row.
struct OutsideDamage
{
    const char *name;
    bool sequence;   // the page of the key counters' table
    bool freelist;   // the freelist's trunk page
    bool accountsRoot;
};

void PrintTo(const OutsideDamage &damage, std::ostream *out)
{
    *out << damage.name;
}

class DamageOutsideTheTables : public TableEngineDamage,
                               public ::testing::WithParamInterface<OutsideDamage>
{
};

} // namespace

// The repair is cut off after its commit and before its clean-up (as a kill leaves it: the
// damaged table's pages cut loose, the clean-up owed). The next start finishes the clean-up
// first; ordinary work follows, then the same table is destroyed again: its rows are exactly
// the current ones, none back from the dead, none old, none twice.
TEST_F(TableEngineDamage, ARepairCutOffBeforeItsCleanUpBringsNoOldRowBack)
{
    closeDatabase();
    overwrite(rootOf(Accounts));
    openConnection();
    {
        QSqlDatabase db = database();
        Result<salvage::LostPages> lost = salvage::LostPages::scan(db);
        ASSERT_TRUE(lost);
        const Result<operations::Repair> cutOff =
            operations::repairTable(db, *findTable(Accounts), *lost);
        ASSERT_TRUE(cutOff) << cutOff.failure().text().toStdString();
        ASSERT_TRUE(cutOff->cutLoose);
        ASSERT_TRUE(operations::cleanUpOwed(db));
    }
    runEngine();
    EXPECT_EQ(m_lastError.toStdString(), "");
    EXPECT_FALSE(operations::cleanUpOwed(database()));
    EXPECT_EQ(scalar(QStringLiteral("PRAGMA quick_check")).toString().toStdString(), "ok");

    correctAndDelete();
    const QSet<QString> current = rowsOf(Accounts);
    ASSERT_EQ(current.size(), RowsPerTable - 95);
    closeDatabase();
    overwrite(rootOf(Accounts));
    openConnection();
    runEngine();
    EXPECT_EQ(m_lastError.toStdString(), "");
    expectRows(Accounts, current);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name LIKE "
                                     "'accounts\\_\\_kept\\_%' ESCAPE '\\'"))
                  .toInt(),
              0);
    expectSoundAndWritable();
}

// An old copy of rows lies on a page no tree leads to; the table's tree, damaged elsewhere,
// still holds their current versions. Those are kept; the old copies are set aside and named.
TEST_F(TableEngineDamage, ARowFoundUnderAKeyTheTableHoldsIsSetAsideNotMadeASecondRow)
{
    const QString create = scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = "
                                                 "'accounts'"))
                               .toString();
    sql(QString(create).replace(QStringLiteral("accounts"), QStringLiteral("oldcopy")));
    sql(QStringLiteral("INSERT INTO oldcopy SELECT * FROM accounts WHERE \"Unique\" BETWEEN 100 "
                       "AND 110"));
    // Cut loose as a program killed long ago would have left it: no tree leads to its page.
    sql(QStringLiteral("PRAGMA writable_schema = ON"));
    sql(QStringLiteral("DELETE FROM sqlite_master WHERE tbl_name = 'oldcopy'"));
    sql(QStringLiteral("PRAGMA writable_schema = RESET"));
    sql(QStringLiteral("UPDATE accounts SET \"Transaction\" = 'Corrected' WHERE \"Unique\" "
                       "BETWEEN 100 AND 110"));
    const QSet<QString> current = rowsOf(Accounts);
    sql(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    closeDatabase();
    const CommandResult leaves = sqliteTool(QStringLiteral(
        "SELECT pageno FROM dbstat WHERE name = 'accounts' AND pagetype = 'leaf' ORDER BY pageno "
        "DESC LIMIT 1"));
    overwrite(leaves.output.toInt());

    openConnection();
    runEngine();
    EXPECT_EQ(m_lastError.toStdString(), "");
    const QSet<QString> saved = rowsOf(Accounts);
    EXPECT_TRUE(current.contains(saved)) << "no old version among the current rows";
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM accounts WHERE \"Unique\" BETWEEN 100 "
                                     "AND 110 AND \"Transaction\" = 'Corrected'"))
                  .toInt(),
              11);
    const QString kept = scalar(QStringLiteral("SELECT name FROM sqlite_master WHERE name LIKE "
                                               "'accounts\\_\\_kept\\_%' ESCAPE '\\'"))
                             .toString();
    ASSERT_FALSE(kept.isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE \"Unique\" BETWEEN 100 AND "
                                     "110 AND \"Transaction\" <> 'Corrected'")
                         .arg(kept))
                  .toInt(),
              11);
    EXPECT_TRUE(m_notices.join(u'\n').contains(
        QStringLiteral("11 rows found under keys that rows of the table hold with other values "
                       "were kept aside in the table %1.")
            .arg(kept)))
        << m_notices.join(u'\n').toStdString();
    expectSoundAndWritable();
}

TEST_P(DamageOutsideTheTables, IsMendedWithEveryRowKept)
{
    const OutsideDamage &damage = GetParam();
    if (damage.freelist)
        freeRegisterPages();
    const QSet<QString> accounts = rowsOf(Accounts);
    const QSet<QString> registers = rowsOf(Register);
    const int highestKey = scalar(QStringLiteral("SELECT max(\"Unique\") FROM accounts")).toInt();
    closeDatabase();
    QList<int> pages;
    if (damage.sequence)
        pages << rootOf(QStringLiteral("sqlite_sequence"));
    if (damage.freelist)
        pages << freelistTrunk();
    if (damage.accountsRoot)
        pages << rootOf(Accounts);
    for (const int page : pages) {
        ASSERT_GT(page, 1);
        overwrite(page);
    }

    openConnection();
    runEngine();
    EXPECT_EQ(m_lastError.toStdString(), "");
    expectRows(Accounts, accounts);
    expectRows(Register, registers);
    ASSERT_EQ(backups().size(), 1);
    const QString copy = QStringLiteral("data/backup/") + backups().first();
    EXPECT_TRUE(m_notices.join(u'\n').contains(copy)) << m_notices.join(u'\n').toStdString();
    QSqlQuery insert(database());
    ASSERT_TRUE(insert.exec(QStringLiteral("INSERT INTO accounts (AccountYear) VALUES ('2025')")))
        << insert.lastError().text().toStdString();
    EXPECT_EQ(insert.lastInsertId().toInt(), highestKey + 1);
    expectSoundAndWritable();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamageOutsideTheTables,
    ::testing::Values(OutsideDamage{"KeyCountersPage", true, false, false},
                      OutsideDamage{"FreelistTrunk", false, true, false},
                      OutsideDamage{"TableAndFreelist", false, true, true}),
    [](const ::testing::TestParamInfo<OutsideDamage> &info) {
        return std::string(info.param.name);
    });
