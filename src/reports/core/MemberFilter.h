#pragma once

#include "reports/core/FilterFields.h"
#include "storage/core/Result.h"
#include "storage/core/Row.h"

#include <QList>
#include <QString>

namespace tolvane::reports {

// One condition of the custom member report: a field of the fixed list, an operator of the
// fixed set and the value as the user typed it (dates dd/mm/yyyy, True or False).
struct FilterCondition
{
    QString field;
    FilterOperator op = FilterOperator::Equal;
    QString value;

    bool operator==(const FilterCondition &) const = default;
};

// "Surname = smith", "Junior or Senior = J", "Email is blank".
QString conditionText(const FilterCondition &condition);

// Success when the condition names an offered field, an operator that fits it and a value of
// the field's kind; otherwise the failure says what is wrong.
Result<> checkCondition(const FilterCondition &condition);

// The members that meet every condition, all fields read, in the order they were added.
// Free text compares without regard to case for every letter. The conditions reach the data
// layer as a Select: each value is bound, and a filter of a thousand conditions runs.
Result<QList<Row>> filterMembers(const QList<FilterCondition> &conditions);

} // namespace tolvane::reports
