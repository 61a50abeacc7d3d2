/*
 * Paints a picture in layers on one pixmap, from back to front: background, ring, belt, then the
 * lettering. Nearly all measures are fractions of the requested size, so the picture scales with
 * it. The helpers share one painter, and each sets the pen and brush it needs instead of relying
 * on what the one before left.
 */
#include "frame/ui/SuiteArtwork.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace tolvane {

namespace {

void paintBackground(QPainter &p, const QRectF &area)
{
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0.0, QColor(0x0B, 0x1E, 0x4A));
    sky.setColorAt(1.0, QColor(0x1F, 0x4E, 0x96));
    // This fill covers the whole area, which matters because a new pixmap's contents are
    // undefined.
    p.fillRect(area, sky);
    // The mat: a lighter floor across the lower third.
    QRectF floor(area.left(), area.top() + area.height() * 0.7, area.width(), area.height() * 0.3);
    QLinearGradient mat(floor.topLeft(), floor.bottomLeft());
    mat.setColorAt(0.0, QColor(0x2E, 0x6B, 0xB8));
    mat.setColorAt(1.0, QColor(0x14, 0x36, 0x70));
    p.fillRect(floor, mat);
}

void paintRing(QPainter &p, const QPointF &centre, qreal radius)
{
    // The gradient turns fully transparent at 1.6 radii, just where the ellipse ends, so the glow
    // has no visible rim.
    QRadialGradient glow(centre, radius * 1.6);
    glow.setColorAt(0.0, QColor(255, 255, 255, 70));
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, radius * 1.6, radius * 1.6);
    // Without this the two circles below would be filled with the glow again.
    p.setBrush(Qt::NoBrush);
    // A pen is centred on the outline: at radius 50 the gold band is 6 wide and covers 47 to 53
    // from the centre.
    p.setPen(QPen(QColor(0xF2, 0xC1, 0x4E), radius * 0.12));
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(QColor(255, 255, 255, 160), radius * 0.04));
    p.drawEllipse(centre, radius * 0.8, radius * 0.8);
}

// A black belt across the ring, tied in a knot whose two ends hang down.
void paintBelt(QPainter &p, const QPointF &centre, qreal radius)
{
    const qreal band = radius * 0.28;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x11, 0x11, 0x11));
    p.drawRoundedRect(QRectF(centre.x() - radius * 1.25, centre.y() - band / 2, radius * 2.5, band),
                      band * 0.2, band * 0.2);
    // The sign mirrors the horizontal offsets, giving a left and a right end. Both begin inside
    // the knot's rectangle, so the knot has to be painted after them to cover their tops.
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath end;
        end.moveTo(centre.x() + side * band * 0.3, centre.y());
        end.lineTo(centre.x() + side * band * 1.2, centre.y() + radius * 0.95);
        end.lineTo(centre.x() + side * band * 0.35, centre.y() + radius * 1.0);
        end.lineTo(centre.x() - side * band * 0.1, centre.y() + band * 0.2);
        end.closeSubpath();
        p.drawPath(end);
    }
    p.setBrush(QColor(0x2A, 0x2A, 0x2A));
    p.drawRoundedRect(
        QRectF(centre.x() - band * 0.6, centre.y() - band * 0.75, band * 1.2, band * 1.5),
        band * 0.3, band * 0.3);
    // The red stripe of a senior grade.
    p.setBrush(QColor(0xC6, 0x28, 0x28));
    // The stripe starts 0.55 radii from the centre, clear of the knot, whose edge lies at 0.6 *
    // 0.28 = 0.168 radii.
    p.drawRect(QRectF(centre.x() + radius * 0.55, centre.y() - band / 2, band * 0.5, band));
}

void paintName(QPainter &p, const QRectF &area)
{
    QFont title(QStringLiteral("Liberation Sans"));
    title.setBold(true);
    title.setPixelSize(int(area.height() * 0.19));
    title.setLetterSpacing(QFont::PercentageSpacing, 112);
    p.setFont(title);
    // The belt reaches at most 0.22 + 1.25 * 0.15 = 0.4075 of the width, so text starting at 0.42
    // clears it.
    const QRectF titleBox(area.left() + area.width() * 0.42, area.top() + area.height() * 0.18,
                          area.width() * 0.56, area.height() * 0.26);
    // The shadow goes first, two pixels down and right at any size, and the white text then covers
    // most of it.
    p.setPen(QColor(0, 0, 0, 110));
    p.drawText(titleBox.translated(2, 2), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("TOLVANE"));
    p.setPen(Qt::white);
    p.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("TOLVANE"));

    QFont subtitle(QStringLiteral("Liberation Sans"));
    // Keeps small pictures legible: a height of 60 would give 4 pixels, so 8 are used.
    subtitle.setPixelSize(qMax(8, int(area.height() * 0.075)));
    subtitle.setLetterSpacing(QFont::PercentageSpacing, 106);
    p.setFont(subtitle);
    p.setPen(QColor(0xF2, 0xC1, 0x4E));
    p.drawText(QRectF(titleBox.left(), titleBox.bottom(), titleBox.width(), area.height() * 0.12),
               Qt::AlignLeft | Qt::AlignTop, QStringLiteral("SPORTS & MARTIAL ARTS"));
    p.setPen(QColor(255, 255, 255, 200));
    p.drawText(QRectF(titleBox.left(), titleBox.bottom() + area.height() * 0.1, titleBox.width(),
                      area.height() * 0.12),
               Qt::AlignLeft | Qt::AlignTop, QStringLiteral("TRAINING CENTRE SUITE"));
}

} // namespace

QPixmap paintSuiteArtwork(const QSize &size)
{
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF area(QPointF(0, 0), QSizeF(size));
    paintBackground(p, area);
    // The tighter side decides: 300 by 200 gives min(45, 60) = 45.
    const qreal radius = qMin(area.width() * 0.15, area.height() * 0.3);
    const QPointF centre(area.width() * 0.22, area.height() * 0.45);
    paintRing(p, centre, radius);
    paintBelt(p, centre, radius);
    paintName(p, area);
    return pixmap;
}

} // namespace tolvane
