#pragma once

#include "storage/core/Money.h"

#include <QChar>
#include <QString>
#include <optional>

namespace tolvane {

// A money amount typed into a box: blanks around it, an optional sign, digits with at most one
// decimal point and at most four decimals ("3.50", " -2", ".5"), within the largest amount a
// money field keeps exactly. The point is "." or the given separator (the system's, so that
// "12,50" typed on a machine that writes it so is 12.50 and never 1250). nullopt for anything
// else (letters, a currency sign, thousands separators, an exponent, an empty text): what cannot
// be read is never read as another number. Never reads the locale's number parsing.
std::optional<Money> parseMoney(const QString &text, QChar decimalSeparator = u'.');

// The decimal separator of the system's own number format.
QChar systemDecimalSeparator();

// The text an amount box shows for a stored amount: money with two decimals, as every amount
// of the suite is shown ("0.00", "-45.00"), and the third and fourth decimal only where the
// amount has them ("12.345"), so that storing the box again never rounds the amount.
QString amountBoxText(Money amount);

} // namespace tolvane
