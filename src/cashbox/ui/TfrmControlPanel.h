#pragma once

#include "cashbox/core/BookingSession.h"
#include "platform/core/LabelPrinter.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

class QTabWidget;

namespace tolvane {
class TfrmAboutBox;
}

namespace tolvane::members {
class MemberEditor;
}

namespace tolvane::cashbox {

class BookingPages;
class EndOfDayPage;
class FeesOwingPage;
class FinishPage;
class HomePage;
class OrderStockPage;
class StockPage;
class TfrmFinishCB;

// The cashbox's main window: every task of the front desk is a page, one shown at a time. It
// builds the pages, keeps what they share, and routes between them.
class TfrmControlPanel : public QMainWindow
{
    Q_OBJECT

public:
    // Makes the label printer for the DYMO printer of this name; none when it cannot be made.
    using LabelPrinterMaker = std::function<std::unique_ptr<LabelPrinter>(const QString &printer)>;

    // The folder the program started in (the label files are there), the installed printers
    // (at least one: the program does not start without) and the maker's web address. The
    // label printer prints through Qt unless another maker is given.
    TfrmControlPanel(const QString &defaultDirectory, const QStringList &printers,
                     const QString &webAddress, const LabelPrinterMaker &makeLabelPrinter = {},
                     QWidget *parent = nullptr);
    ~TfrmControlPanel() override;

    // DYMO label printing is available: a DYMO printer, both label files and the label printer.
    bool dymoAvailable() const { return m_dymo; }
    LabelPrinter *labelPrinter() const { return m_labelPrinter.get(); }
    members::MemberEditor *memberEditor() const { return m_memberEditor; }
    void setAboutBox(TfrmAboutBox *about);
    void setFinishDialog(TfrmFinishCB *dialog);

    // The first showing: opens the tables in order and fills the pickers. False, after its
    // message, when a table cannot be opened; the program then ends.
    bool FormShow();

    HomePage *homePage() const { return m_home; }
    BookingPages *bookingPages() const { return m_booking; }
    QTabWidget *pages() const { return m_pages; }

    void btnCashBookClick();
    void About1Click();

    // "Finis&h Session": the Finish page when the desk has bookings, else the home page.
    void showFinishPage();
    // "&Min Payment": leaves the desk once the payment is made.
    void payMinimumFee();
    // The button beside "SESSION FEES OUTSTANDING": the member's owed fees.
    void showFeesOwingPage();
    // "&End of Day" on the home page.
    void showEndOfDayPage();

    // "Sell S&tock" on the booking page, and a stock label scanned into its number box.
    void showStockPage();
    void startStockSaleFromBarcode(const QString &barcode);
    // "&Add Member": the member records at the first member in surname order.
    void showMemberRecords();
    // "&Back" from the member records: the booking page lists members added or changed there.
    void btnMemberCloseClick();
    // "Print Card": the member's card in the report preview.
    void printMemberCard(qint32 member);

private:
    void buildPages();
    void showPage(QWidget *page);
    void connectPages();
    void feesOwingBack(bool feesOutstanding);
    void feePaid();
    void checkDymo(const QStringList &printers, const LabelPrinterMaker &makeLabelPrinter);
    QWidget *makeMemberPage();
    void backFromStock();
    void showOrderWizard();
    void backFromOrder(Money deposit);
    QWidget *emptyPage(const char *name, const QString &caption);

    QString m_defaultDirectory;
    QString m_webAddress;
    bool m_dymo = false;
    std::unique_ptr<LabelPrinter> m_labelPrinter;
    QPointer<TfrmAboutBox> m_about;
    BookingSession m_session;
    QTabWidget *m_pages = nullptr;
    HomePage *m_home = nullptr;
    BookingPages *m_booking = nullptr;
    FinishPage *m_finish = nullptr;
    FeesOwingPage *m_owing = nullptr;
    EndOfDayPage *m_endOfDay = nullptr;
    StockPage *m_stock = nullptr;
    OrderStockPage *m_orders = nullptr;
    QWidget *m_memberPage = nullptr;
    members::MemberEditor *m_memberEditor = nullptr;
};

} // namespace tolvane::cashbox
