#pragma once

#include "scheduler/core/PreviewLayout.h"

#include <QAbstractScrollArea>
#include <QPointer>

namespace tolvane::scheduler {

class TSchedPrint;

// Shows a print job's pages at a scale, as many side by side as the grid of rows and columns
// holds; with the magnifier a click switches between 100 % and 50 %.
class TSchedPreview : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit TSchedPreview(QWidget *parent = nullptr);

    TSchedPrint *SchedPrint() const { return m_job; }
    void SetSchedPrint(TSchedPrint *job);
    const PreviewLayout &Layout() const { return m_layout; }
    void SetRows(int rows);
    void SetColumns(int columns);
    void SetScale(int scale);
    void SetPageInterval(int interval);
    bool UseMagnifier() const { return m_useMagnifier; }
    void SetUseMagnifier(bool use) { m_useMagnifier = use; }

    void LayoutForScale();
    void Fit(PreviewFitKind kind);

Q_SIGNALS:
    void clicked();
    void resized();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void jobChanged();
    void changed();

    QPointer<TSchedPrint> m_job;
    PreviewLayout m_layout;
    bool m_useMagnifier = false;
};

} // namespace tolvane::scheduler
