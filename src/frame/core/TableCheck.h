#pragma once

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

// The outcome of the table check. A failure carries its message and, when an exception of the
// engine is the failure (the engine left no error text), that exception unchanged.
class TableCheckResult
{
public:
    static TableCheckResult passed(QList<KeptRows> keptRows = {})
    {
        TableCheckResult result;
        result.m_keptRows = std::move(keptRows);
        return result;
    }
    static TableCheckResult failed(const QString &message) { return {false, message, {}}; }
    static TableCheckResult thrown(std::exception_ptr exception);

    bool ok() const { return m_ok; }
    // The engine's error text, the refusal of the options, or the exception's own message.
    const QString &message() const { return m_message; }
    // The exception that ended the run when it is the failure, else null.
    std::exception_ptr exception() const { return m_exception; }
    // The rows a passing check set aside while it restructured tables.
    const QList<KeptRows> &keptRows() const { return m_keptRows; }
    // What the engine asks to tell the person about its repairs, passed or failed.
    const QStringList &notices() const { return m_notices; }
    TableCheckResult withNotices(QStringList notices) &&
    {
        m_notices = std::move(notices);
        return std::move(*this);
    }

private:
    TableCheckResult() = default;
    TableCheckResult(bool ok, QString message, std::exception_ptr exception)
        : m_ok(ok), m_message(std::move(message)), m_exception(std::move(exception))
    {
    }

    bool m_ok = true;
    QString m_message;
    std::exception_ptr m_exception;
    QList<KeptRows> m_keptRows;
    QStringList m_notices;
};

// What the start says after a check that set rows aside: how many rows of which table, and
// the side table that holds them, so that nobody looks for them in vain.
QString keptRowsMessage(const QList<KeptRows> &keptRows);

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
