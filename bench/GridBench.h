#pragma once

#include "Measure.h"

namespace tolvane::bench {

// The table desktop's accounts grid: opening it (the count and the first screen) and scrolling
// to its last screen, against the same reads in raw SQL.
QList<Figure> measureAccountsGrid(const QString &label, int runs);

} // namespace tolvane::bench
