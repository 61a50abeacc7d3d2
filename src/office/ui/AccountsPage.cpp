#include "office/ui/AccountsPage.h"

#include "office/ui/CashboxReceiptsPage.h"
#include "office/ui/PlainPage.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace tolvane::office {

AccountsPage::AccountsPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tabAccounts"));
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("PageControl3"));
    auto *accounts = new PlainPage(QStringLiteral("tsAccounts"), QStringLiteral("ACCOUNTS"),
                                   QStringLiteral("btnCloseAccounts"), m_tabs);
    connect(accounts, &PlainPage::closeRequested, this, &AccountsPage::closeRequested);
    m_tabs->addTab(accounts, QStringLiteral("Accounts"));
    auto *receipts = new CashboxReceiptsPage(m_tabs);
    m_tabs->addTab(receipts, QStringLiteral("Cashbox Receipts"));
    connect(receipts, &CashboxReceiptsPage::backRequested, this,
            [this] { m_tabs->setCurrentIndex(0); });
    // The archive grows with every "Pay Now" at the desk: it is read whenever its tab is shown.
    connect(m_tabs, &QTabWidget::currentChanged, receipts, [this, receipts] {
        if (m_tabs->currentWidget() == receipts)
            receipts->readArchive();
    });
    for (const char *hidden : {"Invoices", "Selling Stock", "Purchases"})
        m_tabs->setTabVisible(m_tabs->addTab(new QWidget(m_tabs), QLatin1StringView(hidden)),
                              false);
    m_tabs->hide();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
}

void AccountsPage::open()
{
    m_tabs->setCurrentIndex(0);
    m_tabs->show();
}

void AccountsPage::leave()
{
    m_tabs->hide();
}

} // namespace tolvane::office
