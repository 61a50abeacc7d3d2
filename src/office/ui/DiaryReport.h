#pragma once

#include "office/core/EventsDiary.h"
#include "platform/core/ReportDefinition.h"

namespace tolvane::office {

// The month's diary report "Diary Printing": its title, the headings "DATE" and "DESCRIPTION",
// each entry's day and text in a frame, and the page number; the headings and the page number
// are printed for a month without entries too.
report::ReportDefinition diaryReport(const DiaryMonthReport &month);

} // namespace tolvane::office
