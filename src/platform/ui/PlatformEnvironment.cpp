/*
 * Sets up messages first and the clock second, gathering the problems of both rather than stopping
 * at the first, so that the caller can report them together.
 */
#include "platform/ui/PlatformEnvironment.h"

#include "platform/core/Clock.h"
#include "platform/core/MessageLog.h"
#include "platform/ui/BoxMessages.h"

#include <memory>

namespace tolvane {

QStringList installPlatformFromEnvironment()
{
    // The service outlives every window: it is only dropped when the program ends.
    static std::unique_ptr<MessageService> service;
    QStringList problems;
    const MessageLogSetting log = messageLogSettingFromEnvironment();
    if (!log.problem.isEmpty())
        problems << log.problem;
    // Without a log path the messages go to boxes, whether or not a problem was noted above.
    if (log.logPath.isEmpty())
        service = std::make_unique<BoxMessages>();
    else
        service = std::make_unique<LogMessages>(log.logPath, log.answers);
    setMessageService(service.get());
    if (const std::optional<QString> problem = clock::installFromEnvironment())
        problems << *problem;
    return problems;
}

} // namespace tolvane
