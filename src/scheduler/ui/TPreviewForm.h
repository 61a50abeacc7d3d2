#pragma once

#include "scheduler/core/PreviewLayout.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QToolButton;

namespace tolvane::scheduler {

class TSchedPreview;
class TSchedPrint;

// The print preview: the job's pages, Print, a magnifier, the zoom list and Close. It does not
// block the main window and frees itself when it closes.
class TPreviewForm : public QWidget
{
    Q_OBJECT

public:
    // `print` prints the job shown.
    TPreviewForm(TSchedPrint *job, std::function<void()> print, QWidget *parent = nullptr);

    TSchedPreview *SchedPreview() const { return m_preview; }
    QComboBox *ZoomBox() const { return m_zoom; }

    void cbZoomClick();
    // Enter in the zoom box.
    void cbZoomKeyPress();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void SchedPreviewResize();
    void showScale();

    TSchedPreview *m_preview;
    QToolButton *m_print;
    QToolButton *m_magnifier;
    QComboBox *m_zoom;
    bool m_fitting = false;
    PreviewFitKind m_fitKind = fkPageWidth;
};

} // namespace tolvane::scheduler
