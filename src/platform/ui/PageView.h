#pragma once

#include "platform/core/ReportPages.h"

#include <QWidget>

namespace tolvane::report {

// One page of a report on screen, drawn through the same painting as paper at the zoom
// (1 = the page's real size on the screen).
class PageView : public QWidget
{
    Q_OBJECT

public:
    explicit PageView(QWidget *parent = nullptr);

    void setPage(ReportPage page, const QSizeF &sizeMm);
    void setZoom(double zoom);
    double zoom() const { return m_zoom; }
    // The zoom at which the page's width or whole page fits into the given pixels.
    double zoomToFit(const QSize &area, bool wholePage) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double pixelsPerMm() const;

    ReportPage m_page;
    QSizeF m_sizeMm{210, 297};
    double m_zoom = 1;
};

} // namespace tolvane::report
