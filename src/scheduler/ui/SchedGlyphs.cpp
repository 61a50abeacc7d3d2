/*
 * Paints small shapes with the caller's QPainter, in rectangles the caller gives, and keeps
 * nothing between calls. The plain shapes are building blocks: drawMarks, drawTimeClocks and
 * drawSessionBar place them and report the room used or left, so that the caller knows where the
 * text goes. The alarm, series and clock shapes restore the painter; the raised edge, the bar and
 * the more button leave their last pen set.
 */
#include "scheduler/ui/SchedGlyphs.h"

#include "scheduler/core/SchedDateTime.h"
#include "scheduler/core/SchedLanes.h"
#include "scheduler/core/TSchedItem.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <cmath>

namespace tolvane::scheduler {

namespace {

constexpr QSize markSize{14, 13};

} // namespace

// QRect's corners lie inside the rectangle, so the lines stay within it. The dark lines come last
// and take the shared corners at the bottom left and top right.
void drawRaisedEdge(QPainter &painter, const QRect &rect, const QPalette &palette)
{
    painter.setPen(palette.color(QPalette::Light));
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(palette.color(QPalette::Dark));
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
}

void drawAlarmMark(QPainter &painter, const QRect &rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.2));
    painter.setBrush(QColor(0xff, 0xf0, 0xa0));
    // In a mark of 14 by 13 the face is 11 by 12: the upright hand is 12 / 2 - 2 = 4 long, the
    // level one 11 / 2 - 2.5 = 3.
    const QRectF face = QRectF(rect).adjusted(1.5, 0.5, -1.5, -0.5);
    painter.drawEllipse(face);
    painter.drawLine(face.center(), face.center() + QPointF(0, -face.height() / 2 + 2));
    painter.drawLine(face.center(), face.center() + QPointF(face.width() / 2 - 2.5, 0));
    painter.restore();
}

void drawRecurMark(QPainter &painter, const QRect &rect, bool cancelled)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0x60, 0), 1.6));
    const QRectF circle = QRectF(rect).adjusted(2, 2, -2, -2);
    // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock. The
    // arcs run from 30 to 180 and from 210 to 360 degrees, which leaves two gaps of 30.
    painter.drawArc(circle, 30 * 16, 150 * 16);
    painter.drawArc(circle, 210 * 16, 150 * 16);
    painter.drawLine(circle.topLeft() + QPointF(0, 3), circle.topLeft() + QPointF(3, 3));
    painter.drawLine(circle.bottomRight() - QPointF(0, 3), circle.bottomRight() - QPointF(3, 3));
    if (cancelled) {
        painter.setPen(QPen(Qt::red, 1.6));
        painter.drawLine(rect.topLeft(), rect.bottomRight());
        painter.drawLine(rect.topRight(), rect.bottomLeft());
    }
    painter.restore();
}

void drawClock(QPainter &painter, const QRect &rect, const QTime &time, const QColor &ink,
               const QColor &paper)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const bool afternoon = time.hour() >= 12;
    const QColor pen = afternoon ? paper : ink;
    const QPointF centre = QRectF(rect).center();
    const qreal radius = std::min(rect.width(), rect.height()) / 2.0 - 0.5;
    painter.setPen(ink);
    painter.setBrush(afternoon ? ink : paper);
    painter.drawEllipse(centre, radius, radius);
    // Index 0 is at the top and 3 at the right; the cosine is negated because y grows downwards.
    const auto dot = [&centre](int index, qreal length) {
        const qreal angle = qDegreesToRadians(index * 30.0);
        return centre + QPointF(std::sin(angle), -std::cos(angle)) * length;
    };
    painter.setPen(pen);
    const qreal rim = radius - 1.5;
    for (int index = 0; index < 12; ++index)
        painter.drawPoint(dot(index, rim));
    // At 15:44 the hands point to 15 % 12 = 3 and 44 / 5 = 8: the hour hand does not creep between
    // hours, and minutes round down to the five.
    painter.drawLine(centre, dot(time.hour() % 12, rim * 0.8));
    painter.drawLine(centre, dot(time.minute() / 5, rim));
    painter.restore();
}

void drawImage(QPainter &painter, const QRect &rect, const QList<QPixmap> &images, int index)
{
    if (index < 0 || index >= images.size())
        return;
    const QPixmap &image = images.at(index);
    // The image keeps its own size, so one larger than the rectangle spills over its edges.
    painter.drawPixmap(QRect(QPoint(), image.size())
                           .translated(rect.center() - QRect(QPoint(), image.size()).center()),
                       image);
}

int drawMarks(QPainter &painter, const TSchedItem &item, const QRect &rect, bool stacked,
              const QList<QPixmap> &images, const TSchedImageIndexes &indexes)
{
    QRect mark(rect.topLeft() + QPoint(2, 2), markSize);
    int width = 0;
    // Moves on after a mark. Side by side, one mark takes 2 + 15 = 17 and two take 32; stacked,
    // the width is 16 for one or two. Without a mark it stays 0 and the text needs no indent.
    const auto next = [&] {
        if (stacked) {
            mark.translate(0, markSize.height() + 1);
            width = markSize.width() + 2;
        } else {
            mark.translate(markSize.width() + 1, 0);
            width = mark.left() - rect.left();
        }
    };
    // An image index outside the list draws nothing, yet next() still leaves its room.
    const bool own = !images.isEmpty();
    if (item.AlarmEnabled()) {
        if (own)
            drawImage(painter, mark, images, TSchedImageIndexes::markImage(indexes.AlarmImage, item));
        else
            drawAlarmMark(painter, mark);
        next();
    }
    if (item.RecurInfo() != TSchedItemRecurInfo::riNoRecurrence) {
        const bool cancelled = item.RecurInfo() == TSchedItemRecurInfo::riCanceledRecurrence;
        if (own)
            drawImage(painter, mark, images,
                      TSchedImageIndexes::markImage(
                          cancelled ? indexes.RecurCancelImage : indexes.RecurImage, item));
        else
            drawRecurMark(painter, mark, cancelled);
        next();
    }
    return width;
}

int drawTimeClocks(QPainter &painter, const TSchedItem &item, const QRect &rect, bool endTime,
                   const QColor &paper)
{
    const int face = rect.height();
    QRect square(rect.topLeft(), QSize(face, face));
    // The earlier time goes left even when the session's start lies after its finish.
    drawClock(painter, square, std::min(item.Start(), item.Finish()).time(), Qt::black, paper);
    if (!endTime)
        return face + 2;
    square.translate(face + 1, 0);
    drawClock(painter, square, std::max(item.Start(), item.Finish()).time(), Qt::black, paper);
    // With a height of 13 the second face covers 14 to 27, and the gap of 2 makes 29.
    return 2 * face + 3;
}

QRect drawSessionBar(QPainter &painter, const QRect &rect, const TSchedItem &item, bool starts,
                     bool ends, bool selected, bool clocks, const QColor &paper)
{
    painter.setPen(Qt::black);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    if (selected) {
        painter.drawLine(rect.topLeft() + QPoint(0, 1), rect.topRight() + QPoint(0, 1));
        painter.drawLine(rect.bottomLeft() - QPoint(0, 1), rect.bottomRight() - QPoint(0, 1));
    }
    if (starts)
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
    if (ends)
        painter.drawLine(rect.topRight(), rect.bottomRight());
    // Each face drawn below narrows this rectangle by its own width and a gap of 2. On a narrow
    // bar two faces can use it up, so the result may be empty.
    QRect text = rect.adjusted(2, 0, -2, 0);
    const int face = rect.height() - 2;
    if (clocks && starts && !hasNoTimeOfDay(itemStart(item))) {
        drawClock(painter, QRect(text.left(), rect.top() + 1, face, face),
                  itemStart(item).time(), Qt::black, paper);
        text.setLeft(text.left() + face + 2);
    }
    if (clocks && ends && !hasNoTimeOfDay(itemFinish(item))) {
        // QRect's right edge is inclusive: the + 1 makes the face end exactly on it.
        drawClock(painter, QRect(text.right() - face + 1, rect.top() + 1, face, face),
                  itemFinish(item).time(), Qt::black, paper);
        text.setRight(text.right() - face - 2);
    }
    return text;
}

void drawMoreButton(QPainter &painter, const QRect &rect, bool up, const QPalette &palette,
                    const QList<QPixmap> &images, int imageIndex)
{
    painter.fillRect(rect, palette.toolTipBase());
    painter.setPen(Qt::black);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    if (!images.isEmpty()) {
        drawImage(painter, rect, images, imageIndex);
        return;
    }
    const QPointF c = QRectF(rect).center();
    // The sign turns the triangle over: for up, the base lies 2.5 below the centre and the tip 2.5
    // above.
    const qreal dy = up ? -2.5 : 2.5;
    QPainterPath arrow;
    arrow.moveTo(c.x() - 4, c.y() - dy);
    arrow.lineTo(c.x() + 4, c.y() - dy);
    arrow.lineTo(c.x(), c.y() + dy);
    arrow.closeSubpath();
    painter.fillPath(arrow, Qt::black);
}

} // namespace tolvane::scheduler
