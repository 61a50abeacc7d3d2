/*
 * Builds the list of table names once and lends it out by reference.
 */
#include "cashbox/core/CashboxTables.h"

#include "storage/core/Fields.h"
#include "storage/core/OpenTables.h"

namespace tolvane::cashbox {

const QStringList &cashboxTables()
{
    // A function static is filled on the first call and lives until the program ends, so the
    // reference stays valid. Moving a name changes the position a failure reports.
    static const QStringList names = tableNames(
        {tables::accounts,    tables::personaldetails, tables::autocomplete, tables::awards,
         tables::cashbook,    tables::clubnames,       tables::countynames,  tables::fees,
         tables::gradenames,  tables::guestregister,   tables::cbowing,      tables::oldgrades,
         tables::oldlicences, tables::register_,       tables::stock,        tables::groupnames,
         tables::sched,       tables::classbooking,    tables::till,         tables::tillarchive});
    return names;
}

} // namespace tolvane::cashbox
