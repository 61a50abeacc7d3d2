#pragma once

#include "storage/core/Money.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tolvane::cashbox {

// The BOOKING IN step: the day and session headers, the running totals, the places remaining,
// the number box with its buttons, and the till's buttons and total. It only shows; the
// booking pages act on its buttons.
class BookingInPage : public QWidget
{
    Q_OBJECT

public:
    explicit BookingInPage(QWidget *parent = nullptr);

    struct Buttons
    {
        QPushButton *find = nullptr;
        QPushButton *guest = nullptr;
        QPushButton *addMember = nullptr;
        QPushButton *search = nullptr;
        QPushButton *fromBookings = nullptr;
        QPushButton *view = nullptr;
        QPushButton *minimumPayment = nullptr;
        QPushButton *pay = nullptr;
        QPushButton *receipt = nullptr;
        QPushButton *viewTill = nullptr;
        QPushButton *sellStock = nullptr;
        QPushButton *prePurchase = nullptr;
        QPushButton *finish = nullptr;
    };

    QLineEdit *numberBox() const { return m_number; }
    const Buttons &buttons() const { return m_buttons; }

    // "BOOKING IN ON " and the day; "FOR " and the session entry, shown only with a session.
    void setHeaders(const QString &day, const QString &sessionEntry);
    void setRemaining(int places);
    void setRegistered(int count, Money total);
    void setDayTotal(Money total);
    void setTillTotal(Money total, bool hasLines);
    void focusNumberBox();

private:
    QPushButton *addButton(const char *name, const QString &caption, const QString &hint = {});

    QLabel *m_header1 = nullptr;
    QLabel *m_header2 = nullptr;
    QLabel *m_remaining = nullptr;
    QWidget *m_places = nullptr;
    QLabel *m_registered = nullptr;
    QLabel *m_sessionTotal = nullptr;
    QLabel *m_dayTotal = nullptr;
    QLabel *m_tillTotal = nullptr;
    QLineEdit *m_number = nullptr;
    Buttons m_buttons;
};

// Shows a money total in the currency format, teal when 0 or more and red when negative.
void showMoneyTotal(QLabel *label, Money total);

} // namespace tolvane::cashbox
