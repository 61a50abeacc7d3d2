#pragma once

#include "storage/core/Database.h"
#include "storage/core/SqliteTableEngine.h"
#include "support/TempInstallation.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <memory>

namespace tolvane::test {

// A fresh installation folder with the connection "Tolvane" open on its data folder, and the
// means to run the table engine over all 37 tables and to look at the file from outside.
class EngineTest : public ::testing::Test
{
protected:
    using Answer = std::function<bool(const TableCheckInfo &)>;

    void SetUp() override { openConnection(); }
    void TearDown() override { closeDatabase(); }

    void openConnection() { ASSERT_TRUE(openDatabase(m_installation.dataPath())); }

    QString databaseFile() const
    {
        return m_installation.filePath(QStringLiteral("data/tolvane.db"));
    }

    // Runs the engine; each record is also answered by `answer` (True when there is none).
    // With `quickCheck`, the engine uses that check of the file begun before the run.
    QList<TableCheckInfo> runEngine(const Answer &answer = {},
                                    std::shared_ptr<QuickCheckAhead> quickCheck = {})
    {
        QList<TableCheckInfo> records;
        SqliteTableEngine engine;
        engine.useQuickCheckAhead(std::move(quickCheck));
        engine.handOverSession(QStringLiteral("Tolvane"));
        engine.setRunOptions({false, m_installation.dataPath(), [&](const TableCheckInfo &info) {
                                  records << info;
                                  return answer ? answer(info) : true;
                              }});
        for (const TableDefinition &table : tableDefinitions())
            engine.addTable(table);
        engine.run();
        m_lastError = engine.lastError();
        m_keptRows = engine.keptRows();
        m_notices = engine.notices();
        return records;
    }

    // The records as "Verify 3/37 awards.DB" (Start and Finish without a table).
    static QStringList describe(const QList<TableCheckInfo> &records)
    {
        static const char *kinds[] = {"Start",  "Finish", "Verify",   "Create",
                                      "Modify", "Redo",   "Corrupted"};
        QStringList lines;
        for (const TableCheckInfo &info : records) {
            QString line = QString::fromLatin1(kinds[info.kind]);
            if (!info.table.isEmpty())
                line +=
                    QStringLiteral(" %1/%2 %3").arg(info.current).arg(info.total).arg(info.table);
            lines << line;
        }
        return lines;
    }

    // The records other than Start, Finish and Verify.
    static QStringList changes(const QList<TableCheckInfo> &records)
    {
        QStringList lines = describe(records);
        lines.removeIf([](const QString &line) {
            return line == QLatin1StringView("Start") || line == QLatin1StringView("Finish") ||
                   line.startsWith(QLatin1StringView("Verify"));
        });
        return lines;
    }

    static QSqlQuery sql(const QString &statement)
    {
        QSqlQuery query(database());
        EXPECT_TRUE(query.exec(statement))
            << statement.toStdString() << ": " << query.lastError().text().toStdString();
        return query;
    }

    static QVariant scalar(const QString &statement)
    {
        QSqlQuery query = sql(statement);
        return query.next() ? query.value(0) : QVariant();
    }

    // Runs the sqlite3 command-line tool on the database file, no code of ours in between.
    struct CommandResult
    {
        int exitCode = -1;
        QString output;
        QString errors;
    };
    CommandResult sqliteTool(const QString &statements) const
    {
        QProcess process;
        process.start(QStringLiteral("/usr/bin/sqlite3"),
                      {QStringLiteral("-bail"), databaseFile(), statements});
        process.waitForFinished();
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()).trimmed(),
                QString::fromUtf8(process.readAllStandardError()).trimmed()};
    }

    QByteArray fileHash() const
    {
        QFile file(databaseFile());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    }

    TempInstallation m_installation;
    QList<KeptRows> m_keptRows;
    QString m_lastError;
    QStringList m_notices;
};

} // namespace tolvane::test
