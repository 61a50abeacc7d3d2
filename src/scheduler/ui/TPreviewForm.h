#pragma once

#include "platform/core/ReportPages.h"

#include <QWidget>

namespace tolvane::scheduler {

// The print preview of a scheduler print job: the page and a Close command. It does not block
// the main window and frees itself when it closes.
class TPreviewForm : public QWidget
{
    Q_OBJECT

public:
    explicit TPreviewForm(report::ReportPages pages, QWidget *parent = nullptr);

private:
    report::ReportPages m_pages;
};

} // namespace tolvane::scheduler
