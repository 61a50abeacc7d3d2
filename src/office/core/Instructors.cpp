/*
 * Lists, checks, stores and deletes instructors. The editor shows the dates from expiriesToShow
 * and hands them back to postInstructor, which puts them into the current row before posting it.
 */
#include "office/core/Instructors.h"

#include "platform/core/Trim.h"
#include "refeditor/core/PostedRow.h"
#include "storage/core/Fields.h"
#include "storage/core/Table.h"

namespace tolvane::office {

namespace instructor = fields::instructor;

Select instructorsOrder()
{
    return Select(indexes::instructor::idxClubUnique);
}

int invalidInstructor(const Row &instructor)
{
    // The name is the only entry checked, so the count is 0 or 1, and a name of blanks counts as
    // missing.
    return trimText(instructor.text(instructor::Clubinstructor)).isEmpty() ? 1 : 0;
}

InstructorExpiries expiriesToShow(const Row &instructor, QDate today)
{
    const auto shown = [&](Field field) {
        return instructor.isNull(field) ? today : instructor.date(field);
    };
    return {shown(instructor::PPLexpiry), shown(instructor::InsuranceExpiry)};
}

QString deleteInstructorQuestion(const Row &instructor)
{
    return QStringLiteral("Delete ") + instructor.text(instructor::Clubinstructor) +
           QStringLiteral(" ?");
}

Result<qint32> postInstructor(CurrentRow &row, const InstructorExpiries &expiries)
{
    // Both dates are written on every store, so a date that was empty and shown as today is stored
    // as today unless it was changed.
    row.setValue(instructor::PPLexpiry, expiries.ppl);
    row.setValue(instructor::InsuranceExpiry, expiries.insurance);
    return refeditor::postCurrentRow(
        row, QStringLiteral("Unable to save Instructor Record. [TL:L10880]"),
        QStringLiteral("Unable to update Instructor Record. [TL:L10917]"));
}

Result<> deleteInstructor(qint32 key)
{
    if (const Result<> removed = Table(tables::instructor).remove(key); !removed)
        return removed.failure().withMessage(
            QStringLiteral("Unable to DELETE Instructor Record. [TL:L10921]"));
    return {};
}

} // namespace tolvane::office
