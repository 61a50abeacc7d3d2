#pragma once

#include "platform/core/ReportDefinition.h"

namespace tolvane::receipts {

// A sales receipt's form: A4 portrait with margins of 12.7 mm, titled "Sales Receipt". The
// bands are the caller's.
report::ReportDefinition receiptForm();

// Where the three columns of a receipt's lines end, in millimetres from the left margin; the
// amount column takes the rest of `width`.
struct ReceiptColumns
{
    double description = 0;
    double count = 0;
    double width = 0;
};

// The headings "PRODUCT DESCRIPTION", "ITEMS SOLD" and "AMOUNT" over their columns, with the
// rule under them, at `top` of the band.
void addReceiptHeadings(report::Band &band, double top, const ReceiptColumns &columns);

} // namespace tolvane::receipts
