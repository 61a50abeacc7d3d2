/*
 * Lays out and paints the three print jobs. The day job computes its own layout and splits the
 * rows over pages; the week and month jobs each keep a view widget, set it up again at each use
 * and let it paint itself. FitView has to run before PaintBody: it stores the day's font size and
 * page rows, or gives the widget its size. The setters call changed() only when a value really
 * differs.
 */
#include "scheduler/ui/SchedPrintJobs.h"

#include "scheduler/core/DayLayout.h"
#include "scheduler/core/TSchedServer.h"
#include "scheduler/ui/DayViewPainter.h"
#include "scheduler/ui/FontTextMetrics.h"
#include "scheduler/ui/TSchedMonthView.h"
#include "scheduler/ui/TSchedWeekView.h"

#include <QPainter>

namespace tolvane::scheduler {

namespace {

constexpr int dayFontPoints = 8;
// Text below this size is no longer read with ease on paper: the day continues on another page.
constexpr int smallestDayFontPoints = 6;
// The row height at the first, largest font size; itemHeight() derives the smaller ones from the
// text.
constexpr int firstRowHeight = 20;

// The day's layout in `font`, `width` wide, showing `rows` of at least `itemHeight` pixels.
struct DayPrintLayout
{
    // Declared before the layout, which is constructed from it: members are initialised in this
    // order.
    FontTextMetrics metrics;
    DayLayout layout;
    int height = 0;

    DayPrintLayout(const QFont &font, int itemHeight, int width, const QDate &day,
                   const PrintedDayRows &rows, int interval, const TSchedServer *server)
        : metrics(font, font), layout(metrics)
    {
        layout.setTimeInterval(interval);
        layout.setItemHeight(itemHeight);
        layout.setColumns({day});
        // The height is provisional, since it can be measured only once the sessions are loaded.
        layout.setClientSize(QSize(width, 1));
        if (server)
            layout.reload(*server);
        // The strip of whole-day sessions shows only once there is room for it: the height is
        // measured again with it.
        for (int pass = 0; pass < 2; ++pass) {
            height = layout.slotTop() + rows.count * layout.rowHeight();
            layout.setClientSize(QSize(width, height));
        }
        // A continued page starts at its own first row, not at the top of the day.
        layout.setTopTime(layout.slotStart(day, rows.first).time());
    }
};

QFont pixelFont(const QFont &base, int pixels)
{
    QFont font = base;
    font.setPixelSize(pixels);
    return font;
}

// Runs at each access to a view, so a server set on the job later still reaches the widget. The
// flags are added to those the view already has.
void setUpDaysView(SchedDaysView &view, TSchedServer *server)
{
    view.SetServer(server);
    view.SetOptions(view.Options() | soFlatHeaders | soShowLongAptTime | soShowEndTime);
    view.SetHideSelection(true);
    TSchedWeekMonthColors colors = view.Colors();
    colors.WeekOrMonthColor = Qt::white;
    colors.ItemColor = Qt::white;
    view.SetColors(colors);
}

} // namespace

TSchedDayViewPrint::TSchedDayViewPrint(QObject *parent) : TSchedPrint(parent) {}

void TSchedDayViewPrint::SetTimes(const QTime &top, const QTime &end)
{
    if (top == m_topTime && end == m_endTime)
        return;
    m_topTime = top;
    m_endTime = end;
    changed();
}

void TSchedDayViewPrint::SetTimeInterval(int minutes)
{
    if (minutes == m_interval)
        return;
    m_interval = minutes;
    changed();
}

// Reads m_fontPixels, so FitView sets that field before each call. A text height of 11 gives rows
// of 13.
int TSchedDayViewPrint::itemHeight() const
{
    if (m_fontPixels == printFont(dayFontPoints).pixelSize())
        return firstRowHeight;
    // Smaller, the rows follow the text's height.
    return FontTextMetrics(pixelFont(BodyFont(), m_fontPixels), BodyFont()).textHeight() + 2;
}

QList<QSize> TSchedDayViewPrint::FitView(const QSize &space) const
{
    const QDate day = startOrToday();
    const PrintedHours hours = printedDayHours(
        day, m_topTime, m_endTime, Server() ? Server()->GetDayItems(day) : QList<TSchedItem *>());
    const FontTextMetrics bodyMetrics(BodyFont(), BodyFont());
    // Serves only to turn times into row numbers; it holds no sessions.
    DayLayout grid(bodyMetrics);
    grid.setTimeInterval(m_interval);
    const int first = grid.slotOf(hours.top);
    // The end is exclusive: from 8:00 to 18:00 in steps of 30 minutes, the last row is the one
    // holding 17:59:59, which makes 20 rows. Without a valid end the rows run to the end of the
    // day.
    const int last =
        hours.end.isValid() ? grid.slotOf(hours.end.addSecs(-1)) : grid.slotsPerDay() - 1;
    const PrintedDayRows all{first, last - first + 1};
    // The font shrinks a point at a time until the rows fit the page.
    for (int points = dayFontPoints; points >= smallestDayFontPoints; --points) {
        m_fontPixels = printFont(points).pixelSize();
        const DayPrintLayout fitted(pixelFont(BodyFont(), m_fontPixels), itemHeight(),
                                    space.width(), day, all, m_interval, Server());
        if (fitted.height <= space.height()) {
            // One page holds all rows, and its size is the height really used, not the whole
            // space.
            m_pages = {all};
            return {QSize(space.width(), fitted.height)};
        }
    }
    // At the smallest size the day continues on as many pages as its rows need.
    const QFont font = pixelFont(BodyFont(), m_fontPixels);
    // Measuring a single row gives the row height and, by subtraction, the height of what stands
    // above the rows.
    const DayPrintLayout oneRow(font, itemHeight(), space.width(), day, {first, 1}, m_interval,
                                Server());
    const int rowHeight = oneRow.layout.rowHeight();
    // With 1000 pixels, 80 of them above the rows, and rows of 13, this gives 920 / 13 = 70. At
    // least one row is kept, or the page loop below would not advance.
    int perPage = std::max(1, (space.height() - (oneRow.height - rowHeight)) / rowHeight);
    // The strip above the rows takes what a page leaves under its last row: fewer rows may fit.
    while (perPage > 1 && DayPrintLayout(font, itemHeight(), space.width(), day,
                                         {first, perPage}, m_interval, Server())
                                  .height > space.height())
        --perPage;
    m_pages.clear();
    QList<QSize> sizes;
    // With 20 rows from row 16 and 8 to a page, the pages start at 16, 24 and 32, and the last
    // holds 35 - 32 + 1 = 4 rows.
    for (int row = first; row <= last; row += perPage) {
        const PrintedDayRows rows{row, std::min(perPage, last - row + 1)};
        // Sizes and rows are appended together, so that a page number finds the same page in both
        // lists.
        m_pages.append(rows);
        sizes.append(QSize(space.width(), DayPrintLayout(font, itemHeight(), space.width(), day,
                                                         rows, m_interval, Server())
                                              .height));
    }
    return sizes;
}

void TSchedDayViewPrint::PaintBody(QPainter &painter, const QRect &rect, int page) const
{
    const QDate day = startOrToday();
    const QFont font = pixelFont(BodyFont(), m_fontPixels);
    // Rebuilt from what FitView stored; value() gives an empty row range for a page number outside
    // the list.
    const DayPrintLayout fitted(font, itemHeight(), rect.width(), day, m_pages.value(page),
                                m_interval, Server());
    TSchedDayColors colors{QPalette()};
    colors.ItemColor = Qt::white;
    colors.ItemAreaColor = Qt::white;
    colors.TimeItemColor = Qt::white;
    colors.DayColor = Qt::white;
    DayPaintState state{colors, QPalette(), font, fitted.metrics.hourFont()};
    state.hideSelection = true;
    // Paper has nothing to click: no buttons to the rows of another page.
    state.moreButtons = false;
    // Every printed hour is plain: the page shows the hours the centre is open.
    state.workDays = weekDaySet(
        {dwSunday, dwMonday, dwTuesday, dwWednesday, dwThursday, dwFriday, dwSaturday});
    state.workStart = QTime(0, 0);
    state.workFinish = QTime(23, 59, 59, 999);
    // The layout counts from (0, 0), so the origin moves first and the clip is then given in the
    // moved coordinates.
    painter.translate(rect.topLeft());
    painter.setClipRect(QRect(QPoint(0, 0), rect.size()));
    paintDayView(painter, fitted.layout, state);
}

PrintTitle TSchedDayViewPrint::Title() const
{
    return dayPrintTitle(startOrToday());
}

bool TSchedDayViewPrint::DayHasItems(const QDate &date) const
{
    // Only the printed day's column is known to the printed view.
    return date == startOrToday() && TSchedPrint::DayHasItems(date);
}

TSchedWeekViewPrint::TSchedWeekViewPrint(QObject *parent) : TSchedPrint(parent) {}

// Defined here because the header only declares TSchedWeekView, and unique_ptr needs the complete
// type to delete it.
TSchedWeekViewPrint::~TSchedWeekViewPrint() = default;

// The widget is created at the first call and kept; the job's current settings are applied at each
// call, also when only the title is asked for.
TSchedWeekView &TSchedWeekViewPrint::View() const
{
    if (!m_view)
        m_view = std::make_unique<TSchedWeekView>();
    setUpDaysView(*m_view, Server());
    m_view->SetFirstDayOfWeek(FirstDayOfWeek());
    m_view->SetStartDate(startOrToday());
    return *m_view;
}

QList<QSize> TSchedWeekViewPrint::FitView(const QSize &space) const
{
    View().resize(space);
    return {space};
}

void TSchedWeekViewPrint::PaintBody(QPainter &painter, const QRect &rect, int) const
{
    // The view keeps the size FitView gave it; only its settings are applied again.
    paintOnPage(painter, rect, [this](QPainter &target, const QRect &area) {
        View().PaintDays(target, area, true);
    });
}

PrintTitle TSchedWeekViewPrint::Title() const
{
    const QDate first = View().Layout().weekStart();
    return weekPrintTitle(first, first.addDays(6));
}

TSchedMonthViewPrint::TSchedMonthViewPrint(QObject *parent) : TSchedPrint(parent) {}

// Defined here for the same reason as the week job's destructor.
TSchedMonthViewPrint::~TSchedMonthViewPrint() = default;

void TSchedMonthViewPrint::SetHideWeekEnds(bool hide)
{
    if (hide == m_hideWeekEnds)
        return;
    m_hideWeekEnds = hide;
    changed();
}

void TSchedMonthViewPrint::SetCompressWeekEnds(bool compress)
{
    if (compress == m_compressWeekEnds)
        return;
    m_compressWeekEnds = compress;
    changed();
}

TSchedMonthView &TSchedMonthViewPrint::View() const
{
    if (!m_view) {
        m_view = std::make_unique<TSchedMonthView>();
        // Needed once, at creation; the settings below can change between calls and are therefore
        // repeated.
        m_view->SetHeaderPopupKind(spkNone);
    }
    setUpDaysView(*m_view, Server());
    m_view->SetFirstDayOfWeek(FirstDayOfWeek());
    // Sets or clears this one flag and leaves the view's other month options as they are.
    m_view->SetMonthOptions(m_compressWeekEnds ? m_view->MonthOptions() | moCompressWeekEnds
                                               : m_view->MonthOptions() & ~moCompressWeekEnds);
    m_view->SetVisibleDays(
        m_hideWeekEnds
            ? weekDaySet({dwMonday, dwTuesday, dwWednesday, dwThursday, dwFriday})
            : weekDaySet({dwSunday, dwMonday, dwTuesday, dwWednesday, dwThursday, dwFriday,
                          dwSaturday}));
    m_view->SetStartDate(startOrToday());
    return *m_view;
}

QList<QSize> TSchedMonthViewPrint::FitView(const QSize &space) const
{
    // The height follows from the width alone: 720 wide gives 480.
    const QSize size(space.width(), space.width() * 2 / 3);
    View().resize(size);
    return {size};
}

void TSchedMonthViewPrint::PaintBody(QPainter &painter, const QRect &rect, int) const
{
    paintOnPage(painter, rect, [this](QPainter &target, const QRect &area) {
        View().PaintDays(target, area, true);
    });
}

PrintTitle TSchedMonthViewPrint::Title() const
{
    // The title is taken from the layout's cell (0, 0), which need not be the start date.
    return monthPrintTitle(View().Layout().day(0, 0));
}

} // namespace tolvane::scheduler
