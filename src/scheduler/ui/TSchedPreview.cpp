/*
 * Draws a print job's pages as white sheets on a dark, scrollable background. m_layout holds the
 * grid, scale and page size and works out page rectangles, scroll ranges and wheel steps; the
 * widget feeds it the job's measures and the viewport's size. A new layout setting, a resize or
 * the job's Changed signal ends in changed(), which sets the scroll bars again and repaints.
 */
#include "scheduler/ui/TSchedPreview.h"

#include "scheduler/ui/TSchedPrint.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace tolvane::scheduler {

TSchedPreview::TSchedPreview(QWidget *parent) : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("SchedPreview"));
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
}

// The old job is disconnected first, so its later changes no longer reach this preview, and
// setting the same job twice leaves a single connection.
void TSchedPreview::SetSchedPrint(TSchedPrint *job)
{
    if (m_job)
        disconnect(m_job, nullptr, this, nullptr);
    m_job = job;
    if (m_job)
        connect(m_job, &TSchedPrint::Changed, this, &TSchedPreview::jobChanged);
    jobChanged();
}

void TSchedPreview::jobChanged()
{
    // One size, that of the page at PageIndex(), serves for all pages in the layout; RenderPage()
    // stretches each page to the rectangle it gets.
    if (m_job)
        m_layout.SetPages(m_job->PageRect(m_job->PageIndex()).size(), m_job->PageCount(),
                          m_job->PageIndex());
    else
        m_layout.SetPages({}, 0, 0);
    changed();
}

void TSchedPreview::changed()
{
    const QSize range = m_layout.ScrollRange(viewport()->size());
    // Pages 1000 wide in a viewport of 600 scroll from 0 to 400. If they need less than the
    // viewport the maximum is negative, and Qt raises it to 0.
    horizontalScrollBar()->setRange(0, range.width() - viewport()->width());
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, range.height() - viewport()->height());
    verticalScrollBar()->setPageStep(viewport()->height());
    viewport()->update();
}

void TSchedPreview::SetRows(int rows)
{
    m_layout.SetRows(rows);
    changed();
}

void TSchedPreview::SetColumns(int columns)
{
    m_layout.SetColumns(columns);
    changed();
}

void TSchedPreview::SetScale(int scale)
{
    m_layout.SetScale(scale);
    changed();
}

void TSchedPreview::SetPageInterval(int interval)
{
    m_layout.SetPageInterval(interval);
    changed();
}

void TSchedPreview::LayoutForScale()
{
    m_layout.LayoutForScale(viewport()->size());
    changed();
}

void TSchedPreview::Fit(PreviewFitKind kind)
{
    m_layout.Fit(viewport()->size(), kind);
    changed();
}

void TSchedPreview::paintEvent(QPaintEvent *)
{
    if (!m_job)
        return;
    QPainter painter(viewport());
    const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const QList<QRect> pages = m_layout.PageRects(scroll);
    for (int index = 0; index < pages.size(); ++index) {
        painter.fillRect(pages.at(index), Qt::white);
        m_job->RenderPage(painter, m_job->PageIndex() + index, pages.at(index));
    }
}

void TSchedPreview::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Sent before changed(), so that a directly connected slot that refits the pages is done when
    // the scroll ranges are measured.
    Q_EMIT resized();
    changed();
}

void TSchedPreview::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton) {
        if (m_useMagnifier) {
            m_layout.Magnify(viewport()->size());
            changed();
        }
        // Sent after the magnifier has worked, so a listener reads the new scale from Layout().
        Q_EMIT clicked();
    }
}

void TSchedPreview::wheelEvent(QWheelEvent *event)
{
    const int pixels =
        m_layout.WheelPixels(event->angleDelta().y(), QApplication::wheelScrollLines());
    verticalScrollBar()->setValue(verticalScrollBar()->value() + pixels);
    event->accept();
}

} // namespace tolvane::scheduler
