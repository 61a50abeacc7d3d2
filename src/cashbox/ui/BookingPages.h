#pragma once

#include "cashbox/core/BookingSession.h"

#include <QWidget>

class QComboBox;
class QTabWidget;

namespace tolvane {
class LabelPrinter;
}

namespace tolvane::cashbox {

class AmountStepPage;
class BookingInPage;
class CategoryStepPage;
class ListStepPage;
class MemberDetailsPage;
class PurchaseSessionsPage;
class SearchPage;

// The "Booking In" page: the desk's twelve steps, one shown at a time. It shows the booking
// session it is given and forwards what the user asked to it; what leaves the page is
// signalled to the main window.
class BookingPages : public QWidget
{
    Q_OBJECT

public:
    explicit BookingPages(BookingSession &session, QWidget *parent = nullptr);

    BookingInPage *bookingIn() const { return m_bookingIn; }
    PurchaseSessionsPage *purchaseSessions() const { return m_purchase; }
    // The label printer the prepaid tickets print on (none without DYMO printing), and the
    // folder of its label files.
    void setLabelPrinter(LabelPrinter *printer, const QString &folder);

    // The member's owed fees changed elsewhere: "SESSION FEES OUTSTANDING" or "NO FEES
    // OUTSTANDING" on MEMBER DETAILS, which stays the step shown.
    void showOwedFees(bool owes);
    // MEMBER DETAILS with the focus on "&Register".
    void showMemberDetails();

    // Fills the fee pickers of the steps (first showing of the main window).
    void fillFeePickers();
    // Back from the stock sale: BOOKING IN with the day's totals read again.
    void backFromStock();
    // Opens the desk for the day, group and session chosen on the home page.
    void enterDesk(const Desk &desk, const std::optional<DaySession> &session);
    // Reads the members in training again, so that members added or changed elsewhere are
    // listed for booking in at once.
    void reloadMembers();
    // BOOKING IN with its totals brought up to date and the focus on the number box.
    void showBookingIn();

    void UpdateRegisteredTotal();
    void UpdateStockMoneyTotal();
    void UpdatePlacesRemaining();
    void UpdateTillTotal();

    void btnFINDClick();
    void btnRegisterNowClick();
    void btnRegGuestClick();
    void btnUnlistedRegisterClick();
    void btnDifferentRegClick();
    void btnSaveOwingClick();
    void btnUpdateCodeClick();
    void btnBookSelectClick();
    void btnSearchSelectClick();
    void btnDeleteClick();
    void btnPAYClick();
    void btnReceiptClick();
    void btnDeleteCTClick();

Q_SIGNALS:
    void finishSessionRequested();
    void minimumPaymentRequested();
    void feesOwingRequested();
    void addMemberRequested();
    void stockSaleRequested();
    void stockBarcodeScanned(const QString &barcode);

private:
    void buildSteps();
    void connectButtons();
    void openStep(DeskStep step);
    void goBack();
    // Shows the messages of a transition, then its step as the session now stands.
    void follow(const DeskTransition &transition);
    void showStep(DeskStep step);
    void showMember();
    void showRegistered();
    void showPurchaseSessions();
    void purchaseFinished(std::optional<int> sessionsLeft);

    BookingSession &m_session;
    QTabWidget *m_steps = nullptr;
    BookingInPage *m_bookingIn = nullptr;
    MemberDetailsPage *m_details = nullptr;
    ListStepPage *m_registered = nullptr;
    ListStepPage *m_preRegistered = nullptr;
    AmountStepPage *m_guest = nullptr;
    AmountStepPage *m_unlisted = nullptr;
    CategoryStepPage *m_permanent = nullptr;
    CategoryStepPage *m_temporary = nullptr;
    CategoryStepPage *m_noMoney = nullptr;
    PurchaseSessionsPage *m_purchase = nullptr;
    SearchPage *m_search = nullptr;
    ListStepPage *m_till = nullptr;
};

} // namespace tolvane::cashbox
