#pragma once

#include "Measure.h"

namespace tolvane::bench {

// The scheduler's calendar switching from its day view to the week view and on to the month
// view, over every session of the open centre loaded into the store as the program loads
// them: each switch timed until the new view is drawn (into an image, as no screen is needed).
// The floor is drawing the view already shown, the same drawing without the switch.
QList<Figure> measureViewSwitch(const QString &label, int runs);

} // namespace tolvane::bench
