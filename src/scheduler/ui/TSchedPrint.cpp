/*
 * Keeps a print job's measures in step with its settings and paints its pages. Setters end in
 * changed(), which fits the view to the last page size again and then emits Changed. SizeToPage()
 * has to run before pages are drawn, since PageRect(), TargetRect() and RenderPage() build on the
 * view sizes it stores. RenderPage() scales the painter and calls paintPage(), which lays out the
 * parts and hands the shown ones to paintEntry(). Derived jobs supply the view through FitView()
 * and PaintBody(), and the period through Title().
 */
#include "scheduler/ui/TSchedPrint.h"

#include "platform/core/Clock.h"
#include "platform/core/Formats.h"
#include "scheduler/core/TSchedServer.h"
#include "scheduler/ui/TSchedCalendar.h"

#include <QDir>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QProcessEnvironment>
#include <cmath>

namespace tolvane::scheduler {

namespace {

// Pages are measured at this resolution, so a device's dpi divided by it is the factor to device
// pixels: 600 / 96 = 6.25.
constexpr int screenDpi = 96;
constexpr int printOffset = 16;
constexpr int minimumTitleHeight = 100;
constexpr int calendarWidth = 130;

int textHeight(const QFont &font)
{
    return QFontMetrics(font).height();
}

} // namespace

QFont printFont(double points)
{
    QFont font(QStringLiteral("Arial"));
    // An inch has 72 points, so 12 points become 12 * 96 / 72 = 16 pixels, and 8 points become 11
    // after rounding. The minimum of 1 is there because QFont refuses a pixel size of 0 or less.
    font.setPixelSize(std::max(1, int(std::lround(points * screenDpi / 72.0))));
    return font;
}

void paintOnPage(QPainter &painter, const QRect &rect,
                 const std::function<void(QPainter &, const QRect &)> &paint)
{
    // At 600 dpi the factor is 6.25: a calendar 130 wide is passed to `paint` as 813 while the
    // painter shrinks by 6.25, so it still covers 130 page pixels. A painter without a device
    // counts as 96 dpi.
    const qreal device = painter.device() ? painter.device()->logicalDpiY() / qreal(screenDpi) : 1;
    painter.save();
    painter.scale(1 / device, 1 / device);
    paint(painter,
          QRect(QPoint(int(std::lround(rect.x() * device)), int(std::lround(rect.y() * device))),
                QSize(int(std::lround(rect.width() * device)),
                      int(std::lround(rect.height() * device)))));
    painter.restore();
}

TSchedPrint::TSchedPrint(QObject *parent)
    : QObject(parent), m_colontitleFont(printFont(8)), m_titleFont(printFont(24)),
      m_bodyFont(printFont(12))
{
}

// The refit comes before the signal, so that listeners read the new page count and sizes. Until
// SizeToPage() has stored a page size there is nothing to fit to, and only the signal goes out.
void TSchedPrint::changed()
{
    if (!m_pageSize.isEmpty())
        SizeToPage(m_pageSize);
    Q_EMIT Changed();
}

void TSchedPrint::setFont(QFont &slot, const QFont &font)
{
    // pixelSize() is -1 for a font set in points. The conversion comes before the comparison;
    // otherwise setting the same point font again would look like a change.
    QFont copy = font;
    if (font.pixelSize() <= 0)
        copy.setPixelSize(printFont(font.pointSizeF()).pixelSize());
    if (copy == slot)
        return;
    slot = copy;
    changed();
}

void TSchedPrint::SetServer(TSchedServer *server)
{
    m_server = server;
    changed();
}

void TSchedPrint::SetStartDate(const QDate &date)
{
    if (date == m_startDate)
        return;
    m_startDate = date;
    changed();
}

// The entry's value is the index into the 11 stored texts, so it must lie between 0 and 10.
void TSchedPrint::SetColontitle(TSchedPageEntry entry, const QString &text)
{
    if (m_colontitles[entry] == text)
        return;
    m_colontitles[entry] = text;
    changed();
}

void TSchedPrint::SetUserName(const QString &name)
{
    if (name == m_userName)
        return;
    m_userName = name;
    changed();
}

void TSchedPrint::SetEmphasizeDays(bool emphasize)
{
    if (emphasize == m_emphasizeDays)
        return;
    m_emphasizeDays = emphasize;
    changed();
}

void TSchedPrint::SetFirstDayOfWeek(TSchedFirstDayOfWeek day)
{
    if (day == m_firstDay)
        return;
    m_firstDay = day;
    changed();
}

void TSchedPrint::SetOnLayoutEntry(LayoutEntryHook hook)
{
    // Hooks cannot be compared, so setting one counts as a change each time. This one needs the
    // refit, since it can alter the header's and footer's heights and so the space for the view.
    m_onLayoutEntry = std::move(hook);
    changed();
}

void TSchedPrint::SetOnDrawEntry(DrawEntryHook hook)
{
    m_onDrawEntry = std::move(hook);
    changed();
}

void TSchedPrint::SetOnDrawCalendar(CalendarCustomDrawItem hook)
{
    m_onDrawCalendar = std::move(hook);
    changed();
}

QDate TSchedPrint::startOrToday() const
{
    return m_startDate.isValid() ? m_startDate : clock::today();
}

QString TSchedPrint::LoginName()
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LOGNAME is read only when USER is not set at all. If the result is empty, the name of the
    // home directory is used.
    const QString name =
        environment.value(QStringLiteral("USER"), environment.value(QStringLiteral("LOGNAME")));
    return name.isEmpty() ? QDir::home().dirName() : name;
}

QString TSchedPrint::ColontitleText(TSchedPageEntry entry, int page) const
{
    PageTagValues values;
    values.pageIndex = page;
    values.pageCount = PageCount();
    // Date and time are read on each call, so the pages of one print can show different times.
    values.date = formatDate(clock::today());
    values.time = clock::now().time().toString(QStringLiteral("h:mm:ss AP"));
    values.userName = m_userName;
    values.loginName = LoginName();
    return expandPageTags(m_colontitles[entry], values, m_onPageTag);
}

PageEntryHeights TSchedPrint::entryHeights() const
{
    // The title box has room for two lines of its font but is at least 100 high: lines of 40 give
    // 100, lines of 60 give 120.
    return {textHeight(m_colontitleFont),
            std::max(2 * textHeight(m_titleFont), minimumTitleHeight)};
}

// Measured on each call with the layout hook, so the hook has to answer the same for the same
// settings; otherwise the page's height and the fitted view disagree.
int TSchedPrint::HeaderHeight() const
{
    return measurePage(entryHeights(), m_onLayoutEntry).header;
}

int TSchedPrint::FooterHeight() const
{
    return measurePage(entryHeights(), m_onLayoutEntry).footer;
}

// Takes the header, the footer and the offset off the page and lets the job fit its view into the
// rest: 794 by 1123 with a header of 130 and a footer of 30 leaves 762 by 947. changed() calls
// this, so it must not call changed() in turn.
void TSchedPrint::SizeToPage(const QSize &pageSize)
{
    m_pageSize = pageSize;
    m_viewSizes =
        FitView(QSize(pageSize.width() - 2 * printOffset,
                      pageSize.height() - (HeaderHeight() + FooterHeight()) - printOffset));
}

QRect TSchedPrint::PageRect(int page) const
{
    if (page < 0 || page >= PageCount())
        return {};
    const QSize view = m_viewSizes.value(page);
    // The 2 extra pixels hold the frame around the body, 1 on each side; paintEntry() places the
    // view at (1, 1) inside it.
    return QRect(0, 0, view.width() + 2, view.height() + 2 + HeaderHeight() + FooterHeight());
}

QRect TSchedPrint::TargetRect(int page, const QPoint &offset, double scale) const
{
    const QRect rect = PageRect(page);
    if (rect.isEmpty())
        return {};
    // `scale` is a factor with 1.0 as full size: at 6.25 a page 702 wide becomes 4388.
    return QRect(offset, QSize(int(std::lround(rect.width() * scale)),
                               int(std::lround(rect.height() * scale))));
}

void TSchedPrint::RenderPage(QPainter &painter, int page, const QRect &target) const
{
    const QRect rect = PageRect(page);
    if (rect.isEmpty() || target.isEmpty())
        return;
    // The page is drawn in screen pixels on the painter scaled to the target, the same path for
    // the printer, a PDF file and the preview.
    painter.save();
    painter.translate(target.topLeft());
    // Width and height are scaled separately, so the page fills the target even when rounding has
    // changed its proportions slightly.
    painter.scale(double(target.width()) / rect.width(), double(target.height()) / rect.height());
    painter.setClipRect(rect);
    paintPage(painter, page);
    painter.restore();
}

// Uses the sizes from the last SizeToPage(), which it does not call itself. At 600 dpi each page
// starts 16 * 6.25 = 100 device pixels from the corner.
Result<> TSchedPrint::Print(QPagedPaintDevice &device) const
{
    if (PageCount() <= 0)
        return {};
    QPainter painter;
    if (!painter.begin(&device))
        return Failure::message(QStringLiteral("The printer could not be opened"));
    const double scale = double(device.logicalDpiX()) / screenDpi;
    for (int page = 0; page < PageCount(); ++page) {
        // Beginning the painter has already opened the first page.
        if (page > 0)
            device.newPage();
        RenderPage(painter, page,
                   TargetRect(page, QPoint(printOffset, printOffset) * scale, scale));
    }
    painter.end();
    return {};
}

bool TSchedPrint::DayHasItems(const QDate &date) const
{
    return m_server && m_server->HasDayItems(date);
}

const QFont &TSchedPrint::entryFont(TSchedPageEntry entry) const
{
    switch (entry) {
    case peTopLeftColontitle:
    case peTopCenterColontitle:
    case peTopRightColontitle:
    case peBottomLeftColontitle:
    case peBottomCenterColontitle:
    case peBottomRightColontitle:
        return m_colontitleFont;
    case peTitle:
    case peBelowBody:
        return m_titleFont;
    case pePage:
    case peAboveBody:
    case peBody:
        break;
    }
    return m_bodyFont;
}

void TSchedPrint::paintPage(QPainter &painter, int page) const
{
    const QRect rect = PageRect(page);
    bool drawPage = true;
    painter.setFont(m_bodyFont);
    if (m_onDrawEntry)
        m_onDrawEntry(painter, pePage, rect, DrawStage::Before, drawPage);
    // A page the owner takes over ends here without an After call; a single part in paintEntry()
    // gets its After call even when its default drawing is off.
    if (!drawPage)
        return;
    for (const PagePart &part : layoutPage(rect, entryHeights(), FooterHeight(), m_onLayoutEntry))
        if (part.shown)
            paintEntry(painter, part, page);
    if (m_onDrawEntry)
        m_onDrawEntry(painter, pePage, rect, DrawStage::After, drawPage);
}

void TSchedPrint::paintEntry(QPainter &painter, const PagePart &part, int page) const
{
    painter.save();
    // Set before the hook runs, so a pen or font the hook changes carries over into a header or
    // footer text. The title sets its own.
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.setFont(entryFont(part.entry));
    bool defaultDraw = true;
    if (m_onDrawEntry)
        m_onDrawEntry(painter, part.entry, part.rect, DrawStage::Before, defaultDraw);
    if (defaultDraw) {
        switch (part.entry) {
        case peTitle:
            paintTitle(painter, part.rect);
            break;
        case peBody:
            painter.save();
            PaintBody(painter, QRect(part.rect.topLeft() + QPoint(1, 1), m_viewSizes.value(page)),
                      page);
            painter.restore();
            painter.setPen(Qt::black);
            painter.setBrush(Qt::NoBrush);
            // Drawn after the view, so the view cannot cover the frame. drawRect() reaches one
            // pixel past the size it is given, hence the -1.
            painter.drawRect(part.rect.adjusted(0, 0, -1, -1));
            break;
        case pePage:
        case peAboveBody:
        case peBelowBody:
            break;
        default:
            paintColontitle(painter, part, page);
            break;
        }
    }
    if (m_onDrawEntry)
        m_onDrawEntry(painter, part.entry, part.rect, DrawStage::After, defaultDraw);
    painter.restore();
}

void TSchedPrint::paintColontitle(QPainter &painter, const PagePart &part, int page) const
{
    const QString text = ColontitleText(part.entry, page);
    if (text.isEmpty())
        return;
    // A line lower than the text gets a font as high as the line.
    if (part.rect.height() < textHeight(painter.font()) && part.rect.height() > 0) {
        QFont font = painter.font();
        font.setPixelSize(part.rect.height());
        painter.setFont(font);
    }
    Qt::Alignment align = Qt::AlignHCenter;
    if (part.entry == peTopLeftColontitle || part.entry == peBottomLeftColontitle)
        align = Qt::AlignLeft;
    else if (part.entry == peTopRightColontitle || part.entry == peBottomRightColontitle)
        align = Qt::AlignRight;
    // Narrows the page's clip to this part, so a long text is cut at its edge; paintEntry()
    // restores the clip and the font.
    painter.setClipRect(part.rect, Qt::IntersectClip);
    painter.drawText(part.rect, int(align | Qt::AlignVCenter) | Qt::TextSingleLine, text);
}

void TSchedPrint::paintTitle(QPainter &painter, const QRect &box) const
{
    const QRect inner = box.adjusted(1, 1, -1, -1);
    const PrintTitle title = Title();
    painter.save();
    painter.setClipRect(inner);
    painter.setPen(Qt::black);
    painter.setFont(m_titleFont);
    const QFontMetrics metrics(m_titleFont);
    QPoint at = inner.topLeft() + QPoint(2, 2);
    painter.drawText(QRect(at, QSize(inner.width(), metrics.height())), Qt::AlignLeft, title.first);
    at.ry() += metrics.height();
    if (!title.second.isEmpty()) {
        // A day's weekday is half the size; a week's last day the same size.
        QFont second = m_titleFont;
        if (!title.first.contains(u'-'))
            second.setPixelSize(m_titleFont.pixelSize() / 2);
        painter.setFont(second);
        painter.drawText(QRect(at, QSize(inner.width(), QFontMetrics(second).height())),
                         Qt::AlignLeft, title.second);
    }
    painter.restore();

    const QDate first = startOrToday();
    const int height = box.height() - 2;
    // In a box from 0 to 699 the calendars start at 375 and 537, each 130 wide, with 32 between
    // them and 32 left at the right edge.
    paintCalendar(
        painter, first,
        QRect(box.right() - 2 * calendarWidth - 64, box.top() + 1, calendarWidth, height));
    paintCalendar(painter, first.addMonths(1),
                  QRect(box.right() - calendarWidth - 32, box.top() + 1, calendarWidth, height));
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box.adjusted(0, 0, -1, -1));
}

void TSchedPrint::paintCalendar(QPainter &painter, const QDate &month, const QRect &rect) const
{
    TSchedCalendar calendar;
    calendar.SetOptions(coShowDays);
    calendar.SetFirstDayOfWeek(m_firstDay);
    calendar.SetDate(QDate(month.year(), month.month(), 1));
    calendar.SetOnCustomDrawItem([this](QPainter &target, const TSchedCalendarHitParams &part,
                                        DrawStage stage, bool &drawDefault) {
        if (m_onDrawCalendar)
            m_onDrawCalendar(target, part, stage, drawDefault);
        if (!m_emphasizeDays || !drawDefault || stage != DrawStage::Before ||
            part.kind != cpDayCell)
            return;
        QFont font = target.font();
        // Bold is switched off here as well as on, since the painter may still carry it from an
        // earlier cell. Cells with a monthRelation other than 0 stay plain without a lookup.
        font.setBold(part.monthRelation == 0 && DayHasItems(part.date));
        target.setFont(font);
    });
    painter.save();
    painter.setFont(printFont(6));
    paintOnPage(painter, rect, [&calendar](QPainter &target, const QRect &area) {
        calendar.PaintCalendar(target, area, true);
    });
    painter.restore();
}

} // namespace tolvane::scheduler
