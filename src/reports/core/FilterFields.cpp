/*
 * Defines which member fields a filter may use and which operators suit each of them. Operators
 * are described by one table that serves both directions, from enum to text or token and from
 * token back to enum. The field list is built from the member table's definition on first use and
 * then shared, so lookups by name and the choice of operators rest on the same entries.
 */
#include "reports/core/FilterFields.h"

#include "storage/core/Fields.h"

#include <algorithm>
#include <array>

namespace tolvane::reports {

namespace pd = fields::personaldetails;

namespace {

struct OperatorNames
{
    FilterOperator op;
    const char *text;
    const char *token;
};

// Entries must stand in the order of FilterOperator, because names() uses the enum value as the
// index: Contains is 6 and so finds the seventh entry. A new operator needs its entry at the
// matching place and a larger array size.
constexpr std::array<OperatorNames, 10> operatorNames = {{
    {FilterOperator::Equal, "=", "equals"},
    {FilterOperator::NotEqual, "<>", "notequals"},
    {FilterOperator::Less, "<", "less"},
    {FilterOperator::LessOrEqual, "<=", "lessorequal"},
    {FilterOperator::Greater, ">", "greater"},
    {FilterOperator::GreaterOrEqual, ">=", "greaterorequal"},
    {FilterOperator::Contains, "contains", "contains"},
    {FilterOperator::StartsWith, "starts with", "startswith"},
    {FilterOperator::IsBlank, "is blank", "isblank"},
    {FilterOperator::IsNotBlank, "is not blank", "isnotblank"},
}};

const OperatorNames &names(FilterOperator op)
{
    return operatorNames[std::size_t(op)];
}

QList<FilterField> makeFields()
{
    QList<FilterField> offered;
    for (const FieldDefinition &field : tables::personaldetails.definition().fields) {
        if (field.name == pd::PersonalUnique.name() || field.name == pd::Image.name())
            continue;
        // The one field with a caption and pick list of its own; it is stored as J or S, and its
        // pick list also limits the operators in operatorsFor.
        if (field.name == pd::AgeStatus.name())
            offered.append({field.name,
                            QStringLiteral("Junior or Senior"),
                            field.type,
                            {QStringLiteral("J"), QStringLiteral("S")}});
        else
            offered.append({field.name, field.name, field.type, {}});
    }
    // Sorted by caption, not field name, so AgeStatus stands under J.
    std::sort(offered.begin(), offered.end(), [](const FilterField &a, const FilterField &b) {
        return a.caption.compare(b.caption, Qt::CaseInsensitive) < 0;
    });
    return offered;
}

} // namespace

QString operatorText(FilterOperator op)
{
    return QString::fromLatin1(names(op).text);
}

QString operatorToken(FilterOperator op)
{
    return QString::fromLatin1(names(op).token);
}

std::optional<FilterOperator> operatorFromToken(QStringView token)
{
    // Tokens must match exactly, case included, unlike field names in findFilterField.
    for (const OperatorNames &entry : operatorNames) {
        if (token == QLatin1StringView(entry.token))
            return entry.op;
    }
    return std::nullopt;
}

bool operatorTakesValue(FilterOperator op)
{
    return op != FilterOperator::IsBlank && op != FilterOperator::IsNotBlank;
}

const QList<FilterField> &filterFields()
{
    static const QList<FilterField> fields = makeFields();
    return fields;
}

const FilterField *findFilterField(QStringView name)
{
    // The pointer returned stays valid for the rest of the run, since it points into the static
    // list, which is never changed.
    for (const FilterField &field : filterFields()) {
        if (name.compare(field.name, Qt::CaseInsensitive) == 0)
            return &field;
    }
    return nullptr;
}

QList<FilterOperator> operatorsFor(const FilterField &field)
{
    using enum FilterOperator;
    // Tested before the text types, so a text field with a pick list gets no ordering or substring
    // operators.
    if (!field.pickList.isEmpty() || field.type == FieldType::Logical)
        return {Equal, NotEqual, IsBlank, IsNotBlank};
    if (field.type == FieldType::Alpha || field.type == FieldType::Memo)
        return {Equal,          NotEqual, Less,       LessOrEqual, Greater,
                GreaterOrEqual, Contains, StartsWith, IsBlank,     IsNotBlank};
    return {Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual, IsBlank, IsNotBlank};
}

} // namespace tolvane::reports
