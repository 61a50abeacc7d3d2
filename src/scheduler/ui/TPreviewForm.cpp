/*
 * Shows a print job in a window of its own, with print, magnifier and zoom controls above the
 * preview. The zoom is either a fixed percentage or a fit to the window, and m_fitting records
 * which. List choices go to cbZoomClick(), while Return in the zoom box leads to cbZoomKeyPress(),
 * which passes texts found in the list on to the former. Resizing and showing the window both lead
 * to SchedPreviewResize(), which applies the current mode again.
 */
#include "scheduler/ui/TPreviewForm.h"

#include "platform/core/Messages.h"
#include "scheduler/ui/TSchedPreview.h"
#include "scheduler/ui/TSchedPrint.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tolvane::scheduler {

namespace {

// The zoom entries after the eighth fit the page to the window.
constexpr int firstFitEntry = 8;

// The hint serves as tooltip and as visible text, so the button stays readable when the icon theme
// lacks the icon.
QToolButton *toolButton(const QString &hint, const QString &name, const QString &icon)
{
    auto *button = new QToolButton;
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setText(hint);
    button->setIcon(QIcon::fromTheme(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

} // namespace

TPreviewForm::TPreviewForm(TSchedPrint *job, std::function<void()> print, QWidget *parent)
    : QWidget(parent, Qt::Window), m_preview(new TSchedPreview),
      m_print(toolButton(QStringLiteral("Print"), QStringLiteral("tbPrint"),
                         QStringLiteral("document-print"))),
      m_magnifier(toolButton(QStringLiteral("Magnifier"), QStringLiteral("tbMagnifier"),
                             QStringLiteral("zoom-in"))),
      m_zoom(new QComboBox)
{
    setObjectName(QStringLiteral("PreviewForm"));
    // The window deletes itself when closed, so it must be created with new, and pointers to it
    // are invalid after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    m_magnifier->setCheckable(true);
    m_zoom->setObjectName(QStringLiteral("cbZoom"));
    m_zoom->setEditable(true);
    m_zoom->setInsertPolicy(QComboBox::NoInsert);
    // The order matters: cbZoomClick() reads entries 0 to 7 as percentages, 8 as page width and 9
    // as whole page. A new percentage also requires a change to firstFitEntry.
    m_zoom->addItems({QStringLiteral("500%"), QStringLiteral("200%"), QStringLiteral("150%"),
                      QStringLiteral("100%"), QStringLiteral("75%"), QStringLiteral("50%"),
                      QStringLiteral("25%"), QStringLiteral("10%"), QStringLiteral("Page Width"),
                      QStringLiteral("Whole Page")});
    m_zoom->setCurrentIndex(3);
    m_zoom->setMinimumContentsLength(10);
    auto *close = new QPushButton(QStringLiteral("&Close"));
    close->setObjectName(QStringLiteral("btClose"));

    auto *tools = new QHBoxLayout;
    tools->setObjectName(QStringLiteral("ToolBar1"));
    tools->addWidget(m_print);
    tools->addWidget(m_magnifier);
    tools->addWidget(m_zoom);
    tools->addWidget(close);
    tools->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(m_preview, 1);

    connect(m_print, &QToolButton::clicked, this, std::move(print));
    connect(m_magnifier, &QToolButton::toggled, m_preview, &TSchedPreview::SetUseMagnifier);
    connect(m_zoom, &QComboBox::activated, this, &TPreviewForm::cbZoomClick);
    m_zoom->lineEdit()->installEventFilter(this);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // Unlike showScale(), this writes the scale in either mode, so the box follows the preview
    // after a click.
    connect(m_preview, &TSchedPreview::clicked, this,
            [this] { m_zoom->setEditText(QString::number(m_preview->Layout().Scale()) + u'%'); });
    connect(m_preview, &TSchedPreview::resized, this, &TPreviewForm::SchedPreviewResize);
    m_preview->SetSchedPrint(job);
    resize(900, 700);
}

bool TPreviewForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_zoom->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            cbZoomKeyPress();
            return true; // the key goes no further
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TPreviewForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    setWindowTitle(QStringLiteral("Tolvane Scheduler Print Preview"));
    SchedPreviewResize();
}

// When fitting, the scale is worked out again for the new size; with a fixed percentage the scale
// stays and just the layout is redone.
void TPreviewForm::SchedPreviewResize()
{
    if (m_fitting)
        m_preview->Fit(m_fitKind);
    else
        m_preview->LayoutForScale();
    showScale();
}

// In fitting mode the box shows the resulting percentage in place of the entry's name: "Whole
// Page" may turn into "62%". With a fixed scale the chosen text is left as it is.
void TPreviewForm::showScale()
{
    if (m_fitting)
        m_zoom->setEditText(QString::number(m_preview->Layout().Scale()) + u'%');
}

void TPreviewForm::cbZoomClick()
{
    // Cleared first so that choosing a percentage ends the fitting; otherwise the next resize
    // would replace the chosen scale.
    m_fitting = false;
    const int entry = m_zoom->currentIndex();
    if (entry >= firstFitEntry) {
        m_fitting = true;
        m_fitKind = entry == firstFitEntry ? fkPageWidth : fkWholePage;
        SchedPreviewResize();
    } else if (const std::optional<int> scale = zoomFromText(m_zoom->itemText(entry))) {
        m_preview->SetScale(*scale);
        m_preview->LayoutForScale();
    }
    showScale();
}

// Text equal to an entry acts like choosing it, so typing "Page Width" starts fitting. Other text,
// such as "60%", is read as a percentage.
void TPreviewForm::cbZoomKeyPress()
{
    const QString text = m_zoom->currentText();
    const int entry = m_zoom->findText(text, Qt::MatchExactly);
    if (entry >= 0) {
        m_zoom->setCurrentIndex(entry);
        cbZoomClick();
        return;
    }
    m_fitting = false;
    const std::optional<int> scale = zoomFromText(text);
    // Unreadable text is reported and the scale stays as it was, but fitting has already been
    // switched off by then.
    if (!scale) {
        showError(QStringLiteral("'%1' is not a valid integer value").arg(text));
        return;
    }
    m_preview->SetScale(*scale);
}

} // namespace tolvane::scheduler
