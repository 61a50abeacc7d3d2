#pragma once

#include "reports/core/RegisterReports.h"
#include "reports/core/ReportMonth.h"
#include "reports/core/StockReports.h"

#include <optional>

class QWidget;

namespace tolvane::reports {

// The twelve standard reports.
enum class StandardReport
{
    LicenceExpiry,
    MembersList,
    NoLicence,
    AccountsMonth,
    AccountsYear,
    AccountsPeriod,
    RegisterMonth,
    RegisterYear,
    RegisterPeriod,
    StockList,
    BarCodes,
    Reorder,
};

// What the report page's controls hold when OK is pressed.
struct ReportChoices
{
    GroupChoice memberGroup;
    ReportMonth memberMonth;
    bool onlyTraining = true;
    ReportMonth accountsFrom;
    ReportMonth accountsTo;
    GroupChoice registerGroup;
    ReportMonth registerFrom;
    ReportMonth registerTo;
    ListingType listing = ListingType::Full;
    BarcodeKind barcodeKind = BarcodeKind::A4Paper;
    std::optional<qint32> stockItem; // 0 for all items; nullopt when none is chosen
    qint32 supplier = 0;
};

// Runs one report: checks its choices, reads its rows and shows the form in the preview,
// returning when the preview closes; the first failed check, an empty result or a failed read
// is shown instead.
void runStandardReport(StandardReport report, const ReportChoices &choices, QWidget *parent);

} // namespace tolvane::reports
