/*
 * Writes a Money, held in ten-thousandths, by integer arithmetic alone: -123450 units give the
 * fraction "3450", cut to "345", and so "-12.345".
 */
#include "office/core/AmountText.h"

namespace tolvane::office {

QString amountText(Money amount)
{
    const qint64 units = amount.units() < 0 ? -amount.units() : amount.units();
    // The padding keeps leading zeros: 500 units give "0500", then "05".
    QString fraction = QStringLiteral("%1").arg(units % 10000, 4, 10, QLatin1Char('0'));
    while (fraction.size() > 2 && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    return (amount.isNegative() ? QStringLiteral("-") : QString()) +
           QString::number(units / 10000) + QLatin1Char('.') + fraction;
}

} // namespace tolvane::office
