/*
 * Holds the accounts pages in one tab widget and decides which tabs can be seen. The pages don't
 * know each other: they emit signals, and the slots here show, hide and select tabs in answer.
 * Showing the invoices adds a tab, while a stock sale replaces the Accounts tab until saleFinished
 * brings it back. open() and leave() bracket a visit and put the tabs back to their starting state
 * between them.
 */
#include "office/ui/AccountsPage.h"

#include "office/ui/AccountsTab.h"
#include "office/ui/CashboxReceiptsPage.h"
#include "office/ui/InvoicesTab.h"
#include "office/ui/StockSalePage.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace tolvane::office {

AccountsPage::AccountsPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tabAccounts"));
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("PageControl3"));
    m_accounts = new AccountsTab(m_tabs);
    m_invoices = new InvoicesTab(m_tabs);
    m_sale = new StockSalePage(m_tabs);
    auto *receipts = new CashboxReceiptsPage(m_tabs);
    connect(m_accounts, &AccountsTab::closeRequested, this, &AccountsPage::closeRequested);
    connect(m_accounts, &AccountsTab::invoicesRequested, this, &AccountsPage::showInvoices);
    connect(m_accounts, &AccountsTab::sellStockRequested, this, &AccountsPage::sellStock);
    connect(m_invoices, &InvoicesTab::closeRequested, this, &AccountsPage::closeRequested);
    connect(m_sale, &StockSalePage::finished, this, &AccountsPage::saleFinished);
    // Index 0 is the Accounts tab because it is added first below; open() counts on the same
    // order.
    connect(receipts, &CashboxReceiptsPage::backRequested, this,
            [this] { m_tabs->setCurrentIndex(0); });
    // The archive grows with every "Pay Now" at the desk: it is read whenever its tab is shown.
    connect(m_tabs, &QTabWidget::currentChanged, receipts, [this, receipts] {
        // The signal comes for a change to any tab, so the archive is read only when the receipts
        // are the new one.
        if (m_tabs->currentWidget() == receipts)
            receipts->readArchive();
    });
    m_tabs->addTab(m_accounts, QStringLiteral("Accounts"));
    m_tabs->addTab(receipts, QStringLiteral("Cashbox Receipts"));
    // addTab returns the new tab's index, which is used at once to hide it.
    m_tabs->setTabVisible(m_tabs->addTab(m_invoices, QStringLiteral("Invoices")), false);
    m_tabs->setTabVisible(m_tabs->addTab(m_sale, QStringLiteral("Selling Stock")), false);
    m_tabs->setTabVisible(m_tabs->addTab(new QWidget(m_tabs), QStringLiteral("Purchases")), false);
    m_tabs->hide();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
}

void AccountsPage::open()
{
    // The Accounts tab may still be hidden if the page was left during a stock sale, so it is
    // shown before it is selected.
    m_tabs->setTabVisible(m_tabs->indexOf(m_accounts), true);
    m_tabs->setCurrentIndex(0);
    m_accounts->showSelection();
    m_tabs->show();
}

void AccountsPage::leave()
{
    m_tabs->hide();
    m_tabs->setTabVisible(m_tabs->indexOf(m_invoices), false);
    m_tabs->setTabVisible(m_tabs->indexOf(m_sale), false);
}

void AccountsPage::chooseMonth(int year, int month)
{
    m_accounts->chooseMonth(year, month);
}

TCompletingComboBox *AccountsPage::accountTextBox() const
{
    return m_accounts->descriptionBox();
}

QComboBox *AccountsPage::invoiceGroupPicker() const
{
    return m_sale->invoiceGroupPicker();
}

void AccountsPage::showInvoices()
{
    m_tabs->setTabVisible(m_tabs->indexOf(m_invoices), true);
    m_tabs->setCurrentWidget(m_invoices);
    m_invoices->open();
}

void AccountsPage::sellStock(int year, int month)
{
    // The sale tab is made current before the Accounts tab is hidden, since a tab widget whose
    // current tab is hidden picks another one itself.
    m_sale->start(year, month);
    m_tabs->setTabVisible(m_tabs->indexOf(m_sale), true);
    m_tabs->setCurrentWidget(m_sale);
    m_tabs->setTabVisible(m_tabs->indexOf(m_accounts), false);
}

void AccountsPage::saleFinished(bool added)
{
    // Same order as in sellStock: show and select the accounts first, then hide the sale. The
    // sheet is read again after an added sale; a cancelled one leaves it as it was.
    m_tabs->setTabVisible(m_tabs->indexOf(m_accounts), true);
    m_tabs->setCurrentWidget(m_accounts);
    m_tabs->setTabVisible(m_tabs->indexOf(m_sale), false);
    if (added)
        m_accounts->showSheet();
}

} // namespace tolvane::office
