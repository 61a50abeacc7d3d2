#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

class QTabWidget;

namespace tolvane {
class TfrmAboutBox;
}

namespace tolvane::utilities {

class AgeStatusPage;
class GradeUpdatePage;
class MainMenuPage;
class MemberCardsPage;
class StockUpdatePage;
class TfrmProgress;

// The utilities' main window: each task is a page reached from the main menu, one shown at a
// time. It builds the pages and routes between them.
class TfrmControlPanel : public QMainWindow
{
    Q_OBJECT

public:
    // The folder the program started in (the label files are there), the installed printers
    // (at least one: the program does not start without) and the maker's web address.
    TfrmControlPanel(const QString &defaultDirectory, const QStringList &printers,
                     const QString &webAddress, QWidget *parent = nullptr);

    // DYMO label printing is available: a DYMO printer and both label files. The utilities
    // print no labels; the state is kept as the other programs keep it.
    bool dymoAvailable() const { return m_dymo; }
    void setAboutBox(TfrmAboutBox *about);
    void setProgressWindow(TfrmProgress *progress);

    // The first showing: opens the tables in order and fills the pickers. False, after its message, when a table
    // cannot be opened; the program then ends.
    bool FormShow();

    QTabWidget *pages() const { return m_pages; }
    MainMenuPage *mainMenu() const { return m_menu; }
    GradeUpdatePage *gradeUpdatePage() const { return m_grades; }
    MemberCardsPage *memberCardsPage() const { return m_cards; }
    AgeStatusPage *ageStatusPage() const { return m_age; }
    StockUpdatePage *stockUpdatePage() const { return m_stock; }

    void btnGradesClick();
    void btnCardsClick();
    void btnAgeStatusClick();
    void btnStockUpdateClick();
    void About1Click();

private:
    void buildPages();
    void showPage(QWidget *page);

    QString m_defaultDirectory;
    QString m_webAddress;
    bool m_dymo = false;
    QTabWidget *m_pages = nullptr;
    MainMenuPage *m_menu = nullptr;
    GradeUpdatePage *m_grades = nullptr;
    MemberCardsPage *m_cards = nullptr;
    AgeStatusPage *m_age = nullptr;
    StockUpdatePage *m_stock = nullptr;
    QPointer<TfrmAboutBox> m_about;
};

} // namespace tolvane::utilities
