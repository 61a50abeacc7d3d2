/*
 * A progress dialog moved by the print run itself, which calls back after each page and stops when
 * the answer is false.
 */
#include "platform/ui/PrintProgress.h"

namespace tolvane::report {

namespace {

QString pageText(int page, int pages)
{
    return QStringLiteral("Printing page %1 of %2").arg(page).arg(pages);
}

} // namespace

PrintProgress::PrintProgress(int pages, QWidget *parent) : QProgressDialog(parent)
{
    setObjectName(QStringLiteral("dlgPrintProgress"));
    setWindowTitle(QStringLiteral("Printing"));
    setWindowModality(Qt::WindowModal);
    setCancelButtonText(QStringLiteral("&Cancel"));
    setMinimumDuration(500);
    setRange(0, pages);
    setLabelText(pageText(0, pages));
    // The clock of the minimum duration starts here.
    setValue(0);
}

PageProgress PrintProgress::callback()
{
    // The function holds a pointer to this dialog, so the dialog must outlive the run.
    return [this](int page, int pages) {
        setLabelText(pageText(page, pages));
        setValue(page);
        // Asked after setValue, which handles waiting events in a modal dialog and so lets a click
        // on Cancel arrive.
        return !wasCanceled();
    };
}

} // namespace tolvane::report
