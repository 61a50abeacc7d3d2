#include "reports/core/MemberFilter.h"

#include "platform/core/Formats.h"
#include "storage/core/Database.h"
#include "storage/core/Fields.h"
#include "storage/core/Storage.h"
#include "storage/core/TableStatements.h"

#include <QSqlError>
#include <QSqlQuery>

namespace tolvane::reports {

namespace {

bool isText(FieldType type)
{
    return type == FieldType::Alpha || type == FieldType::Memo;
}

// The typed value in the form the table stores it, or why it is not a value of the field.
Result<QVariant> storedValue(const FilterField &field, const QString &typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return Failure::message(
            QStringLiteral("Type a value to compare %1 with.").arg(field.caption));
    if (!field.pickList.isEmpty()) {
        for (const QString &choice : field.pickList) {
            if (text.compare(choice, Qt::CaseInsensitive) == 0)
                return QVariant(choice);
        }
        return Failure::message(QStringLiteral("%1 must be one of: %2.")
                                    .arg(field.caption, field.pickList.join(QStringLiteral(", "))));
    }
    bool ok = false;
    switch (field.type) {
    case FieldType::Alpha:
    case FieldType::Memo:
        return QVariant(text);
    case FieldType::Date: {
        const QDate date = parseDate(text);
        if (!date.isValid())
            return Failure::message(QStringLiteral("'%1' is not a date for %2: type dd/mm/yyyy.")
                                        .arg(text, field.caption));
        return QVariant(date.toString(QLatin1StringView(storage::DateFormat)));
    }
    case FieldType::Logical:
        if (text.compare(QLatin1StringView("True"), Qt::CaseInsensitive) == 0)
            return QVariant(1);
        if (text.compare(QLatin1StringView("False"), Qt::CaseInsensitive) == 0)
            return QVariant(0);
        return Failure::message(QStringLiteral("%1 must be True or False.").arg(field.caption));
    case FieldType::LongInteger: {
        const qint32 number = text.toInt(&ok);
        if (!ok)
            return Failure::message(
                QStringLiteral("'%1' is not a whole number for %2.").arg(text, field.caption));
        return QVariant(number);
    }
    default:
        return Failure::message(QStringLiteral("%1 cannot be compared.").arg(field.caption));
    }
}

// LIKE pattern of a typed text: its own % and _ match only themselves.
QString likePattern(const QString &text, bool anywhere)
{
    QString escaped = text;
    escaped.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'%', QStringLiteral("\\%"))
        .replace(u'_', QStringLiteral("\\_"));
    return (anywhere ? QStringLiteral("%") : QString()) + escaped + QStringLiteral("%");
}

const FilterField *fieldOf(const FilterCondition &condition)
{
    return findFilterField(condition.field);
}

// One term of the WHERE clause with its bound values.
Result<Statement> term(const FilterCondition &condition)
{
    if (const Result<> checked = checkCondition(condition); !checked)
        return checked.failure();
    const FilterField &field = *fieldOf(condition);
    const QString column = storage::quote(field.name);
    if (!operatorTakesValue(condition.op))
        return Statement{column + (condition.op == FilterOperator::IsBlank
                                       ? QStringLiteral(" IS NULL")
                                       : QStringLiteral(" IS NOT NULL")),
                         {}};
    const QVariant value = *storedValue(field, condition.value);
    const QString compared = isText(field.type) && field.pickList.isEmpty()
                                 ? column + QStringLiteral(" COLLATE NOCASE")
                                 : column;
    switch (condition.op) {
    case FilterOperator::Equal:
        return Statement{compared + QStringLiteral(" = ?"), {value}};
    case FilterOperator::NotEqual:
        // A blank field is not the value either.
        return Statement{QStringLiteral("(%1 IS NULL OR %2 <> ?)").arg(column, compared), {value}};
    case FilterOperator::Less:
        return Statement{compared + QStringLiteral(" < ?"), {value}};
    case FilterOperator::LessOrEqual:
        return Statement{compared + QStringLiteral(" <= ?"), {value}};
    case FilterOperator::Greater:
        return Statement{compared + QStringLiteral(" > ?"), {value}};
    case FilterOperator::GreaterOrEqual:
        return Statement{compared + QStringLiteral(" >= ?"), {value}};
    case FilterOperator::Contains:
    case FilterOperator::StartsWith:
        return Statement{column + QStringLiteral(" LIKE ? ESCAPE '\\'"),
                         {likePattern(value.toString(), condition.op == FilterOperator::Contains)}};
    case FilterOperator::IsBlank:
    case FilterOperator::IsNotBlank:
        break;
    }
    return Failure::message(QStringLiteral("The comparison is not known."));
}

} // namespace

QString conditionText(const FilterCondition &condition)
{
    const FilterField *field = fieldOf(condition);
    const QString caption = field ? field->caption : condition.field;
    if (!operatorTakesValue(condition.op))
        return caption + u' ' + operatorText(condition.op);
    return caption + u' ' + operatorText(condition.op) + u' ' + condition.value;
}

Result<> checkCondition(const FilterCondition &condition)
{
    const FilterField *field = fieldOf(condition);
    if (!field)
        return Failure::message(
            QStringLiteral("%1 is not a field that can be filtered.").arg(condition.field));
    if (!operatorsFor(*field).contains(condition.op))
        return Failure::message(QStringLiteral("%1 cannot be compared with \"%2\".")
                                    .arg(field->caption, operatorText(condition.op)));
    if (!operatorTakesValue(condition.op))
        return {};
    return storedValue(*field, condition.value).result();
}

Result<QList<Row>> filterMembers(const QList<FilterCondition> &conditions)
{
    const TableDefinition &definition = tables::personaldetails.definition();
    const TableStatements statements(definition);
    QStringList terms;
    QVariantList values;
    for (const FilterCondition &condition : conditions) {
        const Result<Statement> made = term(condition);
        if (!made)
            return made.failure();
        terms << made->sql;
        values += made->values;
    }
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(statements.columns(), statements.table());
    if (!terms.isEmpty())
        sql += QStringLiteral(" WHERE ") + terms.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY ") +
           storage::quote(fields::personaldetails::PersonalUnique.name());
    QSqlQuery query(database());
    query.setForwardOnly(true);
    const auto failed = [&] {
        return DataError{
            DataError::Kind::Database, statements.table(), {}, query.lastError().text()};
    };
    if (!query.prepare(sql))
        return failed();
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        return failed();
    QList<Row> rows;
    while (query.next()) {
        Row row(definition);
        for (qsizetype i = 0; i < definition.fields.size(); ++i)
            row.load(int(i), storage::fromStored(definition.fields[i], query.value(int(i))));
        rows.append(row);
    }
    if (query.lastError().isValid())
        return failed();
    return rows;
}

} // namespace tolvane::reports
