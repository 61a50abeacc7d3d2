#pragma once

#include <QWidget>

class QComboBox;
class QTabWidget;

namespace tolvane {
class TCompletingComboBox;
}

namespace tolvane::office {

class AccountsTab;
class InvoicesTab;
class StockSalePage;

// The "Accounts & Invoices" page tabAccounts with PageControl3, hidden until the page is
// opened: user tabs "Accounts" and "Cashbox Receipts", and the pages "Invoices", "Selling
// Stock" and "Purchases", whose tabs are hidden. The accounts' "&Invoices" button shows the
// "Invoices" tab beside the others until the page is left; a stock sale takes the place of
// the "Accounts" tab until it is added or cancelled.
class AccountsPage : public QWidget
{
    Q_OBJECT

public:
    explicit AccountsPage(QWidget *parent = nullptr);

    // Shows the tabs on "Accounts"; leaving hides them again.
    void open();
    void leave();

    // The month the accounts open on.
    void chooseMonth(int year, int month);
    TCompletingComboBox *accountTextBox() const;
    QComboBox *invoiceGroupPicker() const;

Q_SIGNALS:
    void closeRequested();

private:
    void showInvoices();
    void sellStock(int year, int month);
    void saleFinished(bool added);

    QTabWidget *m_tabs = nullptr;
    AccountsTab *m_accounts = nullptr;
    InvoicesTab *m_invoices = nullptr;
    StockSalePage *m_sale = nullptr;
};

} // namespace tolvane::office
