/*
 * Changes a painter for as long as the object lives: the constructor saves and scales it, and the
 * destructor restores it.
 */
#include "scheduler/ui/DeviceScale.h"

#include <QPaintDevice>
#include <cmath>

namespace tolvane::scheduler {

namespace {

constexpr qreal screenDpi = 96.0;

} // namespace

DeviceScale::DeviceScale(QPainter &painter, const QRect &target)
    : m_painter(painter), m_font(painter.font())
{
    const qreal scale = painter.device() ? painter.device()->logicalDpiY() / screenDpi : 1.0;
    // 12 points become 16 pixels. A font already set in pixels reports a point size of -1 and is
    // kept.
    if (m_font.pointSizeF() > 0)
        m_font.setPixelSize(int(std::lround(m_font.pointSizeF() * screenDpi / 72.0)));
    m_size = QSize(int(target.width() / scale), int(target.height() / scale));
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    painter.setFont(m_font);
}

DeviceScale::~DeviceScale()
{
    m_painter.restore();
}

} // namespace tolvane::scheduler
