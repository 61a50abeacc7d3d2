#pragma once

#include "Measure.h"

namespace tolvane::bench {

// The member office's member list: opening it on the members in surname order (our list
// model, as the member editor opens it), and scrolling it from top to bottom a screen at a
// time. The floor reads the shown columns in raw SQL: the first screen for the opening, every
// member for the scrolling.
QList<Figure> measureMemberList(const QString &label, int runs);

} // namespace tolvane::bench
