#pragma once

#include "scheduler/core/PageLayout.h"
#include "scheduler/core/PageTags.h"
#include "scheduler/core/PrintPageTexts.h"
#include "scheduler/core/SchedDateTime.h"
#include "scheduler/core/TSchedServer.h"
#include "scheduler/ui/CalendarPainter.h"
#include "storage/core/Result.h"

#include <QDate>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <algorithm>
#include <functional>

class QPagedPaintDevice;
class QPainter;

namespace tolvane::scheduler {

// The owner's drawing before and after each part of the page and around the whole page;
// clearing defaultDraw before a part leaves its drawing to the owner, before the whole page
// leaves the page blank.
using DrawEntryHook =
    std::function<void(QPainter &, TSchedPageEntry, const QRect &, DrawStage, bool &defaultDraw)>;

// A print job: pages with three header texts, a title box with the printed period and two
// small month calendars, the view of the period, and three footer texts. Pages are
// measured in screen pixels (96 to the inch) and drawn onto any painter scaled to the target:
// a printer, a PDF file or the preview.
class TSchedPrint : public QObject
{
    Q_OBJECT

public:
    explicit TSchedPrint(QObject *parent = nullptr);

    TSchedServer *Server() const { return m_server; }
    void SetServer(TSchedServer *server);
    QDate StartDate() const { return m_startDate; }
    void SetStartDate(const QDate &date);
    const QFont &ColontitleFont() const { return m_colontitleFont; }
    const QFont &TitleFont() const { return m_titleFont; }
    const QFont &BodyFont() const { return m_bodyFont; }
    // A font is copied; its size in points becomes a size in screen pixels.
    void SetColontitleFont(const QFont &font) { setFont(m_colontitleFont, font); }
    void SetTitleFont(const QFont &font) { setFont(m_titleFont, font); }
    void SetBodyFont(const QFont &font) { setFont(m_bodyFont, font); }
    QString Colontitle(TSchedPageEntry entry) const { return m_colontitles[entry]; }
    void SetColontitle(TSchedPageEntry entry, const QString &text);
    QString UserName() const { return m_userName; }
    void SetUserName(const QString &name);
    bool EmphasizeDays() const { return m_emphasizeDays; }
    void SetEmphasizeDays(bool emphasize);
    TSchedFirstDayOfWeek FirstDayOfWeek() const { return m_firstDay; }
    void SetFirstDayOfWeek(TSchedFirstDayOfWeek day);
    void SetOnPageTag(PageTagHook hook) { m_onPageTag = std::move(hook); }
    // The owner may move, resize, show or hide the parts of the page; the header and the
    // footer are measured with its layout.
    void SetOnLayoutEntry(LayoutEntryHook hook);
    void SetOnDrawEntry(DrawEntryHook hook);
    // Each cell of the title's small calendars passes through this first; leaving default
    // drawing on, a day with sessions is then made bold.
    void SetOnDrawCalendar(CalendarCustomDrawItem hook);

    int PageIndex() const { return 0; }
    // A view too long for one page continues on the next.
    int PageCount() const { return std::max(1, int(m_viewSizes.size())); }
    // Sizes the view to a printer page of `pageSize` screen pixels.
    void SizeToPage(const QSize &pageSize);
    // The view's size on the first page.
    QSize ViewSize() const { return m_viewSizes.value(0); }
    // The page: the view widened by 2 pixels and lengthened by the header and the footer.
    QRect PageRect(int page) const;
    int HeaderHeight() const;
    int FooterHeight() const;
    // Where page `page` lands at `offset` and `scale` percent; empty for a page it lacks.
    QRect TargetRect(int page, const QPoint &offset, double scale) const;
    // Draws page `page` into `target` on any painter.
    void RenderPage(QPainter &painter, int page, const QRect &target) const;
    // Prints every page, each at 16 pixels from the paper's corner.
    Result<> Print(QPagedPaintDevice &device) const;
    // The expanded text of a header or footer on page `page`.
    QString ColontitleText(TSchedPageEntry entry, int page = 0) const;
    // The printed period, as the title box shows it.
    virtual PrintTitle Title() const = 0;
    // Whether the small calendars print the day bold.
    virtual bool DayHasItems(const QDate &date) const;
    // The login name stands for "[User Name]" when the job has none.
    static QString LoginName();

Q_SIGNALS:
    void Changed();

protected:
    // Each job's view fitted to the space the page leaves it: the view's size on each page.
    virtual QList<QSize> FitView(const QSize &space) const = 0;
    virtual void PaintBody(QPainter &painter, const QRect &rect, int page) const = 0;
    QDate startOrToday() const;
    void changed();

private:
    void setFont(QFont &slot, const QFont &font);
    PageEntryHeights entryHeights() const;
    const QFont &entryFont(TSchedPageEntry entry) const;
    void paintPage(QPainter &painter, int page) const;
    void paintEntry(QPainter &painter, const PagePart &part, int page) const;
    void paintColontitle(QPainter &painter, const PagePart &part, int page) const;
    void paintTitle(QPainter &painter, const QRect &box) const;
    void paintCalendar(QPainter &painter, const QDate &month, const QRect &rect) const;

    QPointer<TSchedServer> m_server;
    QDate m_startDate;
    QFont m_colontitleFont;
    QFont m_titleFont;
    QFont m_bodyFont;
    QString m_colontitles[11];
    QString m_userName;
    bool m_emphasizeDays = true;
    TSchedFirstDayOfWeek m_firstDay = dwLocaleDefault;
    PageTagHook m_onPageTag;
    LayoutEntryHook m_onLayoutEntry;
    DrawEntryHook m_onDrawEntry;
    CalendarCustomDrawItem m_onDrawCalendar;
    QSize m_pageSize;
    QList<QSize> m_viewSizes;
};

// Paints a view that scales itself from the device's resolution to screen pixels into `rect`
// of a painter already scaled to screen pixels: that step is undone, so the view fills `rect`.
void paintOnPage(QPainter &painter, const QRect &rect,
                 const std::function<void(QPainter &, const QRect &)> &paint);

// An "Arial" font of `points` given in screen pixels, so that a scaled painter keeps its size
// on paper.
QFont printFont(double points);

} // namespace tolvane::scheduler
