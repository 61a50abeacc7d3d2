/*
 * Runs the table engine against a database file and checks what it leaves behind: the sequence of
 * progress records, the error text and the file itself. The starting points are an empty folder, a
 * complete database, a table renamed in another case and a file of plain bytes. Tests go through
 * the fixture's runEngine() and then read m_lastError, or build a SqliteTableEngine themselves and
 * hand it the session, the run options and the table definitions before run(). Where a test
 * replaces the file or reads its bytes, it closes the connection first.
 */
#include "EngineFixture.h"
#include "storage/core/Storage.h"

#include <stdexcept>

using namespace tolvane;

namespace {

class TableEngineRun : public test::EngineTest
{
};

} // namespace

// An empty folder gives Start, a Verify and a Create for each table in turn, then Finish: 1 + 2 *
// 37 + 1 = 76 records. The second run gives 1 + 37 + 1 = 39, because no table needs creating.
TEST_F(TableEngineRun, EmptyFolderCreatesEveryTableAndASecondRunOnlyVerifies)
{
    const QList<TableCheckInfo> first = runEngine();
    QStringList expected{QStringLiteral("Start")};
    const QList<TableDefinition> &tables = tableDefinitions();
    for (qsizetype i = 0; i < tables.size(); ++i) {
        for (const char *kind : {"Verify", "Create"})
            expected << QStringLiteral("%1 %2/37 %3")
                            .arg(QLatin1StringView(kind))
                            .arg(i + 1)
                            .arg(tables[i].fileName);
    }
    expected << QStringLiteral("Finish");
    EXPECT_EQ(describe(first), expected);
    EXPECT_EQ(m_lastError, QString());
    EXPECT_TRUE(QFile::exists(databaseFile()));

    // PRAGMA table_list tells STRICT tables; the indexes are the definitions' own names.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT count(*) FROM pragma_table_list WHERE schema = 'main' "
                              "AND type = 'table' AND strict = 1 AND name NOT LIKE 'sqlite%'"))
            .toInt(),
        37);
    QStringList expectedIndexes;
    for (const TableDefinition &table : tables) {
        for (const IndexDefinition &index : table.indexes) {
            // Primary indexes are left out because the query below finds only indexes made by a
            // CREATE INDEX statement.
            if (!index.isPrimary())
                expectedIndexes << table.sqlName() + QStringLiteral("__") + index.name;
        }
    }
    QStringList indexes;
    // SQLite keeps NULL in the sql column for indexes it makes itself for PRIMARY KEY and UNIQUE
    // constraints, so the filter drops those.
    QSqlQuery query = sql(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL"));
    while (query.next())
        indexes << query.value(0).toString();
    // The query has no ORDER BY, so both lists are put in the same order before they are compared.
    expectedIndexes.sort(Qt::CaseInsensitive);
    indexes.sort(Qt::CaseInsensitive);
    // The fixed number catches an index lost from the definitions, which would shorten both lists
    // alike and pass the comparison below.
    EXPECT_EQ(indexes.size(), 73);
    EXPECT_EQ(indexes, expectedIndexes);

    // SQLite changes this number with every schema change, so the same value after the second run
    // shows that nothing was created, dropped or altered.
    const int schemaVersion = scalar(QStringLiteral("PRAGMA schema_version")).toInt();
    const QList<TableCheckInfo> second = runEngine();
    QStringList verifyOnly{QStringLiteral("Start")};
    for (qsizetype i = 0; i < tables.size(); ++i)
        verifyOnly << QStringLiteral("Verify %1/37 %2").arg(i + 1).arg(tables[i].fileName);
    verifyOnly << QStringLiteral("Finish");
    EXPECT_EQ(describe(second), verifyOnly);
    EXPECT_EQ(m_lastError, QString());
    EXPECT_EQ(scalar(QStringLiteral("PRAGMA schema_version")).toInt(), schemaVersion);
    EXPECT_FALSE(QDir(m_installation.filePath(QStringLiteral("data/backup"))).exists());
}

TEST_F(TableEngineRun, FalseAnswerStopsTheRunAndFinishStillArrives)
{
    struct Case
    {
        const char *name;
        bool prepared; // the database already holds every table
        TableCheckInfo::Kind stopAt;
        // Compared with info.current, which counts tables from 1; the Start record carries 0.
        qint32 stopTable;
        // Stopping leaves an error only while tables are missing; on a complete database a stop is
        // no failure.
        bool errorExpected;
        int records; // records up to the stop, Finish included
    };
    // On an empty folder, stopping at Verify 5 gives Start, four Verify and Create pairs, the
    // fifth Verify and Finish: 1 + 8 + 1 + 1 = 11. Stopping at Create 3 gives 1 + 6 + 1 = 8. With
    // every table present there are no Creates, so Verify 10 gives 1 + 10 + 1 = 12.
    const Case cases[] = {
        {"Verify of table 5 on an empty folder", false, TableCheckInfo::Verify, 5, true, 11},
        {"Create of table 3 on an empty folder", false, TableCheckInfo::Create, 3, true, 8},
        {"Verify of table 10 on a good database", true, TableCheckInfo::Verify, 10, false, 12},
        {"Start", true, TableCheckInfo::Start, 0, false, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own fresh file. The connection is closed before the file is removed,
        // so that no open handle still refers to the old one.
        closeDatabase();
        QFile::remove(databaseFile());
        openConnection();
        if (c.prepared)
            runEngine();
        const QList<TableCheckInfo> records = runEngine([&c](const TableCheckInfo &info) {
            return !(info.kind == c.stopAt && info.current == c.stopTable);
        });
        EXPECT_EQ(records.size(), c.records) << describe(records).join(u',').toStdString();
        EXPECT_EQ(records.first().kind, TableCheckInfo::Start);
        EXPECT_EQ(records.last().kind, TableCheckInfo::Finish);
        EXPECT_EQ(!m_lastError.isEmpty(), c.errorExpected) << m_lastError.toStdString();
    }
    // Stopped at its Create, the first table is left missing and the error text names it.
    closeDatabase();
    QFile::remove(databaseFile());
    openConnection();
    runEngine([](const TableCheckInfo &info) { return info.kind != TableCheckInfo::Create; });
    EXPECT_TRUE(m_lastError.contains(QStringLiteral("accounts.DB is missing")))
        << m_lastError.toStdString();
}

TEST_F(TableEngineRun, ExceptionFromTheCallbackStillGetsFinishAndGoesOn)
{
    // With all tables present the run sends no Create, so the throw at the second Verify comes at
    // the third record and Finish is the fourth.
    runEngine();
    QList<TableCheckInfo::Kind> kinds;
    SqliteTableEngine engine;
    engine.handOverSession(QStringLiteral("Tolvane"));
    engine.setRunOptions({false, m_installation.dataPath(), [&kinds](const TableCheckInfo &info) {
                              kinds << info.kind;
                              if (info.kind == TableCheckInfo::Verify && info.current == 2)
                                  throw std::runtime_error("callback failed");
                              return true;
                          }});
    for (const TableDefinition &table : tableDefinitions())
        engine.addTable(table);
    // The exception has to reach the caller of run() unchanged, but only after the callback has
    // received Finish.
    EXPECT_THROW(engine.run(), std::runtime_error);
    EXPECT_EQ(kinds.last(), TableCheckInfo::Finish);
    EXPECT_EQ(kinds.size(), 4);
    // The exception is itself the report, so no error text is set beside it.
    EXPECT_EQ(engine.lastError(), QString());
}

TEST_F(TableEngineRun, WorksWithoutAnOpenConnection)
{
    closeDatabase();
    SqliteTableEngine engine;
    engine.handOverSession(QStringLiteral("Tolvane"));
    engine.setRunOptions({false, m_installation.dataPath(), {}});
    for (const TableDefinition &table : tableDefinitions())
        engine.addTable(table);
    engine.run();
    EXPECT_EQ(engine.lastError(), QString());
    EXPECT_TRUE(QFile::exists(databaseFile()));
    // Whatever connection the engine opened for its own use must be gone again after the run.
    EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());
    openConnection();
}

TEST_F(TableEngineRun, KeysAreNeverReused)
{
    runEngine();
    for (const char *name : {"Ann", "Bob", "Cy"}) {
        QSqlQuery insert(database());
        insert.prepare(QStringLiteral("INSERT INTO personaldetails (Firstname) VALUES (?)"));
        insert.addBindValue(QString::fromLatin1(name));
        ASSERT_TRUE(insert.exec());
    }
    // Ann, Bob and Cy have the keys 1, 2 and 3. Removing the highest is the telling case: a plain
    // SQLite rowid would give 3 out again, while the next key here must be 4.
    sql(QStringLiteral("DELETE FROM personaldetails WHERE PersonalUnique = 3"));
    QSqlQuery insert(database());
    ASSERT_TRUE(
        insert.exec(QStringLiteral("INSERT INTO personaldetails (Firstname) VALUES ('Di')")));
    EXPECT_EQ(insert.lastInsertId().toInt(), 4);
}

TEST_F(TableEngineRun, TableNamesMatchWithoutRegardToCase)
{
    runEngine();
    const TableDefinition &membership = *findTable(u"Membership.DB");
    QString create = storage::createTableSql(membership);
    // The quotes are part of the search text, so only the whole identifier changes and not a
    // longer name that contains it.
    create.replace(QStringLiteral("\"Membership\""), QStringLiteral("\"MEMBERSHIP\""));
    sql(QStringLiteral("DROP TABLE Membership"));
    sql(create);
    // Dropping the table dropped its indexes too. Without this one the run would have an index to
    // restore, and the test could not tell that from a failed name match.
    sql(QStringLiteral("CREATE INDEX \"membership__idxMemberTypeNo\" ON \"MEMBERSHIP\" "
                       "(\"MemberTypeNo\")"));

    const QList<TableCheckInfo> records = runEngine();
    EXPECT_EQ(changes(records), QStringList());
    EXPECT_EQ(m_lastError.toStdString(), "");
}

TEST_F(TableEngineRun, AFileThatIsNoDatabaseIsReportedAndLeftAlone)
{
    closeDatabase();
    {
        QFile file(databaseFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A SQLite file begins with a fixed header text, so a file filled with x is refused as no
        // database. The inner block closes the file, which writes out its bytes before the
        // connection is opened.
        file.write(QByteArray(8192, 'x'));
    }
    openConnection();
    const QList<TableCheckInfo> records = runEngine();
    EXPECT_EQ(records.last().kind, TableCheckInfo::Finish);
    EXPECT_EQ(changes(records), QStringList());
    EXPECT_TRUE(m_lastError.startsWith(QStringLiteral("The database cannot be read")))
        << m_lastError.toStdString();
    closeDatabase();
    QFile file(databaseFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray(8192, 'x'));
}
