#include "office/core/CentreDetails.h"

#include "platform/core/MoneyText.h"
#include "platform/core/Trim.h"
#include "storage/core/Table.h"

namespace tolvane::office {

Select centreDetailsOrder()
{
    return Select(u"idxClubUnique");
}

int invalidCentreDetails(const Row &centre)
{
    const QString minimum = trimText(centre.text(u"Minimumpayment"));
    return int(trimText(centre.text(u"Clubname")).isEmpty()) +
           int(!minimum.isEmpty() && !parseMoney(minimum));
}

QString postCodeText(const QString &typed)
{
    return typed.toUpper();
}

DbExpected<bool> seedCentreDetails(const QString &centreName)
{
    const Table clubs(u"clubnames");
    const DbExpected<int> rows = clubs.count();
    if (!rows)
        return rows.error();
    if (*rows > 0)
        return false;
    if (const DbExpected<qint32> added = clubs.insert({{u"Clubname", centreName}}); !added)
        return added.error();
    return true;
}

} // namespace tolvane::office
