#pragma once

#include "platform/core/ReportPages.h"
#include "storage/core/Result.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace tolvane::report {

class PageView;

// The modal preview of a laid-out report: page navigation, zoom, and printing on one of the
// given printers. Only the page shown is read and drawn.
class ReportPreview : public QDialog
{
    Q_OBJECT

public:
    ReportPreview(PageSequence pages, const QStringList &printers, QWidget *parent = nullptr);
    ReportPreview(const ReportPages &pages, const QStringList &printers, QWidget *parent = nullptr);

    int currentPage() const { return m_page; }
    // Shows the page; one that cannot be read is not shown: the failure is shown over the page
    // shown before.
    void showPage(int index);
    // Whether the first page could be read; a preview that could not read it is not opened.
    const Result<> &firstPageRead() const { return m_firstPageRead; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void zoomChanged();
    void printClicked();
    void updateControls();

    PageSequence m_pages;
    int m_page = 0;
    Result<> m_firstPageRead;
    bool m_pageShown = false;
    PageView *m_view = nullptr;
    QScrollArea *m_scroll = nullptr;
    QPushButton *m_first = nullptr;
    QPushButton *m_prior = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_last = nullptr;
    QLabel *m_pageLabel = nullptr;
    QComboBox *m_zoom = nullptr;
    QComboBox *m_printer = nullptr;
};

} // namespace tolvane::report
