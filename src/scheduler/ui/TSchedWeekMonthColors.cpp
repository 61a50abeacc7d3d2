/*
 * Copies each colour from the palette once, at construction, so a changed palette needs a new
 * object; HideSelBackColor reads the Inactive group, the others the palette's current one.
 */
#include "scheduler/ui/TSchedWeekMonthColors.h"

namespace tolvane::scheduler {

TSchedWeekMonthColors::TSchedWeekMonthColors(const QPalette &palette)
    : ItemColor(palette.color(QPalette::Button)), TimeItemColor(palette.color(QPalette::Base)),
      SelColor(palette.color(QPalette::HighlightedText)),
      SelBackColor(palette.color(QPalette::Highlight)), HideSelColor(palette.color(QPalette::Base)),
      HideSelBackColor(palette.color(QPalette::Inactive, QPalette::Highlight)),
      HeaderColor(palette.color(QPalette::Button)), WeekOrMonthColor(palette.color(QPalette::Light))
{
}

} // namespace tolvane::scheduler
