#pragma once

// What the member office's data module holds: the order of its tables and the record filters
// its pages read through, as plain reads on the connection "Tolvane". The pages switch a filter
// on by asking for the rows it chooses; no filter is shared state.

#include "members/core/RememberedTexts.h"
#include "storage/core/Result.h"
#include "storage/core/Row.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QStringList>

namespace tolvane::office {

// The remembered texts the main window loads when it is first shown: those of the account
// transaction text, the town and the award description, each code's texts in the order they
// were remembered. Post codes are loaded into no list.
Result<QMap<members::RememberedField, QStringList>> rememberedTextsAtStart();

// The stock categories' names in category order.
Result<QStringList> stockCategoryTexts();

// The period the registrations viewer starts with: 1 January 1985 to the first day of the
// current month.
struct RegistrationPeriod
{
    QDate first;
    QDate last;
};
RegistrationPeriod startingRegistrationPeriod(QDate today);

} // namespace tolvane::office
