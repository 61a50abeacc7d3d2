#pragma once

#include "Measure.h"

namespace tolvane::bench {

// The member office's accounts month sheet as the person waits for it: from the click on View
// Accounts to the sheet drawn (into an image, as no screen is needed), a month of the centre's
// last year each time. The floor reads the same rows in raw SQL and draws the texts of the rows
// the grid shows, in cells of the same size, onto an image of the grid's size.
QList<Figure> measureMonthSheetClick(const QString &label, int runs);

} // namespace tolvane::bench
