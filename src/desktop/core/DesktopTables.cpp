/*
 * Names the tables of the desktop once, so that opening them and listing them use the same order.
 */
#include "desktop/core/DesktopTables.h"

#include "storage/core/Fields.h"
#include "storage/core/OpenTables.h"

namespace tolvane::desktop {

QStringList desktopTables()
{
    return tableNames({tables::personaldetails, tables::accounts, tables::autocomplete,
                       tables::awards, tables::calender, tables::cashbook, tables::cbextras,
                       tables::clubnames, tables::countynames, tables::fees, tables::gradenames,
                       tables::invoices, tables::oldgrades, tables::oldlicences, tables::payments,
                       tables::register_, tables::stock, tables::suppliers});
}

Result<> openDesktopTables()
{
    // Zero means that every table opened; any other result becomes one general message that does
    // not say which table failed.
    if (firstTableThatFailsToOpen(desktopTables()) == 0)
        return {};
    return Failure::message(
        QStringLiteral("There was a problem opening one or more tables. [DBDT:L0415]"));
}

} // namespace tolvane::desktop
