/*
 * Rebuilds the test centre's database with 1024-byte pages and gives tests the means to fill it,
 * compare it and damage it. SetUp() changes the page size before the large tables are filled. A
 * test can then add the rows, keep them as text with rowsOf(), find the root page of a table with
 * rootOf() and spoil that page with overwrite().
 */
#pragma once

#include "EngineFixture.h"

#include <QDir>
#include <QSet>
#include <QSqlRecord>

namespace tolvane::test {

// A centre whose file has small pages, so that a few thousand rows need a tree of three levels.
class SmallPageCentre : public EngineTest
{
protected:
    static constexpr int RowsPerTable = 3000;
    static constexpr int PageSize = 1024;

    void SetUp() override
    {
        EngineTest::SetUp();
        // SQLite applies a new page size to an existing file only in VACUUM, and not while the
        // file is in WAL mode. The journal therefore leaves WAL first and returns to it after the
        // rebuild.
        for (const char *statement : {"PRAGMA journal_mode = DELETE", "PRAGMA page_size = 1024",
                                      "VACUUM", "PRAGMA journal_mode = WAL"})
            sql(QLatin1StringView(statement));
        runEngine();
        ASSERT_EQ(m_lastError, QString());
    }

    // Accounts and register with three levels each.
    void fillAccountsAndRegister()
    {
        // One transaction holds all 6000 inserts; without it each would be a commit of its own,
        // with its own wait for the disk.
        ASSERT_TRUE(database().transaction());
        QSqlQuery accounts(database());
        ASSERT_TRUE(accounts.prepare(QStringLiteral(
            "INSERT INTO accounts (AccountYear, AccountMonth, AccountDay, AccountDate, "
            "\"Transaction\", Stocknumb, MoneyValue, RandomCode) "
            "VALUES ('2024', '05', '17', '2024-05-17', ?, ?, ?, ?)")));
        QSqlQuery registers(database());
        ASSERT_TRUE(registers.prepare(
            QStringLiteral("INSERT INTO register (RegPersonUnique, RegSurname, RegFirstname, "
                           "RegYear, RegDate) VALUES (?, ?, ?, '2024', '2024-05-17')")));
        // Row 4 gets the whole amount 5 and row 5 gets 6.25. Person numbers run from 0 to 399 and
        // repeat, and every third first name is NULL.
        for (int i = 1; i <= RowsPerTable; ++i) {
            accounts.addBindValue(QStringLiteral("Sale number %1 of a long run of sales").arg(i));
            accounts.addBindValue(i);
            // Whole amounts are stored as integers in the file, the others as reals.
            accounts.addBindValue(i * 1.25);
            accounts.addBindValue(QStringLiteral("R%1").arg(i * 7919));
            ASSERT_TRUE(accounts.exec()) << accounts.lastError().text().toStdString();
            registers.addBindValue(i % 400);
            registers.addBindValue(QStringLiteral("Surname%1").arg(i));
            registers.addBindValue(i % 3 ? QVariant(QStringLiteral("Firstname")) : QVariant());
            ASSERT_TRUE(registers.exec()) << registers.lastError().text().toStdString();
        }
        ASSERT_TRUE(database().commit());
    }

    // Every row of the table, all columns, as text.
    static QSet<QString> rowsOf(const QString &table)
    {
        QSqlQuery query = sql(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table));
        // As a set, the rows compare equal in any order, but rows that agree in all columns count
        // once. NULL has its own marker so that it differs from empty text.
        QSet<QString> rows;
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < query.record().count(); ++i)
                values << (query.isNull(i) ? QStringLiteral("<null>") : query.value(i).toString());
            rows.insert(values.join(u'|'));
        }
        return rows;
    }

    QStringList backups() const
    {
        return QDir(m_installation.filePath(QStringLiteral("data/backup"))).entryList(QDir::Files);
    }

    // Gives 0 when the schema has no such table, which is not a valid page number.
    int rootOf(const QString &table) const
    {
        return sqliteTool(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = '%1'")
                              .arg(table))
            .output.toInt();
    }

    void overwrite(int page)
    {
        QFile file(databaseFile());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // SQLite counts pages from 1, so page 3 starts at byte 2048.
        ASSERT_TRUE(file.seek(qint64(page - 1) * PageSize));
        file.write(QByteArray(PageSize, char(0xA5)));
    }
};

} // namespace tolvane::test
