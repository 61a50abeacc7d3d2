#pragma once

#include <QColor>
#include <QPalette>

namespace tolvane::scheduler {

// The day view's colours; the defaults follow the desktop's palette.
struct TSchedDayColors
{
    explicit TSchedDayColors(const QPalette &palette);

    // The colour of a session's time bar by its Kind: free, tentative, busy, absent, unknown.
    QColor KindColor(int kind) const;

    QColor ItemColor;
    QColor TimeItemColor;
    QColor SelColor;
    QColor SelBackColor;
    QColor HideSelColor;
    QColor HideSelBackColor;
    QColor DayColor;
    QColor ItemAreaColor;
    QColor TimeColorFree;
    QColor TimeColorTentative;
    QColor TimeColorBusy;
    QColor TimeColorAbsent;
    QColor TimeColorUnknown;

    friend bool operator==(const TSchedDayColors &, const TSchedDayColors &) = default;
};

} // namespace tolvane::scheduler
