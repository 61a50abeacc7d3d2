/*
 * Reads the centre's own details and finds the instructor behind a scheduled session. Both lookups
 * keep a failed read, handed back as the failure, apart from a row that is not there, which gives
 * an empty result.
 */
#include "cashbox/core/CentreDetails.h"

#include "platform/core/MoneyText.h"
#include "storage/core/Table.h"

namespace tolvane::cashbox {

Result<CentreDetails> centreDetails()
{
    const Result<std::optional<Row>> found = Table(tables::clubnames).first();
    if (!found)
        return found.failure();
    CentreDetails centre;
    if (!*found)
        return centre;
    const Row &row = **found;
    // Assigns only the base part; the two pay fields keep their defaults until they are set below.
    static_cast<receipts::CentreLines &>(centre) = receipts::centreLines(row);
    // A null rate stays without a value, so it can be told from a stored rate of 0.
    if (!row.isNull(fields::clubnames::Percentpayment))
        centre.percentPayment = row.integer(fields::clubnames::Percentpayment);
    centre.minimumPayment =
        parseMoney(row.text(fields::clubnames::Minimumpayment)).value_or(Money());
    return centre;
}

Result<QString> sessionInstructor(qint32 sessionId)
{
    const Result<std::optional<Row>> session = Table(tables::sched).get(sessionId);
    if (!session)
        return session.failure();
    if (!*session)
        return QString();
    // Should several rows carry this session's id, only the first one counts.
    const Result<std::optional<Row>> booking =
        Table(tables::events).first(Select(indexes::events::idxScheduleID).key({sessionId}));
    if (!booking)
        return booking.failure();
    if (!*booking)
        return QString();
    const Result<std::optional<Row>> instructor =
        Table(tables::instructor).get((*booking)->integer(fields::events::InstructorID));
    if (!instructor)
        return instructor.failure();
    return *instructor ? (*instructor)->text(fields::instructor::Clubinstructor) : QString();
}

} // namespace tolvane::cashbox
