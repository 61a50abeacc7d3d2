/*
 * Converts between amounts as typed or shown and whole units of a ten-thousandth, using integer
 * arithmetic throughout so that no binary rounding creeps in.
 */
#include "platform/core/MoneyText.h"

#include "storage/core/MoneyLimits.h"

#include <QLocale>
#include <QRegularExpression>

namespace tolvane {

std::optional<Money> parseMoney(const QString &text, QChar decimalSeparator)
{
    static const QRegularExpression form(QStringLiteral("^([+-]?)(\\d*)(?:\\.(\\d{0,4}))?$"));
    QString typed = text.trimmed();
    if (decimalSeparator != u'.') {
        // With a comma as separator, "1.250,50" is refused here, while "12.50" and "12,50" both
        // pass.
        if (typed.contains(u'.') && typed.contains(decimalSeparator))
            return std::nullopt;
        typed.replace(decimalSeparator, u'.');
    }
    const QRegularExpressionMatch match = form.match(typed);
    if (!match.hasMatch())
        return std::nullopt;
    QString whole = match.captured(2);
    const QString decimals = match.captured(3);
    // The pattern also matches "", "-" and ".", which hold no digit.
    if (whole.isEmpty() && decimals.isEmpty())
        return std::nullopt;
    while (whole.size() > 1 && whole.startsWith(u'0'))
        whole.remove(0, 1);
    // Eleven digits times 10000 stays far inside qint64, so the next step cannot overflow. Leading
    // zeros are gone by now and don't count.
    if (whole.size() > 11)
        return std::nullopt;
    // Decimals are padded on the right: "12.5" gives 120000 + 5000 = 125000 units.
    const qint64 units = whole.toLongLong() * 10000 + decimals.leftJustified(4, u'0').toLongLong();
    if (units > LargestMoneyUnits)
        return std::nullopt;
    return Money::fromUnits(match.captured(1) == u"-" ? -units : units);
}

QChar systemDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    return point.size() == 1 ? point.front() : QChar(u'.');
}

QString amountBoxText(Money amount)
{
    // The sign is handled apart, since -5000 / 10000 is 0 and "-0.50" would lose its minus.
    const qint64 units = amount.units() < 0 ? -amount.units() : amount.units();
    QString fraction = QStringLiteral("%1").arg(units % 10000, 4, 10, QLatin1Char('0'));
    while (fraction.size() > 2 && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    return (amount.isNegative() ? QStringLiteral("-") : QString()) +
           QString::number(units / 10000) + QLatin1Char('.') + fraction;
}

} // namespace tolvane
