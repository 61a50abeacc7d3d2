/*
 * Runs the report program's main window, which stacks the home, standard and custom report pages
 * and switches between them on their signals. FormShow() opens the tables before any picker is
 * filled. Later visits to a report page refresh the tables first, then the page's own data, and
 * only then bring the page to the front.
 */
#include "reports/ui/TfrmReports.h"

#include "frame/ui/AboutBox.h"
#include "frame/ui/ProgramMenu.h"
#include "frame/ui/WindowPlacement.h"
#include "platform/core/Clock.h"
#include "platform/core/Messages.h"
#include "reports/core/ReportTables.h"
#include "reports/ui/CustomReportsPage.h"
#include "reports/ui/HomePage.h"
#include "reports/ui/StandardReportsPage.h"

#include <QAction>
#include <QStackedWidget>

namespace tolvane::reports {

TfrmReports::TfrmReports(const QString &webAddress, QWidget *parent)
    : QMainWindow(parent), m_webAddress(webAddress)
{
    setObjectName(QStringLiteral("TfrmReports"));
    setWindowTitle(QStringLiteral("Tolvane Reports"));
    connect(addProgramMenu(*this, m_webAddress, {.printerSetup = QStringLiteral("&Printer Setup")}),
            &QAction::triggered, this, &TfrmReports::About1Click);
    m_pages = new QStackedWidget;
    m_home = new HomePage;
    m_standard = new StandardReportsPage;
    m_custom = new CustomReportsPage;
    // The first widget added to a QStackedWidget becomes its current one, so the home page is in
    // front from the start.
    m_pages->addWidget(m_home);
    m_pages->addWidget(m_standard);
    m_pages->addWidget(m_custom);
    setCentralWidget(m_pages);
    connect(m_home, &HomePage::standardReportsRequested, this, &TfrmReports::showStandardReports);
    connect(m_home, &HomePage::customReportsRequested, this, &TfrmReports::showCustomReports);
    connect(m_standard, &StandardReportsPage::closeRequested, this, &TfrmReports::showHomePage);
    connect(m_custom, &CustomReportsPage::closeRequested, this, &TfrmReports::showHomePage);
    m_standard->setToday(clock::today());
    placeOnScreen(*this, QSize(820, 600));
}

// The window does not own the box. The QPointer turns null when the box is destroyed, which
// About1Click() checks for.
void TfrmReports::setAboutBox(TfrmAboutBox *about)
{
    m_about = about;
}

// Only a failure to open the tables returns false. A picker that cannot be filled shows its
// message and the window carries on without it.
bool TfrmReports::FormShow()
{
    if (const Result<> opened = openReportTables(); !opened) {
        showFailure(opened.failure());
        return false;
    }
    // Groups and suppliers are read only while the page has none, so another showing keeps filled
    // pickers. The stock items are read again on each call.
    if (!m_standard->hasGroups()) {
        if (const Result<PickerEntries> groups = groupEntries(); groups)
            m_standard->fillGroups(*groups);
        else
            showFailure(groups.failure());
    }
    showHomePage();
    fillStockItems();
    if (!m_standard->hasSuppliers()) {
        if (const Result<PickerEntries> suppliers = supplierEntries(); suppliers)
            m_standard->fillSuppliers(*suppliers);
        else
            showFailure(suppliers.failure());
    }
    return true;
}

// On failure the picker is not touched and keeps what it held before.
void TfrmReports::fillStockItems()
{
    const Result<PickerEntries> items = stockEntries();
    if (!items) {
        showFailure(items.failure());
        return;
    }
    m_standard->fillStockItems(*items);
}

// A failed refresh is reported but does not stop the calling page from opening.
void TfrmReports::refreshReportPage()
{
    if (const Result<> refreshed = refreshReportTables(); !refreshed)
        showFailure(refreshed.failure());
}

void TfrmReports::showStandardReports()
{
    refreshReportPage();
    // Items added or moved since the list was filled must be on it.
    fillStockItems();
    m_standard->showCategory(StandardReportsPage::Category::Members);
    m_pages->setCurrentWidget(m_standard);
}

void TfrmReports::showCustomReports()
{
    refreshReportPage();
    m_custom->refresh();
    m_pages->setCurrentWidget(m_custom);
}

void TfrmReports::showHomePage()
{
    m_pages->setCurrentWidget(m_home);
}

void TfrmReports::About1Click()
{
    if (m_about)
        m_about->show();
}

} // namespace tolvane::reports
