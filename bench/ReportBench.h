#pragma once

#include "Measure.h"

#include <QList>

namespace tolvane::bench {

// The member listing of every member rendered to a PDF file, against the same members read in
// raw SQL and the listing's own texts drawn at their places into a PDF.
Figure measureMemberListing(const QString &label, const QString &work, int runs);

// One year's accounts report (the centre's last full year) to its first page in the preview,
// and to a whole PDF file: each the data step, the layout and the drawing. The first page's
// floor counts the groups from the index and draws one page's rows, a text line each, into a
// picture of the preview page's size; the PDF's floor reads every row in raw SQL and draws the
// report's own texts at their places. Last, the accounts of every month the centre holds to the
// first preview page, against the same first-page floor.
QList<Figure> measureAccountsReport(const QString &label, const QString &work, int runs);

} // namespace tolvane::bench
