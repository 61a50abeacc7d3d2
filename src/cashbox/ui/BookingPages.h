#pragma once

#include "cashbox/core/DaySessions.h"
#include "cashbox/core/Desk.h"
#include "cashbox/core/DeskOutcome.h"
#include "storage/core/Row.h"

#include <QWidget>
#include <optional>

class QComboBox;
class QTabWidget;

namespace tolvane::cashbox {

class AmountStepPage;
class BookingInPage;
class CategoryStepPage;
class ListStepPage;
class MemberDetailsPage;
class SearchPage;

// The "Booking In" page: its twelve steps, one shown at a time, and the desk's state between
// them (day, group, session, the member being booked, the prepaid scan). The handlers gather
// what was typed, call the desk's operations and move between the steps; what leaves the page
// is signalled to the main window.
class BookingPages : public QWidget
{
    Q_OBJECT

public:
    explicit BookingPages(QWidget *parent = nullptr);

    BookingInPage *bookingIn() const { return m_bookingIn; }

    // The desk as entered, the session chosen for it and the member on MEMBER DETAILS.
    const Desk &desk() const { return m_desk; }
    const std::optional<DaySession> &session() const { return m_session; }
    const std::optional<Row> &member() const { return m_member; }
    // The member's owed fees changed elsewhere: "SESSION FEES OUTSTANDING" or "NO FEES
    // OUTSTANDING" on MEMBER DETAILS, which stays the step shown.
    void showOwedFees(bool owes);
    // MEMBER DETAILS with the focus on "&Register".
    void showMemberDetails();

    // Fills the fee pickers of the steps (first showing of the main window).
    void fillFeePickers();
    // Opens the desk for the day, group and session chosen on the home page.
    void enterDesk(const Desk &desk, const std::optional<DaySession> &session);

    void UpdateRegisteredTotal();
    void UpdateStockMoneyTotal();
    void UpdatePlacesRemaining();
    void UpdateTillTotal();

    void btnFINDClick();
    void btnRegisterNowClick();
    void btnCodeUpdateCancelClick();
    void btnDoGuestClick();
    void btnRegGuestClick();
    void btnUnlistedClick();
    void btnUnlistedRegisterClick();
    void btnWrongCodeClick();
    void btnDifferentRegClick();
    void btnNoMoneyClick();
    void btnSaveOwingClick();
    void btnCodeChangeClick();
    void btnUpdateCodeClick();
    void btnFromBookingClick();
    void btnBookSelectClick();
    void btnSearchNowClick();
    void btnSearchSelectClick();
    void btnViewRegClick();
    void btnDeleteClick();
    void btnPAYClick();
    void btnReceiptClick();
    void btnviewtillClick();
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
    void showStep(QWidget *step);
    void ReturnToBookingPage();
    // The BOOKING IN step with an empty number box, without refreshing the totals.
    void showBookingInStep();
    void follow(const DeskOutcome &outcome);
    void pickMember(qint32 number);
    // BOOKING IN with the member number chosen from a list typed in and found, as if the
    // cashier had typed it; only the focus in the number box when none was chosen.
    void findChosenNumber(std::optional<qint32> number);
    // MEMBER DETAILS shown again with the member's own fee category.
    void showOwnFee();
    // The owed-fees mark of MEMBER DETAILS, read again for the chosen member.
    void showMemberOwedFees();
    void findFailed();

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
    QWidget *m_purchase = nullptr;
    QComboBox *m_purchasePicker = nullptr;
    SearchPage *m_search = nullptr;
    ListStepPage *m_till = nullptr;

    Desk m_desk;
    std::optional<DaySession> m_session;
    int m_remaining = 0;
    bool m_prepay = false;
    std::optional<Row> m_member;
};

} // namespace tolvane::cashbox
