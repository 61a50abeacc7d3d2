#pragma once

#include "scheduler/core/SchedTextMetrics.h"

#include <QFont>
#include <QFontMetrics>

namespace tolvane::scheduler {

// Text sizes from a view's font and its ruler font.
class FontTextMetrics : public SchedTextMetrics
{
public:
    FontTextMetrics(const QFont &font, const QFont &timeFont);

    int textHeight() const override;
    int textWidth(const QString &text) const override;
    int hourWidth(const QString &text) const override;

    // The ruler's hour numbers: the time font at twice the view font's size.
    const QFont &hourFont() const { return m_hourFont; }

private:
    QFontMetrics m_metrics;
    QFont m_hourFont;
    QFontMetrics m_hourMetrics;
};

} // namespace tolvane::scheduler
