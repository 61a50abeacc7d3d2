#pragma once

#include "frame/core/TableCheck.h"

#include <QStringList>
#include <memory>
#include <stdexcept>

namespace tolvane::test {

// What a scripted engine does: the reports it sends while it runs, where it throws, and the
// error text it leaves.
struct EngineScript
{
    QList<TableCheckInfo> reports = {};
    // Called before report n is sent (to press Cancel while the engine works, for example).
    std::function<void(int n)> beforeReport = {};
    QString errorText = {};        // left whatever happens
    QString errorWhenStopped = {}; // left when an answer stopped the run
    QString throwIn = {};          // "handOverSession", "setRunOptions", "addTable" or "run"
    int throwBeforeReport = -1;    // with throwIn "run": throw instead of sending this report
                                   // (-1: as the run starts)
    QStringList notices = {};      // what the run's repairs ask to tell the person
};

// What the engine saw, kept after the check has freed the engine.
struct EngineLog
{
    QStringList calls; // "handOverSession Tolvane", "setRunOptions", "addTable <file>", ...
    TableCheckOptions options;
    QList<TableCheckInfo::Kind> sent;
    QList<bool> answers;
    bool destroyed = false;
};

// A table engine that follows a script: it reports like the real engine (stopping and sending
// Finish once an answer is False) but touches no table.
class FakeTableEngine : public TableEngine
{
public:
    FakeTableEngine(std::shared_ptr<EngineLog> log, EngineScript script)
        : m_log(std::move(log)), m_script(std::move(script))
    {
    }
    ~FakeTableEngine() override { m_log->destroyed = true; }

    void handOverSession(const QString &connectionName) override
    {
        call(QStringLiteral("handOverSession ") + connectionName);
    }
    void setRunOptions(const TableCheckOptions &options) override
    {
        m_log->options = options;
        call(QStringLiteral("setRunOptions"));
    }
    void addTable(const TableDefinition &definition) override
    {
        call(QStringLiteral("addTable ") + definition.fileName);
    }
    void run() override
    {
        call(QStringLiteral("run"));
        for (int n = 0; n < m_script.reports.size(); ++n) {
            if (m_script.beforeReport)
                m_script.beforeReport(n);
            if (m_script.throwIn == QLatin1StringView("run") && n == m_script.throwBeforeReport)
                throw std::runtime_error("engine failed mid-run");
            if (!send(m_script.reports[n])) {
                TableCheckInfo finish = m_script.reports[n];
                finish.kind = TableCheckInfo::Finish;
                send(finish);
                m_stopped = true;
                return;
            }
        }
    }
    QString lastError() const override
    {
        m_log->calls << QStringLiteral("lastError");
        if (m_stopped && !m_script.errorWhenStopped.isEmpty())
            return m_script.errorWhenStopped;
        return m_script.errorText;
    }

    QStringList notices() const override { return m_script.notices; }

    static TableEngineFactory factory(std::shared_ptr<EngineLog> log, EngineScript script)
    {
        return [log, script] { return std::make_unique<FakeTableEngine>(log, script); };
    }

private:
    void call(const QString &name)
    {
        m_log->calls << name;
        const bool throwsHere = !m_script.throwIn.isEmpty() && name.startsWith(m_script.throwIn);
        if (throwsHere && (name != QLatin1StringView("run") || m_script.throwBeforeReport < 0))
            throw std::runtime_error("engine refused " + name.toStdString());
    }
    bool send(const TableCheckInfo &info)
    {
        m_log->sent << info.kind;
        const bool answer = m_log->options.progress ? m_log->options.progress(info) : true;
        m_log->answers << answer;
        return answer;
    }

    std::shared_ptr<EngineLog> m_log;
    EngineScript m_script;
    bool m_stopped = false;
};

// A healthy run over the 37 tables: Start, one Verify per table, Finish.
inline QList<TableCheckInfo> healthyRun()
{
    QList<TableCheckInfo> reports{{TableCheckInfo::Start, 37, 0, {}, {}}};
    const QList<TableDefinition> &tables = tableDefinitions();
    for (int i = 0; i < tables.size(); ++i)
        reports.append({TableCheckInfo::Verify, 37, i + 1, tables[i].fileName,
                        QStringLiteral("Checking structure")});
    reports.append({TableCheckInfo::Finish, 37, 37, {}, {}});
    return reports;
}

} // namespace tolvane::test
