/*
 * Turns typed filter conditions into one Select on the members table and runs it. filterMembers
 * hands the conditions one by one to addTerm, which has checkCondition look up the field, match
 * the operator and parse the typed text through typedValue before a term is added. The first
 * condition that fails ends the work before the table is read, and its message goes back to the
 * caller. conditionText stands apart: it words a condition without checking it.
 */
#include "reports/core/MemberFilter.h"

#include "platform/core/Formats.h"
#include "storage/core/Table.h"

namespace tolvane::reports {

namespace {

bool isText(FieldType type)
{
    return type == FieldType::Alpha || type == FieldType::Memo;
}

// The typed value as the program holds it for the field, or why it is not a value of the field.
Result<QVariant> typedValue(const FilterField &field, const QString &typed)
{
    // Spaces around the value are dropped, so " smith " compares as "smith". Nothing but spaces is
    // refused here, as finding empty fields is the work of the blank operators, which take no
    // value.
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return Failure::message(
            QStringLiteral("Type a value to compare %1 with.").arg(field.caption));
    // A pick list overrides the field's type: the value must be one of the choices and the switch
    // below is not reached.
    if (!field.pickList.isEmpty()) {
        for (const QString &choice : field.pickList) {
            // The list's own spelling is returned, not the typed one, because addTerm compares
            // choices exactly: "j" typed against the choice "J" gives "J".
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
        return QVariant(date);
    }
    case FieldType::Logical:
        if (text.compare(QLatin1StringView("True"), Qt::CaseInsensitive) == 0)
            return QVariant(true);
        if (text.compare(QLatin1StringView("False"), Qt::CaseInsensitive) == 0)
            return QVariant(false);
        return Failure::message(QStringLiteral("%1 must be True or False.").arg(field.caption));
    case FieldType::LongInteger: {
        // toInt clears ok for text such as "12.5" and for numbers beyond 32 bits such as
        // 3000000000, so neither reaches the query as 0.
        const qint32 number = text.toInt(&ok);
        if (!ok)
            return Failure::message(
                QStringLiteral("'%1' is not a whole number for %2.").arg(text, field.caption));
        return QVariant(number);
    }
    // Other field types are refused when a value is needed. A blank test on them does not come
    // through here.
    default:
        return Failure::message(QStringLiteral("%1 cannot be compared.").arg(field.caption));
    }
}

const FilterField *fieldOf(const FilterCondition &condition)
{
    return findFilterField(condition.field);
}

// The blank tests have no comparison of their own: IsBlank becomes Equal and IsNotBlank becomes
// NotEqual, and addTerm supplies the empty value.
Select::Compare compareOf(FilterOperator op)
{
    switch (op) {
    case FilterOperator::NotEqual:
    case FilterOperator::IsNotBlank:
        return Select::Compare::NotEqual;
    case FilterOperator::Less:
        return Select::Compare::Less;
    case FilterOperator::LessOrEqual:
        return Select::Compare::LessOrEqual;
    case FilterOperator::Greater:
        return Select::Compare::Greater;
    case FilterOperator::GreaterOrEqual:
        return Select::Compare::GreaterOrEqual;
    case FilterOperator::Contains:
        return Select::Compare::Contains;
    case FilterOperator::StartsWith:
        return Select::Compare::StartsWith;
    case FilterOperator::Equal:
    case FilterOperator::IsBlank:
        break;
    }
    return Select::Compare::Equal;
}

// Adds the condition to the select: a blank test compares with an empty value, free text
// without regard to case for every letter, a pick-list choice and the other kinds exactly.
Result<> addTerm(Select &select, const FilterCondition &condition)
{
    // The check has to come first: the two dereferences below, of the field pointer and of the
    // typed value, rely on its success.
    if (const Result<> checked = checkCondition(condition); !checked)
        return checked;
    const FilterField &field = *fieldOf(condition);
    const Select::Compare compare = compareOf(condition.op);
    if (!operatorTakesValue(condition.op)) {
        select.where(field.name, compare, QVariant());
        return {};
    }
    // checkCondition parsed this same text and dropped the value, so it is parsed again here to
    // get it.
    const QVariant value = *typedValue(field, condition.value);
    if (isText(field.type) && field.pickList.isEmpty())
        select.whereIgnoringCase(field.name, compare, value.toString());
    else
        select.where(field.name, compare, value);
    return {};
}

} // namespace

QString conditionText(const FilterCondition &condition)
{
    const FilterField *field = fieldOf(condition);
    // An unknown field is shown under its raw name, so a condition that checkCondition would
    // refuse can still be put into words.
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
    // Just success or failure is passed on from the parse, so a caller can test a condition
    // without running a query.
    return typedValue(*field, condition.value).result();
}

Result<QList<Row>> filterMembers(const QList<FilterCondition> &conditions)
{
    // With no conditions the Select keeps no restriction and the result is the whole members
    // table.
    Select select = Select().orderBy({fields::personaldetails::PersonalUnique});
    for (const FilterCondition &condition : conditions) {
        if (const Result<> added = addTerm(select, condition); !added)
            return added.failure();
    }
    return Table(tables::personaldetails).rows(select);
}

} // namespace tolvane::reports
