#pragma once

#include "Measure.h"

#include <QList>

namespace tolvane::bench {

// The accounts month sheet with its balance, the month set-up and the cashbox's daily accounts
// on a centre's last full year, each against the same reads and writes in raw SQL; all three
// should stay flat as the accounts grow.
QList<Figure> measureAccounts(const QString &label, int runs);

// The first grade-promotion simulation of a run on a freshly opened centre and a later one,
// against the same reads and proposal writes in raw SQL.
QList<Figure> measureSimulation(const QString &label, int runs);

} // namespace tolvane::bench
