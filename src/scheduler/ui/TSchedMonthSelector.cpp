/*
 * Lists seven months in a column with the selected one in the middle and reports the one the user
 * picks. The whole state is one year and month: keys, the scroll bar and clicks shift it through
 * MoveBy, and painting works out the other rows from it. ShowAt hands the widget to a TSchedPopup,
 * which is its parent until the popup goes. A pick reaches the owner through OnMonthChosen, from a
 * click here or from the popup's accept callback.
 */
#include "scheduler/ui/TSchedMonthSelector.h"

#include "platform/core/Clock.h"
#include "scheduler/core/SchedViewTexts.h"
#include "scheduler/ui/TSchedPopup.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace tolvane::scheduler {

TSchedMonthSelector::TSchedMonthSelector(QWidget *owner)
    : QWidget(owner), m_year(clock::today().year()), m_month(clock::today().month()),
      m_scrollBar(new QScrollBar(Qt::Vertical, this))
{
    setObjectName(QStringLiteral("SchedMonthSelector"));
    setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    m_scrollBar->setFocusPolicy(Qt::NoFocus);
    m_scrollBar->setRange(0, 6);
    m_scrollBar->setValue(3);
    m_scrollBar->setSingleStep(1);
    m_scrollBar->setPageStep(2);
    // actionTriggered comes before the bar takes its new value, so the slot can still put the
    // slider back to 3. Dragging the thumb falls to the default case and moves no month.
    connect(m_scrollBar, &QScrollBar::actionTriggered, this, [this](int action) {
        switch (action) {
        case QAbstractSlider::SliderSingleStepSub:
            MoveBy(-1);
            break;
        case QAbstractSlider::SliderSingleStepAdd:
            MoveBy(1);
            break;
        case QAbstractSlider::SliderPageStepSub:
            MoveBy(-6);
            break;
        case QAbstractSlider::SliderPageStepAdd:
            MoveBy(6);
            break;
        default:
            break;
        }
        // The bar stays in the middle: it only steps the months.
        m_scrollBar->setSliderPosition(3);
    });
    hide();
    resize(sizeHint());
}

QSize TSchedMonthSelector::sizeHint() const
{
    // All twelve names of the year are measured, so the width does not change with the month
    // selected.
    int widest = 0;
    for (int month = 1; month <= 12; ++month)
        widest = std::max(widest, fontMetrics().horizontalAdvance(monthYearText(m_year, month)));
    const int height = fontMetrics().boundingRect(QStringLiteral("Wg")).height();
    return QSize(widest + m_scrollBar->sizeHint().width() + 8, 7 * height + 9);
}

void TSchedMonthSelector::SetYearMonth(int year, int month)
{
    if (year == m_year && month == m_month)
        return;
    m_year = year;
    m_month = month;
    update();
}

void TSchedMonthSelector::MoveBy(int months)
{
    // Counting from day 1 keeps addMonths from having to shorten the day. The year follows:
    // January 2024 moved by -3 gives October 2023.
    const QDate moved = QDate(m_year, m_month, 1).addMonths(months);
    SetYearMonth(moved.year(), moved.month());
}

void TSchedMonthSelector::ShowAt(const QPoint &point)
{
    // The size must be settled first, because the popup takes its own size from the control.
    resize(sizeHint());
    m_scrollBar->setGeometry(width() - m_scrollBar->sizeHint().width(), 0,
                             m_scrollBar->sizeHint().width(), height());
    TSchedPopup::ShowPopup(this, parentWidget(), point, [this](QWidget *) { Choose(); });
    setFocus();
}

void TSchedMonthSelector::Choose()
{
    if (OnMonthChosen)
        OnMonthChosen(m_year, m_month);
}

void TSchedMonthSelector::CloseHost()
{
    // Passing false skips the popup's accept callback: Escape then chooses nothing, and a click,
    // which has already called Choose, reports only once.
    if (TSchedPopup *popup = TSchedPopup::HostOf(this))
        popup->ClosePopup(false);
    hide();
}

void TSchedMonthSelector::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int rowHeight = height() / 7;
    const int right = width() - 16;
    for (int k = -3; k <= 3; ++k) {
        const QRect row(1, (k + 3) * rowHeight, right - 1, rowHeight);
        const bool middle = k == 0;
        painter.fillRect(row, middle ? palette().highlight() : palette().base());
        painter.setPen(palette().color(middle ? QPalette::HighlightedText : QPalette::WindowText));
        const QDate month = QDate(m_year, m_month, 1).addMonths(k);
        const QString text = monthYearText(month.year(), month.month());
        const int flags = painter.fontMetrics().horizontalAdvance(text) <= row.width()
                              ? Qt::AlignCenter
                              : Qt::AlignLeft | Qt::AlignVCenter;
        painter.save();
        painter.setClipRect(row);
        painter.drawText(row, flags, text);
        painter.restore();
    }
}

void TSchedMonthSelector::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        CloseHost();
        return;
    case Qt::Key_PageUp:
        MoveBy(-6);
        return;
    case Qt::Key_PageDown:
        MoveBy(6);
        return;
    case Qt::Key_Up:
        MoveBy(-1);
        return;
    case Qt::Key_Down:
        MoveBy(1);
        return;
    default:
        // Enter ends up here: the base class ignores it, so it goes on to the parent TSchedPopup,
        // which accepts and so calls Choose.
        QWidget::keyPressEvent(event);
    }
}

void TSchedMonthSelector::mousePressEvent(QMouseEvent *event)
{
    const int rowHeight = std::max(1, height() / 7);
    // The clamp catches the pixels left under the last row: at height 107 a row is 15 high, so y
    // 106 gives 7, held to 6, and moves by 3 months. y 50 gives 3, the middle row, and moves by 0.
    const int k = std::clamp(int(event->position().y()) / rowHeight, 0, 6) - 3;
    MoveBy(k);
    Choose();
    CloseHost();
}

} // namespace tolvane::scheduler
