#include "office/core/AmountText.h"

#include <QRegularExpression>

namespace tolvane::office {

std::optional<Money> parseAmount(const QString &text)
{
    static const QRegularExpression amount(QStringLiteral(R"(^(-?)(\d{0,12})(?:\.(\d{0,4}))?$)"));
    const QRegularExpressionMatch match = amount.match(text.trimmed());
    if (!match.hasMatch() || (match.captured(2).isEmpty() && match.captured(3).isEmpty()))
        return std::nullopt;
    const qint64 whole = match.captured(2).isEmpty() ? 0 : match.captured(2).toLongLong();
    const qint64 fraction = match.captured(3).leftJustified(4, QLatin1Char('0')).toLongLong();
    const qint64 units = whole * 10000 + fraction;
    return Money::fromUnits(match.captured(1).isEmpty() ? units : -units);
}

QString amountText(Money amount)
{
    const qint64 units = amount.units() < 0 ? -amount.units() : amount.units();
    QString fraction = QStringLiteral("%1").arg(units % 10000, 4, 10, QLatin1Char('0'));
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    return (amount.isNegative() ? QStringLiteral("-") : QString()) +
           QString::number(units / 10000) +
           (fraction.isEmpty() ? QString() : QLatin1Char('.') + fraction);
}

} // namespace tolvane::office
