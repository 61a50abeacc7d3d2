#pragma once

#include "cashbox/core/Desk.h"

#include <QWidget>

class QLabel;
class QTableView;

namespace tolvane {
class TableModel;
}

namespace tolvane::cashbox {

// The Fees Owing page ("TRAINING FEES OWING"): the owed fees of the member on MEMBER DETAILS,
// each of which can be paid on the desk's day or deleted.
class FeesOwingPage : public QWidget
{
    Q_OBJECT

public:
    explicit FeesOwingPage(QWidget *parent = nullptr);

    // Shows the member's owed fees for paying on the desk's day.
    void showMember(const Desk &desk, qint32 member, const QString &firstname,
                    const QString &surname);
    // The key of the owed fee under the navigator, 0 when there is none.
    qint32 selectedFee() const;

public Q_SLOTS:
    void btnOwiingPayClick();
    void btnOwingDeleteClick();
    void btnOwingCloseClick();

Q_SIGNALS:
    // A fee was paid: the till, the register and the accounts changed.
    void feePaid();
    // Back to the "Booking In" page; whether the member still owes fees.
    void back(bool feesOutstanding);

private:
    void refresh();
    void moveTo(int row);
    void afterChange(int remaining);

    Desk m_desk;
    qint32 m_member = 0;
    TableModel *m_fees = nullptr;
    QTableView *m_grid = nullptr;
    QLabel *m_firstname = nullptr;
    QLabel *m_surname = nullptr;
};

} // namespace tolvane::cashbox
