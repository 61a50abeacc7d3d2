#include "scheduler/ui/TPreviewForm.h"

#include "platform/ui/PageView.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tolvane::scheduler {

TPreviewForm::TPreviewForm(report::ReportPages pages, QWidget *parent)
    : QWidget(parent, Qt::Window), m_pages(std::move(pages))
{
    setObjectName(QStringLiteral("PreviewForm"));
    setWindowTitle(QStringLiteral("Print Preview"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *view = new report::PageView;
    view->setObjectName(QStringLiteral("SchedPreview"));
    if (!m_pages.pages.isEmpty())
        view->setPage(&m_pages.pages.first(), m_pages.pageSizeMm);
    view->setZoom(view->zoomToFit(QSize(840, 560), true));
    auto *scroll = new QScrollArea;
    scroll->setWidget(view);
    scroll->setAlignment(Qt::AlignCenter);
    auto *close = new QPushButton(QStringLiteral("Close"));
    close->setObjectName(QStringLiteral("btnClose"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);
    resize(900, 680);
}

} // namespace tolvane::scheduler
