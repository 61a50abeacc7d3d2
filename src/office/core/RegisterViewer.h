#pragma once

#include "office/core/DataModule.h"
#include "storage/core/Result.h"
#include "storage/core/Row.h"
#include "storage/core/Select.h"

#include <QStringList>

namespace tolvane::office {

// The registrations viewer only reads the attendance register that the cashbox writes.

// The members in training, by surname and first name.
Select membersInTrainingOrder();
// A member as the name search lists him: surname and first name.
QString memberChoiceText(const Row &member);

// The register rows of one member whose RegDate lies in the period, both ends included. A
// row's RegDate is the first day of its month, so a month belongs to the period when its first
// day does.
Select registerRows(qint32 member, const RegistrationPeriod &period);
// The period edited over the month list must not end before it starts.
Result<> checkDisplayPeriod(const RegistrationPeriod &period);

// The number of days of a register row's month (RegYear, RegMonth); 31 when they name no month.
int registerMonthDays(const Row &row);
// The 31 day cells RegDetails_1 to RegDetails_31, as stored.
QStringList registerDayCells(const Row &row);

} // namespace tolvane::office
