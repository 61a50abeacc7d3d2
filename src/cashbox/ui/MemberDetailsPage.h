#pragma once

#include "cashbox/core/DeskEntry.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace tolvane {
class Row;
}

namespace tolvane::cashbox {

// The MEMBER DETAILS step: the member being booked with his fee category, prepaid sessions,
// licence and owed fees, and the ways of booking him.
class MemberDetailsPage : public QWidget
{
    Q_OBJECT

public:
    struct Buttons
    {
        QPushButton *registerNow = nullptr;
        QPushButton *forget = nullptr;
        QPushButton *changeFee = nullptr;
        QPushButton *temporaryFee = nullptr;
        QPushButton *noMoney = nullptr;
        QPushButton *unlisted = nullptr;
        QPushButton *feesOwing = nullptr;
    };

    explicit MemberDetailsPage(QWidget *parent = nullptr);

    const Buttons &buttons() const { return m_buttons; }

    void showMember(const Row &member, const Row &extras, const QString &feeText,
                    LicenceState licence);
    // "SESSION FEES OUTSTANDING" with its button, or "NO FEES OUTSTANDING".
    void showOwedFees(bool owes);
    void clearFeeText();
    // The member's prepaid sessions left, after a purchase.
    void showSessionsLeft(int sessions);

private:
    QPushButton *addButton(const char *name, const QString &caption);

    QLabel *m_photo = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_number = nullptr;
    QLabel *m_age = nullptr;
    QLabel *m_fee = nullptr;
    QLabel *m_remain = nullptr;
    QLabel *m_licenceOk = nullptr;
    QLabel *m_licenceExpired = nullptr;
    QLabel *m_licenceNone = nullptr;
    QLabel *m_owes = nullptr;
    QLabel *m_owesNothing = nullptr;
    Buttons m_buttons;
};

} // namespace tolvane::cashbox
