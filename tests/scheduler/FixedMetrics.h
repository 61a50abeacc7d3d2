#pragma once

#include "scheduler/core/SchedTextMetrics.h"

namespace tolvane::scheduler::test {

// "Wg" 12 pixels high and 6 pixels a character, so that layouts are checked without a screen.
class FixedMetrics : public SchedTextMetrics
{
public:
    int textHeight() const override { return 12; }
    int textWidth(const QString &text) const override { return 6 * int(text.size()); }
    int hourWidth(const QString &text) const override { return 10 * int(text.size()); }
};

} // namespace tolvane::scheduler::test
