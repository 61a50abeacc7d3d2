#pragma once

#include "platform/ui/ReportPainter.h"

#include <QProgressDialog>

namespace tolvane::report {

// The progress of a print run, "Printing page n of m", with a Cancel button that stops the
// run after the page being drawn. It shows only when the run takes longer than a moment.
class PrintProgress : public QProgressDialog
{
    Q_OBJECT

public:
    PrintProgress(int pages, QWidget *parent);

    // What the run calls after each page: moves the bar and answers whether to go on.
    PageProgress callback();
};

} // namespace tolvane::report
