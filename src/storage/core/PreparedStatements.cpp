#include "storage/core/PreparedStatements.h"

#include "storage/core/Database.h"

#include <QObject>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <memory>
#include <unordered_map>

namespace tolvane::storage {

namespace {

// The statements of one connection, kept as a child of its driver so that they are freed with
// the connection, after the driver has finalised them.
class StatementCache : public QObject
{
public:
    // Texts differ in their conditions and in the fields a row changed; past this many the
    // cache starts again rather than grow without bound.
    static constexpr qsizetype Capacity = 256;

    explicit StatementCache(QSqlDriver *driver) : QObject(driver) {}

    QSqlQuery *find(const QString &sql) const
    {
        const auto found = m_statements.find(sql);
        return found == m_statements.end() ? nullptr : found->second.get();
    }

    QSqlQuery *keep(const QString &sql, std::unique_ptr<QSqlQuery> statement)
    {
        if (m_statements.size() >= Capacity)
            m_statements.clear();
        QSqlQuery *kept = statement.get();
        m_statements.emplace(sql, std::move(statement));
        return kept;
    }

private:
    std::unordered_map<QString, std::unique_ptr<QSqlQuery>> m_statements;
};

// Each connection keeps its own statements, whichever thread reads through it and however
// often a thread goes from one connection to another.
StatementCache *cacheOf(const QSqlDatabase &db)
{
    QSqlDriver *driver = db.driver();
    if (auto *cache = driver->findChild<StatementCache *>(QString(), Qt::FindDirectChildrenOnly))
        return cache;
    return new StatementCache(driver);
}

} // namespace

Result<QSqlQuery *> preparedStatement(const QString &sql)
{
    const QSqlDatabase db = database();
    if (!db.isOpen())
        return DataError{
            DataError::Kind::Database, {}, {}, QStringLiteral("The database is not open")};
    StatementCache *cache = cacheOf(db);
    if (QSqlQuery *statement = cache->find(sql))
        return statement;
    auto statement = std::make_unique<QSqlQuery>(db);
    statement->setForwardOnly(true);
    if (!statement->prepare(sql))
        return DataError{DataError::Kind::Database, {}, {}, statement->lastError().text()};
    return cache->keep(sql, std::move(statement));
}

} // namespace tolvane::storage
