#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QRectF>
#include <QTextItem>
#include <QTransform>

namespace tolvane::scheduler::test {

// A page at 96 pixels to the inch that keeps every text drawn on it: what it says, where it
// lands and how high its font ends up on the page, so that a test reads a printed page as a
// person would read the paper.
class TextRecorder : public QPaintDevice
{
public:
    struct Text
    {
        QString text;
        QPointF at;            // on the page
        qreal pixelHeight = 0; // the font's size on the page
        QRectF box;            // where its glyphs land, from ascent to descent
    };

    explicit TextRecorder(const QSize &size) : m_size(size) {}

    QPaintEngine *paintEngine() const override { return &m_engine; }
    QSize size() const { return m_size; }
    const QList<Text> &texts() const { return m_engine.texts; }
    QString allText() const
    {
        QString all;
        for (const Text &text : m_engine.texts)
            all += text.text + u'\n';
        return all;
    }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &state) override
        {
            if (state.state() & DirtyTransform)
                transform = state.transform();
        }
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPath(const QPainterPath &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF &point, const QTextItem &item) override
        {
            const QFont font = item.font();
            const qreal size =
                font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96 / 72;
            const QRectF box(point.x(), point.y() - item.ascent(), item.width(),
                             item.ascent() + item.descent());
            texts.append({item.text(), transform.map(point), size * transform.m22(),
                          transform.mapRect(box)});
        }
        Type type() const override { return User; }

        QTransform transform;
        QList<Text> texts;
    };

    QSize m_size;
    mutable Engine m_engine;
};

} // namespace tolvane::scheduler::test
