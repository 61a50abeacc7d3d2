#include "frame/core/TableCheck.h"

#include "storage/core/Storage.h"

#include <QMetaType>

namespace tolvane {

namespace {

// The engine's error text is read into a buffer of at most 255 characters.
constexpr qsizetype ErrorTextLimit = 255;

// Follows the reports on their way to the caller's callback, so that a run that ends by an
// exception after Start can still be closed with a Finish.
struct ProgressTrail
{
    bool open = false; // a Start was reported and no Finish yet
    TableCheckInfo last;
};

QString messageOf(const std::exception_ptr &exception)
{
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return {};
    }
}

} // namespace

TableCheckResult TableCheckResult::thrown(std::exception_ptr exception, QStringList notices)
{
    return {Failure::message(messageOf(exception)), std::move(exception), std::move(notices)};
}

void RegisterTableDefinitions(TableEngine &engine)
{
    for (const TableDefinition &table : tableDefinitions())
        engine.addTable(table);
}

TableCheckResult CheckTables(const TableEngineFactory &makeEngine, const TableCheckOptions &options)
{
    if (options.flag.typeId() != QMetaType::Bool)
        return TableCheckResult::failed(QStringLiteral("CheckTables invalid parameter"));

    auto trail = std::make_shared<ProgressTrail>();
    TableCheckOptions runOptions = options;
    if (options.progress) {
        runOptions.progress = [trail, progress = options.progress](const TableCheckInfo &info) {
            trail->last = info;
            if (info.kind == TableCheckInfo::Start)
                trail->open = true;
            else if (info.kind == TableCheckInfo::Finish)
                trail->open = false;
            return progress(info);
        };
    }

    std::exception_ptr inFlight;
    QString errorText;
    QStringList notices;
    try {
        const std::unique_ptr<TableEngine> engine = makeEngine();
        try {
            engine->handOverSession(QLatin1StringView(storage::ConnectionName));
            engine->setRunOptions(runOptions);
            RegisterTableDefinitions(*engine);
            engine->run();
        } catch (...) {
            inFlight = std::current_exception();
        }
        errorText = engine->lastError().left(ErrorTextLimit);
        notices = engine->notices();
    } catch (...) {
        if (!inFlight)
            inFlight = std::current_exception();
    }

    if (trail->open) {
        TableCheckInfo finish = trail->last;
        finish.kind = TableCheckInfo::Finish;
        try {
            options.progress(finish);
        } catch (...) {
            // The run has already failed; that failure is the one the caller reports.
        }
    }

    if (!errorText.isEmpty())
        return TableCheckResult::failed(errorText, notices);
    if (inFlight)
        return TableCheckResult::thrown(inFlight, notices);
    return TableCheckResult::passed(notices);
}

} // namespace tolvane
