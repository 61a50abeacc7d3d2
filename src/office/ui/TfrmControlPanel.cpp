/*
 * Runs the main window: it builds the pages in a tab widget with a hidden tab bar, wires their
 * requests to its slots and fills the pickers they share. Construction sets up label printing and
 * the pages, while the tables are checked and the lists read when the window is first shown. Later
 * changes in the utilities editors come back as signals that refill the pickers and lists
 * depending on them. Leaving a page leads through showHomePage(), and a table that cannot be
 * opened at the start ends the program with its own exit code.
 */
#include "office/ui/TfrmControlPanel.h"

#include "frame/core/MakerWebAddress.h"
#include "frame/ui/AboutBox.h"
#include "frame/ui/ProgramMenu.h"
#include "frame/ui/WindowPlacement.h"
#include "labels/core/LabelPrintingStart.h"
#include "members/ui/MemberEditor.h"
#include "members/ui/RememberedTextLists.h"
#include "office/core/OfficeTables.h"
#include "office/ui/AccountsPage.h"
#include "office/ui/DiaryPage.h"
#include "office/ui/HomePage.h"
#include "office/ui/RegistrationsPage.h"
#include "office/ui/StockPage.h"
#include "office/ui/TCountiesEditor.h"
#include "office/ui/TGradesEditor.h"
#include "office/ui/TGroupsEditor.h"
#include "office/ui/TMembershipTypesEditor.h"
#include "office/ui/TStockCategoriesEditor.h"
#include "office/ui/TSupplierEditor.h"
#include "office/ui/UtilitiesPage.h"
#include "platform/core/Clock.h"
#include "platform/core/Messages.h"
#include "platform/ui/Printers.h"
#include "platform/ui/QtLabelPrinter.h"
#include "storage/core/OpenTables.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tolvane::office {

using members::RememberedField;

// The order matters. The directory is needed by startLabelPrinting(), and the label printer must
// be settled before buildPages() passes it to the stock page. The last two calls use the accounts
// page, so they must follow buildPages().
TfrmControlPanel::TfrmControlPanel(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmControlPanel"));
    setWindowTitle(QStringLiteral("Tolvane Central"));
    // Read once, so a later change of the current directory does not alter the folder that label
    // printing and the stock page work with.
    m_defaultDirectory = QDir::currentPath();
    startLabelPrinting();
    buildPages();
    connect(addProgramMenu(*this, makerWebAddress()), &QAction::triggered, this,
            &TfrmControlPanel::About1Click);
    placeOnScreen(*this, QSize(1280, 760));
    m_accounts->chooseMonth(clock::today().year(), clock::today().month());
    showHomePage();
}

// All pages must exist before sharePickers() and connectUtilities() run, because both reach into
// the pages' own widgets and editors.
void TfrmControlPanel::buildPages()
{
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControlMain"));
    // With the tab bar hidden, the home page's buttons and the pages' close requests do the
    // switching, through showPage().
    m_pages->tabBar()->hide();
    setCentralWidget(m_pages);

    m_home = new HomePage(m_pages);
    m_registrations = new RegistrationsPage(startingRegistrationPeriod(clock::today()), m_pages);
    // The stock page gets a plain pointer; the window keeps ownership of the printer. The pointer
    // is null when label printing is not available.
    m_stock = new StockPage(m_labelPrinter.get(), m_defaultDirectory, m_pages);
    m_diary = new DiaryPage(clock::today(), m_pages);
    m_utilities = new UtilitiesPage(m_pages);
    m_accounts = new AccountsPage(m_pages);
    m_pages->addTab(m_home, QStringLiteral("Home Page"));
    // makeMembersPage() also sets m_members and m_memberEditor, which sharePickers() and
    // showPage() rely on.
    m_pages->addTab(makeMembersPage(), QStringLiteral("Personal"));
    m_pages->addTab(m_registrations, QStringLiteral("Registrations"));
    m_pages->addTab(m_stock, QStringLiteral("Stock Control"));
    m_pages->addTab(m_diary, QStringLiteral("Events Diary"));
    m_pages->addTab(m_utilities, QStringLiteral("Utilities"));
    m_pages->addTab(m_accounts, QStringLiteral("Accounts & Invoices"));
    sharePickers();
    connectUtilities();

    connect(m_home, &HomePage::membersRequested, this, &TfrmControlPanel::btnMemberEnableEditClick);
    connect(m_home, &HomePage::registrationsRequested, this,
            &TfrmControlPanel::btnRegisterEnableClick);
    connect(m_home, &HomePage::stockRequested, this, &TfrmControlPanel::btnStockEditEnableClick);
    connect(m_home, &HomePage::diaryRequested, this, &TfrmControlPanel::btnDiaryEDitEnableClick);
    connect(m_home, &HomePage::utilitiesRequested, this, &TfrmControlPanel::btnUtilEnableClick);
    connect(m_home, &HomePage::accountsRequested, this,
            &TfrmControlPanel::btnAccountEditEnableClick);
    connect(m_registrations, &RegistrationsPage::closeRequested, this,
            &TfrmControlPanel::showHomePage);
    connect(m_stock, &StockPage::closeRequested, this, &TfrmControlPanel::showHomePage);
    connect(m_stock, &StockPage::itemsChanged, this, &TfrmControlPanel::LoadStockPicker);
    connect(m_diary, &DiaryPage::closeRequested, this, &TfrmControlPanel::showHomePage);
    connect(m_utilities, &UtilitiesPage::closeRequested, this, &TfrmControlPanel::showHomePage);
    connect(m_accounts, &AccountsPage::closeRequested, this, &TfrmControlPanel::showHomePage);
}

void TfrmControlPanel::connectUtilities()
{
    using refeditor::ReferenceEditor;
    connect(m_utilities->membershipTypes(), &ReferenceEditor::stored, this,
            &TfrmControlPanel::LoadMembershipTypePickers);
    // A deleted type must not stay choosable.
    connect(m_utilities->membershipTypes(), &ReferenceEditor::deleted, this,
            &TfrmControlPanel::LoadMembershipTypePickers);
    // A failed refill after a delete says so once, in the refill's own message.
    for (auto changed : {&ReferenceEditor::stored, &ReferenceEditor::deleted})
        connect(m_utilities->groups(), changed, this, [this] { LoadGroupPickers(); });
    // firstShowing() does not fill the instructor picker; it is filled when the groups editor asks
    // for it.
    connect(m_utilities->groups(), &TGroupsEditor::instructorPickerWanted, this,
            &TfrmControlPanel::LoadInstructorPicker);
    // This closes a chain: a stored or deleted group refills the group pickers, LoadGroupPickers()
    // sets the group number, and the signal brings the grades editor into line.
    connect(this, &TfrmControlPanel::clubnumChanged, m_utilities->grades(),
            &TGradesEditor::followGroup);
    for (auto changed : {&ReferenceEditor::stored, &ReferenceEditor::deleted})
        connect(m_utilities->counties(), changed, this, &TfrmControlPanel::loadCounties);
    for (auto changed : {&ReferenceEditor::stored, &ReferenceEditor::deleted})
        connect(m_utilities->stockCategories(), changed, this,
                &TfrmControlPanel::loadStockCategories);
    // Connected straight to the stock page, because the window keeps no supplier list of its own.
    connect(m_utilities->suppliers(), &ReferenceEditor::stored, m_stock,
            &StockPage::reloadSuppliers);
}

// The member page tabMembers: the member record editor, whose pickers this window fills.
QWidget *TfrmControlPanel::makeMembersPage()
{
    auto *page = new QWidget(m_pages);
    page->setObjectName(QStringLiteral("tabMembers"));
    // Created without a parent. Adding it to the page's layout below makes it a child of the page,
    // which then owns it.
    m_memberEditor = new members::MemberEditor(members::MemberEditorSettings::memberOffice());
    m_memberEditor->leavePickersToHost();
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_memberEditor);
    connect(m_memberEditor, &members::MemberEditor::closeRequested, this,
            &TfrmControlPanel::showHomePage);
    // The signal supplies the group type filter, so the member editor decides which groups are
    // loaded. A change in the groups editor, in contrast, refills the pickers with the default
    // filter, All.
    connect(m_memberEditor, &members::MemberEditor::groupPickersWanted, this,
            &TfrmControlPanel::LoadGroupPickers);
    m_members = page;
    return page;
}

// The pickers of the other pages, filled by this window's routines.
void TfrmControlPanel::sharePickers()
{
    for (QComboBox *picker : m_memberEditor->groupPickers())
        m_pickers.addGroupPicker(picker, WhenNoGroups::ShowNotAvailable);
    // The grades editor's picker stays empty when there are no groups, unlike the other group
    // pickers registered here.
    m_pickers.addGroupPicker(m_utilities->grades()->groupPicker(), WhenNoGroups::StayEmpty);
    m_pickers.addGroupPicker(m_accounts->invoiceGroupPicker(), WhenNoGroups::ShowNotAvailable);
    for (QComboBox *picker : m_memberEditor->membershipTypePickers())
        m_pickers.addMembershipTypePicker(picker);
    m_pickers.addInstructorPicker(m_utilities->groups()->instructorPicker());
    m_pickers.addStockPicker(m_utilities->grades()->stockPicker());
}

QTabWidget *TfrmControlPanel::PageControl2() const
{
    return m_utilities->tabs();
}

// The label printer stands for the label software's objects: creating it cannot fail, so the
// label files are what can switch label printing off.
void TfrmControlPanel::startLabelPrinting()
{
    const QString printer = dymoPrinter();
    const labels::LabelPrintingStart start = labels::startLabelPrinting(
        printer, m_defaultDirectory, labels::LabelMessages::memberOffice());
    // Messages are shown whether or not printing is available, so a start can report something and
    // still get a printer. This happens during construction, before the window is visible.
    for (const QString &message : start.messages)
        showError(message);
    // Otherwise the pointer stays null, which labelPrintingAvailable() reports as false.
    if (start.available)
        m_labelPrinter = std::make_unique<QtLabelPrinter>(printer);
}

void TfrmControlPanel::setAboutBox(TfrmAboutBox *aboutBox)
{
    m_aboutBox = aboutBox;
}

// Show events can come more than once in a window's life, for instance after hiding, so the
// loading is guarded by m_shown.
void TfrmControlPanel::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_shown)
        return;
    // Set before the loading starts, so a show event that arrives while firstShowing() is still
    // running does not begin it again.
    m_shown = true;
    if (!firstShowing()) {
        // The program ends once its event loop runs; until then nothing else happens here.
        QMetaObject::invokeMethod(this, &TfrmControlPanel::endProgram, Qt::QueuedConnection);
    }
}

// Only a table that fails to open makes this return false. A list that cannot be read afterwards
// is reported, and the loading goes on with the next one.
bool TfrmControlPanel::firstShowing()
{
    // Zero means that all tables opened. This check comes first because everything below reads
    // from them.
    if (firstTableThatFailsToOpen(officeTables()) != 0) {
        showError(QStringLiteral("There was a problem opening one or more tables. [TL:L1334]"));
        return false;
    }
    LoadMembershipTypePickers();
    LoadStockPicker();
    // This also sets the group number and emits clubnumChanged, so the grades editor is served
    // here and not by readLists() below.
    LoadGroupPickers();

    // On failure the map stays empty, so value() gives empty lists below and the three boxes get
    // no remembered texts.
    const Result<QMap<RememberedField, QStringList>> texts = rememberedTextsAtStart();
    if (texts)
        m_rememberedTexts = *texts;
    else
        showFailure(texts.failure());
    loadStockCategories();

    members::addRememberedTexts(*m_accounts->accountTextBox(),
                                m_rememberedTexts.value(RememberedField::AccountText));
    members::addRememberedTexts(*m_memberEditor->townBox(),
                                m_rememberedTexts.value(RememberedField::Town));
    members::addRememberedTexts(*m_memberEditor->awardDescriptionBox(),
                                m_rememberedTexts.value(RememberedField::AwardDescription));
    loadCounties();
    m_utilities->readLists();
    return true;
}

void TfrmControlPanel::loadCounties()
{
    if (const Result<> read = m_memberEditor->loadCounties(); !read)
        showFailure(read.failure());
}

// The stock categories, for the stock editor's category box.
void TfrmControlPanel::loadStockCategories()
{
    // A failed read returns early and leaves both the kept list and the stock editor's categories
    // as they were.
    const Result<QStringList> categories = stockCategoryTexts();
    if (!categories) {
        showFailure(categories.failure());
        return;
    }
    m_stockCategories = *categories;
    m_stock->setCategories(m_stockCategories);
}

// Must run from the event loop, since exit() has no effect before the loop has started;
// showEvent() therefore queues the call. The code passed here becomes the return value of exec().
void TfrmControlPanel::endProgram()
{
    hide();
    QCoreApplication::exit(TablesNotOpenedExitCode);
}

void TfrmControlPanel::LoadGroupPickers(members::GroupTypeFilter filter)
{
    // Without a group from loadGroups() the number becomes 0. It is announced all the same, so
    // that the grades editor does not stay on a group that is gone.
    setClubnum(m_pickers.loadGroups(filter).value_or(0));
}

void TfrmControlPanel::LoadMembershipTypePickers()
{
    m_pickers.loadMembershipTypes();
}

void TfrmControlPanel::LoadInstructorPicker()
{
    m_pickers.loadInstructors();
}

void TfrmControlPanel::LoadStockPicker()
{
    m_pickers.loadStock();
}

void TfrmControlPanel::setClubnum(qint32 group)
{
    // Stored before the signal goes out, so a receiver that asks clubnum() already gets the new
    // number.
    m_clubnum = group;
    Q_EMIT clubnumChanged(group);
}

// The widget must be one of the tabs added in buildPages(). For the member editor that is the
// surrounding page m_members, not m_memberEditor.
void TfrmControlPanel::showPage(QWidget *page)
{
    m_pages->setCurrentWidget(page);
}

void TfrmControlPanel::showHomePage()
{
    // Called whichever page is being left, and also at the end of construction, so leave() has to
    // cope with accounts that were never opened.
    m_accounts->leave();
    showPage(m_home);
}

void TfrmControlPanel::btnMemberEnableEditClick()
{
    showPage(m_members);
    m_memberEditor->btnMemberEnableEditClick();
}

// Turns to the page only when open() succeeds and yields true. After a failure, or when there are
// no members, a message is shown and the current page stays.
void TfrmControlPanel::btnRegisterEnableClick()
{
    const Result<bool> opened = m_registrations->open();
    if (!opened) {
        showFailure(opened.failure());
        return;
    }
    // The first test tells only whether the call succeeded; the dereferenced value tells whether
    // there is anything to display.
    if (!*opened) {
        showError(QStringLiteral("There are no members to display [TL:L9838]"));
        return;
    }
    showPage(m_registrations);
}

void TfrmControlPanel::btnStockEditEnableClick()
{
    m_stock->open();
    showPage(m_stock);
}

void TfrmControlPanel::btnDiaryEDitEnableClick()
{
    m_diary->open();
    showPage(m_diary);
}

void TfrmControlPanel::btnUtilEnableClick()
{
    m_utilities->open();
    showPage(m_utilities);
}

void TfrmControlPanel::btnAccountEditEnableClick()
{
    // The counterpart is leave(), which showHomePage() calls.
    m_accounts->open();
    showPage(m_accounts);
}

void TfrmControlPanel::About1Click()
{
    // The pointer is a QPointer, so this test covers both a box that was never set and one that
    // has since been deleted.
    if (m_aboutBox)
        m_aboutBox->exec();
}

} // namespace tolvane::office
