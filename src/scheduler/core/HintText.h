#pragma once

#include "scheduler/core/SchedTextMetrics.h"

#include <QString>

namespace tolvane::scheduler {

// A view's hint as it is shown: cut to 256 characters, then broken into lines at blanks so
// that no line is wider than `maxWidth` pixels (a word wider than that stands on its own
// line); a `maxWidth` of 0 keeps one line.
QString wrapHintText(const QString &text, int maxWidth, const SchedTextMetrics &metrics);

} // namespace tolvane::scheduler
