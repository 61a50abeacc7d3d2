#pragma once

#include "reports/core/CustomReport.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace tolvane::reports {

// "Export data": exports the custom report's members to a file or the clipboard. It proposes
// the file from the filter's name, keeps its own options between runs and does not open the
// file it wrote.
class ExportDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ExportDialog(const CustomReport &report, QWidget *parent = nullptr);

    ExportOptions options() const;
    QString fileName() const;

    // "&Start Export": exports with what the dialog shows; closes when the export is done.
    void btnStartExportClick();

private:
    void formatChosen();
    void browse();
    void updateButtons();
    bool progressed(int done, int total);

    const CustomReport &m_report;
    QButtonGroup *m_formats = nullptr;
    QLineEdit *m_fileName = nullptr;
    QPushButton *m_browse = nullptr;
    QCheckBox *m_fieldNames = nullptr;
    QCheckBox *m_colons = nullptr;
    QCheckBox *m_captions = nullptr;
    QLabel *m_progressCaption = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_start = nullptr;
    QPushButton *m_close = nullptr;
    QPushButton *m_cancel = nullptr;
    bool m_cancelled = false;
};

} // namespace tolvane::reports
