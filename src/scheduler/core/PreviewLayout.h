#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

namespace tolvane::scheduler {

enum PreviewFitKind
{
    fkPageWidth = 0,
    fkWholePage = 1,
};

// Where the print preview puts a job's pages: a grid of rows and columns at a scale, gaps
// between the pages and margins before the first; and the scales that fit a window.
class PreviewLayout
{
public:
    static constexpr int defaultMargin = 16;
    // The largest scale: a typed zoom beyond it would only make pages no screen can show.
    static constexpr int maxScale = 500;

    int Rows() const { return m_rows; }
    void SetRows(int rows) { m_rows = std::max(1, rows); }
    int Columns() const { return m_columns; }
    void SetColumns(int columns) { m_columns = std::max(1, columns); }
    int Scale() const { return m_scale; }
    void SetScale(int scale) { m_scale = std::clamp(scale, 1, maxScale); }
    int PageInterval() const { return m_interval; }
    void SetPageInterval(int interval) { m_interval = std::max(0, interval); }
    QPoint Margins() const { return m_margins; }

    // The job's page at 100 %, how many pages it has and the first one shown.
    void SetPages(const QSize &page, int pageCount, int currentPage);
    QSize ScaledPage() const;
    int PagesShown() const;
    // Each shown page's place, the view scrolled by `scroll`.
    QList<QRect> PageRects(const QPoint &scroll = {}) const;
    // The scroll ranges: the pages and the margins round them, at least the window.
    QSize ScrollRange(const QSize &client) const;

    // As many pages as the window holds at the current scale (1 to 10 each way), centred.
    void LayoutForScale(const QSize &client);
    // One page at the scale that fits the window's width or the whole page.
    void Fit(const QSize &client, PreviewFitKind kind);
    // The magnifier's click: below 100 % to 100 %, else to 50 %.
    void Magnify(const QSize &client);
    // The pixels a wheel turn scrolls (down for a negative delta); the part of a notch left
    // over is kept for the next turn.
    int WheelPixels(int delta, int wheelLines);

private:
    bool pageShown() const { return m_currentPage >= 0 && m_currentPage < m_pageCount; }
    QSize extent() const;

    int m_rows = 1;
    int m_columns = 1;
    int m_scale = 100;
    int m_interval = 8;
    QPoint m_margins{defaultMargin, defaultMargin};
    QSize m_page;
    int m_pageCount = 0;
    int m_currentPage = 0;
    int m_wheelRemainder = 0;
};

// A zoom typed or picked in the preview: a whole number with or without a final "%", kept
// within the scales the preview shows; nothing when the text is not a number.
std::optional<int> zoomFromText(const QString &text);

} // namespace tolvane::scheduler
