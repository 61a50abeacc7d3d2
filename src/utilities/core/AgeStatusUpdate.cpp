/*
 * Recomputes the stored age status of members in training from their date of birth. One query
 * reads those rows, then a single loop compares, writes and tallies them. A failed read ends the
 * run, but a failed write only raises a count, so a successful result can still carry errors.
 */
#include "utilities/core/AgeStatusUpdate.h"

#include "members/core/AgeStatus.h"
#include "storage/core/Table.h"

namespace tolvane::utilities {

namespace pd = fields::personaldetails;

Result<AgeStatusOutcome> updateAgeStatus(QDate today, const std::function<void(int, int)> &progress)
{
    const Table members(tables::personaldetails);
    const Result<int> all = members.count();
    if (!all)
        return all.failure();
    // Checked before the training query so that an empty table gets its own message.
    if (*all == 0)
        return Failure::message(
            QStringLiteral("Unable to continue because there are no personal details [L0977]"));
    const Result<QList<Row>> training =
        members.rows(Select(indexes::personaldetails::surnamefirstname).where(pd::Trainingstatus, true));
    if (!training)
        return training.failure();
    if (training->isEmpty())
        return Failure::message(QStringLiteral("No members found. [L1001]"));
    AgeStatusOutcome outcome;
    int reached = 0;
    for (Row member : *training) {
        ++reached;
        // Told before the comparison, so unchanged members count towards the progress too.
        if (progress)
            progress(reached, int(training->size()));
        const QString status = members::ageStatus(member.date(pd::DOB), today);
        if (status == member.text(pd::AgeStatus))
            continue;
        member.set(pd::AgeStatus, status);
        if (const Result<qint32> posted = members.post(member); !posted) {
            ++outcome.errors;
            continue;
        }
        // Reached only after a successful post, so failed writes are never listed as changed.
        outcome.changed.append(member.text(pd::Firstname).trimmed() + u' ' +
                               member.text(pd::Surname).trimmed());
    }
    return outcome;
}

QString ageStatusErrorsMessage(int errors)
{
    return QString::number(errors) + QStringLiteral(" error(s) while updating age status. [L1035]");
}

} // namespace tolvane::utilities
