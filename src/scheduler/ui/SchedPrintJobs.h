#pragma once

#include "scheduler/ui/TSchedPrint.h"

#include <QTime>
#include <memory>

namespace tolvane::scheduler {

class TSchedMonthView;
class TSchedWeekView;

// The time rows of a printed day's page: the first one and how many there are.
struct PrintedDayRows
{
    int first = 0;
    int count = 0;
};

// Prints one day: its hours from TopTime to EndTime in rows of TimeInterval minutes, the
// font shrinking until the rows fit the page; at the smallest readable font the rows continue
// on further pages.
class TSchedDayViewPrint : public TSchedPrint
{
    Q_OBJECT

public:
    explicit TSchedDayViewPrint(QObject *parent = nullptr);

    QTime TopTime() const { return m_topTime; }
    QTime EndTime() const { return m_endTime; }
    void SetTimes(const QTime &top, const QTime &end);
    int TimeInterval() const { return m_interval; }
    void SetTimeInterval(int minutes);
    // The view's font after fitting, in pixels.
    int FittedFontPixels() const { return m_fontPixels; }
    PrintTitle Title() const override;
    bool DayHasItems(const QDate &date) const override;

protected:
    QList<QSize> FitView(const QSize &space) const override;
    void PaintBody(QPainter &painter, const QRect &rect, int page) const override;

private:
    int itemHeight() const;

    QTime m_topTime{8, 0};
    QTime m_endTime{18, 0};
    int m_interval = 30;
    mutable int m_fontPixels = 0;
    mutable QList<PrintedDayRows> m_pages;
};

// Prints one week as the week view shows it.
class TSchedWeekViewPrint : public TSchedPrint
{
    Q_OBJECT

public:
    explicit TSchedWeekViewPrint(QObject *parent = nullptr);
    ~TSchedWeekViewPrint() override;

    TSchedWeekView &View() const;
    PrintTitle Title() const override;

protected:
    QList<QSize> FitView(const QSize &space) const override;
    void PaintBody(QPainter &painter, const QRect &rect, int page) const override;

private:
    mutable std::unique_ptr<TSchedWeekView> m_view;
};

// Prints a block of weeks as the month view shows them, the page two thirds as high as wide.
class TSchedMonthViewPrint : public TSchedPrint
{
    Q_OBJECT

public:
    explicit TSchedMonthViewPrint(QObject *parent = nullptr);
    ~TSchedMonthViewPrint() override;

    bool HideWeekEnds() const { return m_hideWeekEnds; }
    void SetHideWeekEnds(bool hide);
    bool CompressWeekEnds() const { return m_compressWeekEnds; }
    void SetCompressWeekEnds(bool compress);
    TSchedMonthView &View() const;
    PrintTitle Title() const override;

protected:
    QList<QSize> FitView(const QSize &space) const override;
    void PaintBody(QPainter &painter, const QRect &rect, int page) const override;

private:
    bool m_hideWeekEnds = false;
    bool m_compressWeekEnds = true;
    mutable std::unique_ptr<TSchedMonthView> m_view;
};

} // namespace tolvane::scheduler
