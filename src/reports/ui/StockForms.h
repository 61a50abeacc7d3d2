#pragma once

#include "platform/core/ReportDefinition.h"
#include "reports/core/StockReports.h"

namespace tolvane::reports {

// The stock listing with prices and counts.
report::ReportDefinition stockListForm(const QList<StockLine> &items);
// The bar-code listing on A4 paper, a row an item; with large bars, taller rows and texts.
report::ReportDefinition barcodeListForm(const QList<StockLine> &items, BarcodeKind kind);
// An L7162 label sheet: a label an item, filled down two columns. The sheet of one item
// starts at the paper's top edge.
enum class LabelSheet
{
    AllItems,
    OneItem,
};
report::ReportDefinition labelSheetForm(const QList<StockLine> &items, LabelSheet sheet);

} // namespace tolvane::reports
