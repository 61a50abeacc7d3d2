/*
 * Runs a chosen standard report by pairing a data step with a layout step. The switch picks the
 * pair and passes on just the choices that the report uses. The shared helper then lays out and
 * previews the data, or shows the failure of whichever step went wrong. Bar codes take a detour of
 * their own, because their kind decides between two different layouts.
 */
#include "reports/ui/StandardReportRun.h"

#include "platform/core/Messages.h"
#include "platform/ui/ShowReport.h"
#include "reports/core/AccountReports.h"
#include "reports/core/MemberReports.h"
#include "reports/core/PurchaseOrder.h"
#include "reports/ui/AccountForms.h"
#include "reports/ui/MemberForms.h"
#include "reports/ui/PurchaseOrderForm.h"
#include "reports/ui/RegisterForms.h"
#include "reports/ui/StockForms.h"

namespace tolvane::reports {

namespace {

// The data step, then the layout step and the preview; or the failure of the data step.
template <typename T, typename Layout>
void show(const Result<T> &data, Layout layout, QWidget *parent)
{
    // The layout is called only with data that was read successfully, so the layout functions need
    // no failure path of their own.
    if (!data) {
        showFailure(data.failure());
        return;
    }
    // The layout runs inside this call, while the caller's result and choices still exist; that is
    // why the lambdas below may capture the choices by reference.
    if (const Result<> shown = report::showReport(layout(*data), parent); !shown)
        showFailure(shown.failure());
}

void runBarcodes(const ReportChoices &c, QWidget *parent)
{
    // The rows are read once, before the kind is looked at, so a failed read is shown in the same
    // way for each kind.
    const Result<QList<StockLine>> items = barcodeReport(c.barcodeKind, c.stockItem);
    switch (c.barcodeKind) {
    case BarcodeKind::A4Paper:
    case BarcodeKind::LargeBars:
        show(
            items,
            [&c](const QList<StockLine> &lines) { return barcodeListForm(lines, c.barcodeKind); },
            parent);
        return;
    case BarcodeKind::Labels:
        break;
    }
    // An absent item counts as 0 here, so both give the sheet for all items, while an item key
    // such as 17 gives the sheet for one. The data step above received the optional itself and can
    // still tell the two apart.
    const LabelSheet sheet =
        c.stockItem.value_or(0) == 0 ? LabelSheet::AllItems : LabelSheet::OneItem;
    show(
        items, [sheet](const QList<StockLine> &lines) { return labelSheetForm(lines, sheet); },
        parent);
}

} // namespace

void runStandardReport(StandardReport report, const ReportChoices &c, QWidget *parent)
{
    // There is no default case, so a compiler that warns about unhandled enumerators can point to
    // a report added without a branch.
    switch (report) {
    case StandardReport::LicenceExpiry:
        show(
            licenceExpiryReport(c.memberGroup, c.memberMonth, c.onlyTraining),
            [&c](const MemberReport &data) {
                // The same flag goes to the data step and to the layout, so the form matches the
                // rows that were selected.
                return memberLinesForm(data, c.onlyTraining ? MemberLinesForm::LicenceExpiry
                                                            : MemberLinesForm::LicenceExpiryAll);
            },
            parent);
        return;
    case StandardReport::MembersList:
        show(membersListReport(c.memberGroup, c.onlyTraining), &memberListingForm, parent);
        return;
    case StandardReport::NoLicence:
        show(
            noLicenceReport(c.memberGroup, c.onlyTraining),
            [](const MemberReport &data) {
                return memberLinesForm(data, MemberLinesForm::NoLicence);
            },
            parent);
        return;
    case StandardReport::AccountsMonth:
        show(accountsMonthReport(c.accountsFrom), &accountsMonthForm, parent);
        return;
    case StandardReport::AccountsYear:
        // Only the year is passed on; whatever the month picker holds has no effect.
        show(accountsYearReport(c.accountsFrom.year), &accountsYearForm, parent);
        return;
    case StandardReport::AccountsPeriod:
        show(accountsPeriodReport(c.accountsFrom, c.accountsTo), &accountsPeriodForm, parent);
        return;
    case StandardReport::RegisterMonth:
        show(
            registerMonthReport(c.registerGroup, c.registerFrom),
            [](const RegisterReport &data) {
                return registerFullForm(data, QStringLiteral("registermonth"));
            },
            parent);
        return;
    case StandardReport::RegisterYear:
        show(
            registerYearReport(c.registerGroup, c.registerFrom.year),
            [](const RegisterReport &data) {
                return registerFullForm(data, QStringLiteral("registeryear"));
            },
            parent);
        return;
    case StandardReport::RegisterPeriod:
        show(
            registerPeriodReport(c.registerGroup, c.registerFrom, c.registerTo, c.listing),
            [&c](const RegisterReport &data) {
                // Anything but Brief takes the full form, even ListingType::None, but the data
                // step gets the listing first and its failure would keep this from running.
                return c.listing == ListingType::Brief
                           ? registerBriefForm(data)
                           : registerFullForm(data, QStringLiteral("registerperiod"));
            },
            parent);
        return;
    case StandardReport::StockList:
        show(stockListReport(), &stockListForm, parent);
        return;
    case StandardReport::BarCodes:
        runBarcodes(c, parent);
        return;
    case StandardReport::Reorder:
        show(purchaseOrder(c.supplier), &purchaseOrderForm, parent);
        return;
    }
}

} // namespace tolvane::reports
