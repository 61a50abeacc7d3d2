#include "scheduler/ui/FontTextMetrics.h"

namespace tolvane::scheduler {

namespace {

QFont doubled(QFont timeFont, const QFont &font)
{
    // A font given in pixels (a view painted on a printer) doubles in pixels.
    if (font.pixelSize() > 0)
        timeFont.setPixelSize(font.pixelSize() * 2);
    else
        timeFont.setPointSizeF(font.pointSizeF() * 2);
    return timeFont;
}

} // namespace

FontTextMetrics::FontTextMetrics(const QFont &font, const QFont &timeFont)
    : m_metrics(font), m_hourFont(doubled(timeFont, font)), m_hourMetrics(m_hourFont)
{
}

int FontTextMetrics::textHeight() const
{
    return m_metrics.boundingRect(QStringLiteral("Wg")).height();
}

int FontTextMetrics::textWidth(const QString &text) const
{
    return m_metrics.horizontalAdvance(text);
}

int FontTextMetrics::hourWidth(const QString &text) const
{
    return m_hourMetrics.horizontalAdvance(text);
}

} // namespace tolvane::scheduler
