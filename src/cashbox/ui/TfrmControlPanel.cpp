/*
 * Builds the front desk's window with a tab page for each task, wires the pages' signals to its
 * own methods and decides there which page comes into view. Use starts with FormShow, which opens
 * the tables and fills the pickers; btnCashBookClick then hands a desk, made of a day and a group,
 * to the booking page. BookingPages is given m_session, and the ways on to the finish, fees, stock
 * and order pages read the desk from that same session. After a paid fee, a stock sale or an
 * order, the window tells the booking page to refresh its totals.
 */
#include "cashbox/ui/TfrmControlPanel.h"

#include "cashbox/core/CashboxTables.h"
#include "cashbox/core/Desk.h"
#include "cashbox/core/DeskPickers.h"
#include "cashbox/core/OpenSessions.h"
#include "cashbox/ui/BookingInPage.h"
#include "cashbox/ui/BookingPages.h"
#include "cashbox/ui/EndOfDayPage.h"
#include "cashbox/ui/FeesOwingPage.h"
#include "cashbox/ui/FinishPage.h"
#include "cashbox/ui/HomePage.h"
#include "cashbox/ui/MembershipCardReport.h"
#include "cashbox/ui/MinimumPayment.h"
#include "cashbox/ui/OnlyTab.h"
#include "cashbox/ui/OrderStockPage.h"
#include "cashbox/ui/StockPage.h"
#include "cashbox/ui/WaitCursor.h"
#include "frame/ui/AboutBox.h"
#include "frame/ui/ProgramMenu.h"
#include "frame/ui/WindowPlacement.h"
#include "labels/core/LabelPrintingStart.h"
#include "members/core/MemberLookups.h"
#include "members/ui/MemberEditor.h"
#include "platform/core/Clock.h"
#include "platform/core/Messages.h"
#include "platform/ui/Printers.h"
#include "platform/ui/QtLabelPrinter.h"
#include "platform/ui/ShowReport.h"
#include "storage/core/Fields.h"
#include "storage/core/OpenTables.h"

#include <QAction>
#include <QGuiApplication>
#include <QPushButton>
#include <QTabWidget>

namespace tolvane::cashbox {

// m_session asks its yes/no questions through the function given here, so the session itself needs
// no window. The pages are built before checkDymo runs, because checkDymo writes its outcome into
// m_booking and m_home.
TfrmControlPanel::TfrmControlPanel(const QString &defaultDirectory, const QStringList &printers,
                                   const QString &webAddress,
                                   const LabelPrinterMaker &makeLabelPrinter, QWidget *parent)
    : QMainWindow(parent), m_defaultDirectory(defaultDirectory), m_webAddress(webAddress),
      m_session([](const QString &question) { return askYesNo(question); })
{
    setObjectName(QStringLiteral("TfrmControlPanel"));
    setWindowTitle(QStringLiteral("Tolvane Cashbox"));
    connect(addProgramMenu(*this, m_webAddress, {.separatorBeforeAbout = true}),
            &QAction::triggered, this, &TfrmControlPanel::About1Click);
    buildPages();
    placeOnScreen(*this, QSize(900, 680));
    checkDymo(printers, makeLabelPrinter);
}

// Members are destroyed before the QWidget base deletes its children, so m_session and
// m_labelPrinter are gone when the pages' destructors run; those destructors must not use them.
TfrmControlPanel::~TfrmControlPanel() = default;

void TfrmControlPanel::setAboutBox(TfrmAboutBox *about)
{
    // The box is not owned here. The QPointer turns null when the box is destroyed, which
    // About1Click relies on.
    m_about = about;
}

void TfrmControlPanel::setFinishDialog(TfrmFinishCB *dialog)
{
    // The dialog goes straight to the Finish page and no copy of the pointer is kept in this
    // window.
    m_finish->setFinishDialog(dialog);
}

QWidget *TfrmControlPanel::emptyPage(const char *name, const QString &caption)
{
    auto *page = new QWidget(m_pages);
    page->setObjectName(QString::fromLatin1(name));
    m_pages->addTab(page, caption);
    return page;
}

// Adding a page to m_pages makes the tab widget its owner, so none is deleted by hand. Tab order
// follows the addTab calls, not construction: m_booking is made second but added sixth.
// connectPages comes last because it dereferences the page pointers set here.
void TfrmControlPanel::buildPages()
{
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControlMain"));
    m_pages->setTabPosition(QTabWidget::West);
    m_home = new HomePage(m_pages);
    m_booking = new BookingPages(m_session, m_pages);
    m_pages->addTab(m_home, QStringLiteral("HOME PAGE"));
    // makeMemberPage also sets m_memberPage and m_memberEditor, which FormShow and
    // showMemberRecords use later.
    m_pages->addTab(makeMemberPage(), QStringLiteral("Personal Details"));
    m_stock = new StockPage(m_pages);
    m_pages->addTab(m_stock, QStringLiteral("Sell Stock"));
    m_finish = new FinishPage(m_pages);
    m_pages->addTab(m_finish, QStringLiteral("Finish"));
    m_owing = new FeesOwingPage(m_pages);
    m_pages->addTab(m_owing, QStringLiteral("Fees Owing"));
    m_pages->addTab(m_booking, QStringLiteral("Booking In"));
    m_endOfDay = new EndOfDayPage(m_pages);
    m_pages->addTab(m_endOfDay, QStringLiteral("End of Day"));
    // Cash reconciling is not offered: its button stays disabled, so the page is never shown.
    emptyPage("tsEndOfDay2", QStringLiteral("Reconcile Cash"));
    m_orders = new OrderStockPage(m_pages);
    m_pages->addTab(m_orders, QStringLiteral("Out of Stock or Non Stock Sale"));
    setCentralWidget(m_pages);
    showPage(m_home);
    connectPages();
}

// Links the pages through this window, so that a change of page or a refresh of totals caused by
// another page is decided in one place.
void TfrmControlPanel::connectPages()
{
    connect(m_home->enterButton(), &QPushButton::clicked, this,
            &TfrmControlPanel::btnCashBookClick);
    connect(m_home->endOfDayButton(), &QPushButton::clicked, this,
            &TfrmControlPanel::showEndOfDayPage);
    connect(m_booking, &BookingPages::finishSessionRequested, this,
            &TfrmControlPanel::showFinishPage);
    connect(m_booking, &BookingPages::minimumPaymentRequested, this,
            &TfrmControlPanel::payMinimumFee);
    connect(m_booking, &BookingPages::feesOwingRequested, this,
            &TfrmControlPanel::showFeesOwingPage);
    connect(m_booking, &BookingPages::addMemberRequested, this,
            &TfrmControlPanel::showMemberRecords);
    connect(m_booking, &BookingPages::stockSaleRequested, this, &TfrmControlPanel::showStockPage);
    connect(m_booking, &BookingPages::stockBarcodeScanned, this,
            &TfrmControlPanel::startStockSaleFromBarcode);
    connect(m_finish, &FinishPage::finished, this, [this] { showPage(m_home); });
    connect(m_owing, &FeesOwingPage::feePaid, this, &TfrmControlPanel::feePaid);
    connect(m_owing, &FeesOwingPage::back, this, &TfrmControlPanel::feesOwingBack);
    connect(m_endOfDay, &EndOfDayPage::back, this, [this] { showPage(m_home); });
    // A written sale changes the totals only; the stock page stays in view until it signals
    // backToBooking.
    connect(m_stock, &StockPage::saleWritten, this, [this] {
        m_booking->UpdateTillTotal();
        m_booking->UpdateStockMoneyTotal();
    });
    connect(m_stock, &StockPage::backToBooking, this, &TfrmControlPanel::backFromStock);
    connect(m_stock, &StockPage::orderRequested, this, &TfrmControlPanel::showOrderWizard);
    connect(m_orders, &OrderStockPage::finished, this, &TfrmControlPanel::backFromOrder);
}

// Every change of page goes through here. The page must be a widget that was itself added as a
// tab, so the member records are shown by m_memberPage and not by the editor inside it.
void TfrmControlPanel::showPage(QWidget *page)
{
    showOnlyTab(m_pages, page);
}

// The label printer is made for a DYMO printer even when a label file is missing, so that each
// problem is reported once; any of them leaves label printing off until the program ends.
void TfrmControlPanel::checkDymo(const QStringList &printers,
                                 const LabelPrinterMaker &makeLabelPrinter)
{
    // An empty name means that no DYMO printer was found among the installed ones.
    const QString printer = dymoPrinter(printers);
    const labels::LabelMessages texts = labels::LabelMessages::cashbox();
    labels::LabelPrintingStart start =
        labels::startLabelPrinting(printer, m_defaultDirectory, texts);
    if (!printer.isEmpty()) {
        // An empty maker function tests false, which selects the Qt printer. A maker may return
        // null, and that adds creationFailed to the messages.
        m_labelPrinter = makeLabelPrinter ? makeLabelPrinter(printer)
                                          : std::make_unique<QtLabelPrinter>(printer);
        if (!m_labelPrinter)
            start.messages << texts.creationFailed;
    }
    for (const QString &problem : start.messages)
        showError(problem);
    // Any message counts as a failure. With a printer found but one problem reported about a label
    // file, the printer has been made, yet m_dymo becomes false and the printer is dropped again.
    m_dymo = !printer.isEmpty() && start.messages.isEmpty();
    if (!m_dymo)
        m_labelPrinter.reset();
    // This must follow the reset above: the booking page gets a plain pointer, null when labels
    // are off, while ownership stays with m_labelPrinter.
    m_booking->setLabelPrinter(m_labelPrinter.get(), m_defaultDirectory);
    m_booking->bookingIn()->buttons().prePurchase->setEnabled(m_dymo);
    m_home->showDymoAvailable(m_dymo);
}

// The member records: the member editor with the desk's settings, which fills its own pickers.
QWidget *TfrmControlPanel::makeMemberPage()
{
    // The editor is made without a parent; adding it to the layout gives it to m_memberPage. Its
    // pickers and lists stay unloaded until FormShow has opened the tables.
    m_memberPage = new QWidget(m_pages);
    m_memberPage->setObjectName(QStringLiteral("tsMember"));
    m_memberEditor = new members::MemberEditor(members::MemberEditorSettings::cashbox());
    auto *layout = new QVBoxLayout(m_memberPage);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_memberEditor);
    connect(m_memberEditor, &members::MemberEditor::closeRequested, this,
            &TfrmControlPanel::btnMemberCloseClick);
    connect(m_memberEditor, &members::MemberEditor::cardPrintRequested, this,
            &TfrmControlPanel::printMemberCard);
    return m_memberPage;
}

bool TfrmControlPanel::FormShow()
{
    // A positive result is the number of the table that failed, so 3 is reported as "(table 3)".
    // This is the only failure that ends FormShow with false; later ones are shown and the start
    // goes on.
    if (const int failed = firstTableThatFailsToOpen(cashboxTables()); failed > 0) {
        showError(
            QStringLiteral("There was a problem opening one or more tables: (table %1) [CB:L1179]")
                .arg(failed));
        return false;
    }
    const Result<PickerEntries> categories = stockCategoryEntries();
    if (!categories)
        showError(categories.failure().text());
    // After a failed read the picker is still filled, from an empty list, which leaves "ALL
    // CATEGORIES" alone and disabled.
    m_stock->fillCategories(categories ? *categories : PickerEntries());
    m_booking->fillFeePickers();
    m_memberEditor->loadPickers();
    if (const Result<> lists = m_memberEditor->loadLists(); !lists)
        showFailure(lists.failure());
    showPage(m_home);
    m_home->showDay(clock::today());
    return true;
}

void TfrmControlPanel::btnCashBookClick()
{
    // A count of zero stops here with its own message. A failed count passes this test, since
    // *members may be read only on success, and is caught together with a failed group below.
    const Result<int> members = members::memberCount();
    if (members && *members == 0) {
        showWarning(
            QStringLiteral("Unable to continue because there are no personal details [CB:L3084]"));
        return;
    }
    // The desk needs a day, and m_home->day() is read further down only because a month is known
    // to be chosen.
    if (!m_home->hasMonth()) {
        showError(QStringLiteral("No month selected.. Unable to continue [CB:L3088]"));
        return;
    }
    const WaitCursor waiting;
    const Result<qint32> group = openDeskGroup();
    if (!members || !group) {
        showWarning(QStringLiteral("Cannot OPEN TableSpeed [CB:L3889]"));
        return;
    }
    showPage(m_booking);
    const Desk desk{m_home->day(), *group};
    m_booking->enterDesk(desk, m_home->chosenSession());
    // A session left open across midnight is not among the day's bookings: it is named, so that
    // it is closed on its own day rather than forgotten.
    const Result<QStringList> open = earlierOpenSessions(desk);
    if (!open)
        showFailure(open.failure());
    // The conditional yields a temporary list, which the range-for keeps alive for the whole loop.
    // After a failed read it is empty and no notice appears.
    for (const QString &notice : open ? *open : QStringList())
        showInformation(notice);
}

void TfrmControlPanel::About1Click()
{
    // Without a box, or after it was destroyed, the menu entry does nothing.
    if (m_about)
        m_about->show();
}

void TfrmControlPanel::showFinishPage()
{
    const Result<QList<Row>> bookings = m_session.registered();
    if (!bookings)
        showFailure(bookings.failure());
    // A failed read is treated like a desk without bookings once its message was shown: the home
    // page follows.
    if (bookings && !bookings->isEmpty()) {
        m_finish->setDesk(m_session.desk(), m_session.daySession());
        showPage(m_finish);
        return;
    }
    showPage(m_home);
}

void TfrmControlPanel::payMinimumFee()
{
    const std::optional<DaySession> &session = m_session.daySession();
    if (!session)
        return;
    // Only a payment that was made leaves the desk. Cancelling puts the cursor back in the number
    // box, and a refusal changes nothing here.
    switch (makeMinimumPayment(this, m_session.desk(), *session)) {
    case MinimumPaymentResult::Cancelled:
        m_booking->bookingIn()->focusNumberBox();
        break;
    case MinimumPaymentResult::Refused:
        break;
    case MinimumPaymentResult::Made:
        showPage(m_home);
        break;
    }
}

void TfrmControlPanel::showFeesOwingPage()
{
    const std::optional<Row> &member = m_session.member();
    const Result<bool> owes = m_session.memberOwes();
    if (!owes)
        showFailure(owes.failure());
    // The page needs a current member who owes something. The order of the tests matters: *owes
    // may be read only after owes is known to have succeeded.
    if (!member || !owes || !*owes)
        return;
    m_owing->showMember(m_session.desk(), member->key(),
                        member->text(fields::personaldetails::Firstname),
                        member->text(fields::personaldetails::Surname));
    showPage(m_owing);
}

// Refreshes the booking page's totals while the fees page stays in view; feesOwingBack does the
// return.
void TfrmControlPanel::feePaid()
{
    m_booking->UpdateTillTotal();
    m_booking->UpdateRegisteredTotal();
}

void TfrmControlPanel::feesOwingBack(bool feesOutstanding)
{
    // The flag says whether fees are still outstanding, so the booking page is brought up to date
    // before it is shown again.
    m_booking->showOwedFees(feesOutstanding);
    showPage(m_booking);
    m_booking->showMemberDetails();
}

void TfrmControlPanel::showEndOfDayPage()
{
    // Unlike btnCashBookClick, this way in does not demand a month: without one the page receives
    // a null date.
    m_endOfDay->setDay(m_home->hasMonth() ? m_home->day() : QDate());
    showPage(m_endOfDay);
}

void TfrmControlPanel::showStockPage()
{
    // On false, backToBooking was already signalled during the call and backFromStock has run, so
    // showing the stock page here would undo that return.
    if (m_stock->btnSellStockClick(m_session.desk()))
        showPage(m_stock);
}

void TfrmControlPanel::startStockSaleFromBarcode(const QString &barcode)
{
    if (m_stock->openFromBarcode(m_session.desk(), barcode))
        showPage(m_stock);
}

// Also runs when a sale could not be opened and the stock page was never shown.
void TfrmControlPanel::backFromStock()
{
    showPage(m_booking);
    m_booking->backFromStock();
}

void TfrmControlPanel::showOrderWizard()
{
    // On false the stock page, which asked for the order, stays in view.
    if (m_orders->btnNonStockClick(m_session.desk()))
        showPage(m_orders);
}

void TfrmControlPanel::backFromOrder(Money deposit)
{
    // The stock page takes in the deposit before it is shown again, and both totals are refreshed
    // whatever the amount.
    m_stock->orderFinished(deposit);
    m_booking->UpdateTillTotal();
    m_booking->UpdateStockMoneyTotal();
    showPage(m_stock);
}

void TfrmControlPanel::showMemberRecords()
{
    m_memberEditor->btnMemberEnableEditClick();
    showPage(m_memberPage);
}

void TfrmControlPanel::btnMemberCloseClick()
{
    const WaitCursor waiting;
    // The members are read again before the booking page appears, so that it does not come up with
    // the old list.
    m_booking->reloadMembers();
    showPage(m_booking);
    m_booking->showBookingIn();
}

void TfrmControlPanel::printMemberCard(qint32 member)
{
    // The card's data is gathered first; if that fails, no preview opens. A failure of the preview
    // itself is reported separately.
    const Result<MembershipCard> card = membershipCard(member);
    if (!card) {
        showFailure(card.failure());
        return;
    }
    if (const Result<> shown = report::showReport(membershipCardReport(*card), this); !shown)
        showFailure(shown.failure());
}

} // namespace tolvane::cashbox
