/*
 * Holds the rules for the centre's own record: its order, its checks, its posting and the first
 * row of an empty table.
 */
#include "office/core/CentreDetails.h"

#include "platform/core/MoneyText.h"
#include "platform/core/Trim.h"
#include "refeditor/core/PostedRow.h"
#include "storage/core/Fields.h"
#include "storage/core/Table.h"

namespace tolvane::office {

namespace club = fields::clubnames;

Select centreDetailsOrder()
{
    return Select(indexes::clubnames::idxClubUnique);
}

int invalidCentreDetails(const Row &centre)
{
    // Each failed check adds one: a blank name with a minimum payment that is no amount gives 2.
    // An empty minimum is accepted.
    const QString minimum = trimText(centre.text(club::Minimumpayment));
    return int(trimText(centre.text(club::Clubname)).isEmpty()) +
           int(!minimum.isEmpty() && !parseMoney(minimum));
}

QString postCodeText(const QString &typed)
{
    return typed.toUpper();
}

Result<qint32> postCentreDetails(CurrentRow &centre)
{
    const QString failed = QStringLiteral("Unable to UPDATE record in the Clubs Table [TL:L5544]");
    return refeditor::postCurrentRow(centre, failed, failed);
}

Result<bool> seedCentreDetails(const QString &centreName)
{
    const Table clubs(tables::clubnames);
    const Result<int> rows = clubs.count();
    if (!rows)
        return rows.failure();
    // An existing row stops the seeding, so a repeated call adds nothing; true means that the row
    // was added by this call.
    if (*rows > 0)
        return false;
    if (const Result<qint32> added = clubs.insert({{club::Clubname, centreName}}); !added)
        return added.failure();
    return true;
}

} // namespace tolvane::office
