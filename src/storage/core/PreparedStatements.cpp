#include "storage/core/PreparedStatements.h"

#include <QObject>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <memory>
#include <unordered_map>

namespace tolvane::storage {

namespace {

// The statements of one connection, kept as a child of its driver so that they are freed with
// the connection, after the driver has finalised them. A statement is in use from its run
// until it is finished (QSqlQuery::isActive()).
class StatementCache : public QObject
{
public:
    // Texts differ in their conditions and in the fields a row changed; past this many the
    // cache drops the statements not in use rather than grow without bound.
    static constexpr std::size_t Capacity = 256;

    explicit StatementCache(QSqlDriver *driver) : QObject(driver) {}

    QSqlQuery *find(const QString &sql) const
    {
        const auto [from, to] = m_statements.equal_range(sql);
        for (auto it = from; it != to; ++it)
            if (!it->second->isActive())
                return it->second.get();
        return nullptr;
    }

    QSqlQuery *keep(const QString &sql, std::unique_ptr<QSqlQuery> statement)
    {
        if (m_statements.size() >= Capacity)
            std::erase_if(m_statements,
                          [](const auto &entry) { return !entry.second->isActive(); });
        QSqlQuery *kept = statement.get();
        m_statements.emplace(sql, std::move(statement));
        return kept;
    }

private:
    std::unordered_multimap<QString, std::unique_ptr<QSqlQuery>> m_statements;
};

// Each connection keeps its own statements.
StatementCache *cacheOf(const QSqlDatabase &db)
{
    QSqlDriver *driver = db.driver();
    if (auto *cache = driver->findChild<StatementCache *>(QString(), Qt::FindDirectChildrenOnly))
        return cache;
    return new StatementCache(driver);
}

} // namespace

Result<QSqlQuery *> preparedStatement(const QSqlDatabase &db, const QString &sql)
{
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
