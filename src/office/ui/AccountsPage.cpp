#include "office/ui/AccountsPage.h"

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
    m_tabs->addTab(new QWidget(m_tabs), QStringLiteral("Cashbox Receipts"));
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
