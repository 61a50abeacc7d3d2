#pragma once

#include "cashbox/core/OrderWizard.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace tolvane {
class AmountBox;
}

namespace tolvane::cashbox {

class RowGrid;

// The page "Out of Stock or Non Stock Sale" ("SELLING OUT OF STOCK OR NON STOCK ITEMS"): the
// order wizard, walked through panel by panel. It shows its wizard session and always ends
// back on the sale page.
class OrderStockPage : public QWidget
{
    Q_OBJECT

public:
    explicit OrderStockPage(QWidget *parent = nullptr);

    // "&Order Stock": false, after its message, when the wizard cannot open.
    bool btnNonStockClick(const Desk &desk);

    const OrderWizard &wizard() const { return m_wizard; }

public Q_SLOTS:
    void rg1StockClick();
    void btnOrderStockSearchNameClick();
    void btnorderstocknextClick();
    void btnQuitNZClick();
    void btnselectcontactOKClick();
    void rg2StockClick();
    void btnorderlaststageokClick();
    void btnorderstockfinalcancelClick();
    void btnorderstockfinalnextClick();
    void btndepositgobackClick();
    void btnsaveordersClick();
    void btncanceleverythingClick();

Q_SIGNALS:
    // Back to the sale page, with the deposit taken (0 when nothing was saved).
    void finished(Money deposit);

private:
    QWidget *buildCustomer();
    QWidget *buildItem();
    QWidget *buildSummary();
    bool showMessages(const OrderWizard::Messages &messages);
    void showStep();
    // Every box, text and panel back to the first step.
    void clear();
    // Every way out of the wizard: cleared, and back to the sale page.
    void ResetOrderWizard(Money deposit = Money());

    OrderWizard m_wizard;
    QGroupBox *m_customer = nullptr;
    QRadioButton *m_member = nullptr;
    QRadioButton *m_nonMember = nullptr;
    QWidget *m_memberPart = nullptr;
    QWidget *m_namePart = nullptr;
    QLineEdit *m_memberNumber = nullptr;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_contact = nullptr;
    QWidget *m_contactPanel = nullptr;
    QListWidget *m_contactLines = nullptr;
    QGroupBox *m_item = nullptr;
    QRadioButton *m_stockItem = nullptr;
    QRadioButton *m_nonStockItem = nullptr;
    RowGrid *m_outOfStock = nullptr;
    QWidget *m_typedPart = nullptr;
    QLineEdit *m_description = nullptr;
    AmountBox *m_price = nullptr;
    QSpinBox *m_count = nullptr;
    QGroupBox *m_summary = nullptr;
    QLabel *m_customerText = nullptr;
    QLabel *m_contactText = nullptr;
    QLabel *m_productText = nullptr;
    QLabel *m_countText = nullptr;
    QLabel *m_paidText = nullptr;
    QWidget *m_depositPanel = nullptr;
    AmountBox *m_deposit = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_quit = nullptr;
};

} // namespace tolvane::cashbox
