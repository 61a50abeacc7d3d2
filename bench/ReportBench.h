#pragma once

#include "Measure.h"

#include <QList>

namespace tolvane::bench {

// The member listing of every member rendered to a PDF file, against the same members read in
// raw SQL and drawn as one text line each into a PDF.
Figure measureMemberListing(const QString &label, const QString &work, int runs);

// One year's accounts report (the centre's last full year) to its first page in the preview,
// and to a whole PDF file: each the data step, the layout and the drawing. The floor reads the
// same rows in raw SQL in the report's order and draws one text line a row, a page of them
// into a picture of the preview page's size, or every row into a PDF at 60 lines a page. Last,
// the accounts of every month the centre holds to the first preview page, against the floor
// of every row read and a page of them drawn.
QList<Figure> measureAccountsReport(const QString &label, const QString &work, int runs);

} // namespace tolvane::bench
