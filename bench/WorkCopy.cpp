/*
 * Prepares a centre the benchmarks may write to and gives them raw SQL on it. The copy is made
 * first, then opened; statements come after that, as they run on the connection database()
 * returns. A failure that is detected prints its reason and ends the process with code 1, so
 * callers have no errors to handle.
 */
#include "WorkCopy.h"

#include "frame/core/TableCheck.h"
#include "storage/core/Database.h"
#include "storage/core/SqliteTableEngine.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <cstdio>
#include <cstdlib>

namespace tolvane::bench {

namespace {

[[noreturn]] void stop(const QString &what, const QString &why)
{
    std::fprintf(stderr, "bench: %s: %s\n", qPrintable(what), qPrintable(why));
    std::exit(1);
}

} // namespace

QString copyCentre(const QString &centre, const QString &installation)
{
    // Deletes the whole folder, so it must hold nothing worth keeping. QFile::copy does not
    // overwrite, so a database left from an earlier group would stop the run.
    QDir(installation).removeRecursively();
    const QString data = QDir(installation).filePath(QStringLiteral("data"));
    QDir().mkpath(data);
    const QString from = QDir(centre).filePath(QStringLiteral("data/tolvane.db"));
    if (!QFile::copy(from, QDir(data).filePath(QStringLiteral("tolvane.db"))))
        stop(from, QStringLiteral("cannot be copied"));
    return installation;
}

void openCentre(const QString &installation)
{
    const QString data = QDir(installation).filePath(QStringLiteral("data"));
    const TableCheckResult check =
        CheckTables([] { return std::make_unique<SqliteTableEngine>(); }, {false, data, {}});
    if (!check.ok())
        stop(installation, check.failure().text());
    if (const Result<QSqlDatabase> db = openDatabase(data); !db)
        stop(installation, db.failure().text());
}

Prepared::Prepared(const QString &sql) : m_query(database()), m_sql(sql)
{
    if (!m_query.prepare(sql))
        stop(sql, m_query.lastError().text());
}

// Values are bound by position from 0. The reference is to the one member query, so the next run
// replaces its rows.
QSqlQuery &Prepared::run(const QVariantList &values)
{
    for (qsizetype i = 0; i < values.size(); ++i)
        m_query.bindValue(int(i), values[i]);
    if (!m_query.exec())
        stop(m_sql, m_query.lastError().text());
    return m_query;
}

QVariant Prepared::value(const QVariantList &values)
{
    QSqlQuery &query = run(values);
    const QVariant result = query.next() ? query.value(0) : QVariant();
    // Ends the read once the value is copied out, so that no open SELECT holds its lock on the
    // file. Without a row the result is an invalid QVariant.
    query.finish();
    return result;
}

void execute(const QString &sql)
{
    QSqlQuery query(database());
    if (!query.exec(sql))
        stop(sql, query.lastError().text());
}

} // namespace tolvane::bench
