#include "cashbox/core/CashboxTables.h"

namespace tolvane::cashbox {

const QStringList &cashboxTables()
{
    static const QStringList tables = {
        QStringLiteral("accounts.DB"),     QStringLiteral("personaldetails.DB"),
        QStringLiteral("autocomplete.db"), QStringLiteral("awards.DB"),
        QStringLiteral("cashbook.db"),     QStringLiteral("clubnames.DB"),
        QStringLiteral("countynames.DB"),  QStringLiteral("fees.DB"),
        QStringLiteral("gradenames.DB"),   QStringLiteral("guestregister.db"),
        QStringLiteral("cbowing.db"),      QStringLiteral("oldgrades.DB"),
        QStringLiteral("oldlicences.DB"),  QStringLiteral("register.DB"),
        QStringLiteral("stock.db"),        QStringLiteral("groupnames.DB"),
        QStringLiteral("sched.DB"),        QStringLiteral("classbooking.DB"),
        QStringLiteral("till.db"),         QStringLiteral("tillarchive.DB"),
    };
    return tables;
}

} // namespace tolvane::cashbox
