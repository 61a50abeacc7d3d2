#include "platform/core/MoneyText.h"

#include <QRegularExpression>

namespace tolvane {

std::optional<Money> parseMoney(const QString &text)
{
    static const QRegularExpression form(QStringLiteral(R"(^([+-]?)(\d{0,14})(?:\.(\d*))?$)"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const QString whole = match.captured(2);
    const QString fraction = match.captured(3);
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    qint64 units = whole.isEmpty() ? 0 : whole.toLongLong() * 10000;
    const QString kept = (fraction + QStringLiteral("0000")).left(4);
    units += kept.toLongLong();
    // The fifth decimal rounds half away from zero.
    if (fraction.size() > 4 && fraction.at(4) >= u'5')
        ++units;
    return Money::fromUnits(match.captured(1) == u"-" ? -units : units);
}

} // namespace tolvane
