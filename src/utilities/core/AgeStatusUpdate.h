#pragma once

#include "storage/core/Result.h"

#include <QDate>
#include <QStringList>
#include <functional>

namespace tolvane::utilities {

// What one age-status update did: the members whose status changed ("First Surname", in
// surname, first-name order) and the number of rows that could not be written.
struct AgeStatusOutcome
{
    QStringList changed;
    int errors = 0;
};

// Gives every member in training the age status of `today`, writing only the rows whose
// status changes; each row is written on its own and a failed write does not stop the walk.
// progress is told the number of members reached and the number in training. Fails with the
// message to show when there is no member at all, or none in training.
Result<AgeStatusOutcome> updateAgeStatus(QDate today,
                                         const std::function<void(int, int)> &progress = {});

// The text shown after an update whose writes failed.
QString ageStatusErrorsMessage(int errors);

} // namespace tolvane::utilities
