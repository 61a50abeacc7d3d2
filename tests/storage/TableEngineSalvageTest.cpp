/*
 * Destroys chosen pages of a database file and checks which rows the engine brings back. A test
 * fills tables, closes the connection, overwrites pages, then reopens the file and runs the
 * engine. The parameterized test compares the rows before and after, less those on a destroyed
 * leaf; the last test covers rows whose table cannot be determined. Both also check the notices
 * word for word, including the name of the backup copy, so a change to the wording must be made
 * here too.
 */
#include "SmallPageCentre.h"

#include <QSet>
#include <QSqlRecord>

using namespace tolvane;

namespace {

// Which pages of a table are overwritten before the check.
enum class Page
{
    // With three levels the root holds only pointers to other pages, so destroying it costs no
    // row.
    Root,
    Interior, // one interior page below the root
    Leaf,     // one leaf in the middle of the table
};

struct Damage
{
    // Also becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char *name;
    // Table name and kind of page, overwritten in this order.
    QList<std::pair<QString, Page>> pages;
};

using test::SmallPageCentre;

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Damage. Without it a failing case would be shown as raw bytes.
void PrintTo(const Damage &damage, std::ostream *out)
{
    *out << damage.name;
}

// Accounts and register with three levels each.
class TableEngineSalvage : public SmallPageCentre, public ::testing::WithParamInterface<Damage>
{
protected:
    void SetUp() override
    {
        test::SmallPageCentre::SetUp();
        fillAccountsAndRegister();
    }

    // The page of the table to destroy, and how many rows it holds.
    std::pair<int, int> pageToDestroy(const QString &table, Page page) const
    {
        QString where;
        switch (page) {
        case Page::Root:
            where = QStringLiteral("path = '/'");
            break;
        // The root of a table with several levels is an internal page as well, so it has to be
        // excluded by its path.
        case Page::Interior:
            where = QStringLiteral("pagetype = 'internal' AND path <> '/'");
            break;
        case Page::Leaf:
            where = QStringLiteral("pagetype = 'leaf'");
            break;
        }
        // Gives one line per page, with the columns separated by a bar: page number, cell count,
        // page type.
        const CommandResult found =
            sqliteTool(QStringLiteral("SELECT pageno, ncell, pagetype FROM dbstat WHERE name = "
                                      "'%1' AND %2 ORDER BY pageno")
                           .arg(table, where));
        const QStringList pages = found.output.split(u'\n');
        // Takes the middle one in page order: of 5 pages, 5 / 2 = 2 is the index of the third.
        const QStringList chosen = pages[pages.size() / 2].split(u'|');
        EXPECT_EQ(chosen.size(), 3) << found.errors.toStdString();
        // On a table's leaf page each cell is one row, so the cell count is the loss. Cells on an
        // interior page point to child pages, so there the loss is 0.
        return {chosen[0].toInt(), chosen[2] == u"leaf" ? chosen[1].toInt() : 0};
    }
};

} // namespace

// The rows saved are exactly those on the leaf pages that were not destroyed: each with its
// key and every value, none in another table, and each repair says how many it saved.
TEST_P(TableEngineSalvage, SavesEveryRowOnAnIntactLeafPage)
{
    const QStringList tables{QStringLiteral("accounts"), QStringLiteral("register")};
    // Sets, because only the content of the rows counts and not the order in which they are read.
    QMap<QString, QSet<QString>> before;
    for (const QString &table : tables)
        before[table] = rowsOf(table);
    // A table with two levels would reach only '/000/', length 5, and would have no interior page
    // below the root for the InteriorPage case to destroy.
    ASSERT_EQ(sqliteTool(QStringLiteral("SELECT max(length(path)) FROM dbstat WHERE name = "
                                        "'accounts'"))
                  .output,
              QStringLiteral("9"))
        << "three levels: '/', '/000/', '/000/000/'";
    // An open connection could go on serving the old pages from its cache, so the file is changed
    // only while it is closed.
    closeDatabase();

    // Having an entry marks a table as damaged, even when the number is 0. RootPage stores
    // accounts with 0 lost rows and still expects a notice.
    QMap<QString, int> lost;
    for (const auto &[table, page] : GetParam().pages) {
        const auto [number, rows] = pageToDestroy(table, page);
        overwrite(number);
        lost[table] += rows;
    }

    openConnection();
    runEngine();
    EXPECT_EQ(m_lastError.toStdString(), "");

    const QStringList copies = backups();
    // One copy serves the whole run: in the TwoRoots case both notices name the same file.
    ASSERT_EQ(copies.size(), 1) << copies.join(u' ').toStdString() << ": no empty log beside it";
    QStringList expectedNotices;
    for (const QString &table : tables) {
        const QSet<QString> after = rowsOf(table);
        // The count alone would accept changed rows, and the subset check alone would accept
        // missing ones. Together they show that exactly the rows on intact pages came back.
        EXPECT_EQ(after.size(), before[table].size() - lost.value(table)) << table.toStdString();
        EXPECT_TRUE(before[table].contains(after)) << table.toStdString() << ": a row changed";
        if (lost.contains(table)) {
            expectedNotices << QStringLiteral(
                                   "The table %1 was damaged and has been repaired: %2 rows "
                                   "were saved. Rows that stood on destroyed pages are lost. A "
                                   "copy of the damaged file is in data/backup/%3.")
                                   .arg(table)
                                   .arg(after.size())
                                   .arg(copies.value(0));
        }
    }
    EXPECT_EQ(m_notices.join(u'\n').toStdString(), expectedNotices.join(u'\n').toStdString());
    // The underscore is a wildcard in LIKE, hence the escapes. No table of kept rows may remain,
    // since the rows of accounts and register can be told apart.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name LIKE "
                                     "'%\\_\\_kept\\_%' ESCAPE '\\'"))
                  .toInt(),
              0);
    EXPECT_EQ(scalar(QStringLiteral("PRAGMA integrity_check")).toString().toStdString(), "ok");
}

// TwoRoots is the case with two damaged tables at once, so the rows found must also be sorted back
// to the right one.
INSTANTIATE_TEST_SUITE_P(
    DamageCases, TableEngineSalvage,
    ::testing::Values(
        Damage{"RootPage", {{QStringLiteral("accounts"), Page::Root}}},
        Damage{"InteriorPage", {{QStringLiteral("accounts"), Page::Interior}}},
        Damage{"LeafPage", {{QStringLiteral("accounts"), Page::Leaf}}},
        Damage{"TwoRoots",
               {{QStringLiteral("accounts"), Page::Root}, {QStringLiteral("register"), Page::Root}}}),
    [](const ::testing::TestParamInfo<Damage> &info) { return std::string(info.param.name); });

// The cash book and the owings book have columns of the same types: with both roots destroyed,
// nothing tells their pages apart, so their rows are kept aside, not put in a table by guess.
TEST_F(SmallPageCentre, RowsThatFitTwoDamagedTablesAreKeptAsideNotGuessed)
{
    const QStringList tables{QStringLiteral("cashbook"), QStringLiteral("cbowing")};
    // One transaction for all 600 rows, so that SQLite does not commit after each insert.
    ASSERT_TRUE(database().transaction());
    for (const QString &table : tables) {
        QSqlQuery insert(database());
        ASSERT_TRUE(insert.prepare(
            QStringLiteral("INSERT INTO %1 (CbYear, CbMonth, CbDay, CbPerson, CbCode, "
                           "CbClubnumber, CbFirstname, CbSurname, CbMoneyValue) "
                           "VALUES ('2024', '05', '17', ?, 'F', 1, 'Firstname', ?, 12.5)")
                .arg(table)));
        for (int i = 1; i <= 300; ++i) {
            insert.addBindValue(i);
            // The surname begins with the name of its table. This is the only mark of where a row
            // came from once the rows of both tables are mixed.
            insert.addBindValue(QStringLiteral("%1 surname %2").arg(table).arg(i));
            ASSERT_TRUE(insert.exec()) << insert.lastError().text().toStdString();
        }
    }
    ASSERT_TRUE(database().commit());
    closeDatabase();
    for (const QString &table : tables)
        overwrite(rootOf(table));

    openConnection();
    runEngine();
    EXPECT_EQ(m_lastError.toStdString(), "");
    // The rows of both tables are kept in one table, named after cashbook, the first of the two.
    const QString kept = scalar(QStringLiteral("SELECT name FROM sqlite_master WHERE name LIKE "
                                               "'cashbook\\_\\_kept\\_%' ESCAPE '\\'"))
                             .toString();
    ASSERT_FALSE(kept.isEmpty());
    // Cuts the surname at its first blank: in 'cashbook surname 1' the blank is character 9, so
    // the first 8 are taken, which gives 'cashbook'.
    QSqlQuery keptRows = sql(QStringLiteral("SELECT substr(CbSurname, 1, instr(CbSurname, ' ') - 1), "
                                            "count(*) FROM %1 GROUP BY 1 ORDER BY 1")
                                 .arg(kept));
    QStringList counts;
    while (keptRows.next())
        counts << keptRows.value(0).toString() + u' ' + keptRows.value(1).toString();
    EXPECT_EQ(counts, (QStringList{QStringLiteral("cashbook 300"), QStringLiteral("cbowing 300")}));
    // Neither table may receive a row, not even one that was its own.
    for (const QString &table : tables)
        EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt(), 0);
    const QString copy = QStringLiteral("data/backup/") + backups().value(0);
    // The number of rows kept, 300 + 300 = 600, stands only in the first notice; the second just
    // points to the same table, so that the rows are not counted twice.
    EXPECT_EQ(m_notices.join(u'\n').toStdString(),
              QStringLiteral("The table cashbook was damaged and has been repaired: 0 rows were "
                             "saved. Rows that stood on destroyed pages are lost. A copy of the "
                             "damaged file is in %1. 600 rows that could also belong to cbowing "
                             "were kept aside in the table %2.\n"
                             "The table cbowing was damaged and has been repaired: 0 rows were "
                             "saved. Rows that stood on destroyed pages are lost. A copy of the "
                             "damaged file is in %1. Rows that could belong to it were kept "
                             "aside in the table %2.")
                  .arg(copy, kept)
                  .toStdString());
}
