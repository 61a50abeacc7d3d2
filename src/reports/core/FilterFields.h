#pragma once

#include "storage/core/TableDefinition.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tolvane::reports {

// How a condition of the custom member report compares a field. The set is fixed: a
// condition read from a file or built on screen is one of these, never SQL text.
enum class FilterOperator
{
    Equal,
    NotEqual,
    Less,
    LessOrEqual,
    Greater,
    GreaterOrEqual,
    Contains,
    StartsWith,
    IsBlank,
    IsNotBlank,
};

// What the user reads ("starts with").
QString operatorText(FilterOperator op);
// The word a filter file stores ("startswith").
QString operatorToken(FilterOperator op);
std::optional<FilterOperator> operatorFromToken(QStringView token);
// False for the blank tests, which compare with no value.
bool operatorTakesValue(FilterOperator op);

// A member field offered for conditions: every field of the member table but the member
// number and the picture, which the grid still shows.
struct FilterField
{
    QString name;    // the field's own name ("AgeStatus")
    QString caption; // what the user reads ("Junior or Senior")
    FieldType type;
    QStringList pickList; // the only values offered, when not empty
};

// The offered fields, sorted by caption.
const QList<FilterField> &filterFields();
// The offered field of this name (any case); nullptr for a field not offered.
const FilterField *findFilterField(QStringView name);
// The operators that make sense for the field, in the order offered.
QList<FilterOperator> operatorsFor(const FilterField &field);

} // namespace tolvane::reports
