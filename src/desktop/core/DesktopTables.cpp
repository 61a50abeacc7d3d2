#include "desktop/core/DesktopTables.h"

#include "storage/core/OpenTables.h"

namespace tolvane::desktop {

QStringList desktopTables()
{
    return {QStringLiteral("personaldetails.DB"), QStringLiteral("accounts.DB"),
            QStringLiteral("autocomplete.DB"),    QStringLiteral("awards.DB"),
            QStringLiteral("calender.DB"),        QStringLiteral("cashbook.DB"),
            QStringLiteral("cbextras.DB"),        QStringLiteral("clubnames.DB"),
            QStringLiteral("countynames.DB"),     QStringLiteral("fees.DB"),
            QStringLiteral("gradenames.DB"),      QStringLiteral("invoices.DB"),
            QStringLiteral("oldgrades.DB"),       QStringLiteral("oldlicences.DB"),
            QStringLiteral("payments.DB"),        QStringLiteral("register.DB"),
            QStringLiteral("stock.DB"),           QStringLiteral("suppliers.DB")};
}

Result<> openDesktopTables()
{
    if (firstTableThatFailsToOpen(desktopTables()) == 0)
        return {};
    return Failure::message(
        QStringLiteral("There was a problem opening one or more tables. [DBDT:L0415]"));
}

} // namespace tolvane::desktop
