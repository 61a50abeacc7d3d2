/*
 * Reads pages one at a time from a page sequence and shows them in a modal dialog with navigation,
 * zoom and printing. The buttons all go through showPage, which reads the page, hands it to the
 * view and then refreshes the label and buttons from m_page. A change of zoom, a resize and the
 * showing of the dialog all end in zoomChanged, which works out the scale again from the scroll
 * area's size. The constructor has already tried to read the first page, so a caller can ask
 * firstPageRead() before it calls exec().
 */
#include "platform/ui/ReportPreview.h"

#include "platform/core/Messages.h"
#include "platform/ui/PageView.h"
#include "platform/ui/PrintProgress.h"
#include "platform/ui/ReportPainter.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

namespace tolvane::report {

namespace {

// Zoom choices: a factor, or 0 for the page's width and -1 for the whole page.
const QList<QPair<QString, double>> zoomChoices = {
    {QStringLiteral("Whole page"), -1}, {QStringLiteral("Page width"), 0},
    {QStringLiteral("50%"), 0.5},       {QStringLiteral("75%"), 0.75},
    {QStringLiteral("100%"), 1.0},      {QStringLiteral("150%"), 1.5},
    {QStringLiteral("200%"), 2.0},
};

QPushButton *button(const QString &text, const QString &name, QWidget *parent)
{
    auto *result = new QPushButton(text, parent);
    result->setObjectName(name);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
    // one of them.
    result->setAutoDefault(false);
    return result;
}

} // namespace

ReportPreview::ReportPreview(const ReportPages &pages, const QStringList &printers, QWidget *parent)
    : ReportPreview(PageSequence::of(pages), printers, parent)
{
}

ReportPreview::ReportPreview(PageSequence pages, const QStringList &printers, QWidget *parent)
    : QDialog(parent), m_pages(std::move(pages))
{
    setObjectName(QStringLiteral("ReportPreview"));
    // The title comes from m_pages because the parameter has been moved from.
    const QString &title = m_pages.model.reportTitle;
    setWindowTitle(title.isEmpty() ? QStringLiteral("Preview") : title);
    setModal(true);

    m_first = button(QStringLiteral("|<"), QStringLiteral("btnFirstPage"), this);
    m_prior = button(QStringLiteral("<"), QStringLiteral("btnPriorPage"), this);
    m_next = button(QStringLiteral(">"), QStringLiteral("btnNextPage"), this);
    m_last = button(QStringLiteral(">|"), QStringLiteral("btnLastPage"), this);
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("lblPage"));
    // Wide enough for the last page's text, so that a long report's numbers are not cut.
    m_pageLabel->setMinimumWidth(m_pageLabel->fontMetrics().horizontalAdvance(
        QStringLiteral("Page %1 of %1").arg(m_pages.count)));
    m_zoom = new QComboBox(this);
    m_zoom->setObjectName(QStringLiteral("cbZoom"));
    for (const auto &[text, factor] : zoomChoices)
        m_zoom->addItem(text, factor);
    // Starts at "Page width". This must come before the connect below: zoomChanged uses m_view and
    // m_scroll, which do not exist yet.
    m_zoom->setCurrentIndex(1);
    m_printer = new QComboBox(this);
    m_printer->setObjectName(QStringLiteral("cbPrinter"));
    m_printer->addItems(printers);
    QPushButton *print = button(QStringLiteral("&Print"), QStringLiteral("btnPrint"), this);
    print->setEnabled(!printers.isEmpty());
    QPushButton *close = button(QStringLiteral("&Close"), QStringLiteral("btnClose"), this);

    auto *tools = new QHBoxLayout;
    // The casts give the braced list one element type; without them the mixed pointer types do not
    // deduce.
    for (QWidget *widget : {static_cast<QWidget *>(m_first), static_cast<QWidget *>(m_prior),
                            static_cast<QWidget *>(m_pageLabel), static_cast<QWidget *>(m_next),
                            static_cast<QWidget *>(m_last), static_cast<QWidget *>(m_zoom)})
        tools->addWidget(widget);
    tools->addStretch();
    tools->addWidget(m_printer);
    tools->addWidget(print);
    tools->addWidget(close);

    m_view = new PageView;
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("pageScroll"));
    // The scroll area takes ownership of the view, which is why the view was made without a
    // parent.
    m_scroll->setWidget(m_view);
    m_scroll->setAlignment(Qt::AlignHCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(m_scroll);
    resize(900, 1000);

    connect(m_first, &QPushButton::clicked, this, [this] { showPage(0); });
    // The page index may step outside the range here; showPage clamps it.
    connect(m_prior, &QPushButton::clicked, this, [this] { showPage(m_page - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { showPage(m_page + 1); });
    connect(m_last, &QPushButton::clicked, this, [this] { showPage(m_pages.count - 1); });
    connect(m_zoom, &QComboBox::currentIndexChanged, this, &ReportPreview::zoomChanged);
    connect(print, &QPushButton::clicked, this, &ReportPreview::printClicked);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    showPage(0);
    zoomChanged();
}

// Takes a 0-based index and clamps it, so with 10 pages an index of 10 shows page 9 and -1 shows
// page 0. m_page changes only after a successful read, so the label and buttons keep matching the
// page in view when a read fails.
void ReportPreview::showPage(int index)
{
    // With no pages the upper bound of the clamp would be -1, below its lower bound, which
    // std::clamp does not allow.
    if (m_pages.count == 0)
        return;
    const int shown = std::clamp(index, 0, m_pages.count - 1);
    const Result<ReportPage> page = m_pages.page(shown);
    // Until a page has been shown, a failure is kept for firstPageRead() instead of being
    // displayed, so that the caller can report it without opening the dialog.
    if (!page) {
        if (m_pageShown)
            showFailure(page.failure());
        else
            m_firstPageRead = page.failure();
        return;
    }
    m_pageShown = true;
    m_page = shown;
    m_view->setPage(*page, m_pages.model.pageSizeMm);
    updateControls();
}

// The fitting zooms follow the window's size.
void ReportPreview::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    zoomChanged();
}

// The layout has given the scroll area its real size by now, so a fitting zoom worked out in the
// constructor is computed again.
void ReportPreview::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    zoomChanged();
}

// A positive factor is used as it stands. For the fitting choices the scale depends on the window,
// so it has to be worked out again after each change of size.
void ReportPreview::zoomChanged()
{
    const double factor = m_zoom->currentData().toDouble();
    if (factor > 0)
        m_view->setZoom(factor);
    else {
        // The page's width leaves room for the vertical scroll bar it brings.
        QSize area = m_scroll->contentsRect().size();
        // With an area 880 wide and a scroll bar of 16, the page is fitted to 864. The area is
        // taken from the scroll area's contents and not its viewport, so it stays the same whether
        // or not a bar is showing.
        if (factor == 0)
            area.rwidth() -= style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        m_view->setZoom(m_view->zoomToFit(area, factor < 0));
    }
}

// A long report shows how far the printing is and can be stopped.
void ReportPreview::printClicked()
{
    PrintProgress progress(m_pages.count, this);
    const Result<Printout> printed =
        printPages(m_pages, m_printer->currentText(), progress.callback());
    // A run the user stopped comes back as a result with Completion::Cancelled, not as a failure,
    // so it shows no message.
    if (!printed)
        showFailure(printed.failure());
}

// m_page counts from 0 and the label from 1: for m_page 2 of 3 pages it reads "Page 3 of 3", and
// Next and Last are disabled because 2 + 1 is not below 3.
void ReportPreview::updateControls()
{
    const int count = m_pages.count;
    m_pageLabel->setText(QStringLiteral("Page %1 of %2").arg(m_page + 1).arg(count));
    m_first->setEnabled(m_page > 0);
    m_prior->setEnabled(m_page > 0);
    m_next->setEnabled(m_page + 1 < count);
    m_last->setEnabled(m_page + 1 < count);
}

} // namespace tolvane::report
