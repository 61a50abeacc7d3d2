#pragma once

#include "storage/core/Money.h"

#include <QLineEdit>
#include <optional>

namespace tolvane {

// The one box every amount of the suite is typed into. It keeps what was typed: no character
// is refused on the way in, since dropping one turns "12,50" into 1250 and "1e20" into 120.
// Text it cannot read as an amount (see parseMoney: "." or the system's decimal separator, at
// most four decimals, within the largest amount the tables keep exactly) stays as typed and
// counts as an invalid entry of its form. On leaving, a readable amount is shown again in the
// suite's money form ("12.50"); a bound box passes that on to its row as an edit.
class AmountBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit AmountBox(const QString &objectName, QWidget *parent = nullptr);

    // The amount typed, nullopt for a blank or unreadable text.
    std::optional<Money> amount() const;
    // The text for an operation that reads "." only: the amount in money form when it can be
    // read, the text as typed otherwise (so that the operation counts it invalid).
    QString amountEntry() const;
    void setAmount(Money amount);

private:
    void reformat();
};

} // namespace tolvane
