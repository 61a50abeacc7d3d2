/*
 * Works out the grid, scale and margins of the print preview in pixels, without drawing. SetPages
 * comes first, since LayoutForScale and Fit change nothing while the current page is outside the
 * job. Those two store columns, rows and margins, and PageRects derives the places from them on
 * each call, so ScrollRange and the centring follow the same grid that is shown.
 */
#include "scheduler/core/PreviewLayout.h"

#include <cmath>

namespace tolvane::scheduler {

namespace {

// The largest whole scale at which b fits into a, at least 1.
int fitScale(qint64 a, qint64 b)
{
    if (b <= 0)
        return 1;
    return int(std::max<qint64>(1, a / b - (a % b ? 1 : 0)));
}

} // namespace

void PreviewLayout::SetPages(const QSize &page, int pageCount, int currentPage)
{
    m_page = page;
    m_pageCount = pageCount;
    m_currentPage = currentPage;
}

QSize PreviewLayout::ScaledPage() const
{
    // The product is formed in 64 bits before the division. Fractions are cut off: 595 at 50 %
    // gives 297, and a small page at a low scale can come out as 0.
    return QSize(int(qint64(m_page.width()) * m_scale / 100),
                 int(qint64(m_page.height()) * m_scale / 100));
}

int PreviewLayout::PagesShown() const
{
    return std::max(0, std::min(m_pageCount - m_currentPage, m_rows * m_columns));
}

QList<QRect> PreviewLayout::PageRects(const QPoint &scroll) const
{
    QList<QRect> rects;
    const QSize size = ScaledPage();
    const QPoint origin = m_margins - scroll;
    QPoint at = origin;
    int lowest = at.y();
    for (int index = 0; index < PagesShown(); ++index) {
        // A row is full, so go back to the left edge and below the tallest page so far. With pages
        // of 100 x 200, two columns, margins of 16 and gaps of 8, the third page lands at (16,
        // 224).
        if (index > 0 && index % m_columns == 0)
            at = QPoint(origin.x(), lowest + m_interval);
        const QRect rect(at, size);
        rects.append(rect);
        lowest = std::max(lowest, rect.y() + rect.height());
        at.rx() += size.width() + m_interval;
    }
    return rects;
}

QSize PreviewLayout::extent() const
{
    QRect united;
    for (const QRect &rect : PageRects())
        united |= rect;
    // QRect's right and bottom are the last pixels inside, hence the + 1. The size is counted from
    // the view's origin, so it already holds the left and top margins; ScrollRange adds the right
    // and bottom ones.
    return united.isNull() ? QSize() : QSize(united.right() + 1, united.bottom() + 1);
}

QSize PreviewLayout::ScrollRange(const QSize &client) const
{
    const QSize pages = extent();
    return QSize(std::max(pages.width() + m_margins.x(), client.width()),
                 std::max(pages.height() + m_margins.y(), client.height()));
}

void PreviewLayout::LayoutForScale(const QSize &client)
{
    if (!pageShown())
        return;
    const QSize page = ScaledPage();
    // A page scaled down to nothing would divide by zero below when the interval is 0 too.
    if (page.isEmpty()) {
        m_columns = m_rows = 1;
    } else {
        m_columns = std::clamp(client.width() / (page.width() + m_interval), 1, 10);
        m_rows = std::clamp(client.height() / (page.height() + m_interval), 1, 10);
    }
    QRect united;
    // Taking the old margins off leaves the bare block of pages at the new grid. In a window 1000
    // wide, three pages of 300 with gaps of 8 take 916, which leaves a margin of 42.
    for (const QRect &rect : PageRects())
        united |= rect.translated(-m_margins);
    const int left = (client.width() - united.width()) / 2;
    const int top = (client.height() - united.height()) / 2;
    m_margins = QPoint(left > defaultMargin ? left : defaultMargin,
                       top > defaultMargin ? top : defaultMargin);
}

void PreviewLayout::Fit(const QSize &client, PreviewFitKind kind)
{
    if (!pageShown())
        return;
    m_columns = m_rows = 1;
    m_margins = QPoint(defaultMargin, defaultMargin);
    const int w = m_page.width() + 2 * defaultMargin;
    const int h = m_page.height() + 2 * defaultMargin;
    const int widthFit = fitScale(qint64(client.width()) * 100, w);
    const int heightFit = fitScale(qint64(client.height()) * 100, h);
    SetScale(kind == fkPageWidth ? widthFit : std::min(widthFit, heightFit));
}

void PreviewLayout::Magnify(const QSize &client)
{
    SetScale(m_scale < 100 ? 100 : 50);
    LayoutForScale(client);
}

int PreviewLayout::WheelPixels(int delta, int wheelLines)
{
    constexpr int notch = 120;
    m_wheelRemainder += delta;
    // The division cuts toward zero, so the remainder keeps the direction of the turn: three turns
    // of -50 give one notch down and leave -30.
    const int notches = m_wheelRemainder / notch;
    m_wheelRemainder -= notches * notch;
    // Eight pixels a line at full scale, rounded; at least one so that a small scale scrolls.
    const int perLine = std::max(1, int(std::lround(8.0 * m_scale / 100)));
    return -notches * std::max(1, wheelLines) * perLine;
}

std::optional<int> zoomFromText(const QString &text)
{
    QString number = text.trimmed();
    if (number.endsWith(u'%'))
        number.chop(1);
    bool ok = false;
    const int value = number.trimmed().toInt(&ok);
    // An overlong number fails here like a text that is none, while "0" and "900%" are pulled to 1
    // and 500.
    if (!ok)
        return std::nullopt;
    return std::clamp(value, 1, PreviewLayout::maxScale);
}

} // namespace tolvane::scheduler
