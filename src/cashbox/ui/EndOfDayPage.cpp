/*
 * Prints the accounts of one day and then leaves the page. The day must arrive through setDay
 * first; the print button reads that day's accounts, turns them into a report and shows it. Each
 * way through the print handler ends with back(), so an error leaves the page just as a finished
 * print does.
 */
#include "cashbox/ui/EndOfDayPage.h"

#include "cashbox/core/DailyAccounts.h"
#include "cashbox/ui/DailyAccountsReport.h"
#include "cashbox/ui/DeskWidgets.h"
#include "cashbox/ui/WaitCursor.h"
#include "platform/core/Messages.h"
#include "platform/ui/ShowReport.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolvane::cashbox {

EndOfDayPage::EndOfDayPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tsEndofDay"));
    QLabel *title = pageTitle(this, QStringLiteral("  END OF DAY ROUTINES  "));
    QPushButton *print = deskButton(this, "btnPrintDaily", QStringLiteral("PRINT DAILY ACCOUNT"));
    QPushButton *reconcile = deskButton(this, "btnReconcile", QStringLiteral("RECONCILE CASH"));
    reconcile->setEnabled(false);
    QPushButton *back = deskButton(this, "btnDailyBack", QStringLiteral("BACK"));
    connect(print, &QPushButton::clicked, this, &EndOfDayPage::btnPrintDailyClick);
    connect(back, &QPushButton::clicked, this, &EndOfDayPage::btnDailyBackClick);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addSpacing(24);
    for (QPushButton *button : {print, reconcile, back})
        layout->addWidget(button, 0, Qt::AlignHCenter);
    layout->addStretch();
}

void EndOfDayPage::btnPrintDailyClick()
{
    // A default QDate is invalid, so a page that was never given a day also ends here, before
    // anything is read.
    if (!m_day.isValid()) {
        showError(QStringLiteral("No month selected.. Unable to continue [CB:L8058]"));
        Q_EMIT back();
        return;
    }
    // Lives until the method returns, so it also spans the slots that back() calls directly.
    const WaitCursor waiting;
    const Result<DailyAccounts> accounts = dailyAccounts(m_day);
    // The order matters: *accounts may be looked into only once the read is known to have worked.
    if (!accounts) {
        showError(accounts.failure().text());
    } else if (accounts->isEmpty()) {
        showError(noDailyAccountsMessage(m_day));
    } else if (const Result<> shown = report::showReport(dailyAccountsReport(*accounts), this);
               !shown) {
        showFailure(shown.failure());
    }
    Q_EMIT back();
}

void EndOfDayPage::btnDailyBackClick()
{
    Q_EMIT back();
}

} // namespace tolvane::cashbox
