/*
 * Shows one report page as a white sheet on a dark ground. Page size and zoom together fix the
 * widget's size, so a new page goes through setZoom as well, which resizes and repaints. Painting
 * works out its scale from the same stored zoom, so sheet and widget agree.
 */
#include "platform/ui/PageView.h"

#include "platform/ui/ReportPainter.h"

#include <QPainter>

namespace tolvane::report {

namespace {
// Pixels kept free on each side of the paper at any zoom; the shadow, 3 pixels off, falls within
// them.
constexpr int border = 12;
}

PageView::PageView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pageView"));
}

void PageView::setPage(ReportPage page, const QSizeF &sizeMm)
{
    m_page = std::move(page);
    m_sizeMm = sizeMm;
    setZoom(m_zoom);
}

void PageView::setZoom(double zoom)
{
    m_zoom = zoom;
    const double scale = pixelsPerMm();
    setFixedSize(int(m_sizeMm.width() * scale) + 2 * border,
                 int(m_sizeMm.height() * scale) + 2 * border);
    update();
}

double PageView::zoomToFit(const QSize &area, bool wholePage) const
{
    const double screenPixelsPerMm = logicalDpiX() / 25.4;
    const double byWidth = (area.width() - 2 * border) / (m_sizeMm.width() * screenPixelsPerMm);
    const double byHeight = (area.height() - 2 * border) / (m_sizeMm.height() * screenPixelsPerMm);
    // An area narrower than the two borders gives a negative quotient, hence the lower limit of
    // 0.05.
    return std::max(0.05, wholePage ? std::min(byWidth, byHeight) : byWidth);
}

double PageView::pixelsPerMm() const
{
    return m_zoom * logicalDpiX() / 25.4;
}

void PageView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    const double scale = pixelsPerMm();
    const QRectF paper(border, border, m_sizeMm.width() * scale, m_sizeMm.height() * scale);
    painter.fillRect(paper.translated(3, 3), Qt::gray);
    painter.fillRect(paper, Qt::white);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Items are placed from the paper's corner, so the origin moves there first.
    painter.translate(paper.topLeft());
    paintPage(painter, m_page, scale);
}

} // namespace tolvane::report
