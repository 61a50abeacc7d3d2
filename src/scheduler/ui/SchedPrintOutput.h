#pragma once

#include "storage/core/Result.h"

#include <QSize>
#include <QString>

namespace tolvane::scheduler {

class TSchedPrint;

// An A4 sheet, upright, in screen pixels: the page the jobs are laid out for.
QSize a4PageSize();

// Prints the job on the named printer; without such a printer, into the next numbered PDF
// file of the folder "printouts".
Result<> printScheduleJob(TSchedPrint &job, const QString &printerName);

} // namespace tolvane::scheduler
