/*
 * Turns table definitions into SQLite statements and converts field values between the program's
 * types and the forms kept in the file. toStored() and fromStored() are the two directions of one
 * conversion, and columnType() fixes what they must agree on: the tables are STRICT, so SQLite
 * refuses a value it cannot turn into the column's type without loss. createTableSql() and
 * createIndexSql() build on the same quoting and naming helpers that other code can call, so that
 * both arrive at the same column, index and constraint names. Nothing here keeps state between
 * calls.
 */
#include "storage/core/Storage.h"

#include "storage/core/FieldText.h"
#include "storage/core/Money.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QTime>

namespace tolvane::storage {

namespace {

// A stored date read by position, for the same reason: a month of accounts holds 4,000 dates.
// Text of another shape goes to the parser.
QDate dateFromText(const QString &text)
{
    // Only the shape of ten characters with two dashes is taken apart here. "2024-03-09" gives the
    // parts 2024, 3 and 9. "2024-02-30" has the shape but names no day, so it falls through to the
    // parser and comes out as an invalid date.
    if (text.size() == 10 && text.at(4) == u'-' && text.at(7) == u'-') {
        int parts[3] = {0, 0, 0};
        const qsizetype starts[3] = {0, 5, 8};
        const qsizetype lengths[3] = {4, 2, 2};
        bool digits = true;
        for (int part = 0; part < 3 && digits; ++part) {
            for (qsizetype i = starts[part]; i < starts[part] + lengths[part]; ++i) {
                const char16_t digit = text.at(i).unicode();
                digits = digits && digit >= u'0' && digit <= u'9';
                // The sum goes on after a character that is no digit; the flag then keeps it from
                // being used.
                parts[part] = parts[part] * 10 + (digit - u'0');
            }
        }
        const QDate date(parts[0], parts[1], parts[2]);
        if (digits && date.isValid())
            return date;
    }
    return QDate::fromString(text, QLatin1StringView(DateFormat));
}

// A stored timestamp read by position. Qt's format parser works out the local time several
// times for each value, and loading the scheduler's 20,000 sessions took seconds; text of any
// other shape still goes to the parser, which refuses it as before. A stored time that the
// local clock skips (the spring change's hour) is no local time: it comes as written, held
// without a zone, rather than as an invalid value that would be stored again as empty.
QDateTime timestampFromText(const QString &text)
{
    // Reads a run of ASCII digits as a number: number(5, 2) on a text that begins "2024-03-09"
    // gives 3. The positions are not checked here, so the caller must know that they lie inside
    // the text.
    const auto number = [&text](qsizetype from, qsizetype length) {
        int value = 0;
        for (qsizetype i = from; i < from + length; ++i) {
            const char16_t digit = text.at(i).unicode();
            if (digit < u'0' || digit > u'9')
                return -1;
            value = value * 10 + (digit - u'0');
        }
        return value;
    };
    const QLatin1StringView format(TimestampFormat);
    // The size is compared first, since the at() calls after it and the fixed positions below need
    // all 23 characters.
    if (text.size() == format.size() && text.at(4) == u'-' && text.at(7) == u'-' &&
        text.at(10) == u' ' && text.at(13) == u':' && text.at(16) == u':' && text.at(19) == u'.') {
        const QDate date(number(0, 4), number(5, 2), number(8, 2));
        const QTime time(number(11, 2), number(14, 2), number(17, 2), number(20, 3));
        if (date.isValid() && time.isValid()) {
            const QDateTime local(date, time);
            // UTC skips no hour, so date() and time() of this value give back the figures as
            // written, and toStored() makes the same text of them again.
            return local.isValid() ? local : QDateTime(date, time, Qt::UTC);
        }
    }
    return QDateTime::fromString(text, format);
}

} // namespace

QString databaseFile(const QString &dataFolder)
{
    return QDir(dataFolder).absoluteFilePath(QLatin1StringView(DatabaseFileName));
}

QString quote(QStringView identifier)
{
    // The inner quotes are doubled before the outer ones are added; the other way round the outer
    // pair would be doubled too.
    QString quoted = identifier.toString();
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString nocaseFolded(QStringView text)
{
    QString folded = text.toString();
    // Accented letters stay as they are, as under SQLite's NOCASE: "ÑANDÚ" becomes "ÑandÚ".
    for (QChar &c : folded) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return folded;
}

QString columnType(FieldType type)
{
    // Without a default label, a compiler that checks enum switches can point here when a field
    // type is added. The types kept as text leave by the break.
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
        break;
    }
    return QStringLiteral("TEXT");
}

QString indexName(const TableDefinition &table, const IndexDefinition &index)
{
    // SQLite holds the index names of a database in one namespace, so two tables with an index
    // "Name" need the table's name in front.
    return table.sqlName() + QStringLiteral("__") + index.name;
}

bool comparesWithoutCase(const TableDefinition &table, const FieldDefinition &field)
{
    return (field.type == FieldType::Alpha || field.type == FieldType::Memo) &&
           table.languageDriver != QLatin1StringView("ascii");
}

QString collatedColumn(const TableDefinition &table, const FieldDefinition &field)
{
    const QString column = quote(field.name);
    return comparesWithoutCase(table, field) ? column + QStringLiteral(" COLLATE NOCASE") : column;
}

QString constraintName(const FieldDefinition &field, QStringView what)
{
    // SQLite reports a failed CHECK under its constraint's name, so the name carries both the
    // field and the rule, as in "Price_minimum".
    return field.name + u'_' + what.toString();
}

static double roundMoney(double value)
{
    // The way through Money gives a plain number the rounding of the Money type.
    return Money::fromDouble(value).toDouble();
}

QVariant toStored(const FieldDefinition &field, const QVariant &value)
{
    // An absent value leaves before the conversions below, which would make 0 of it in a number or
    // logical field.
    if (!value.isValid() || value.isNull())
        return {};
    switch (field.type) {
    case FieldType::Alpha: {
        // The text is fitted first and tested for empty afterwards. With empty text turned into
        // NULL, a single test for null finds a blank field.
        const QString text = fitToField(value.toString(), field.size);
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    case FieldType::Memo: {
        const QString text = value.toString();
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    case FieldType::Number:
        return value.toDouble();
    case FieldType::Money:
        if (value.metaType() == QMetaType::fromType<Money>())
            return value.value<Money>().toDouble();
        return roundMoney(value.toDouble());
    case FieldType::Date: {
        // A date with a time gives up its time part here, as the time case below drops the date.
        // An invalid date becomes NULL; formatted, it would be an empty text, which the column's
        // form check refuses.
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
        // The date and time as they stand, whatever their zone: a local time the clock skips
        // is still the time that was shown.
        const QDateTime stamp = value.toDateTime();
        return stamp.date().isValid() && stamp.time().isValid()
                   ? QVariant(stamp.date().toString(QLatin1StringView(DateFormat)) + u' ' +
                              stamp.time().toString(QLatin1StringView(TimeFormat)))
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

QVariant fromStored(const FieldDefinition &field, const QVariant &stored)
{
    // NULL has to leave here: the conversions below would make it 0, false or an empty text, and
    // an empty field could no longer be told from a zero.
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
        return dateFromText(stored.toString());
    case FieldType::Time:
        return QTime::fromString(stored.toString(), QLatin1StringView(TimeFormat));
    case FieldType::Timestamp:
        return timestampFromText(stored.toString());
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

QVariant defaultValue(const FieldDefinition &field, const CheckDefinition *check)
{
    // A field need not have a check, so a null pointer is accepted and means no default.
    if (!check || !check->defaultValue)
        return {};
    const CheckValue &value = *check->defaultValue;
    // The kind of the constant decides first; the field's type matters only for numbers, where 1.5
    // becomes a Money, a double or, in the other types, the whole number 1.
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
        return qint32(value.numberValue);
    }
}

} // namespace tolvane::storage

namespace tolvane::storage {

static bool isText(FieldType type)
{
    // Goes by the column, not the field, so dates, times and timestamps count as text as well.
    return columnType(type) == QLatin1StringView("TEXT");
}

static QString literal(const FieldDefinition &field, const CheckValue &value)
{
    // CREATE TABLE takes no bound values, so constants are written into the statement and a quote
    // inside a text must be doubled: d'or becomes 'd''or'.
    switch (value.kind) {
    case CheckValue::Kind::Text: {
        QString text = value.textValue;
        text.replace(u'\'', QStringLiteral("''"));
        return u'\'' + text + u'\'';
    }
    case CheckValue::Kind::Logical:
        return value.numberValue != 0 ? QStringLiteral("1") : QStringLiteral("0");
    case CheckValue::Kind::Number:
        break;
    }
    // The fixed form keeps exponents out of the statement: 0.5 is written 0.5000.
    if (field.type == FieldType::Money || field.type == FieldType::Number)
        return QString::number(value.numberValue, 'f', 4);
    return QString::number(qint64(value.numberValue));
}

// The form a stored date, time or timestamp must have; SQLite's date functions normalise an
// impossible day (2024-02-30) to another one, so a value is valid when it survives them. Text
// they cannot read at all gives NULL, and a CHECK that is NULL passes: IS compares NULL as a
// value, so that such text is refused.
static QString formCheck(const FieldDefinition &field, const QString &column)
{
    // A value passes only when SQLite gives back the very same text, so the shape is tested along
    // with the figures: the time "09:05" comes back as "09:05:00.000" and is refused. %f writes
    // seconds with three decimals, which matches the stored formats.
    switch (field.type) {
    case FieldType::Date:
        return QStringLiteral("date(%1, '+0 days') IS %1").arg(column);
    case FieldType::Time:
        return QStringLiteral("strftime('%H:%M:%f', '2000-01-01 ' || %1) IS %1").arg(column);
    case FieldType::Timestamp:
        return QStringLiteral("strftime('%Y-%m-%d %H:%M:%f', %1, '+0 days') IS %1").arg(column);
    case FieldType::Logical:
        return QStringLiteral("%1 IN (0, 1)").arg(column);
    default:
        return {};
    }
}

QString createTableSql(const TableDefinition &table)
{
    QStringList columns;
    for (qsizetype i = 0; i < table.fields.size(); ++i) {
        const FieldDefinition &field = table.fields[i];
        const QString column = quote(field.name);
        QString line = column + u' ' + columnType(field.type);
        // An INTEGER PRIMARY KEY is SQLite's row number, filled in when an insert leaves it out,
        // and AUTOINCREMENT keeps the number of a deleted row from being given again. The key
        // column gets no default or constraints.
        if (field.type == FieldType::Autoincrement && i == 0) {
            line += QStringLiteral(" PRIMARY KEY AUTOINCREMENT");
            columns << line;
            continue;
        }
        const CheckDefinition *check = table.checkOn(int(i + 1));
        if (check && check->defaultValue)
            line += QStringLiteral(" DEFAULT ") + literal(field, *check->defaultValue);
        const QString form = formCheck(field, column);
        // The arg() call with several texts fills its places in one pass, so the percent signs of
        // the strftime formats inside the form are left alone.
        if (!form.isEmpty()) {
            line += QStringLiteral(" CONSTRAINT %1 CHECK (%2 IS NULL OR %3)")
                        .arg(quote(constraintName(field, u"valid")), column, form);
        }
        // NULL has to be named beside the empty text: NULL <> '' is itself NULL, and a CHECK
        // passes on NULL.
        if (check && check->required) {
            const QString notEmpty = isText(field.type)
                                         ? QStringLiteral("%1 IS NOT NULL AND %1 <> ''").arg(column)
                                         : QStringLiteral("%1 IS NOT NULL").arg(column);
            line += QStringLiteral(" CONSTRAINT %1 CHECK (%2)")
                        .arg(quote(constraintName(field, u"required")), notEmpty);
        }
        // A limit does not make a field required: NULL passes both this and the maximum. A minimum
        // of 0 on a money field Price reads "Price" IS NULL OR "Price" >= 0.0000.
        if (check && check->minimum) {
            line += QStringLiteral(" CONSTRAINT %1 CHECK (%2 IS NULL OR %2 >= %3)")
                        .arg(quote(constraintName(field, u"minimum")), column,
                             literal(field, *check->minimum));
        }
        if (check && check->maximum) {
            line += QStringLiteral(" CONSTRAINT %1 CHECK (%2 IS NULL OR %2 <= %3)")
                        .arg(quote(constraintName(field, u"maximum")), column,
                             literal(field, *check->maximum));
        }
        columns << line;
    }
    return QStringLiteral("CREATE TABLE %1 (\n    %2\n) STRICT")
        .arg(quote(table.sqlName()), columns.join(QStringLiteral(",\n    ")));
}

QStringList createIndexSql(const TableDefinition &table)
{
    QStringList statements;
    // The primary index gets no statement, since the key is declared within CREATE TABLE.
    for (const IndexDefinition &index : table.indexes) {
        if (index.isPrimary())
            continue;
        QStringList keys;
        // Key fields are numbered from 1 and the field list from 0. Their order is the sort order
        // of the index.
        for (int number : index.keyFields) {
            // Names sort without regard to case; dates and times are digits, and an index
            // in their plain order serves an ORDER BY on them.
            QString key = collatedColumn(table, table.fields[number - 1]);
            // Descending belongs to the index as a whole, so each of its keys gets DESC.
            if (index.isDescending())
                key += QStringLiteral(" DESC");
            keys << key;
        }
        statements << QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                          .arg(index.isUnique() ? QStringLiteral("UNIQUE ") : QString(),
                               quote(indexName(table, index)), quote(table.sqlName()),
                               keys.join(QStringLiteral(", ")));
    }
    return statements;
}

} // namespace tolvane::storage
