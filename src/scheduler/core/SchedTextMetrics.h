#pragma once

#include <QString>

namespace tolvane::scheduler {

// The sizes of texts in a view's fonts. The painting widget answers from its fonts; layout
// tests answer with fixed sizes, so that geometry is checked without a screen.
class SchedTextMetrics
{
public:
    virtual ~SchedTextMetrics() = default;
    // Height of "Wg" in the view's font.
    virtual int textHeight() const = 0;
    virtual int textWidth(const QString &text) const = 0;
    // Width in the ruler's hour font (TimeFont at twice the view font's size).
    virtual int hourWidth(const QString &text) const = 0;
};

} // namespace tolvane::scheduler
