/*
 * Reads an archived till and the centre's lines and returns them as one receipt, or a failure with
 * the message to show.
 */
#include "office/core/CashboxReceipts.h"

#include "storage/core/Table.h"

namespace tolvane::office {

Select archivedTillOrder()
{
    return Select(indexes::tillarchive::idxDateTime);
}

Result<ArchivedReceipt> archivedReceipt(qint32 tillUnique, QDate printed)
{
    const Table archive(tables::tillarchive);
    const QString unable = QStringLiteral("Unable to set up and view receipt [TL:L11714]");
    const Result<int> tills = archive.count();
    if (!tills)
        return tills.failure().withMessage(unable);
    // Tested before the till is looked up, so that an empty archive gets its own message and not
    // the general one.
    if (*tills == 0)
        return Failure::message(QStringLiteral("No receipts to print. [TL:L11680]"));
    const Result<receipts::CentreLines> centre = receipts::centreLines();
    if (!centre)
        return centre.failure().withMessage(unable);
    const Result<std::optional<Row>> till = archive.get(tillUnique);
    if (!till)
        return till.failure().withMessage(unable);
    // The read worked, but no till has this number.
    if (!*till)
        return Failure::message(unable);
    return ArchivedReceipt{*centre, **till, printed};
}

} // namespace tolvane::office
