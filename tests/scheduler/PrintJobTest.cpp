#include "TextRecorder.h"
#include "scheduler/core/PrintPageTexts.h"
#include "scheduler/core/TSchedServer.h"
#include "scheduler/ui/SchedPrintJobs.h"
#include "scheduler/ui/TSchedMonthView.h"
#include "scheduler/ui/TSchedWeekView.h"

#include <QImage>
#include <QMap>
#include <QPainter>
#include <QPalette>
#include <QSet>
#include <gtest/gtest.h>

using namespace tolvane::scheduler;
using namespace tolvane::scheduler::test;

namespace {

const QSize a4(794, 1123);

TSchedItemRec sessionAt(const QDate &day, const QTime &start, int minutes, const QString &caption)
{
    TSchedItemRec rec;
    rec.Start = QDateTime(day, start);
    rec.Finish = rec.Start.addSecs(minutes * 60);
    rec.Caption = caption;
    return rec;
}

// A job of the kind over a store with an evening class on Monday 2 March 2009.
template <typename Job> struct JobFixture
{
    JobFixture()
    {
        *store.AddItemRec(
            sessionAt(QDate(2009, 3, 2), QTime(19, 30), 90, QStringLiteral("Karate")));
        job.SetServer(&store);
        job.SetFirstDayOfWeek(dwMonday);
        job.SetStartDate(QDate(2009, 3, 2));
        job.SizeToPage(a4);
    }

    TSchedServer store;
    Job job;
};

QImage renderPage(const TSchedPrint &job)
{
    QImage image(job.PageRect(0).size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    job.RenderPage(painter, 0, image.rect());
    return image;
}

// The texts of page `page` as they land on paper.
QList<TextRecorder::Text> pageTexts(const TSchedPrint &job, int page)
{
    TextRecorder paper(job.PageRect(page).size());
    QPainter painter(&paper);
    job.RenderPage(painter, page, QRect(QPoint(0, 0), paper.size()));
    painter.end();
    return paper.texts();
}

// Six points on paper, in the pixels pages are measured in.
constexpr qreal sixPoints = 6 * 96 / 72.0;

} // namespace

TEST(PrintTitles, NameTheDayTheWeekAndTheMonth)
{
    const QDate monday(2009, 3, 2);
    const struct
    {
        PrintTitle title;
        const char *first;
        const char *second;
    } cases[] = {
        {dayPrintTitle(monday), "Monday, March 2, 2009", "Monday"},
        {weekPrintTitle(monday, monday.addDays(6)), "March 2 -", "March 8"},
        // A block of weeks starting in February is the month of its second week.
        {monthPrintTitle(QDate(2009, 2, 23)), "March", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.title.first, QString::fromUtf8(c.first));
        EXPECT_EQ(c.title.second, QString::fromUtf8(c.second));
    }
}

TEST(PrintTitles, ThePrintedDayStretchesToTakeInEverySession)
{
    const QDate day(2009, 3, 2);
    TSchedServer store;
    TSchedItem *evening = *store.AddItemRec(sessionAt(day, QTime(20, 0), 120, QStringLiteral("A")));
    TSchedItem *early = *store.AddItemRec(sessionAt(day, QTime(7, 15), 30, QStringLiteral("B")));
    TSchedItem *late = *store.AddItemRec(sessionAt(day, QTime(23, 0), 120, QStringLiteral("C")));
    const struct
    {
        QList<TSchedItem *> sessions;
        QTime top;
        QTime end;
    } cases[] = {
        {{}, QTime(9, 0), QTime(21, 0)},
        {{evening}, QTime(9, 0), QTime(22, 0)},
        {{early, evening}, QTime(7, 15), QTime(22, 0)},
        {{late}, QTime(9, 0), QTime()},
    };
    for (const auto &c : cases) {
        const PrintedHours hours = printedDayHours(day, QTime(9, 0), QTime(21, 0), c.sessions);
        EXPECT_EQ(hours.top, c.top);
        EXPECT_EQ(hours.end, c.end);
    }
}

TEST(PrintJobs, TheDayJobShrinksItsFontUntilTheRowsFit)
{
    JobFixture<TSchedDayViewPrint> fixture;
    const int eightPoints = printFont(8).pixelSize();
    EXPECT_EQ(fixture.job.FittedFontPixels(), eightPoints);
    EXPECT_LE(fixture.job.PageRect(0).height(), a4.height() - 14);
    fixture.job.SetTimes(QTime(0, 0), QTime());
    fixture.job.SetTimeInterval(5);
    EXPECT_LT(fixture.job.FittedFontPixels(), eightPoints);
    EXPECT_LE(fixture.job.PageRect(0).height(), a4.height() - 14);
    EXPECT_TRUE(fixture.job.DayHasItems(QDate(2009, 3, 2)));
    EXPECT_FALSE(fixture.job.DayHasItems(QDate(2009, 3, 3)));
}

TEST(PrintJobs, ALargerTitleFontMakesTheHeaderTaller)
{
    JobFixture<TSchedWeekViewPrint> fixture;
    EXPECT_EQ(fixture.job.TitleFont().pixelSize(), 32);
    const int header = fixture.job.HeaderHeight();
    const int view = fixture.job.ViewSize().height();
    fixture.job.SetTitleFont(QFont(QStringLiteral("Arial"), 60));
    EXPECT_EQ(fixture.job.TitleFont().pixelSize(), 80);
    EXPECT_GT(fixture.job.HeaderHeight(), header);
    EXPECT_EQ(fixture.job.ViewSize().height(), view - (fixture.job.HeaderHeight() - header));
}

TEST(PrintJobs, TheMonthJobIsTwoThirdsAsHighAsWideAndMayHideTheWeekend)
{
    JobFixture<TSchedMonthViewPrint> fixture;
    TSchedMonthViewPrint &job = fixture.job;
    EXPECT_EQ(job.ViewSize().height(), job.ViewSize().width() * 2 / 3);
    EXPECT_TRUE(job.CompressWeekEnds());
    EXPECT_TRUE(job.View().MonthOptions() & moCompressWeekEnds);
    EXPECT_EQ(job.View().Layout().columnCount(), 6);
    job.SetCompressWeekEnds(false);
    EXPECT_EQ(job.View().Layout().columnCount(), 7);
    job.SetHideWeekEnds(true);
    EXPECT_EQ(job.View().Layout().columnCount(), 5);
    EXPECT_EQ(job.Title().first, QStringLiteral("March"));
    EXPECT_TRUE(job.DayHasItems(QDate(2009, 3, 2)));
}

TEST(PrintJobs, TheWeekJobPrintsTheWeekOfItsDate)
{
    JobFixture<TSchedWeekViewPrint> fixture;
    fixture.job.SetStartDate(QDate(2009, 3, 5));
    EXPECT_EQ(fixture.job.Title().first, QStringLiteral("March 2 -"));
    EXPECT_EQ(fixture.job.Title().second, QStringLiteral("March 8"));
}

TEST(PrintJobs, APageIsDrawnOnlyForAPageTheJobHas)
{
    JobFixture<TSchedDayViewPrint> fixture;
    EXPECT_TRUE(fixture.job.TargetRect(1, QPoint(16, 16), 1.0).isEmpty());
    EXPECT_EQ(fixture.job.TargetRect(0, QPoint(16, 16), 0.5).size(),
              fixture.job.PageRect(0).size() / 2);
    fixture.job.SetColontitle(peBottomCenterColontitle, QStringLiteral("[Page] of [Pages]"));
    EXPECT_EQ(fixture.job.ColontitleText(peBottomCenterColontitle), QStringLiteral("1 of 1"));

    QImage image(fixture.job.PageRect(0).size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    fixture.job.RenderPage(painter, 0, image.rect());
    painter.end();
    // The page's frame lines are drawn.
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() - 1 - fixture.job.FooterHeight()),
              QColor(Qt::black));
}

TEST(PrintJobs, TheOwnersDrawingReplacesAPartOrThePage)
{
    JobFixture<TSchedWeekViewPrint> fixture;
    TSchedWeekViewPrint &job = fixture.job;
    const QPoint inTitle(job.PageRect(0).width() / 4, job.HeaderHeight() - 20);
    const QPoint onBodyFrame(job.PageRect(0).width() / 2, job.HeaderHeight());
    QList<TSchedPageEntry> after;
    const struct
    {
        const char *name;
        TSchedPageEntry replaced;
        QColor title;
        QColor bodyFrame;
    } cases[] = {
        {"title replaced", peTitle, Qt::red, Qt::black},
        {"page left blank", pePage, Qt::white, Qt::white},
    };
    for (const auto &c : cases) {
        after.clear();
        job.SetOnDrawEntry([&](QPainter &painter, TSchedPageEntry entry, const QRect &rect,
                               DrawStage stage, bool &defaultDraw) {
            if (stage == DrawStage::After)
                after.append(entry);
            else if (entry == c.replaced) {
                if (entry == peTitle)
                    painter.fillRect(rect, Qt::red);
                defaultDraw = false;
            }
        });
        const QImage image = renderPage(job);
        EXPECT_EQ(image.pixelColor(inTitle), c.title) << c.name;
        EXPECT_EQ(image.pixelColor(onBodyFrame), c.bodyFrame) << c.name;
        // Every shown part and then the page get their after-stage call, unless the page
        // itself was left blank.
        const QList<TSchedPageEntry> shown{peTopLeftColontitle,
                                           peTopCenterColontitle,
                                           peTopRightColontitle,
                                           peTitle,
                                           peBody,
                                           peBottomLeftColontitle,
                                           peBottomCenterColontitle,
                                           peBottomRightColontitle,
                                           pePage};
        EXPECT_EQ(after, c.replaced == pePage ? QList<TSchedPageEntry>{} : shown) << c.name;
    }
}

TEST(PrintJobs, TheOwnersLayoutMovesThePartsOfThePage)
{
    JobFixture<TSchedWeekViewPrint> fixture;
    TSchedWeekViewPrint &job = fixture.job;
    const int header = job.HeaderHeight();
    const int view = job.ViewSize().height();
    const int line = job.FooterHeight();
    // Without the title the body moves up and takes its room.
    job.SetOnLayoutEntry([](TSchedPageEntry entry, QRect &, bool &show) {
        if (entry == peTitle)
            show = false;
    });
    EXPECT_EQ(job.HeaderHeight(), line);
    EXPECT_EQ(job.ViewSize().height(), view + header - line);
    EXPECT_EQ(renderPage(job).pixelColor(job.PageRect(0).width() / 2, line), QColor(Qt::black));

    // A band shown below the body is drawn in its own place and counted in the footer.
    QRect band;
    job.SetOnLayoutEntry([](TSchedPageEntry entry, QRect &rect, bool &show) {
        if (entry == peBelowBody) {
            rect.setHeight(40);
            show = true;
        }
    });
    job.SetOnDrawEntry([&band](QPainter &painter, TSchedPageEntry entry, const QRect &rect,
                               DrawStage stage, bool &) {
        if (entry == peBelowBody && stage == DrawStage::Before) {
            band = rect;
            painter.fillRect(rect, Qt::blue);
        }
    });
    EXPECT_EQ(job.FooterHeight(), line + 40);
    const QImage image = renderPage(job);
    EXPECT_EQ(band, QRect(0, job.PageRect(0).height() - line - 40, job.PageRect(0).width(), 40));
    EXPECT_EQ(image.pixelColor(band.center()), QColor(Qt::blue));
}

TEST(PrintJobs, TheCalendarHookSeesEveryDayOfBothSmallCalendars)
{
    JobFixture<TSchedMonthViewPrint> fixture;
    QSet<QDate> days;
    int cells = 0;
    fixture.job.SetOnDrawCalendar(
        [&](QPainter &, const TSchedCalendarHitParams &part, DrawStage stage, bool &) {
            if (stage == DrawStage::Before && part.kind == cpDayCell) {
                ++cells;
                days.insert(part.date);
            }
        });
    renderPage(fixture.job);
    EXPECT_EQ(cells, 2 * 42);
    for (QDate day(2009, 3, 1); day < QDate(2009, 5, 1); day = day.addDays(1))
        EXPECT_TRUE(days.contains(day)) << day.toString(Qt::ISODate).toStdString();
}

TEST(PrintJobs, APrintedDayShowsEverySessionReadablyOnAsManyPagesAsItNeeds)
{
    const QDate day(2009, 3, 2);
    const struct
    {
        int interval;
        int pages;
    } cases[] = {{30, 1}, {15, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.interval);
        TSchedServer store;
        *store.AddItemRec(sessionAt(day, QTime(0, 15), 30, QStringLiteral("Early Judo")));
        *store.AddItemRec(sessionAt(day, QTime(19, 30), 30, QStringLiteral("Evening Yoga")));
        *store.AddItemRec(sessionAt(day, QTime(23, 30), 30, QStringLiteral("Late Karate")));
        TSchedDayViewPrint job;
        job.SetServer(&store);
        job.SetStartDate(day);
        job.SetTimeInterval(c.interval);
        job.SetColontitle(peBottomCenterColontitle, QStringLiteral("[Page] of [Pages]"));
        job.SizeToPage(a4);
        ASSERT_EQ(job.PageCount(), c.pages);
        QMap<QString, int> seen;
        for (int page = 0; page < job.PageCount(); ++page) {
            EXPECT_LE(job.PageRect(page).height(), a4.height() - 14);
            const int bodyBottom = job.PageRect(page).height() - job.FooterHeight();
            for (const TextRecorder::Text &text : pageTexts(job, page)) {
                EXPECT_GE(text.pixelHeight, sixPoints) << text.text.toStdString();
                for (const char *caption : {"Early Judo", "Evening Yoga", "Late Karate"})
                    if (text.text.contains(QLatin1String(caption)) && text.at.y() < bodyBottom)
                        ++seen[QLatin1String(caption)];
            }
        }
        EXPECT_EQ(seen.keys(), QStringList({"Early Judo", "Evening Yoga", "Late Karate"}));
        EXPECT_EQ(job.ColontitleText(peBottomCenterColontitle, c.pages - 1),
                  QStringLiteral("%1 of %1").arg(c.pages));
        // Paper has nothing to click: no button to the rows below the last one, which holds
        // the 23:30 session, nor to the rows of another page, in the face a button has on screen.
        const QRgb buttonFace = QPalette().color(QPalette::ToolTipBase).rgb();
        for (int page = 0; page < job.PageCount(); ++page) {
            QImage image(job.PageRect(page).size(), QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            job.RenderPage(painter, page, image.rect());
            painter.end();
            int faces = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    faces += image.pixel(x, y) == buttonFace ? 1 : 0;
            EXPECT_EQ(faces, 0) << "page " << page;
        }
    }
}

TEST(PrintJobs, AMonthCellCountsTheSessionsItCannotShow)
{
    const QStringList captions = {"Aikido", "Boxing", "Capoeira", "Judo", "Karate"};
    const struct
    {
        const char *name;
        QDate day;
        bool printing;
    } cases[] = {
        {"a weekday on paper", QDate(2009, 3, 4), true},
        {"a shared Saturday on paper", QDate(2009, 3, 7), true},
        {"a weekday on screen", QDate(2009, 3, 4), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TSchedServer store;
        for (int i = 0; i < captions.size(); ++i)
            *store.AddItemRec(sessionAt(c.day, QTime(9 + i, 0), 30, captions.at(i)));
        TSchedMonthViewPrint job;
        job.SetServer(&store);
        job.SetFirstDayOfWeek(dwMonday);
        job.SetStartDate(QDate(2009, 3, 1));
        job.SizeToPage(a4);
        QList<TextRecorder::Text> texts;
        if (c.printing) {
            texts = pageTexts(job, 0);
        } else {
            TSchedMonthView view;
            view.SetServer(&store);
            view.SetFirstDayOfWeek(dwMonday);
            view.SetStartDate(QDate(2009, 3, 1));
            view.resize(700, 400);
            TextRecorder screen(view.size());
            QPainter painter(&screen);
            view.PaintDays(painter, view.rect(), false);
            painter.end();
            texts = screen.texts();
        }
        int shown = 0;
        int counted = 0;
        for (const TextRecorder::Text &text : texts) {
            for (const QString &caption : captions)
                shown += text.text.contains(caption);
            if (text.text.startsWith(u'+'))
                counted += text.text.mid(1).toInt();
        }
        EXPECT_GT(counted, 0);
        EXPECT_EQ(shown + counted, int(captions.size()));
    }
}
