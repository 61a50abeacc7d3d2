/*
 * Shows a month and turns clicks, drags and arrow keys into a date or a range. The state lives in
 * m_layout, which also answers where things lie; the setters change it and then ask for a repaint,
 * leaving out the repaint when nothing differs. Painting combines that layout with a
 * CalendarPaintState built afresh each time. The same paint routine serves other painters through
 * PaintCalendar, with a layout measured for them.
 */
#include "scheduler/ui/TSchedCalendar.h"

#include "platform/core/Clock.h"
#include "scheduler/ui/DeviceScale.h"
#include "scheduler/ui/TSchedMonthSelector.h"
#include "scheduler/ui/TSchedPopup.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tolvane::scheduler {

namespace {

QFont calendarFont()
{
    return QFont(QStringLiteral("DejaVu Sans"), 8);
}

} // namespace

TSchedCalendar::TSchedCalendar(QWidget *parent)
    : QWidget(parent), m_colors(palette()), m_metrics(calendarFont(), calendarFont()),
      m_layout(m_metrics), m_selector(new TSchedMonthSelector(this))
{
    setObjectName(QStringLiteral("SchedCalendar"));
    // setFont can reach changeEvent at once, which uses m_selector and m_layout; both are already
    // built by the initialiser list.
    setFont(calendarFont());
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background before a paint, so the painting has to cover the whole
    // widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The chosen month keeps the day; Date brings it within the month.
    m_selector->OnMonthChosen = [this](int year, int month) {
        m_layout.SetYear(year);
        m_layout.SetMonth(month);
        update();
    };
    FitSize();
}

void TSchedCalendar::FitSize()
{
    resize(m_layout.size());
    // The layout is told the size the widget really got, since resize keeps within the widget's
    // minimum and maximum.
    m_layout.setClientSize(size());
}

void TSchedCalendar::Changed()
{
    update();
}

void TSchedCalendar::SetYear(int year)
{
    if (year == Year())
        return;
    m_layout.SetYear(year);
    Changed();
}

void TSchedCalendar::SetMonth(int month)
{
    if (month == Month())
        return;
    m_layout.SetMonth(month);
    Changed();
}

void TSchedCalendar::SetDay(int day)
{
    if (day == Day())
        return;
    m_layout.SetDay(day);
    Changed();
}

void TSchedCalendar::SetDate(const QDate &date)
{
    if (m_layout.SetDate(date))
        Changed();
}

void TSchedCalendar::SetOptions(TSchedCalendarOptions options)
{
    if (options == Options())
        return;
    m_layout.SetOptions(options);
    FitSize();
    Changed();
}

void TSchedCalendar::SetFirstDayOfWeek(TSchedFirstDayOfWeek day)
{
    if (day == FirstDayOfWeek())
        return;
    m_layout.SetFirstDayOfWeek(day);
    Changed();
}

void TSchedCalendar::SetColors(const TSchedCalendarColors &colors)
{
    if (colors == m_colors)
        return;
    m_colors = colors;
    Changed();
}

void TSchedCalendar::SetRange(const QDate &anchor, const QDate &movingEnd)
{
    // The single bar is deliberate: both calls must run, while a double bar would skip the moving
    // end whenever the anchor had changed.
    const bool changed = m_layout.SetAnchor(anchor) | m_layout.SetMovingEnd(movingEnd);
    if (changed)
        Changed();
}

void TSchedCalendar::SetOnCustomDraw(CustomDraw draw)
{
    m_onCustomDraw = std::move(draw);
    update();
}

void TSchedCalendar::SetOnCustomDrawItem(CalendarCustomDrawItem draw)
{
    m_onCustomDrawItem = std::move(draw);
    update();
}

CalendarPaintState TSchedCalendar::PaintState(const QFont &font, bool printing) const
{
    // Today is read at each paint, so a repaint after midnight marks the new day.
    CalendarPaintState state{m_colors, palette(), font, clock::today()};
    state.printing = printing;
    state.customDraw = m_onCustomDraw;
    state.customDrawItem = m_onCustomDrawItem;
    return state;
}

void TSchedCalendar::PaintCalendar(QPainter &painter, const QRect &rect, bool printing) const
{
    const DeviceScale device(painter, rect);
    const FontTextMetrics metrics(device.font(), device.font());
    // A separate layout, measured in the painter's font, takes over the widget's state, so the
    // sizes of the one on screen stay untouched.
    CalendarLayout layout(metrics);
    layout.copyState(m_layout);
    layout.setClientSize(device.size());
    paintCalendar(painter, QPoint(0, 0), layout, PaintState(device.font(), printing));
}

void TSchedCalendar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // There is no resize handler, so a size set from outside reaches the layout here, before it is
    // used.
    m_layout.setClientSize(size());
    paintCalendar(painter, QPoint(0, 0), m_layout, PaintState(font(), false));
}

void TSchedCalendar::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // The metrics are replaced first, because FitSize takes the size from a layout built on
        // them.
        m_metrics = FontTextMetrics(font(), font());
        m_selector->setFont(font());
        FitSize();
    }
    if (event->type() == QEvent::ParentChange)
        FitSize();
}

void TSchedCalendar::mousePressEvent(QMouseEvent *event)
{
    // While the month selector is up, a press only closes it; the day or arrow under the mouse
    // does not act.
    if (TSchedPopup *popup = TSchedPopup::HostOf(m_selector)) {
        popup->ClosePopup(false);
        m_selector->hide();
        return;
    }
    setFocus();
    const TSchedCalendarHitParams hit =
        m_layout.hitTest(event->position().toPoint(), clock::today());
    switch (hit.kind) {
    case cpTitle:
        m_selector->SetYearMonth(Year(), Month());
        m_selector->resize(m_selector->sizeHint());
        // Centres the selector on the title row. With a row 16 high and a selector 112 high, y is
        // (16 - 112) / 2 = -48, so it reaches 48 pixels beyond the row on both sides.
        m_selector->ShowAt(QPoint((width() - m_selector->width()) / 2,
                                  (m_layout.cellHeight() - m_selector->height()) / 2));
        return;
    case cpPrevArrow:
    case cpNextArrow:
        m_layout.StepMonth(hit.kind == cpPrevArrow ? -1 : 1);
        Changed();
        return;
    case cpDayCell:
        // A cell whose day is left blank cannot be chosen.
        if (!m_layout.isPainted(hit.date))
            return;
        m_layout.ClickDay(hit.date, event->modifiers() & Qt::ShiftModifier);
        Changed();
        return;
    default:
        return;
    }
}

void TSchedCalendar::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton) || !(Options() & coMultiSelect))
        return;
    const TSchedCalendarHitParams hit =
        m_layout.hitTest(event->position().toPoint(), clock::today());
    // Only the moving end follows the mouse, and the anchor stays where it was. SetMovingEnd comes
    // last, so it runs only for a painted day, and its answer saves repaints while the mouse stays
    // within one cell.
    if (hit.kind == cpDayCell && m_layout.isPainted(hit.date) && m_layout.SetMovingEnd(hit.date))
        Changed();
}

void TSchedCalendar::keyPressEvent(QKeyEvent *event)
{
    int days = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        days = -1;
        break;
    case Qt::Key_Right:
        days = 1;
        break;
    case Qt::Key_Up:
        days = -7;
        break;
    case Qt::Key_Down:
        days = 7;
        break;
    default:
        // Other keys go to the base class, which lets them travel on to the parent.
        QWidget::keyPressEvent(event);
        return;
    }
    // The step is taken on the whole date, so it crosses months and years: Up on 3 January gives
    // 27 December.
    SetDate(Date().addDays(days));
}

} // namespace tolvane::scheduler
