#pragma once

#include <QPainter>
#include <QRect>
#include <QRegion>
#include <functional>

namespace tolvane::scheduler {

enum class DrawStage
{
    Before,
    After,
};

// The owner's drawing around a view's own: called before and after the whole view and each
// part of it; clearing drawDefault before leaves that drawing to the owner.
using CustomDraw = std::function<void(QPainter &, const QRect &, DrawStage, bool &drawDefault)>;

// Draws a view's parts one by one, each between the owner's two passes over it, then takes the
// part's rectangle out of what later parts may paint, so that each pixel is painted once.
// `Part` is the view's record of a part; it has a `rect`.
template <typename Part> class ClippedParts
{
public:
    using Hook = std::function<void(QPainter &, const Part &, DrawStage, bool &drawDefault)>;

    ClippedParts(QPainter &painter, const QRect &client, const Hook &hook)
        : m_painter(painter), m_free(client), m_hook(hook)
    {
    }

    template <typename Draw> void paint(const Part &part, Draw draw)
    {
        if (part.rect.isEmpty())
            return;
        m_painter.save();
        m_painter.setClipRegion(m_free, Qt::IntersectClip);
        bool drawDefault = true;
        if (m_hook)
            m_hook(m_painter, part, DrawStage::Before, drawDefault);
        if (drawDefault) {
            m_painter.save();
            draw();
            m_painter.restore();
        }
        if (m_hook)
            m_hook(m_painter, part, DrawStage::After, drawDefault);
        m_painter.restore();
        m_free -= part.rect;
    }

    const QRegion &free() const { return m_free; }

private:
    QPainter &m_painter;
    QRegion m_free;
    const Hook &m_hook;
};

// Runs the owner's drawing of the whole view around the view's own.
template <typename Draw>
void paintWithCustomDraw(QPainter &painter, const QRect &client, const CustomDraw &hook, Draw draw)
{
    bool drawDefault = true;
    if (hook)
        hook(painter, client, DrawStage::Before, drawDefault);
    if (drawDefault)
        draw();
    if (hook)
        hook(painter, client, DrawStage::After, drawDefault);
}

} // namespace tolvane::scheduler
