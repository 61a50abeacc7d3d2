/*
 * Translates between the program's field values and what the database columns hold, and builds the
 * SQL names and column types that go with them. toStored and fromStored are a pair: they share the
 * format constants for dates and times, so a change to one side's form must be matched in the
 * other. Missing values pass through both as an empty QVariant.
 */
#include "shared/core/Storage.h"

#include "shared/core/Money.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QTime>

namespace tolvane::storage {

// Inner quotes are doubled so that they cannot end the identifier early: a"b becomes "a""b".
QString quote(QStringView identifier)
{
    QString quoted = identifier.toString();
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString columnType(FieldType type)
{
    switch (type) {
    case FieldType::Autoincrement:
    case FieldType::LongInteger:
    case FieldType::Logical:
        return QStringLiteral("INTEGER");
    case FieldType::Number:
    case FieldType::Money:
        return QStringLiteral("REAL");
    case FieldType::Graphic:
        return QStringLiteral("BLOB");
    case FieldType::Alpha:
    case FieldType::Memo:
    case FieldType::Date:
    case FieldType::Time:
    case FieldType::Timestamp:
        // Dates and times share the text column type with Alpha and Memo, because toStored writes
        // them as formatted strings.
        break;
    }
    return QStringLiteral("TEXT");
}

QString indexName(const TableDefinition &table, const IndexDefinition &index)
{
    return table.sqlName() + QStringLiteral("__") + index.name;
}

QString constraintName(const FieldDefinition &field, QStringView what)
{
    return field.name + u'_' + what.toString();
}

// The trip through Money brings the number to the precision that Money holds.
static double roundMoney(double value)
{
    return Money::fromDouble(value).toDouble();
}

QVariant toStored(const FieldDefinition &field, const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (field.type) {
    case FieldType::Alpha: {
        // Text beyond the field's size is cut off: with size 5, "Monday" is stored as "Monda".
        // Empty text is stored as null, so after reading back the two cannot be told apart.
        const QString text = value.toString().left(field.size);
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    case FieldType::Memo: {
        const QString text = value.toString();
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    // Text that is not a number converts to 0 here, not to null.
    case FieldType::Number:
        return value.toDouble();
    case FieldType::Money:
        // A Money value is taken as it is; any other type is converted to a double and rounded
        // first.
        if (value.metaType() == QMetaType::fromType<Money>())
            return value.value<Money>().toDouble();
        return roundMoney(value.toDouble());
    case FieldType::Date: {
        // A date with time gives up just its date part here, and the Time case takes the other
        // half. An invalid date or time is stored as null.
        const QDate date = value.metaType() == QMetaType::fromType<QDateTime>()
                               ? value.toDateTime().date()
                               : value.toDate();
        return date.isValid() ? QVariant(date.toString(QLatin1StringView(DateFormat))) : QVariant();
    }
    case FieldType::Time: {
        const QTime time = value.metaType() == QMetaType::fromType<QDateTime>()
                               ? value.toDateTime().time()
                               : value.toTime();
        return time.isValid() ? QVariant(time.toString(QLatin1StringView(TimeFormat))) : QVariant();
    }
    case FieldType::Timestamp: {
        const QDateTime stamp = value.toDateTime();
        return stamp.isValid() ? QVariant(stamp.toString(QLatin1StringView(TimestampFormat)))
                               : QVariant();
    }
    case FieldType::Logical:
        return value.toBool() ? 1 : 0;
    case FieldType::LongInteger:
    case FieldType::Autoincrement:
        return qint32(value.toInt());
    case FieldType::Graphic: {
        const QByteArray bytes = value.toByteArray();
        return bytes.isEmpty() ? QVariant() : QVariant(bytes);
    }
    }
    return {};
}

// Text that does not match its format yields a QVariant holding an invalid date or time, not an
// empty QVariant, so callers should test the date or time itself.
QVariant fromStored(const FieldDefinition &field, const QVariant &stored)
{
    if (!stored.isValid() || stored.isNull())
        return {};
    switch (field.type) {
    case FieldType::Alpha:
    case FieldType::Memo:
        return stored.toString();
    case FieldType::Number:
        return stored.toDouble();
    case FieldType::Money:
        return QVariant::fromValue(Money::fromDouble(stored.toDouble()));
    case FieldType::Date:
        return QDate::fromString(stored.toString(), QLatin1StringView(DateFormat));
    case FieldType::Time:
        return QTime::fromString(stored.toString(), QLatin1StringView(TimeFormat));
    case FieldType::Timestamp:
        return QDateTime::fromString(stored.toString(), QLatin1StringView(TimestampFormat));
    case FieldType::Logical:
        return stored.toInt() != 0;
    case FieldType::LongInteger:
    case FieldType::Autoincrement:
        return qint32(stored.toLongLong());
    case FieldType::Graphic:
        return stored.toByteArray();
    }
    return {};
}

// Returns a value in the program's form, such as Money, and not the stored one. Without a check,
// or with one that has no default, the result is an empty QVariant.
QVariant defaultValue(const FieldDefinition &field, const CheckDefinition *check)
{
    if (!check || !check->defaultValue)
        return {};
    const CheckValue &value = *check->defaultValue;
    switch (value.kind) {
    case CheckValue::Kind::Text:
        return value.textValue;
    case CheckValue::Kind::Logical:
        return value.numberValue != 0;
    case CheckValue::Kind::Number:
        break;
    }
    switch (field.type) {
    case FieldType::Money:
        return QVariant::fromValue(Money::fromDouble(value.numberValue));
    case FieldType::Number:
        return value.numberValue;
    default:
        // The fraction is dropped: a default of 2.9 gives 2 for a LongInteger field but stays 2.9
        // for a Number field.
        return qint32(value.numberValue);
    }
}

} // namespace tolvane::storage
