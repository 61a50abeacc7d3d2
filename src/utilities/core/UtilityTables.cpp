/*
 * Hands out one fixed list of table file names, built on the first call and shared by later
 * callers through a const reference that stays valid until the program ends.
 */
#include "utilities/core/UtilityTables.h"

namespace tolvane::utilities {

const QStringList &utilityTables()
{
    static const QStringList tables = {
        QStringLiteral("stock.db"),      QStringLiteral("personaldetails.DB"),
        QStringLiteral("gradenames.DB"), QStringLiteral("oldlicences.DB"),
        QStringLiteral("clubnames.DB"),  QStringLiteral("fees.DB"),
        QStringLiteral("oldgrades.DB"),  QStringLiteral("accounts.DB"),
        QStringLiteral("register.DB"),   QStringLiteral("tempgrade.db"),
        QStringLiteral("groupnames.db"),
    };
    return tables;
}

} // namespace tolvane::utilities
