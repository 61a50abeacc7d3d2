#pragma once

#include "Measure.h"

namespace tolvane::bench {

// The grade promotion of 500 members, each with his grading row, against the same writes in
// raw SQL (one transaction a member, as the promotion commits them).
Figure measurePromotion(const QString &label, int runs);

} // namespace tolvane::bench
