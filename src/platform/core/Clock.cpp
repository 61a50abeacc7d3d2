#include "platform/core/Clock.h"

namespace tolvane::clock {

namespace {
QDateTime fixedMoment;
} // namespace

QDateTime now()
{
    return fixedMoment.isValid() ? fixedMoment : QDateTime::currentDateTime();
}

QDate today()
{
    return now().date();
}

void setFixed(const QDateTime &moment)
{
    fixedMoment = moment;
}

std::optional<QDateTime> parseMoment(const QString &text)
{
    // A strict pattern: QDateTime's ISO parser also takes time zones and fractions, which
    // would make a mistyped setting silently mean another moment.
    const QDateTime moment = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
    if (!moment.isValid())
        return std::nullopt;
    return moment;
}

std::optional<QString> installFromEnvironment()
{
    if (!qEnvironmentVariableIsSet("TOLVANE_NOW"))
        return std::nullopt;
    const QString text = qEnvironmentVariable("TOLVANE_NOW");
    const std::optional<QDateTime> moment = parseMoment(text);
    if (!moment)
        return QStringLiteral("TOLVANE_NOW is not a moment of the form yyyy-MM-ddTHH:mm:ss: ") +
               text;
    setFixed(*moment);
    return std::nullopt;
}

} // namespace tolvane::clock
