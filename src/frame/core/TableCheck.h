#pragma once

#include "storage/core/Result.h"
#include "storage/core/TableEngine.h"

#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <memory>

namespace tolvane {

// Makes the table engine for one check (never null: the engine is linked in); the engine lives
// only while the check runs.
using TableEngineFactory = std::function<std::unique_ptr<TableEngine>()>;

// The outcome of the table check: passed, or the failure whose text is the engine's error text,
// the refusal of the options or the exception's own message; passed or failed, what the engine
// asks to tell the person. When an exception of the engine is the failure (the engine left no
// error text), that exception comes with it unchanged.
class [[nodiscard]] TableCheckResult
{
public:
    static TableCheckResult passed(QStringList notices = {})
    {
        return {Result<>(), nullptr, std::move(notices)};
    }
    static TableCheckResult failed(const QString &message, QStringList notices = {})
    {
        return {Failure::message(message), nullptr, std::move(notices)};
    }
    static TableCheckResult thrown(std::exception_ptr exception, QStringList notices = {});

    bool ok() const { return m_outcome.ok(); }
    explicit operator bool() const { return ok(); }
    // Why the check failed; only when !ok().
    const Failure &failure() const { return m_outcome.failure(); }
    // The exception that ended the run when it is the failure, else null.
    std::exception_ptr exception() const { return m_exception; }
    // What the person must be told: what each repair saved, which rows a restructure set
    // aside and where.
    const QStringList &notices() const { return m_notices; }

private:
    TableCheckResult(Result<> outcome, std::exception_ptr exception, QStringList notices)
        : m_outcome(std::move(outcome)), m_exception(std::move(exception)),
          m_notices(std::move(notices))
    {
    }

    Result<> m_outcome;
    std::exception_ptr m_exception;
    QStringList m_notices;
};

// The table list: one addTable call per table, in the order of the 37 definitions.
void RegisterTableDefinitions(TableEngine &engine);

// The table check every database program runs once at start: refuses options whose flag is
// not a Boolean ("CheckTables invalid parameter", no engine made), then makes the engine,
// hands it the connection "Tolvane", the options, the table list, and runs it. The engine's
// error text, read after the run also when the run ended by an exception, is the failure and
// replaces that exception; with no text, the exception itself is the failure. Every Start the
// progress callback saw is followed by a Finish, also when the run ended by an exception (the
// check sends it then), so that the progress window is closed before the caller reports the
// failure.
TableCheckResult CheckTables(const TableEngineFactory &makeEngine,
                             const TableCheckOptions &options);

} // namespace tolvane
