#include "office/ui/TfrmControlPanel.h"

#include "labels/core/LabelPrintingStart.h"
#include "members/ui/MemberEditor.h"
#include "members/ui/RememberedTextLists.h"
#include "office/core/OfficeTables.h"
#include "office/ui/ControlPanelPages.h"
#include "office/ui/TCentreDetailsEditor.h"
#include "office/ui/TCountiesEditor.h"
#include "office/ui/TFeesEditor.h"
#include "office/ui/TGradesEditor.h"
#include "office/ui/TGroupsEditor.h"
#include "office/ui/TInstructorEditor.h"
#include "office/ui/TMembershipTypesEditor.h"
#include "office/ui/TPaymentsEditor.h"
#include "platform/core/Clock.h"
#include "platform/core/Messages.h"
#include "storage/core/OpenTables.h"
#include "platform/core/WebAddress.h"
#include "platform/ui/Printers.h"
#include "platform/ui/QtLabelPrinter.h"
#include "platform/ui/WebAddressOpener.h"
#include "frame/core/MakerWebAddress.h"
#include "frame/ui/AboutBox.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLayout>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <type_traits>

namespace tolvane::office {

using members::RememberedField;

namespace {

// The hourglass while a page reads what it shows; the cursor comes back however the read ends.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace

TfrmControlPanel::TfrmControlPanel(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmControlPanel"));
    setWindowTitle(QStringLiteral("Tolvane Central"));
    resize(1280, 760);
    buildPages();
    buildMenus();

    m_defaultDirectory = QDir::currentPath();
    startLabelPrinting();
    m_registrationPeriod = startingRegistrationPeriod(clock::today());
    showHomePage();
}

void TfrmControlPanel::buildPages()
{
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControlMain"));
    m_pages->tabBar()->hide();
    setCentralWidget(m_pages);

    QWidget *home = makeHomePage(m_pages);
    m_pages->addTab(home, QStringLiteral("Home Page"));
    m_pages->addTab(makeMembersPage(m_pages), QStringLiteral("Personal"));
    m_pages->addTab(makePlainPage(m_pages, QStringLiteral("TabRegisters"),
                                  QStringLiteral("REGISTRATIONS"),
                                  QStringLiteral("btnCloseRegisters")),
                    QStringLiteral("Registrations"));
    m_pages->addTab(makeStockPage(m_pages), QStringLiteral("Stock Control"));
    m_pages->addTab(makePlainPage(m_pages, QStringLiteral("TabSheetDiary"),
                                  QStringLiteral("DIARY DATES"), QStringLiteral("btnCloseDiary")),
                    QStringLiteral("Events Diary"));
    QWidget *utilities = makeUtilitiesPage(m_pages);
    m_pages->addTab(utilities, QStringLiteral("Utilities"));
    QWidget *accounts = makeAccountsPage(m_pages);
    m_pages->addTab(accounts, QStringLiteral("Accounts & Invoices"));

    m_utilities = utilities->findChild<QTabWidget *>(QStringLiteral("PageControl2"));
    m_accounts = accounts->findChild<QTabWidget *>(QStringLiteral("PageControl3"));
    buildUtilities();
    buildMembersPage();
    sharePickers();

    const auto button = [this](const char *name) {
        return findChild<QPushButton *>(QLatin1StringView(name));
    };
    connect(button("btnMemberEnableEdit"), &QPushButton::clicked, this,
            &TfrmControlPanel::btnMemberEnableEditClick);
    connect(button("btnRegisterEnable"), &QPushButton::clicked, this,
            &TfrmControlPanel::btnRegisterEnableClick);
    connect(button("btnStockEditEnable"), &QPushButton::clicked, this,
            &TfrmControlPanel::btnStockEditEnableClick);
    connect(button("btnDiaryEDitEnable"), &QPushButton::clicked, this,
            &TfrmControlPanel::btnDiaryEDitEnableClick);
    connect(button("btnUtilEnable"), &QPushButton::clicked, this,
            &TfrmControlPanel::btnUtilEnableClick);
    connect(button("btnAccountEditEnable"), &QPushButton::clicked, this,
            &TfrmControlPanel::btnAccountEditEnableClick);
    for (const char *close :
         {"btnCloseRegisters", "btnCloseStock", "btnCloseDiary", "btnCloseAccounts"})
        connect(button(close), &QPushButton::clicked, this, &TfrmControlPanel::showHomePage);
}

void TfrmControlPanel::buildUtilities()
{
    m_centreDetails = new TCentreDetailsEditor;
    m_grades = new TGradesEditor;
    m_counties = new TCountiesEditor;
    m_fees = new TFeesEditor;
    m_payments = new TPaymentsEditor;
    m_groups = new TGroupsEditor;
    m_membershipTypes = new TMembershipTypesEditor;
    m_instructors = new TInstructorEditor;
    const auto place = [this](const char *caption, auto *editor) {
        placeUtilitiesPage(QLatin1StringView(caption), editor);
        connect(editor, &std::remove_pointer_t<decltype(editor)>::closeRequested, this,
                &TfrmControlPanel::showHomePage);
    };
    place("Centre Details Editor", m_centreDetails);
    place("Grades Editor", m_grades);
    place("Counties Editor", m_counties);
    place("Fees Editor", m_fees);
    place("Payments Editor", m_payments);
    place("Groups Editor", m_groups);
    place("Membership Types Editor", m_membershipTypes);
    place("Instructor Editor", m_instructors);

    connect(m_membershipTypes, &TMembershipTypesEditor::membershipTypesChanged, this,
            &TfrmControlPanel::LoadMembershipTypePickers);
    connect(m_groups, &TGroupsEditor::groupsChanged, this, [this] { LoadGroupPickers(); });
    connect(m_groups, &TGroupsEditor::groupDeleted, this, &TfrmControlPanel::groupDeleted);
    connect(m_groups, &TGroupsEditor::instructorPickerWanted, this,
            &TfrmControlPanel::LoadInstructorPicker);
    connect(this, &TfrmControlPanel::clubnumChanged, m_grades, &TGradesEditor::followGroup);
    connect(m_counties, &TCountiesEditor::countiesChanged, this, &TfrmControlPanel::loadCounties);
}

void TfrmControlPanel::buildMembersPage()
{
    m_memberEditor = new members::MemberEditor(members::MemberEditorSettings::memberOffice());
    m_memberEditor->leavePickersToHost();
    m_pages->findChild<QWidget *>(QStringLiteral("tabMembers"))
        ->layout()
        ->addWidget(m_memberEditor);
    connect(m_memberEditor, &members::MemberEditor::closeRequested, this,
            &TfrmControlPanel::showHomePage);
    connect(m_memberEditor, &members::MemberEditor::groupPickersWanted, this,
            &TfrmControlPanel::LoadGroupPickers);
}

// The pickers of the other pages, filled by this window's routines.
void TfrmControlPanel::sharePickers()
{
    for (QComboBox *picker : m_memberEditor->groupPickers())
        m_pickers.addGroupPicker(picker, WhenNoGroups::ShowNotAvailable);
    m_pickers.addGroupPicker(m_grades->groupPicker(), WhenNoGroups::StayEmpty);
    for (QComboBox *picker : m_memberEditor->membershipTypePickers())
        m_pickers.addMembershipTypePicker(picker);
    m_pickers.addInstructorPicker(m_groups->instructorPicker());
    m_pickers.addStockPicker(m_grades->stockPicker());
}

void TfrmControlPanel::buildMenus()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    QAction *printerSetup = file->addAction(QStringLiteral("Printer &Setup"));
    printerSetup->setObjectName(QStringLiteral("PrinterSetup1"));
    connect(printerSetup, &QAction::triggered, this, &TfrmControlPanel::PrinterSetup1Click);
    QAction *exit = file->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("Exit1"));
    connect(exit, &QAction::triggered, this, &TfrmControlPanel::Exit1Click);

    QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
    m_website = help->addAction(QStringLiteral("Velmar Software &Website"));
    m_website->setObjectName(QStringLiteral("VelmarWebsite"));
    // Only a web page can be opened: without an http or https address the item is out of use.
    m_website->setEnabled(webAddress(makerWebAddress()).has_value());
    connect(m_website, &QAction::triggered, this, &TfrmControlPanel::VelmarWebsiteClick);
    QAction *about = help->addAction(QStringLiteral("&About"));
    about->setObjectName(QStringLiteral("About1"));
    connect(about, &QAction::triggered, this, &TfrmControlPanel::About1Click);
}

// The label printer stands for the label software's objects: creating it cannot fail, so the
// label files are what can switch label printing off.
void TfrmControlPanel::startLabelPrinting()
{
    const QString printer = dymoPrinter();
    const labels::LabelPrintingStart start = labels::startLabelPrinting(
        printer, m_defaultDirectory, labels::LabelMessages::memberOffice());
    for (const QString &message : start.messages)
        showError(message);
    if (start.available)
        m_labelPrinter = std::make_unique<QtLabelPrinter>(printer);
    findChild<QPushButton *>(QStringLiteral("btnPrePurchase"))->setEnabled(start.available);
}

void TfrmControlPanel::setAboutBox(TfrmAboutBox *aboutBox)
{
    m_aboutBox = aboutBox;
}

void TfrmControlPanel::placeUtilitiesPage(const QString &caption, QWidget *page)
{
    office::placeUtilitiesPage(*m_utilities, caption, page);
}

void TfrmControlPanel::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    if (!firstShowing()) {
        // The program ends once its event loop runs; until then nothing else happens here.
        QMetaObject::invokeMethod(this, &TfrmControlPanel::endProgram, Qt::QueuedConnection);
    }
}

bool TfrmControlPanel::firstShowing()
{
    if (firstTableThatFailsToOpen(officeTables()) != 0) {
        showError(QStringLiteral("There was a problem opening one or more tables. [TL:L1334]"));
        return false;
    }
    LoadMembershipTypePickers();
    LoadStockPicker();
    LoadGroupPickers();

    const DbExpected<QMap<RememberedField, QStringList>> texts = rememberedTextsAtStart();
    if (texts)
        m_rememberedTexts = *texts;
    else
        showError(texts.error().text);
    const DbExpected<QStringList> categories = stockCategoryTexts();
    if (categories)
        m_stockCategories = *categories;
    else
        showError(categories.error().text);

    members::addRememberedTexts(*m_memberEditor->townBox(),
                                m_rememberedTexts.value(RememberedField::Town));
    members::addRememberedTexts(*m_memberEditor->awardDescriptionBox(),
                                m_rememberedTexts.value(RememberedField::AwardDescription));
    loadCounties();
    for (const DbResult &read : {m_counties->refresh(), m_fees->refresh(), m_groups->refresh()}) {
        if (!read)
            showError(read.error().text);
    }
    m_centreDetails->refresh();
    m_membershipTypes->refresh();
    m_instructors->refresh();
    return true;
}

void TfrmControlPanel::loadCounties()
{
    if (const DbResult read = m_memberEditor->loadCounties(); !read)
        showError(read.error().text);
}

void TfrmControlPanel::endProgram()
{
    hide();
    QCoreApplication::exit(TablesNotOpenedExitCode);
}

void TfrmControlPanel::LoadGroupPickers(members::GroupTypeFilter filter)
{
    refillGroupPickers(filter);
}

bool TfrmControlPanel::refillGroupPickers(members::GroupTypeFilter filter)
{
    const std::optional<qint32> chosen = m_pickers.loadGroups(filter);
    setClubnum(chosen.value_or(0));
    return chosen.has_value();
}

void TfrmControlPanel::groupDeleted()
{
    if (!refillGroupPickers(members::GroupTypeFilter::All))
        showError(QStringLiteral(
            "Unable to load combo boxes with GROUP names after deleting. [TL:L5462]"));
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
    m_clubnum = group;
    Q_EMIT clubnumChanged(group);
}

void TfrmControlPanel::showPage(const QString &name)
{
    m_pages->setCurrentWidget(m_pages->findChild<QWidget *>(name));
}

void TfrmControlPanel::showHomePage()
{
    m_accounts->hide();
    showPage(QStringLiteral("tsControl"));
}

void TfrmControlPanel::btnMemberEnableEditClick()
{
    showPage(QStringLiteral("tabMembers"));
    m_memberEditor->btnMemberEnableEditClick();
}

void TfrmControlPanel::btnRegisterEnableClick()
{
    const WaitCursor waiting;
    const DbExpected<QList<Row>> members = membersInTraining();
    if (!members) {
        showError(members.error().text);
        return;
    }
    if (members->isEmpty()) {
        showError(QStringLiteral("There are no members to display [TL:L9838]"));
        return;
    }
    showPage(QStringLiteral("TabRegisters"));
}

void TfrmControlPanel::btnStockEditEnableClick()
{
    showPage(QStringLiteral("tabStock"));
}

void TfrmControlPanel::btnDiaryEDitEnableClick()
{
    showPage(QStringLiteral("TabSheetDiary"));
}

void TfrmControlPanel::btnUtilEnableClick()
{
    m_utilities->setCurrentIndex(0);
    if (const DbResult weekly = m_payments->showWeekly(); !weekly)
        showError(weekly.error().text);
    showPage(QStringLiteral("tabUtils"));
}

void TfrmControlPanel::btnAccountEditEnableClick()
{
    m_accounts->setCurrentIndex(0);
    m_accounts->show();
    showPage(QStringLiteral("tabAccounts"));
}

void TfrmControlPanel::PrinterSetup1Click()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    dialog.exec();
}

void TfrmControlPanel::Exit1Click()
{
    close();
}

void TfrmControlPanel::VelmarWebsiteClick()
{
    openWebAddress(makerWebAddress());
}

void TfrmControlPanel::About1Click()
{
    if (m_aboutBox)
        m_aboutBox->exec();
}

} // namespace tolvane::office
