#include "platform/core/MoneyText.h"

#include <QRegularExpression>

namespace tolvane {

std::optional<Money> parseMoney(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^([+-]?)(\\d*)(?:\\.(\\d{0,4}))?$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const QString whole = match.captured(2);
    const QString decimals = match.captured(3);
    if (whole.isEmpty() && decimals.isEmpty())
        return std::nullopt;
    if (whole.size() > 14)
        return std::nullopt;
    const qint64 units =
        whole.toLongLong() * 10000 + decimals.leftJustified(4, u'0').toLongLong();
    return Money::fromUnits(match.captured(1) == u"-" ? -units : units);
}

} // namespace tolvane
