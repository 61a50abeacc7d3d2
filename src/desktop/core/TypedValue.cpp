/*
 * Turns a cell's text into a value of the field's type. Each case of the switch sets the value and
 * a flag, and the flag is tested once at the end, so a value left by a failed parse is dropped.
 */
#include "desktop/core/TypedValue.h"

#include "platform/core/Formats.h"
#include "platform/core/MoneyText.h"

namespace tolvane::desktop {

Result<QVariant> typedValue(const FieldDefinition &field, const QString &text)
{
    const QString typed = text.trimmed();
    // Three spaces in a number field give a null value; in a text field they stay three spaces,
    // because text is stored untrimmed.
    if (typed.isEmpty() && field.type != FieldType::Alpha && field.type != FieldType::Memo)
        return QVariant();
    bool ok = true;
    QVariant value;
    switch (field.type) {
    case FieldType::LongInteger:
    case FieldType::Autoincrement:
        // toInt() refuses "12.5" and also 2147483648, which is one past the largest 32-bit int.
        value = typed.toInt(&ok);
        break;
    case FieldType::Number:
        value = typed.toDouble(&ok);
        break;
    case FieldType::Money: {
        const auto money = parseMoney(typed);
        ok = money.has_value();
        if (ok)
            value = QVariant::fromValue(*money);
        break;
    }
    case FieldType::Date: {
        const QDate date = parseDate(typed);
        ok = date.isValid();
        value = date;
        break;
    }
    case FieldType::Logical:
        ok = typed.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0 ||
             typed.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0;
        value = typed.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0;
        break;
    case FieldType::Alpha:
    case FieldType::Memo:
        value = text;
        break;
    default:
        ok = false;
        break;
    }
    if (!ok) {
        return Failure::message(
            QStringLiteral("'%1' is not a valid value for field '%2'.").arg(text, field.name));
    }
    return value;
}

} // namespace tolvane::desktop
