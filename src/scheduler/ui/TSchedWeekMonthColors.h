#pragma once

#include <QColor>
#include <QPalette>

namespace tolvane::scheduler {

// The week and month views' colours; the defaults follow the desktop's palette.
struct TSchedWeekMonthColors
{
    explicit TSchedWeekMonthColors(const QPalette &palette);

    QColor ItemColor;
    QColor TimeItemColor;
    QColor SelColor;
    QColor SelBackColor;
    QColor HideSelColor;
    QColor HideSelBackColor;
    QColor HeaderColor;
    QColor WeekOrMonthColor;

    friend bool operator==(const TSchedWeekMonthColors &, const TSchedWeekMonthColors &) = default;
};

} // namespace tolvane::scheduler
