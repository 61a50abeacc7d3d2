/*
 * Builds the fixed list of table names to open, whose order is the order of opening.
 */
#include "office/core/OfficeTables.h"

#include "storage/core/Fields.h"
#include "storage/core/OpenTables.h"

namespace tolvane::office {

const QStringList &officeTables()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid and later calls cost nothing.
    static const QStringList names =
        tableNames({tables::personaldetails, tables::accounts,    tables::autocomplete,
                    tables::awards,          tables::calender,    tables::clubnames,
                    tables::groupnames,      tables::countynames, tables::fees,
                    tables::gradenames,      tables::oldgrades,   tables::oldlicences,
                    tables::payments,        tables::register_,   tables::stock,
                    tables::suppliers,       tables::Membership,  tables::instructor,
                    tables::stockcategories, tables::tillarchive, tables::invoices,
                    tables::purchaseheader,  tables::purchasemain});
    return names;
}

} // namespace tolvane::office
