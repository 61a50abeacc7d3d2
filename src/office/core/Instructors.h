#pragma once

#include "platform/core/CurrentRow.h"
#include "storage/core/Row.h"
#include "storage/core/Select.h"

#include <QDate>
#include <QString>

namespace tolvane::office {

// The instructors of the instructor table, whom the groups editor assigns to groups.

Select instructorsOrder();

// How many of an instructor's entries are invalid: the name is required.
int invalidInstructor(const Row &instructor);

// The dates the two expiry boxes show: the stored dates, or today for one that is empty. Only
// storing the entry writes them, so that an edit that is cancelled leaves an empty date empty.
struct InstructorExpiries
{
    QDate ppl;
    QDate insurance;
};
InstructorExpiries expiriesToShow(const Row &instructor, QDate today);

// The question asked before an instructor is deleted: "Delete Ann Lee ?".
QString deleteInstructorQuestion(const Row &instructor);

// Writes the instructor entered in the editor's bound boxes with the two expiry dates of the
// date boxes; the instructor's key.
Result<qint32> postInstructor(CurrentRow &row, const InstructorExpiries &expiries);

Result<> deleteInstructor(qint32 key);

} // namespace tolvane::office
