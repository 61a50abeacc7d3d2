#pragma once

#include <QFont>
#include <QPainter>
#include <QRect>

namespace tolvane::scheduler {

// Paints a view on any device in the screen's pixels: a printer's painter is scaled so that a
// view's one-pixel lines and small gaps keep their proportions to the text, and the font is
// given in those pixels.
class DeviceScale
{
public:
    // Saves the painter and moves its origin to `target`'s top left, scaled.
    DeviceScale(QPainter &painter, const QRect &target);
    ~DeviceScale();
    DeviceScale(const DeviceScale &) = delete;
    DeviceScale &operator=(const DeviceScale &) = delete;

    // The painter's font in screen pixels.
    const QFont &font() const { return m_font; }
    // The target's size in screen pixels.
    QSize size() const { return m_size; }

private:
    QPainter &m_painter;
    QFont m_font;
    QSize m_size;
};

} // namespace tolvane::scheduler
