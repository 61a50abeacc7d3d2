/*
 * Paints three pictures in memory with QPainter, each at the size the caller asks for. Shapes are
 * mostly placed as fractions of width and height and so scale with the picture, while some line
 * widths and the spacing of the floor's cross seams are in fixed pixels. Painting goes from back
 * to front, so the order of the calls is part of the picture. The splash picture and the logo
 * share one emblem routine.
 */
#include "frame/ui/Artwork.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace tolvane {

namespace {

const QColor Gold(0xd8, 0xb0, 0x4c);

// A new QPixmap has undefined content; the transparent fill clears it and lets the window show
// around the drawing.
QPixmap transparentPixmap(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void drawRingEmblem(QPainter &painter, const QRectF &box)
{
    // The shorter side gives a centred square, so the rings stay round in any box: 60 by 40 gives
    // side 40, starting 10 from the left.
    const qreal side = qMin(box.width(), box.height());
    const QRectF ring(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Gold, side * 0.08));
    painter.drawEllipse(ring.adjusted(side * 0.06, side * 0.06, -side * 0.06, -side * 0.06));
    painter.setPen(QPen(Gold.lighter(130), side * 0.03));
    painter.drawEllipse(ring.adjusted(side * 0.2, side * 0.2, -side * 0.2, -side * 0.2));

    // A "T" for the centre, its bar cut like a belt knot.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    const qreal unit = side / 10;
    const QPointF c = ring.center();
    painter.drawRect(QRectF(c.x() - 2.2 * unit, c.y() - 2.2 * unit, 4.4 * unit, 1.1 * unit));
    painter.drawRect(QRectF(c.x() - 0.55 * unit, c.y() - 1.1 * unit, 1.1 * unit, 3.4 * unit));
}

void drawFloor(QPainter &painter, const QRectF &floor)
{
    QLinearGradient mat(floor.topLeft(), floor.bottomLeft());
    mat.setColorAt(0, QColor(0x3a, 0x1d, 0x12));
    mat.setColorAt(1, QColor(0x7a, 0x3c, 0x1c));
    painter.fillRect(floor, mat);

    // Seams of the mats running towards one point on the horizon.
    painter.setPen(QPen(QColor(0, 0, 0, 110), 1.2));
    const QPointF vanishing(floor.center().x(), floor.top() - floor.height() * 2.5);
    // Feet lie an eighth of the width apart, past both edges too, as such a seam can still enter
    // higher up: for i = 5 it is 0.625 widths from the middle at the bottom and 0.446 at the top.
    for (int i = -8; i <= 8; ++i) {
        const QPointF foot(floor.center().x() + i * floor.width() / 8, floor.bottom());
        // Share of the way from the vanishing point to the foot at which the floor begins, 2.5 /
        // 3.5 or about 0.71, so that no seam is drawn above the floor.
        const qreal t = (floor.top() - vanishing.y()) / (foot.y() - vanishing.y());
        painter.drawLine(vanishing + (foot - vanishing) * t, foot);
    }
    // The step grows before it is added, so the gaps widen towards the viewer: lines at 6, 14.1
    // and about 25 below the top.
    for (qreal y = floor.top() + 6, step = 6; y < floor.bottom(); step *= 1.35, y += step)
        painter.drawLine(QPointF(floor.left(), y), QPointF(floor.right(), y));
}

} // namespace

QPixmap splashArtwork(QSize size)
{
    // Needs no clearing, since the opaque sky covers the whole area first.
    QPixmap pixmap(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(QPointF(0, 0), QSizeF(size));
    const qreal w = area.width();
    const qreal h = area.height();

    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(0x07, 0x12, 0x2e));
    sky.setColorAt(0.55, QColor(0x1b, 0x3a, 0x78));
    sky.setColorAt(0.8, QColor(0x2c, 0x1a, 0x3c));
    painter.fillRect(area, sky);

    QRadialGradient glow(QPointF(w * 0.5, h * 0.8), w * 0.55);
    glow.setColorAt(0, QColor(0xff, 0x9a, 0x3c, 120));
    glow.setColorAt(1, QColor(0xff, 0x9a, 0x3c, 0));
    painter.fillRect(area, glow);

    drawFloor(painter, QRectF(0, h * 0.82, w, h * 0.18));

    QFont title(QStringLiteral("Arial"));
    // Pixel sizes keep the text in proportion to the picture whatever the screen's resolution: a
    // height of 300 gives 45.
    title.setPixelSize(int(h * 0.15));
    title.setBold(true);
    title.setLetterSpacing(QFont::AbsoluteSpacing, h * 0.02);
    painter.setFont(title);
    painter.setPen(QColor(0xf4, 0xf0, 0xe6));
    const QRectF titleBox(w * 0.06, h * 0.17, w * 0.88, h * 0.2);
    painter.drawText(titleBox, Qt::AlignCenter, QStringLiteral("TOLVANE"));

    QFont subtitle(QStringLiteral("Arial"));
    subtitle.setPixelSize(int(h * 0.042));
    subtitle.setLetterSpacing(QFont::AbsoluteSpacing, h * 0.006);
    painter.setFont(subtitle);
    painter.setPen(Gold);
    painter.drawText(QRectF(0, h * 0.38, w, h * 0.07), Qt::AlignCenter,
                     QStringLiteral("SPORTS & MARTIAL ARTS TRAINING CENTRE"));

    painter.setPen(QPen(Gold, 1.5));
    painter.drawLine(QPointF(w * 0.2, h * 0.47), QPointF(w * 0.8, h * 0.47));

    // The band behind the program's name.
    const QRectF band(0, h * 0.61, w, h * 0.18);
    painter.fillRect(band, QColor(0, 0, 0, 150));
    painter.setPen(QPen(Gold, 2));
    painter.drawLine(band.topLeft(), band.topRight());
    painter.drawLine(band.bottomLeft(), band.bottomRight());

    // At a height of 300 the band is 54 high and the emblem 43.2, with 5.4 free above and below.
    drawRingEmblem(painter, QRectF(w * 0.04, band.top() + band.height() * 0.1, band.height() * 0.8,
                                   band.height() * 0.8));
    return pixmap;
}

QPixmap suiteLogo(QSize size)
{
    QPixmap pixmap = transparentPixmap(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    drawRingEmblem(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

QPixmap tableCheckIcon(QSize size)
{
    QPixmap pixmap = transparentPixmap(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();
    const qreal lid = h * 0.22;
    const QRectF drum(w * 0.08, h * 0.06, w * 0.84, h * 0.8);

    QLinearGradient side(drum.topLeft(), drum.topRight());
    side.setColorAt(0, QColor(0x2f, 0x5d, 0xa8));
    side.setColorAt(0.5, QColor(0x6f, 0x9c, 0xe0));
    side.setColorAt(1, QColor(0x24, 0x48, 0x88));
    QPainterPath body;
    body.moveTo(drum.left(), drum.top() + lid / 2);
    body.lineTo(drum.left(), drum.bottom() - lid / 2);
    // Qt counts angles counter-clockwise from three o'clock: 180 by 180 runs from the left along
    // the bottom to the right.
    body.arcTo(QRectF(drum.left(), drum.bottom() - lid, drum.width(), lid), 180, 180);
    body.lineTo(drum.right(), drum.top() + lid / 2);
    // A negative sweep goes clockwise, back along the front edge of the lid, which the ellipse
    // drawn later covers.
    body.arcTo(QRectF(drum.left(), drum.top(), drum.width(), lid), 0, -180);
    painter.setPen(QPen(QColor(0x1a, 0x33, 0x66), 1));
    painter.setBrush(side);
    painter.drawPath(body);

    painter.setBrush(Qt::NoBrush);
    // drawArc takes sixteenths of a degree, unlike arcTo; these are lower halves, at a third and
    // two thirds of the height.
    for (qreal y : {drum.top() + drum.height() / 3, drum.top() + 2 * drum.height() / 3})
        painter.drawArc(QRectF(drum.left(), y - lid / 2, drum.width(), lid), 180 * 16, 180 * 16);
    painter.setBrush(QColor(0xa8, 0xc8, 0xf0));
    painter.drawEllipse(QRectF(drum.left(), drum.top(), drum.width(), lid));

    QPainterPath tick;
    tick.moveTo(w * 0.42, h * 0.74);
    tick.lineTo(w * 0.6, h * 0.9);
    tick.lineTo(w * 0.96, h * 0.5);
    // With a brush left on, the open tick would be filled as a triangle.
    painter.setBrush(Qt::NoBrush);
    // The wider white stroke goes first and leaves an edge of 0.04 widths on each side of the
    // green one.
    painter.setPen(QPen(Qt::white, w * 0.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
    painter.setPen(
        QPen(QColor(0x1e, 0x9e, 0x3a), w * 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
    return pixmap;
}

} // namespace tolvane
