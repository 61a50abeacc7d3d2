/*
 * Tests the layer between the table definitions and the SQLite file: the SQL for tables and
 * indexes, the settings of the opened connection, and the conversion of values to and from their
 * stored form. Tests that open the database themselves keep their handles and queries in an inner
 * block, so that these are gone before closeDatabase() runs. The conversion tests call the
 * functions directly, while the clock test also sends a row through a table and looks at the text
 * in the file.
 */
#include "storage/core/Storage.h"

#include "storage/core/Database.h"
#include "storage/core/Fields.h"
#include "storage/core/Table.h"
#include "support/TempInstallation.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace tolvane;

TEST(Storage, EveryDefinitionCreatesItsTableAndIndexes)
{
    test::TempInstallation installation;
    {
        const Result<QSqlDatabase> opened = openDatabase(installation.dataPath());
        ASSERT_TRUE(opened);
        QSqlDatabase db = *opened;
        ASSERT_TRUE(db.isOpen());
        QSqlQuery query(db);
        int indexes = 0;
        for (const TableDefinition &table : tableDefinitions()) {
            ASSERT_TRUE(query.exec(storage::createTableSql(table)))
                << table.fileName.toStdString() << ": " << query.lastError().text().toStdString();
            for (const QString &statement : storage::createIndexSql(table)) {
                // Index names are shared by the whole SQLite database, so two tables with an index
                // of the same name would fail here if the statements did not tell them apart.
                ASSERT_TRUE(query.exec(statement)) << query.lastError().text().toStdString();
                ++indexes;
            }
        }
        // The loop only runs the statements it is given and would not notice a lost index. The
        // fixed total does, and has to be changed along with the definitions.
        EXPECT_EQ(indexes, 73);
    }
    closeDatabase();
}

// A payment committed and printed on a receipt must survive a power cut: WAL with full
// synchronisation, and a busy time-out so that programs sharing the file wait for each other.
TEST(Storage, TheConnectionCommitsDurably)
{
    test::TempInstallation installation;
    {
        const Result<QSqlDatabase> opened = openDatabase(installation.dataPath());
        ASSERT_TRUE(opened);
        QSqlDatabase db = *opened;
        ASSERT_TRUE(db.isOpen());
        QSqlQuery query(db);
        // For synchronous, 2 means FULL. SQLite keeps that setting per connection and not in the
        // file, so it must be read through the connection that openDatabase() returned.
        const QList<QPair<const char *, QVariant>> pragmas = {
            {"PRAGMA synchronous", 2}, {"PRAGMA journal_mode", QStringLiteral("wal")}};
        for (const auto &[pragma, expected] : pragmas) {
            ASSERT_TRUE(query.exec(QLatin1StringView(pragma)) && query.next()) << pragma;
            EXPECT_EQ(query.value(0).toString(), expected.toString()) << pragma;
        }
    }
    closeDatabase();
}

// A database that cannot take the write-ahead journal (here another program reads it in the
// old journal mode, so the mode cannot change) is not opened as if its writes were safe.
TEST(Storage, ADatabaseThatRefusesTheWriteAheadJournalIsNotOpened)
{
    test::TempInstallation installation;
    const QString file = storage::databaseFile(installation.dataPath());
    // SQLite creates a missing file but not a missing folder.
    ASSERT_TRUE(QDir().mkpath(installation.dataPath()));
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "old mode");
        other.setDatabaseName(file);
        ASSERT_TRUE(other.open());
        QSqlQuery reading(other);
        ASSERT_TRUE(reading.exec("CREATE TABLE t (x)"));
        ASSERT_TRUE(reading.exec("BEGIN"));
        // BEGIN alone takes no lock. Reading from the table takes the shared lock, and the open
        // transaction holds it while openDatabase() tries to change the journal mode.
        ASSERT_TRUE(reading.exec("SELECT count(*) FROM t") && reading.next());

        const Result<QSqlDatabase> opened = openDatabase(installation.dataPath());
        ASSERT_FALSE(opened);
        EXPECT_TRUE(opened.failure().text().contains(file))
            << opened.failure().text().toStdString();
        // A refused open must leave no connection under the program's name, or later code could
        // find it there and write in the old mode.
        EXPECT_FALSE(QSqlDatabase::contains(QLatin1StringView(storage::ConnectionName)));
        // A SELECT still in progress would keep its read lock beyond the COMMIT.
        reading.finish();
        ASSERT_TRUE(reading.exec("COMMIT"));
    }
    QSqlDatabase::removeDatabase("old mode");
    // With the reader gone the same call succeeds, which shows that the lock was the reason for
    // the refusal.
    EXPECT_TRUE(openDatabase(installation.dataPath()));
    closeDatabase();
}

TEST(Storage, AlphaIsCutToSizeAndEmptyTextIsNull)
{
    const FieldDefinition surname{QStringLiteral("Surname"), FieldType::Alpha, 25};
    // Text that is too long is shortened, not refused: 60 characters become 25.
    EXPECT_EQ(storage::toStored(surname, QString(60, u'x')).toString().size(), 25);
    EXPECT_TRUE(storage::toStored(surname, QString()).isNull());
    const FieldDefinition date{QStringLiteral("DOB"), FieldType::Date, 1};
    EXPECT_EQ(storage::toStored(date, QDate(2024, 2, 29)).toString(), QStringLiteral("2024-02-29"));
    EXPECT_EQ(storage::fromStored(date, QStringLiteral("2024-02-29")).toDate(), QDate(2024, 2, 29));
    // Unique is an SQL keyword and could not stand as a column name without the quotes.
    EXPECT_EQ(storage::quote(u"Unique"), QStringLiteral("\"Unique\""));
}

TEST(Storage, TimestampsAreReadInTheirStoredShapeOnly)
{
    const FieldDefinition start{QStringLiteral("Start"), FieldType::Timestamp, 1};
    const QDateTime stored(QDate(2024, 3, 10), QTime(9, 5, 7, 250));
    // The stored form must go down to the millisecond, or the 250 would be lost on the way.
    EXPECT_EQ(storage::fromStored(start, storage::toStored(start, stored)).toDateTime(), stored);
    struct Case
    {
        const char *text;
        QDateTime read;
    };
    // Only the first text is a timestamp. The others each break one rule: a day February does not
    // have, the hour 24, a T in place of the space, missing milliseconds, and a letter among the
    // digits.
    const Case cases[] = {
        {"2024-12-31 23:59:59.999", QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59, 999))},
        {"2024-02-30 09:00:00.000", QDateTime()},
        {"2024-03-10 24:00:00.000", QDateTime()},
        {"2024-03-10T09:00:00.000", QDateTime()},
        {"2024-03-10 09:00:00", QDateTime()},
        {"2024-03-1x 09:00:00.000", QDateTime()},
    };
    for (const Case &c : cases) {
        const QDateTime read = storage::fromStored(start, QString::fromLatin1(c.text)).toDateTime();
        EXPECT_EQ(read.isValid(), c.read.isValid()) << c.text;
        // The values are compared only where a valid one is expected; for the rest the check above
        // has settled it.
        EXPECT_TRUE(!c.read.isValid() || read == c.read) << c.text;
    }
}

// A time the local clock skips (London's spring change) is still the time that was written:
// it is stored as written, read back as written, and a value moved to it from the instant it
// would fall on is a change.
TEST(Storage, ATimeTheLocalClockSkipsIsStoredAndReadAsWritten)
{
    // Changes the time zone of the whole process, and tzset() makes the C library take it up. The
    // destructor puts the earlier value back, so this also happens when a failed ASSERT leaves the
    // test early.
    struct InLondon
    {
        InLondon() : before(qgetenv("TZ")) { qputenv("TZ", "Europe/London"), tzset(); }
        ~InLondon() { qputenv("TZ", before), tzset(); }
        QByteArray before;
    } zone;
    const test::TestDatabase db({QStringLiteral("sched.DB")});
    namespace sched = fields::sched;
    const QDate day(2027, 3, 28);
    const QDateTime skipped(day, QTime(1, 30));
    // On this day the clocks go from 01:00 straight to 02:00, so 01:30 does not exist. If it were
    // valid here, the London zone would not be in force and the rest would prove nothing.
    ASSERT_FALSE(skipped.isValid());
    const Table sessions(tables::sched);

    Row row = sessions.newRow();
    row.set(sched::Start, skipped);
    row.set(sched::Finish, QDateTime(day, QTime(2, 30)));
    row.set(sched::Caption, QStringLiteral("Judo"));
    const Result<qint32> id = sessions.post(row);
    ASSERT_TRUE(id);
    // Looks at the stored text itself, so that an error in writing cannot be hidden by a matching
    // error in reading.
    EXPECT_EQ(db.scalar("SELECT Start FROM sched").toString(),
              QStringLiteral("2027-03-28 01:30:00.000"));
    const Result<std::optional<Row>> read = sessions.get(*id);
    // Asks two things: that the read did not fail, and that it found a row.
    ASSERT_TRUE(read && *read);
    const QDateTime start = (*read)->timestamp(sched::Start);
    // The value read back is valid although the one written was not, and it keeps the same date
    // and clock time.
    EXPECT_TRUE(start.isValid());
    EXPECT_EQ(start.date(), day);
    EXPECT_EQ(start.time(), QTime(1, 30));

    // 01:30 read forward is the instant of 02:30 summer time, yet another time to show.
    Row moved = **read;
    moved.set(sched::Start, QDateTime(day, QTime(2, 30)));
    // Compared as instants the two times could count as equal, and the move to 02:30 would never
    // be saved.
    EXPECT_TRUE(moved.isChanged(sched::Start));
    ASSERT_TRUE(sessions.post(moved, **read));
    EXPECT_EQ(db.scalar("SELECT Start FROM sched").toString(),
              QStringLiteral("2027-03-28 02:30:00.000"));
}

TEST(Storage, OnlyNameKeysOfIndexesIgnoreCase)
{
    struct Case
    {
        const char *table;
        const char *index;
        const char *statement;
    };
    // The index name is the table's name, two underscores and the index's own name. Among these
    // keys only Clubname gets COLLATE NOCASE; the caption, the start time and the number keys do
    // not, and descending and unique keys keep their own marks.
    const Case cases[] = {
        {"clubnames.DB", "idxClubName",
         "CREATE INDEX \"clubnames__idxClubName\" ON \"clubnames\" (\"Clubname\" COLLATE NOCASE)"},
        {"sched.DB", "idxSchedStart",
         "CREATE INDEX \"sched__idxSchedStart\" ON \"sched\" (\"Start\")"},
        {"Resources.DB", "idxCaption",
         "CREATE INDEX \"Resources__idxCaption\" ON \"Resources\" (\"Caption\")"},
        {"oldgrades.DB", "idxgradenumber_person",
         "CREATE INDEX \"oldgrades__idxgradenumber_person\" ON \"oldgrades\" "
         "(\"Gradepersonunique\" DESC, \"Gradenumber\" DESC)"},
        {"Resources.DB", "idxResourceID",
         "CREATE UNIQUE INDEX \"Resources__idxResourceID\" ON \"Resources\" (\"ResourceID\")"},
    };
    for (const Case &c : cases) {
        const TableDefinition *table = findTable(QString::fromLatin1(c.table));
        ASSERT_NE(table, nullptr);
        const IndexDefinition *index = table->index(QString::fromLatin1(c.index));
        ASSERT_NE(index, nullptr) << c.index;
        const QStringList statements = storage::createIndexSql(*table);
        // The first entry of indexes has no CREATE INDEX statement, so the statements lie one
        // place lower: the entry at position 3 has its statement at position 2.
        const qsizetype secondary = index - table->indexes.constData() - 1;
        // For a position outside the list value() gives an empty string, so the comparison fails
        // and the test does not crash.
        EXPECT_EQ(statements.value(secondary).toStdString(), c.statement);
    }
}
