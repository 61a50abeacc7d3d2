#include "storage/core/LostPages.h"
#include "storage/core/PageFile.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <limits>

using namespace tolvane;

namespace {

// A small database file of 1024-byte pages, written through the engine and read back page by
// page with our reader.
class SmallFile
{
public:
    explicit SmallFile(const QString &encoding)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Connection);
        db.setDatabaseName(path());
        EXPECT_TRUE(db.open());
        run(QStringLiteral("PRAGMA page_size = 1024"));
        run(QStringLiteral("PRAGMA encoding = '%1'").arg(encoding));
    }
    ~SmallFile()
    {
        QSqlDatabase::database(Connection).close();
        QSqlDatabase::removeDatabase(Connection);
    }
    SmallFile(const SmallFile &) = delete;
    SmallFile &operator=(const SmallFile &) = delete;

    QString path() const { return m_dir.filePath(QStringLiteral("small.db")); }

    QSqlQuery run(const QString &statement, const QVariantList &values = {}) const
    {
        QSqlQuery query(QSqlDatabase::database(Connection));
        query.prepare(statement);
        for (const QVariant &value : values)
            query.addBindValue(value);
        EXPECT_TRUE(query.exec()) << statement.toStdString() << ": "
                                  << query.lastError().text().toStdString();
        return query;
    }

    QVariant scalar(const QString &statement) const
    {
        QSqlQuery query = run(statement);
        return query.next() ? query.value(0) : QVariant();
    }

    quint32 root(const QString &table) const
    {
        return scalar(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = '%1'")
                          .arg(table))
            .toUInt();
    }

    // Closes the file so that every page is in it, not in a journal.
    void close() const { QSqlDatabase::database(Connection).close(); }

    void overwrite(quint32 page) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(qint64(page - 1) * 1024));
        file.write(QByteArray(1024, char(0xA5)));
    }

private:
    static constexpr const char *Connection = "PageFileTest";
    QTemporaryDir m_dir;
};

// A value as text with its kind, so that 1 and 1.0 and "1" differ.
QString shown(const QVariant &value)
{
    if (value.isNull())
        return QStringLiteral("null");
    return QString::fromLatin1(value.metaType().name()) + u':' +
           (value.typeId() == QMetaType::QByteArray ? QString::fromLatin1(value.toByteArray().toHex())
                                                    : value.toString());
}

} // namespace

class PageFileEncoding : public ::testing::TestWithParam<const char *>
{
};

// Every value kind the record format has (integers of each width, reals, text in the file's
// encoding, blobs, NULL), cells long enough to need chains of overflow pages, and a tree of
// several levels: the rows read from the leaf pages are the rows the engine returns.
TEST_P(PageFileEncoding, LeafPagesHoldTheRowsTheEngineReads)
{
    const SmallFile file{QLatin1StringView(GetParam())};
    file.run(QStringLiteral("CREATE TABLE t (k INTEGER PRIMARY KEY, i INTEGER, r REAL, s TEXT, "
                            "b BLOB)"));
    const QList<qint64> integers{0,          1,           -1,          127,
                                 -128,       128,         32767,       -32769,
                                 8388607,    -8388609,    2147483647,  -2147483649LL,
                                 1LL << 40,  -(1LL << 47), 1LL << 62,
                                 std::numeric_limits<qint64>::min()};
    file.run(QStringLiteral("BEGIN"));
    for (int n = 0; n < 4000; ++n) {
        const QVariant text =
            n % 200 == 7 ? QVariant(QString(2500 + n, QChar(u'ä')))
                        : (n % 11 == 0 ? QVariant() : QVariant(QStringLiteral("Grüße № %1").arg(n)));
        const QVariant blob = n % 160 == 3 ? QVariant(QByteArray(3000, char(n))) : QVariant();
        file.run(QStringLiteral("INSERT INTO t (k, i, r, s, b) VALUES (?, ?, ?, ?, ?)"),
                 {n * 3 + 1, integers[n % integers.size()], n % 4 ? QVariant(n / 8.0) : QVariant(),
                  text, blob});
    }
    file.run(QStringLiteral("COMMIT"));
    QStringList expected;
    QSqlQuery rows = file.run(QStringLiteral("SELECT k, i, r, s, b FROM t ORDER BY k"));
    while (rows.next()) {
        QStringList values{shown(rows.value(0)), QStringLiteral("null")};
        for (int i = 1; i < 5; ++i)
            values << shown(rows.value(i));
        expected << values.join(u' ');
    }
    const quint32 root = file.root(QStringLiteral("t"));
    file.close();

    pages::PageFile pageFile;
    const Result<> opened = pageFile.open(file.path());
    ASSERT_TRUE(opened) << opened.failure().text().toStdString();
    const pages::TreeWalk walk = pageFile.walkTableTree(root);
    EXPECT_TRUE(walk.whole);
    EXPECT_GT(walk.pages.size(), walk.leaves.size() + 1) << "more than two levels";
    QList<pages::LeafRow> read;
    for (const quint32 leaf : walk.leaves)
        ASSERT_TRUE(pageFile.readTableLeaf(leaf, &read));
    std::sort(read.begin(), read.end(),
              [](const pages::LeafRow &a, const pages::LeafRow &b) { return a.rowid < b.rowid; });
    QStringList found;
    for (const pages::LeafRow &row : read) {
        QStringList values{shown(row.rowid)};
        for (qsizetype i = 0; i < row.values.size(); ++i) {
            // A whole number in the REAL column r is written as an integer to save room.
            const QVariant &value = row.values[i];
            values << shown(i == 2 && !value.isNull() ? value.toDouble() : value);
        }
        found << values.join(u' ');
    }
    EXPECT_EQ(found, expected);
}

INSTANTIATE_TEST_SUITE_P(Encodings, PageFileEncoding,
                         ::testing::Values("UTF-8", "UTF-16le", "UTF-16be"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             return QString::fromLatin1(info.param).remove(u'-').toStdString();
                         });

// Pages freed by a delete keep their old rows: they are on the freelist, apart from the tree.
TEST(PageFile, FreelistHoldsThePagesADeleteGaveBack)
{
    const SmallFile file{QStringLiteral("UTF-8")};
    file.run(QStringLiteral("CREATE TABLE t (k INTEGER PRIMARY KEY, s TEXT)"));
    file.run(QStringLiteral("BEGIN"));
    for (int n = 1; n <= 400; ++n)
        file.run(QStringLiteral("INSERT INTO t (s) VALUES (?)"),
                 {QStringLiteral("a row of some length, number %1").arg(n)});
    file.run(QStringLiteral("COMMIT"));
    file.run(QStringLiteral("DELETE FROM t WHERE k > 50"));
    const int freePages = file.scalar(QStringLiteral("PRAGMA freelist_count")).toInt();
    const quint32 root = file.root(QStringLiteral("t"));
    file.close();

    pages::PageFile pageFile;
    ASSERT_TRUE(pageFile.open(file.path()));
    const QSet<quint32> freePageSet = pageFile.freelistPages();
    EXPECT_EQ(freePageSet.size(), freePages);
    EXPECT_GT(freePages, 10);
    const pages::TreeWalk walk = pageFile.walkTableTree(root);
    EXPECT_TRUE(walk.whole);
    EXPECT_FALSE(walk.pages.intersects(freePageSet));
}

namespace {

struct SharedShape
{
    const char *name;
    const char *secondTable; // its CREATE statement's column list
    bool undecided;          // whether the second table's rows also fit the first
};

// Tables "a" and "b" (of the given columns) and "intact", 400 rows each written in turns so
// that their leaf pages lie among each other; the file is closed.
QList<salvage::StoredTree> writeThreeTables(const SmallFile &file, const char *secondTable)
{
    file.run(QStringLiteral("CREATE TABLE a (k INTEGER PRIMARY KEY, s TEXT NOT NULL, n INTEGER) "
                            "STRICT"));
    file.run(QStringLiteral("CREATE TABLE b %1 STRICT").arg(QLatin1StringView(secondTable)));
    file.run(QStringLiteral("CREATE TABLE intact (k INTEGER PRIMARY KEY, s TEXT NOT NULL, "
                            "n INTEGER) STRICT"));
    file.run(QStringLiteral("BEGIN"));
    for (int n = 1; n <= 400; ++n) {
        for (const char *table : {"a", "b", "intact"})
            file.run(QStringLiteral("INSERT INTO %1 (s, n) VALUES (?, ?)").arg(QLatin1StringView(table)),
                     {QStringLiteral("%1 row number %2 of the table").arg(QLatin1StringView(table)).arg(n), n});
    }
    file.run(QStringLiteral("COMMIT"));
    QList<salvage::StoredTree> tables;
    for (const char *table : {"a", "b", "intact"}) {
        salvage::StoredTree tree{QLatin1StringView(table), file.root(QLatin1StringView(table)), {}, true};
        QSqlQuery columns = file.run(
            QStringLiteral("SELECT type, \"notnull\", pk FROM pragma_table_info('%1')").arg(QLatin1StringView(table)));
        while (columns.next())
            tree.columns.append({columns.value(0).toString(), columns.value(1).toBool(),
                                 columns.value(2).toBool()});
        tables << tree;
    }
    file.close();
    return tables;
}

// How many rows of each table ("a", "b", ...) the rows are, by the first word of their text.
QMap<QString, int> rowsByTable(const QList<pages::LeafRow> &rows)
{
    QMap<QString, int> counts;
    for (const pages::LeafRow &row : rows)
        ++counts[row.values.value(1).toString().section(u' ', 0, 0)];
    return counts;
}

} // namespace

class LostPagesShape : public ::testing::TestWithParam<SharedShape>
{
};

// With the roots of two tables destroyed, a page goes to the table whose columns its rows fit;
// when they fit both, it is handed out once, as undecided, naming the other table.
TEST_P(LostPagesShape, PagesGoToTheTableTheirRowsFit)
{
    const SmallFile file{QStringLiteral("UTF-8")};
    const QList<salvage::StoredTree> tables = writeThreeTables(file, GetParam().secondTable);
    file.overwrite(tables[0].root);
    file.overwrite(tables[1].root);

    Result<salvage::LostPages> scanned = salvage::LostPages::scan(file.path(), tables);
    ASSERT_TRUE(scanned) << scanned.failure().text().toStdString();
    salvage::LostPages &lost = *scanned;
    EXPECT_EQ(lost.damagedTables(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    const salvage::FoundRows first = lost.takeRows(QStringLiteral("a"));
    const salvage::FoundRows second = lost.takeRows(QStringLiteral("b"));
    if (GetParam().undecided) {
        EXPECT_TRUE(first.own.isEmpty());
        EXPECT_EQ(rowsByTable(first.undecided),
                  (QMap<QString, int>{{QStringLiteral("a"), 400}, {QStringLiteral("b"), 400}}));
        EXPECT_EQ(first.sharedWith, QStringList{QStringLiteral("b")});
        EXPECT_TRUE(second.own.isEmpty() && second.undecided.isEmpty());
    } else {
        EXPECT_EQ(rowsByTable(first.own), (QMap<QString, int>{{QStringLiteral("a"), 400}}));
        EXPECT_EQ(rowsByTable(second.own), (QMap<QString, int>{{QStringLiteral("b"), 400}}));
        EXPECT_TRUE(first.undecided.isEmpty() && second.undecided.isEmpty());
    }
    // Keys are the row ids, in the key column.
    ASSERT_FALSE(first.own.isEmpty() && first.undecided.isEmpty());
    const pages::LeafRow &some = first.own.isEmpty() ? first.undecided.first() : first.own.first();
    EXPECT_EQ(some.values.value(0).toLongLong(), some.rowid);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, LostPagesShape,
    ::testing::Values(
        SharedShape{"SameColumns", "(k INTEGER PRIMARY KEY, s TEXT NOT NULL, n INTEGER)", true},
        SharedShape{"OtherTypes", "(k INTEGER PRIMARY KEY, s TEXT, n TEXT)", false},
        SharedShape{"MoreColumns", "(k INTEGER PRIMARY KEY, s TEXT, n INTEGER, m INTEGER)",
                    false}),
    [](const ::testing::TestParamInfo<SharedShape> &info) { return std::string(info.param.name); });

// Two damaged tables of the same columns, one of which still reaches most of its leaves (only
// one leaf of it is lost): the pages its own tree leads to are its rows, even though the other
// table, which asks first, could take them as well.
TEST(LostPages, PagesADamagedTreeStillReachesAreItsOwnWhateverElseTheyFit)
{
    const SmallFile file{QStringLiteral("UTF-8")};
    const QList<salvage::StoredTree> tables =
        writeThreeTables(file, "(k INTEGER PRIMARY KEY, s TEXT NOT NULL, n INTEGER)");
    quint32 lostLeaf = 0;
    {
        pages::PageFile pageFile;
        ASSERT_TRUE(pageFile.open(file.path()));
        const QSet<quint32> leaves = pageFile.walkTableTree(tables[1].root).leaves;
        ASSERT_GT(leaves.size(), 3);
        lostLeaf = *std::min_element(leaves.cbegin(), leaves.cend());
    }
    file.overwrite(tables[0].root);
    file.overwrite(lostLeaf);

    Result<salvage::LostPages> scanned = salvage::LostPages::scan(file.path(), tables);
    ASSERT_TRUE(scanned) << scanned.failure().text().toStdString();
    EXPECT_EQ(scanned->damagedTables(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    const salvage::FoundRows first = scanned->takeRows(QStringLiteral("a"));
    const salvage::FoundRows second = scanned->takeRows(QStringLiteral("b"));
    EXPECT_TRUE(first.own.isEmpty());
    EXPECT_EQ(rowsByTable(first.undecided), (QMap<QString, int>{{QStringLiteral("a"), 400}}));
    EXPECT_EQ(first.sharedWith, QStringList{QStringLiteral("b")});
    const QMap<QString, int> secondRows = rowsByTable(second.own);
    EXPECT_EQ(secondRows.keys(), QStringList{QStringLiteral("b")});
    EXPECT_GT(secondRows.value(QStringLiteral("b")), 300);
    EXPECT_LT(secondRows.value(QStringLiteral("b")), 400);
    EXPECT_TRUE(second.undecided.isEmpty());
}
