/*
 * Checks that the report tables can be read and builds the picker lists, handing a failure back to
 * the caller instead of showing it.
 */
#include "reports/core/ReportTables.h"

#include "storage/core/PickerRows.h"
#include "storage/core/Table.h"

namespace tolvane::reports {

namespace {

// Stops at the first table that fails its check, in the order groups, members, suppliers, so one
// failure is reported even if several tables are unreadable. The stock table is not checked here.
Result<> readable(const QString &message)
{
    for (const TableId table : {tables::groupnames, tables::personaldetails, tables::suppliers}) {
        if (const Result<> checked = Table(table).check(); !checked)
            return checked.failure().withMessage(message);
    }
    return {};
}

} // namespace

Result<> openReportTables()
{
    return readable(QStringLiteral("Unable to open one or more tables. [L0414]"));
}

Result<> refreshReportTables()
{
    return readable(QStringLiteral("Unable to refresh data in one or more tables. [L0393]"));
}

Result<PickerEntries> groupEntries()
{
    // Reading through the name index is what puts the entries in name order.
    Result<PickerEntries> entries = pickerEntries(
        tables::groupnames, Select(indexes::groupnames::idxClubName), fields::groupnames::Clubname);
    if (!entries)
        return entries.failure().withMessage(
            QStringLiteral("Unable to load combo boxes with Group names. [L440]"));
    return entries;
}

Result<PickerEntries> supplierEntries()
{
    Result<PickerEntries> entries =
        pickerEntries(tables::suppliers, Select(indexes::suppliers::idxSupplierName),
                      fields::suppliers::SupplierName);
    if (!entries)
        return entries.failure().withMessage(
            QStringLiteral("Unable to load combo box with Supplier names. [L0456]"));
    return entries;
}

// Unlike the other two lists, a failure here goes back as it came.
Result<PickerEntries> stockEntries()
{
    return pickerEntries(tables::stock, Select(indexes::stock::stocknumindex),
                         fields::stock::StockDescription);
}

} // namespace tolvane::reports
