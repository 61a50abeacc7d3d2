#pragma once

#include "cashbox/core/Desk.h"
#include "cashbox/core/PrepaidTickets.h"

#include <QWidget>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tolvane {
class LabelPrinter;
}

namespace tolvane::cashbox {

// The PURCHASE SESSIONS step: a member buys sessions in advance at the price of one fee
// category; his tickets are printed on the label printer or on A4 paper, and only then are the
// sessions granted with their payment.
class PurchaseSessionsPage : public QWidget
{
    Q_OBJECT

public:
    explicit PurchaseSessionsPage(QWidget *parent = nullptr);

    // The label printer (none without DYMO printing) and the folder of its label files.
    void setLabelPrinter(LabelPrinter *printer, const QString &folder);
    // The price list: fee categories worth more than 0, or "NO FEES" alone.
    QComboBox *priceList() const { return m_priceList; }
    // Opened from BOOKING IN for the desk's day and group.
    void open(const Desk &desk);

public Q_SLOTS:
    void btnDoPurchaseClick();
    void btnCancelPurchaseClick();
    void sePurchaseChange();
    void btnPurchaseNowClick();
    void btnPurchaseCancelClick();
    void btnPurchaseSessionOKClick();
    void btnPScancelClick();

Q_SIGNALS:
    // Back to BOOKING IN; after a purchase with the member's prepaid sessions left.
    void finished(std::optional<int> sessionsLeft);

private:
    void build();
    // Back to the start: nothing accepted, the member box ready for the next member.
    void reset();
    void closeFeePanel();
    // Prints the tickets; true once they are out.
    bool printTickets(const TicketValues &tickets);
    bool printOnA4(const TicketValues &tickets);
    bool printOnLabels(const TicketValues &tickets);

    Desk m_desk;
    LabelPrinter *m_labelPrinter = nullptr;
    QString m_folder;
    std::optional<PrepaidMember> m_member;

    QLineEdit *m_number = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_abort = nullptr;
    QLabel *m_name = nullptr;
    QWidget *m_dymo = nullptr;
    QSpinBox *m_sessions = nullptr;
    QLineEdit *m_total = nullptr;
    QPushButton *m_purchase = nullptr;
    QPushButton *m_forget = nullptr;
    QGroupBox *m_feePanel = nullptr;
    QComboBox *m_priceList = nullptr;
};

} // namespace tolvane::cashbox
