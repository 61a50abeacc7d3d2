/*
 * Runs the table engine on databases that were altered or damaged on purpose and checks what it
 * reports, what it changes and what it keeps. Each test starts from a database the engine has just
 * made, spoils it with SQL or by overwriting a page, then runs the engine again. The function
 * passed to runEngine answers each progress record, and false refuses the step or stops the
 * changes. Results are read from the records, the error text, the tables and the backup folder.
 * Most repairs end with a further run that must find nothing to do.
 */
#include "EngineFixture.h"

#include <algorithm>

using namespace tolvane;

namespace {

class TableEngineRepair : public test::EngineTest
{
protected:
    void SetUp() override
    {
        // The base class has to prepare the installation before the engine can run. This first run
        // creates the tables, so differences found later come from the test itself.
        test::EngineTest::SetUp();
        runEngine();
        ASSERT_EQ(m_lastError, QString());
    }

    QStringList backups() const
    {
        // The pattern leaves out names ending in ".db.partial", so an unfinished copy is not
        // counted as a backup.
        return QDir(m_installation.filePath(QStringLiteral("data/backup")))
            .entryList({QStringLiteral("*.db")}, QDir::Files);
    }

    QStringList indexesOf(const QString &table)
    {
        QSqlQuery query(database());
        // Indexes SQLite makes by itself for a key or UNIQUE rule have no SQL text and are left
        // out. The names come in byte order, so "idxA" stands before "idx_".
        query.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND "
                                     "tbl_name = ? AND sql IS NOT NULL ORDER BY name"));
        query.addBindValue(table);
        EXPECT_TRUE(query.exec());
        QStringList names;
        while (query.next())
            names << query.value(0).toString();
        return names;
    }

    // Closes the connection and overwrites one leaf page in the middle of the table with
    // rubbish; the table must already span several pages.
    void damageMiddleLeaf(const QString &table)
    {
        // The connection is closed first so that the rows are in the file itself and no cached
        // page hides the damage. The caller must open it again.
        closeDatabase();
        const CommandResult leaves = sqliteTool(
            QStringLiteral("SELECT pageno FROM dbstat WHERE name = '%1' AND pagetype = 'leaf' "
                           "ORDER BY pageno")
                .arg(table));
        const QStringList pages = leaves.output.split(u'\n');
        // A failed ASSERT in a helper leaves only the helper, and the calling test runs on. With
        // four leaves the third is taken, so rows on both sides of the damage survive.
        ASSERT_GE(pages.size(), 4) << leaves.errors.toStdString();
        const int pageSize = sqliteTool(QStringLiteral("PRAGMA page_size")).output.toInt();
        QFile file(databaseFile());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // SQLite numbers its pages from 1, so page 9 starts after eight whole pages. The product
        // is worked out in 64 bits to hold for large files.
        ASSERT_TRUE(file.seek(qint64(pages[pages.size() / 2].toInt() - 1) * pageSize));
        file.write(QByteArray(pageSize, char(0xA5)));
    }

    void expectCleanSecondRun()
    {
        // A table reported again here would mean that the repair left something that still does
        // not match its definition, and each start would then repeat the work.
        const QList<TableCheckInfo> records = runEngine();
        EXPECT_EQ(changes(records).join(u','), QString());
        EXPECT_EQ(m_lastError.toStdString(), "");
    }
};

} // namespace

// A copy cut off by a kill or a full disk is left under a name no backup has; the next
// backup removes it, so the folder holds whole backups only.
TEST_F(TableEngineRepair, OnlyWholeBackupsStayInTheBackupFolder)
{
    const QDir folder(m_installation.filePath(QStringLiteral("data/backup")));
    ASSERT_TRUE(QDir().mkpath(folder.path()));
    QFile cutOff(folder.filePath(QStringLiteral("tolvane-20240101-000000.db.partial")));
    ASSERT_TRUE(cutOff.open(QIODevice::WriteOnly));
    cutOff.close();
    // A backup is made only when a table is about to be changed in this way, so the test needs a
    // difference that leads to a Modify.
    sql(QStringLiteral("ALTER TABLE awards DROP COLUMN Place"));

    runEngine();
    EXPECT_EQ(m_lastError.toStdString(), "");
    EXPECT_EQ(backups().size(), 1);
    // The first listing takes only whole backups and this one takes every file. They are equal
    // only if the partial copy is gone.
    EXPECT_EQ(folder.entryList(QDir::Files), backups());
}

TEST_F(TableEngineRepair, ModifyKeepsEveryRowAndKeyWhenAColumnWasDropped)
{
    sql(QStringLiteral("INSERT INTO awards (AwardUnique, AwardDate, Description, Place) VALUES "
                       "(7, '2024-05-01', 'Kata', 'First'), (8, '2024-06-01', 'Kumite', NULL), "
                       "(9, '2024-07-01', 'Kata', 'Third')"));
    // Removing the highest key tells a kept key counter from one worked out anew: the rows left
    // would give 3 as the next key, the counter gives 4.
    sql(QStringLiteral("DELETE FROM awards WHERE \"Unique\" = 3"));
    sql(QStringLiteral("ALTER TABLE awards DROP COLUMN Place"));

    const QList<TableCheckInfo> records = runEngine();
    EXPECT_EQ(changes(records), QStringList{QStringLiteral("Modify 3/37 awards.DB")});
    EXPECT_EQ(m_lastError.toStdString(), "");
    EXPECT_EQ(backups().size(), 1);

    QSqlQuery rows = sql(QStringLiteral(
        "SELECT \"Unique\", AwardUnique, AwardDate, Description, Place FROM awards ORDER BY 1"));
    QStringList seen;
    while (rows.next()) {
        // Place is expected to come back empty, since its values went with the dropped column. Any
        // value found there would show as "?".
        seen << QStringLiteral("%1 %2 %3 %4 %5")
                    .arg(rows.value(0).toInt())
                    .arg(rows.value(1).toInt())
                    .arg(rows.value(2).toString(), rows.value(3).toString())
                    .arg(rows.value(4).isNull() ? QStringLiteral("null") : QStringLiteral("?"));
    }
    EXPECT_EQ(seen, (QStringList{QStringLiteral("1 7 2024-05-01 Kata null"),
                                 QStringLiteral("2 8 2024-06-01 Kumite null")}));
    EXPECT_EQ(indexesOf(QStringLiteral("awards")),
              (QStringList{QStringLiteral("awards__idxAwardUnique"),
                           QStringLiteral("awards__idx_awardUnique_date")}));
    QSqlQuery insert(database());
    ASSERT_TRUE(insert.exec(
        QStringLiteral("INSERT INTO awards (AwardUnique, AwardDate) VALUES (1, '2024-08-01')")));
    // Key 3 was used once and must not be given out again, even though its row was deleted before
    // the table was rebuilt.
    EXPECT_EQ(insert.lastInsertId().toInt(), 4);
    expectCleanSecondRun();
}

// A newer version's columns: the values of one that holds some are kept with their rows' keys
// and the start says where; one empty in every row goes without a word.
TEST_F(TableEngineRepair, ModifyKeepsTheValuesOfANewerVersionsColumnsWithTheirKeys)
{
    sql(QStringLiteral("ALTER TABLE personaldetails ADD COLUMN EmailAddress2 TEXT"));
    sql(QStringLiteral("ALTER TABLE personaldetails ADD COLUMN Pronouns TEXT"));
    // Only rows 4 and 9 have a value in EmailAddress2, and no row has one in Pronouns. So the
    // notice must speak of 2 rows and must not name Pronouns.
    sql(QStringLiteral("INSERT INTO personaldetails (PersonalUnique, Surname, EmailAddress2) "
                       "VALUES (4, 'Aoki', 'aoki@example.org'), (5, 'Berg', NULL), "
                       "(9, 'Cruz', 'cruz@example.org')"));

    const QList<TableCheckInfo> records = runEngine();
    EXPECT_EQ(changes(records).size(), 1);
    EXPECT_EQ(m_lastError.toStdString(), "");
    // An underscore matches any character in LIKE, so those in the name are escaped to be taken
    // literally.
    const QString side = scalar(QStringLiteral("SELECT name FROM sqlite_master WHERE name LIKE "
                                               "'personaldetails\\_\\_kept\\_%' ESCAPE '\\'"))
                             .toString();
    ASSERT_FALSE(side.isEmpty());
    EXPECT_EQ(m_notices, QStringList{QStringLiteral(
                             "The table personaldetails had columns this program does not know "
                             "(EmailAddress2): their values in 2 rows were kept with the rows' "
                             "keys in the table %1.")
                                         .arg(side)});
    // The side table has the row's key first and the kept value second. Row 5 had no value and so
    // has no entry.
    QSqlQuery kept = sql(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(side));
    QStringList rows;
    while (kept.next())
        rows << kept.value(0).toString() + u' ' + kept.value(1).toString();
    EXPECT_EQ(rows, (QStringList{QStringLiteral("4 aoki@example.org"),
                                 QStringLiteral("9 cruz@example.org")}));
    // Only the unknown column's values move out; the three people stay in the table itself.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM personaldetails")).toInt(), 3);
    expectCleanSecondRun();
}

TEST_F(TableEngineRepair, ModifyConvertsWhatConvertsAndKeepsTheOtherRowsAside)
{
    sql(QStringLiteral("DROP TABLE till"));
    // Numbers are declared as TEXT here and Extra is not in the definition, so the rows have to be
    // converted on their way into the rebuilt table.
    sql(QStringLiteral("CREATE TABLE till (TillUnique INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "TillItemDesc TEXT, TillItemNumber TEXT, TillItemCost TEXT, "
                       "TillRandomCode TEXT, Extra TEXT)"));
    // Rows 1 and 5 are expected to convert. Row 2, with a cost of -5, and row 3, with the word
    // 'two' as a number, are expected to be set aside. Key 4 is left free to show that rows are
    // not renumbered.
    sql(QStringLiteral("INSERT INTO till VALUES (1, 'Belt', '2', '5.5', '123', 'x'), "
                       "(2, 'Refund', '1', '-5', NULL, 'y'), (3, 'Badge', 'two', '1', NULL, 'z'), "
                       "(5, 'Patch', '3', '1', NULL, NULL)"));

    const QList<TableCheckInfo> records = runEngine();
    // The old table had no index of its own, yet no Redo follows: the Modify makes the indexes as
    // well.
    EXPECT_EQ(changes(records), QStringList{QStringLiteral("Modify 36/37 till.DB")});
    EXPECT_EQ(m_lastError.toStdString(), "");

    // typeof is asked for because toInt() would also read the text '2' as 2 and so hide a value
    // that was never converted.
    QSqlQuery rows =
        sql(QStringLiteral("SELECT TillUnique, TillItemDesc, TillItemNumber, "
                           "typeof(TillItemNumber), TillItemCost FROM till ORDER BY 1"));
    QStringList seen;
    while (rows.next()) {
        seen << QStringLiteral("%1 %2 %3 %4 %5")
                    .arg(rows.value(0).toInt())
                    .arg(rows.value(1).toString())
                    .arg(rows.value(2).toInt())
                    .arg(rows.value(3).toString())
                    .arg(rows.value(4).toDouble());
    }
    EXPECT_EQ(seen, (QStringList{QStringLiteral("1 Belt 2 integer 5.5"),
                                 QStringLiteral("5 Patch 3 integer 1")}));

    const QString aside = scalar(QStringLiteral("SELECT name FROM sqlite_master WHERE type = "
                                                "'table' AND name LIKE 'till__kept_%'"))
                              .toString();
    ASSERT_FALSE(aside.isEmpty());
    // The engine names the table, where the rows went and how many there are, so that nothing is
    // set aside silently.
    EXPECT_EQ(m_keptRows, (QList<KeptRows>{{QStringLiteral("till"), aside, 2}}));
    QSqlQuery kept = sql(QStringLiteral("SELECT TillUnique, TillItemNumber, TillItemCost, Extra "
                                        "FROM %1 ORDER BY 1")
                             .arg(aside));
    QStringList keptRows;
    while (kept.next()) {
        keptRows << QStringLiteral("%1 %2 %3 %4")
                        .arg(kept.value(0).toString(), kept.value(1).toString(),
                             kept.value(2).toString(), kept.value(3).toString());
    }
    // The rows set aside keep their keys and their values as they were, 'two' and the unknown
    // Extra column included.
    EXPECT_EQ(keptRows, (QStringList{QStringLiteral("2 1 -5 y"), QStringLiteral("3 two 1 z")}));

    QSqlQuery insert(database());
    ASSERT_TRUE(insert.exec(QStringLiteral("INSERT INTO till (TillItemDesc) VALUES ('Gi')")));
    // The highest key was 5, so 6 comes next; the numbering goes on from the old table.
    EXPECT_EQ(insert.lastInsertId().toInt(), 6);
    expectCleanSecondRun();
}

TEST_F(TableEngineRepair, RedoPutsMissingAndStrayIndexesRight)
{
    sql(QStringLiteral("DROP INDEX awards__idxAwardUnique"));
    sql(QStringLiteral("CREATE INDEX awards__stray ON awards (Place)"));
    // An index of the right name whose keys differ counts as missing and stray at once.
    sql(QStringLiteral("DROP INDEX stock__stocknumindex"));
    sql(QStringLiteral("CREATE INDEX stock__stocknumindex ON stock (Total)"));
    // SQLite raises this number with every change of the schema. It is read after the test's own
    // changes, so a later difference comes from the engine.
    const int schemaVersion = scalar(QStringLiteral("PRAGMA schema_version")).toInt();

    const QList<TableCheckInfo> records = runEngine();
    EXPECT_EQ(changes(records), (QStringList{QStringLiteral("Redo 3/37 awards.DB"),
                                             QStringLiteral("Redo 30/37 stock.DB")}));
    EXPECT_EQ(m_lastError.toStdString(), "");
    EXPECT_EQ(indexesOf(QStringLiteral("awards")),
              (QStringList{QStringLiteral("awards__idxAwardUnique"),
                           QStringLiteral("awards__idx_awardUnique_date")}));
    EXPECT_NE(scalar(QStringLiteral("PRAGMA schema_version")).toInt(), schemaVersion);
    // Making indexes again touches no row, and no backup is made for it, unlike a Modify or the
    // repair of a damaged table.
    EXPECT_TRUE(backups().isEmpty());
    expectCleanSecondRun();
}

TEST_F(TableEngineRepair, CorruptedTableIsRepairedOnlyWhenTheAnswerIsTrue)
{
    QSqlQuery insert(database());
    ASSERT_TRUE(insert.prepare(QStringLiteral("INSERT INTO accounts (AccountYear, \"Transaction\") "
                                              "VALUES ('2024', ?)")));
    // 300 rows with a long text fill enough pages for one in the middle to be damaged.
    for (int i = 1; i <= 300; ++i) {
        insert.addBindValue(QStringLiteral("Sale number %1 of a long run of sales").arg(i));
        ASSERT_TRUE(insert.exec());
    }
    // Ends the prepared statement, which would otherwise still be in use when the connection is
    // closed.
    insert.finish();
    damageMiddleLeaf(QStringLiteral("accounts"));
    const QByteArray damaged = fileHash();

    openConnection();
    // Answers false to the question about the damaged table and true to everything else.
    const QList<TableCheckInfo> refused = runEngine(
        [](const TableCheckInfo &info) { return info.kind != TableCheckInfo::Corrupted; });
    // mid(1) drops the opening record. After the refusal comes Finish at once: the 36 tables
    // behind accounts are not looked at.
    EXPECT_EQ(describe(refused).mid(1), (QStringList{QStringLiteral("Verify 1/37 accounts.DB"),
                                                     QStringLiteral("Corrupted 1/37 accounts.DB"),
                                                     QStringLiteral("Finish")}));
    EXPECT_TRUE(m_lastError.contains(QStringLiteral("accounts.DB is corrupted")))
        << m_lastError.toStdString();
    // Closing first brings any change still waiting in a log into the file, where the hash would
    // show it.
    closeDatabase();
    EXPECT_EQ(fileHash(), damaged);
    EXPECT_TRUE(backups().isEmpty());

    openConnection();
    // Without a function of its own the run answers true, so the same damage is now repaired.
    const QList<TableCheckInfo> repaired = runEngine();
    // The repaired table is rebuilt without indexes; they are made again at once.
    EXPECT_EQ(changes(repaired), (QStringList{QStringLiteral("Corrupted 1/37 accounts.DB"),
                                              QStringLiteral("Redo 1/37 accounts.DB")}));
    EXPECT_EQ(m_lastError.toStdString(), "");
    EXPECT_EQ(scalar(QStringLiteral("PRAGMA integrity_check")).toString().toStdString(), "ok");
    EXPECT_EQ(backups().size(), 1);
    const int kept = scalar(QStringLiteral("SELECT count(*) FROM accounts")).toInt();
    EXPECT_GT(kept, 200) << "only the rows of the damaged page are lost";
    EXPECT_LT(kept, 300);
    // Keys 1 and 300 are at the two ends of the table, away from the damaged leaf in the middle,
    // so both must have been saved.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM accounts WHERE \"Unique\" IN (1, 300)"))
                  .toInt(),
              2);
    QSqlQuery another(database());
    ASSERT_TRUE(another.exec(QStringLiteral("INSERT INTO accounts (AccountYear) VALUES ('2025')")));
    // The key counter survives the repair too: the highest key was 300, so the next one is 301.
    EXPECT_EQ(another.lastInsertId().toInt(), 301);
    expectCleanSecondRun();
}

// The file is checked as a whole once; a damaged table far down the list is still the one
// named, and only it, for the question.
TEST_F(TableEngineRepair, ADamagedTableLaterInTheListIsNamedForTheQuestion)
{
    QSqlQuery insert(database());
    ASSERT_TRUE(insert.prepare(QStringLiteral(
        "INSERT INTO register (RegPersonUnique, RegSurname, RegYear) VALUES (?, ?, '2024')")));
    for (int i = 1; i <= 300; ++i) {
        insert.addBindValue(i);
        insert.addBindValue(QStringLiteral("Member number %1 of a long register").arg(i));
        ASSERT_TRUE(insert.exec());
    }
    insert.finish();
    damageMiddleLeaf(QStringLiteral("register"));

    openConnection();
    const QList<TableCheckInfo> records = runEngine(
        [](const TableCheckInfo &info) { return info.kind != TableCheckInfo::Corrupted; });
    // Works out the place from the list, counted from 1, instead of writing it down. The register
    // is the 27th table, so the record reads "Corrupted 27/37 register.DB".
    const qsizetype position = std::find_if(tableDefinitions().begin(), tableDefinitions().end(),
                                            [](const TableDefinition &table) {
                                                return table.sqlName() == u"register";
                                            }) -
                               tableDefinitions().begin() + 1;
    EXPECT_EQ(changes(records),
              QStringList{QStringLiteral("Corrupted %1/37 register.DB").arg(position)});
    EXPECT_EQ(m_lastError.toStdString(), "register.DB is corrupted");
}

// The check of the file begun at a program's start goes on while the tables are looked at;
// the tables that match are taken on trust until it ends. A damaged table is then named as it
// is without it, a change waits for that check, and on a sound file each table is verified once.
TEST_F(TableEngineRepair, TheQuickCheckBegunAtTheStartFindsADamagedTable)
{
    QSqlQuery insert(database());
    ASSERT_TRUE(insert.prepare(
        QStringLiteral("INSERT INTO till (TillItemDesc, TillItemNumber) VALUES (?, ?)")));
    for (int i = 1; i <= 300; ++i) {
        insert.addBindValue(QStringLiteral("Sale number %1 of a long day").arg(i));
        insert.addBindValue(i);
        ASSERT_TRUE(insert.exec());
    }
    insert.finish();
    // The till is 36th in the list and awards 3rd, so a change to awards comes up long before the
    // damaged table is reached.
    const QString tillDamaged = QStringLiteral("Corrupted 36/37 till.DB");
    const QString awardsRedone = QStringLiteral("Redo 3/37 awards.DB");
    struct Case
    {
        const char *name;
        bool damaged;
        bool indexDropped;
        QStringList changes;
        std::string error;
    };
    // The second case shows that an earlier change is still made, and is kept, when the later
    // repair is refused. The third has no damage, so its change must go through without an error.
    const QList<Case> cases = {
        {"a damaged table", true, false, {tillDamaged}, "till.DB is corrupted"},
        {"a table to change before the damaged one", true, true, {awardsRedone, tillDamaged},
         "till.DB is corrupted"},
        {"a table to change in a sound file", false, true, {awardsRedone}, ""},
    };
    const QString copy = databaseFile() + QStringLiteral(".sound");
    // The copy is taken with the connection closed, so that it holds all 300 rows. Each case
    // starts from it and sees nothing of the case before.
    closeDatabase();
    ASSERT_TRUE(QFile::copy(databaseFile(), copy));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        closeDatabase();
        QFile::remove(databaseFile());
        ASSERT_TRUE(QFile::copy(copy, databaseFile()));
        if (c.damaged)
            damageMiddleLeaf(QStringLiteral("till"));
        openConnection();
        if (c.indexDropped)
            sql(QStringLiteral("DROP INDEX awards__idxAwardUnique"));

        // Created only after the damage and the dropped index are in place, so that the check
        // reads the same file as the engine does.
        auto quickCheck = std::make_shared<QuickCheckAhead>(m_installation.dataPath());
        const QList<TableCheckInfo> records = runEngine(
            [](const TableCheckInfo &info) { return info.kind != TableCheckInfo::Corrupted; },
            quickCheck);
        EXPECT_EQ(changes(records), c.changes);
        EXPECT_EQ(m_lastError.toStdString(), c.error);
        if (!c.damaged) {
            // Tables first taken on trust must not be reported a second time when the check ends,
            // so 37 tables give exactly 37 records.
            EXPECT_EQ(describe(records).filter(QStringLiteral("Verify")).size(), 37);
        }
    }
}

TEST_F(TableEngineRepair, StopBeforeAChangeLeavesTheTableAsItWasWithAnErrorText)
{
    // The missing column calls for a Modify of table 3 and the missing index for a Redo of table
    // 30, so both kinds of change are waiting.
    sql(QStringLiteral("ALTER TABLE awards DROP COLUMN Place"));
    sql(QStringLiteral("DROP INDEX stock__stocknumindex"));
    const int schemaVersion = scalar(QStringLiteral("PRAGMA schema_version")).toInt();

    // Stopped at Verify of an earlier table, both later tables are looked at, not changed.
    const QList<TableCheckInfo> records = runEngine([](const TableCheckInfo &info) {
        // Table 2 matches its definition and stands before both altered ones, so the stop comes
        // when nothing has been changed yet.
        return !(info.kind == TableCheckInfo::Verify && info.current == 2);
    });
    EXPECT_EQ(records.last().kind, TableCheckInfo::Finish);
    EXPECT_EQ(changes(records), QStringList());
    // Both tables are named although the stop came earlier: looking goes on, only changing ends.
    EXPECT_TRUE(m_lastError.contains(QStringLiteral("awards.DB differs from its definition")))
        << m_lastError.toStdString();
    EXPECT_TRUE(m_lastError.contains(QStringLiteral("stock.DB has indexes that differ")))
        << m_lastError.toStdString();

    // This time the no is given to the Modify itself.
    runEngine([](const TableCheckInfo &info) { return info.kind != TableCheckInfo::Modify; });
    EXPECT_TRUE(m_lastError.contains(QStringLiteral("awards.DB differs from its definition")));
    // The number is the same after both runs, so the stock index was not made again either:
    // refusing one change also holds back those after it.
    EXPECT_EQ(scalar(QStringLiteral("PRAGMA schema_version")).toInt(), schemaVersion);
    // No backup is made until a change has been agreed to.
    EXPECT_TRUE(backups().isEmpty());
}
