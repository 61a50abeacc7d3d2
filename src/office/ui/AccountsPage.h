#pragma once

#include <QWidget>

class QTabWidget;

namespace tolvane::office {

// The "Accounts & Invoices" page tabAccounts with PageControl3, hidden until the page is
// opened: user tabs "Accounts" and "Cashbox Receipts", and the pages "Invoices", "Selling
// Stock" and "Purchases", whose tabs are hidden.
class AccountsPage : public QWidget
{
    Q_OBJECT

public:
    explicit AccountsPage(QWidget *parent = nullptr);

    // Shows the tabs on "Accounts"; leaving hides them again.
    void open();
    void leave();

Q_SIGNALS:
    void closeRequested();

private:
    QTabWidget *m_tabs = nullptr;
};

} // namespace tolvane::office
