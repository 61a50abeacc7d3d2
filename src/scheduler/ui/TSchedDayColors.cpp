/*
 * Fills the day view's colours from a palette and a few fixed values, and picks a time bar's
 * colour by a session's kind number.
 */
#include "scheduler/ui/TSchedDayColors.h"

namespace tolvane::scheduler {

// The palette is read once; a later change of it does not reach an existing object.
TSchedDayColors::TSchedDayColors(const QPalette &palette)
    : ItemColor(palette.color(QPalette::Button)), TimeItemColor(palette.color(QPalette::Base)),
      SelColor(palette.color(QPalette::HighlightedText)),
      SelBackColor(palette.color(QPalette::Highlight)), HideSelColor(palette.color(QPalette::Base)),
      HideSelBackColor(palette.color(QPalette::Inactive, QPalette::Highlight)),
      DayColor(palette.color(QPalette::Dark)), ItemAreaColor(Qt::yellow),
      TimeColorFree(palette.color(QPalette::Base)), TimeColorTentative(0x90, 0xc8, 0xff),
      TimeColorBusy(Qt::blue), TimeColorAbsent(0x80, 0x00, 0x80),
      TimeColorUnknown(palette.color(QPalette::Base))
{
}

// Numbers outside 0 to 3, negative ones included, get the unknown colour, which by default equals
// the free one.
QColor TSchedDayColors::KindColor(int kind) const
{
    switch (kind) {
    case 0:
        return TimeColorFree;
    case 1:
        return TimeColorTentative;
    case 2:
        return TimeColorBusy;
    case 3:
        return TimeColorAbsent;
    default:
        return TimeColorUnknown;
    }
}

} // namespace tolvane::scheduler
