#pragma once

#include <QMainWindow>
#include <QPointer>

class QStackedWidget;

namespace tolvane {
class TfrmAboutBox;
}

namespace tolvane::reports {

class CustomReportsPage;
class HomePage;
class StandardReportsPage;

// The report program's main window: the home page, the standard reports and the custom
// reports, one shown at a time. It builds the pages, fills their pickers and routes between
// them.
class TfrmReports : public QMainWindow
{
    Q_OBJECT

public:
    explicit TfrmReports(const QString &webAddress, QWidget *parent = nullptr);

    void setAboutBox(TfrmAboutBox *about);

    // The first showing: checks the tables, fills the pickers and shows the home page. False,
    // after its message, when a table cannot be opened; the program then ends.
    bool FormShow();

    QStackedWidget *pages() const { return m_pages; }
    StandardReportsPage *standardReports() const { return m_standard; }

    void About1Click();

    // The two report pages refresh the tables when they open.
    void showStandardReports();
    void showCustomReports();
    void showHomePage();

private:
    void refreshReportPage();
    void fillStockItems();

    QString m_webAddress;
    QPointer<TfrmAboutBox> m_about;
    QStackedWidget *m_pages = nullptr;
    HomePage *m_home = nullptr;
    StandardReportsPage *m_standard = nullptr;
    CustomReportsPage *m_custom = nullptr;
};

} // namespace tolvane::reports
