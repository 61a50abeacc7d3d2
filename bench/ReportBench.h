#pragma once

#include "Measure.h"

namespace tolvane::bench {

// The member listing of every member rendered to a PDF file, against the same members read in
// raw SQL and drawn as one text line each into a PDF.
Figure measureMemberListing(const QString &label, const QString &work, int runs);

} // namespace tolvane::bench
