/*
 * Builds a tab widget with a menu page and four task pages, and moves between them. A button on
 * the menu calls a handler here, which readies the page it names and then shows it; the finished
 * signal of a task page leads back to the menu. The about box and the progress window are made
 * later and handed in through setters. FormShow has to succeed before the pages are used, since it
 * opens the tables and fills the pickers.
 */
#include "utilities/ui/TfrmControlPanel.h"

#include "frame/ui/AboutBox.h"
#include "frame/ui/ProgramMenu.h"
#include "labels/core/LabelPrintingStart.h"
#include "platform/core/Messages.h"
#include "platform/ui/Printers.h"
#include "storage/core/OpenTables.h"
#include "utilities/core/UtilityTables.h"
#include "utilities/ui/AgeStatusPage.h"
#include "utilities/ui/GradeUpdatePage.h"
#include "utilities/ui/MainMenuPage.h"
#include "utilities/ui/MemberCardsPage.h"
#include "utilities/ui/PageSwitch.h"
#include "utilities/ui/StockUpdatePage.h"

#include <QAction>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

namespace tolvane::utilities {

TfrmControlPanel::TfrmControlPanel(const QString &defaultDirectory, const QStringList &printers,
                                   const QString &webAddress, QWidget *parent)
    : QMainWindow(parent), m_defaultDirectory(defaultDirectory), m_webAddress(webAddress)
{
    setObjectName(QStringLiteral("TfrmControlPanel"));
    setWindowTitle(QStringLiteral("Tolvane Utilities"));
    connect(addProgramMenu(*this, m_webAddress, {.separatorBeforeAbout = true}),
            &QAction::triggered, this, &TfrmControlPanel::About1Click);
    // The pages come before the sizing, because minimumSizeHint takes them into account.
    buildPages();
    // At least 800 by 600, with each side grown on its own: a hint of 900 by 500 gives 900 by 600.
    resize(QSize(800, 600).expandedTo(minimumSizeHint()));
    // availableGeometry leaves out task bars, so the window is centred in the part of the screen
    // left to programs.
    if (const QScreen *shown = screen())
        move(shown->availableGeometry().center() - rect().center());
    const labels::LabelPrintingStart start = labels::startLabelPrinting(
        dymoPrinter(printers), m_defaultDirectory, labels::LabelMessages::utilities());
    // A label problem is reported but does not stop the window from being built.
    for (const QString &problem : start.messages)
        showError(problem);
    m_dymo = start.available;
}

void TfrmControlPanel::setAboutBox(TfrmAboutBox *about)
{
    // Held in a QPointer, which turns null when the box is destroyed; About1Click tests it for
    // that reason.
    m_about = about;
}

void TfrmControlPanel::setProgressWindow(TfrmProgress *progress)
{
    m_grades->setProgressWindow(progress);
}

void TfrmControlPanel::buildPages()
{
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControlMain"));
    // Each page is made with the tab widget as its parent, so Qt deletes the pages with the
    // window.
    m_menu = new MainMenuPage(m_pages);
    m_grades = new GradeUpdatePage(m_pages);
    m_cards = new MemberCardsPage(m_pages);
    m_age = new AgeStatusPage(m_pages);
    m_stock = new StockUpdatePage(m_pages);
    m_pages->addTab(m_menu, QStringLiteral("Main Menu"));
    m_pages->addTab(m_grades, QStringLiteral("UPDATE GRADES"));
    m_pages->addTab(m_cards, QStringLiteral("Membership Cards"));
    m_pages->addTab(m_age, QStringLiteral("Age Update"));
    m_pages->addTab(m_stock, QStringLiteral("Stock Update"));
    setCentralWidget(m_pages);
    showPage(m_menu);
    connect(m_menu->gradesButton(), &QPushButton::clicked, this,
            &TfrmControlPanel::btnGradesClick);
    connect(m_menu->cardsButton(), &QPushButton::clicked, this,
            &TfrmControlPanel::btnCardsClick);
    connect(m_menu->ageStatusButton(), &QPushButton::clicked, this,
            &TfrmControlPanel::btnAgeStatusClick);
    connect(m_menu->stockUpdateButton(), &QPushButton::clicked, this,
            &TfrmControlPanel::btnStockUpdateClick);
    connect(m_grades, &GradeUpdatePage::finished, this, [this] { showPage(m_menu); });
    connect(m_cards, &MemberCardsPage::finished, this, [this] { showPage(m_menu); });
    connect(m_age, &AgeStatusPage::finished, this, [this] { showPage(m_menu); });
    connect(m_stock, &StockUpdatePage::finished, this, [this] { showPage(m_menu); });
}

void TfrmControlPanel::showPage(QWidget *page)
{
    showOnlyTab(m_pages, page);
}

bool TfrmControlPanel::FormShow()
{
    // A result above zero means a table failed. The return comes before any picker is filled.
    if (firstTableThatFailsToOpen(utilityTables()) > 0) {
        showError(QStringLiteral("Unable to open one or more tables. [L0417]"));
        return false;
    }
    m_cards->prepare();
    m_grades->fillGroupPicker();
    m_cards->fillGroupPicker();
    m_grades->fillGradePicker();
    showPage(m_menu);
    return true;
}

void TfrmControlPanel::btnGradesClick()
{
    m_grades->prepare();
    showPage(m_grades);
}

void TfrmControlPanel::btnCardsClick()
{
    // Prepared on every visit, besides the one time in FormShow.
    m_cards->prepare();
    showPage(m_cards);
}

void TfrmControlPanel::btnAgeStatusClick()
{
    m_age->prepare();
    showPage(m_age);
}

void TfrmControlPanel::btnStockUpdateClick()
{
    // The other three tasks switch pages unconditionally; here the page's own result decides.
    if (m_stock->btnStockUpdateClick())
        showPage(m_stock);
}

void TfrmControlPanel::About1Click()
{
    if (m_about)
        m_about->show();
}

} // namespace tolvane::utilities
