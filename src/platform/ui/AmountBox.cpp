/*
 * Reads the typed text as an amount on request and, once editing finishes, rewrites it in money
 * form if it can be read.
 */
#include "platform/ui/AmountBox.h"

#include "platform/core/MoneyText.h"

namespace tolvane {

AmountBox::AmountBox(const QString &objectName, QWidget *parent) : QLineEdit(parent)
{
    setObjectName(objectName);
    setAlignment(Qt::AlignRight);
    // Room for the largest amount with its sign and four decimals.
    setMaximumWidth(fontMetrics().averageCharWidth() * 18 + 12);
    connect(this, &QLineEdit::editingFinished, this, &AmountBox::reformat);
}

std::optional<Money> AmountBox::amount() const
{
    return parseMoney(text(), systemDecimalSeparator());
}

QString AmountBox::amountEntry() const
{
    const std::optional<Money> typed = amount();
    return typed ? amountBoxText(*typed) : text();
}

void AmountBox::setAmount(Money amount)
{
    setText(amountBoxText(amount));
}

void AmountBox::reformat()
{
    const QString shown = amountEntry();
    if (shown == text())
        return;
    setText(shown);
    // setText() does not emit textEdited, so it is emitted here; a box bound with bindField()
    // stores its text in the row on that signal.
    Q_EMIT textEdited(shown);
}

} // namespace tolvane
