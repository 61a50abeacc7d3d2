#include "office/core/OfficeTables.h"

namespace tolvane::office {

const QStringList &officeTables()
{
    static const QStringList tables = {
        QStringLiteral("personaldetails"),
        QStringLiteral("accounts"),
        QStringLiteral("autocomplete"),
        QStringLiteral("awards"),
        QStringLiteral("calender"),
        QStringLiteral("clubnames"),
        QStringLiteral("groupnames"),
        QStringLiteral("countynames"),
        QStringLiteral("fees"),
        QStringLiteral("gradenames"),
        QStringLiteral("oldgrades"),
        QStringLiteral("oldlicences"),
        QStringLiteral("payments"),
        QStringLiteral("register"),
        QStringLiteral("stock"),
        QStringLiteral("suppliers"),
        QStringLiteral("Membership"),
        QStringLiteral("instructor"),
        QStringLiteral("stockcategories"),
        QStringLiteral("tillarchive"),
        QStringLiteral("invoices"),
        QStringLiteral("purchaseheader"),
        QStringLiteral("purchasemain"),
    };
    return tables;
}

} // namespace tolvane::office
