/*
 * Puts the agreement and the table pages into one tab widget and carries a choice of member from
 * the member page to the history pages. Agreeing reveals the table pages, and each page without a
 * member field is read when it first becomes current. A new current row on the member grid leads
 * to showMember, which sets the member on each history page and reads it again. A step asked for
 * on a history page moves the member grid, so it takes the same path. Rows in edit are written
 * before stepping or closing.
 */
#include "desktop/ui/TfrmControlPanel.h"

#include "desktop/core/CardTags.h"
#include "desktop/core/DesktopTables.h"
#include "desktop/core/GridPages.h"
#include "desktop/ui/AgreementPage.h"
#include "desktop/ui/DesktopGrid.h"
#include "desktop/ui/GridPage.h"
#include "desktop/ui/TabColumns.h"
#include "frame/ui/AboutBox.h"
#include "frame/ui/ProgramMenu.h"
#include "platform/core/Messages.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QTabWidget>

namespace tolvane::desktop {

TfrmControlPanel::TfrmControlPanel(const QString &defaultDirectory, const QString &webAddress,
                                   QWidget *parent)
    : QMainWindow(parent), m_defaultDirectory(defaultDirectory), m_webAddress(webAddress),
      m_pages(new QTabWidget(this))
{
    setObjectName(QStringLiteral("TfrmControlPanel"));
    setWindowTitle(QStringLiteral("Tolvane DB Desktop"));
    connect(addProgramMenu(*this, m_webAddress, {.separatorBeforeAbout = true}),
            &QAction::triggered, this, &TfrmControlPanel::About1Click);
    // This must come before the layout below, because it also creates m_tabs.
    buildPages();
    auto *central = new QWidget(this);
    auto *layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_tabs, 0, Qt::AlignTop);
    layout->addWidget(m_pages, 1);
    setCentralWidget(central);
    // The window was laid out for a 1288 x 768 screen; it keeps its share of a larger one.
    QSize size(1000, 660);
    if (const QScreen *shown = screen()) {
        const QRect available = shown->availableGeometry();
        // An available area of 1920 x 1040 gives 1003 x 695, just above the least size of 1000 x
        // 660. The last bound wins over that least size, so on an 800 x 600 area the window is 800
        // x 600.
        size = size.expandedTo(
                       QSize(available.width() * 673 / 1288, available.height() * 425 / 768 + 120))
                   .boundedTo(available.size());
        resize(size);
        // The window is resized first, so that rect() already has the new size when the centre is
        // worked out.
        move(available.center() - rect().center());
    } else {
        resize(size);
    }
}

void TfrmControlPanel::buildPages()
{
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    for (const GridPageSetup &setup : gridPages()) {
        // Adding the agreement raises the count, so this holds once at most. The position must be
        // lower than the number of table pages, or the loop ends before the agreement is made.
        if (m_pages->count() == agreementTabPosition) {
            m_agreement = new AgreementPage(m_pages);
            m_pages->addTab(m_agreement, QStringLiteral("Useage Agreement"));
            connect(m_agreement, &AgreementPage::agreed, this, &TfrmControlPanel::btnYESClick);
            connect(m_agreement, &AgreementPage::declined, this, &TfrmControlPanel::btnNOClick);
        }
        auto *model = new GridModel(setup, this);
        auto *page = new GridPage(setup, *model, m_pages);
        m_models.append(model);
        m_gridPages.append(page);
        // Pages with a member field are left out, because showMember reads them whenever the
        // member changes.
        if (!setup.memberField)
            m_unread.append(page);
        m_pages->addTab(page, setup.caption);
        if (setup.resetTagButton) {
            m_members = page;
            connect(page, &GridPage::resetTagRequested, this, &TfrmControlPanel::BitBtn1Click);
        }
        connect(page, &GridPage::memberStepRequested, this, &TfrmControlPanel::stepMember);
    }
    // One setup must have had the reset button, since that is what sets m_members.
    connect(m_members->grid(), &DesktopGrid::currentRowChanged, this,
            &TfrmControlPanel::showMember);
    // Until Yes the tables' pages are hidden and disabled: keys such as Ctrl+Tab step over
    // a disabled tab, not over a hidden one.
    for (int tab = 0; tab < m_pages->count(); ++tab) {
        const bool agreement = m_pages->widget(tab) == m_agreement;
        m_pages->setTabVisible(tab, agreement);
        m_pages->setTabEnabled(tab, agreement);
    }
    m_pages->setCurrentWidget(m_agreement);
    // Connected only now, because adding the first tab already makes it current and would have
    // read its table.
    connect(m_pages, &QTabWidget::currentChanged, this, &TfrmControlPanel::readOnFirstShowing);
    // The tab buttons come last: their constructor makes one for each tab present and lays out
    // those visible at that moment.
    m_tabs = new TabColumns(*m_pages, this);
}

void TfrmControlPanel::readOnFirstShowing(int tab)
{
    // The cast gives null for the agreement page. Removing the page from the list succeeds once,
    // so coming back to it does not read it again.
    auto *page = qobject_cast<GridPage *>(m_pages->widget(tab));
    if (page && m_unread.removeOne(page))
        page->grid()->reload();
}

GridPage *TfrmControlPanel::gridPage(const QString &caption) const
{
    for (GridPage *page : m_gridPages) {
        if (page->setup().caption == caption)
            return page;
    }
    return nullptr;
}

void TfrmControlPanel::setAboutBox(TfrmAboutBox *about)
{
    m_about = about;
}

bool TfrmControlPanel::FormShow()
{
    if (const Result<> opened = openDesktopTables(); !opened) {
        showFailure(opened.failure());
        return false;
    }
    m_pages->setCurrentWidget(m_agreement);
    m_agreement->setFocus();
    return true;
}

void TfrmControlPanel::btnYESClick()
{
    // The member page becomes current before the agreement's tab is hidden, so that no other
    // page is shown, and read, on the way.
    for (int tab = 0; tab < m_pages->count(); ++tab) {
        m_pages->setTabVisible(tab, true);
        m_pages->setTabEnabled(tab, true);
    }
    // The page change reads the member table through readOnFirstShowing, so a current row, if
    // there is one, is known when showMember is called below.
    m_pages->setCurrentWidget(m_members);
    m_pages->setTabVisible(m_pages->indexOf(m_agreement), false);
    m_pages->setTabEnabled(m_pages->indexOf(m_agreement), false);
    // The buttons do not follow the visibility of tabs by themselves.
    m_tabs->showTabs();
    // Called directly so that the history pages are set even when the member table is empty: row
    // -1 gives them no member and a blank name.
    showMember(m_members->grid()->currentRow());
}

bool TfrmControlPanel::finishBeforeClosing()
{
    // Stops at the first refused row and brings its page forward, so that the user sees what to
    // correct. Rows written before it stay written.
    for (GridPage *page : m_gridPages) {
        if (!page->grid()->finishEdit()) {
            m_pages->setCurrentWidget(page);
            return false;
        }
    }
    return true;
}

void TfrmControlPanel::btnNOClick()
{
    // Declining ends the program without its closing question: nothing was shown to keep.
    hide();
    QCoreApplication::exit(0);
}

void TfrmControlPanel::showMember(int position)
{
    namespace pd = fields::personaldetails;
    const GridModel &members = m_members->grid()->gridModel();
    std::optional<qint32> member;
    QString name;
    // A position outside the rows, or a row whose key is null, leaves the member unset and the
    // name empty.
    if (position >= 0 && position < members.rowCount() &&
        !members.value(position, pd::PersonalUnique).isNull()) {
        member = members.value(position, pd::PersonalUnique).toInt();
        name = members.value(position, pd::Firstname).toString() + QLatin1Char(' ') +
               members.value(position, pd::Surname).toString();
    }
    for (GridPage *page : m_gridPages) {
        if (!page->setup().memberField)
            continue;
        // A history row being edited is written before the rows of another member are shown.
        page->grid()->finishEdit();
        // The member is set before the reload, so that the rows read are those of the new member.
        // A failure on one page is shown and the loop goes on to the others.
        if (const Result<> shown = page->grid()->gridModel().showMember(member); !shown)
            showFailure(shown.failure());
        page->grid()->reload();
        page->showMemberName(name);
    }
}

void TfrmControlPanel::stepMember(NavigatorBar::Button step)
{
    // A refused history row keeps its member until it is corrected or cancelled.
    for (GridPage *page : m_gridPages) {
        // All history pages are asked before the member moves, because the move changes the rows
        // of every one of them.
        if (page->setup().memberField && !page->grid()->finishEdit())
            return;
    }
    m_members->grid()->act(step);
}

void TfrmControlPanel::BitBtn1Click()
{
    if (const Result<> reset = resetCardTags(); !reset)
        showFailure(reset.failure());
    // The tags are reset without going through the grid's model, so its rows must be read again to
    // show the result.
    m_members->grid()->reload();
}

void TfrmControlPanel::About1Click()
{
    // Null until setAboutBox is called, and again once the box is destroyed.
    if (m_about)
        m_about->show();
}

} // namespace tolvane::desktop
