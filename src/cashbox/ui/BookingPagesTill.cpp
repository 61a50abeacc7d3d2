/*
 * Runs the booking desk's till: its total, payment, receipt and the removal of a sales line. The
 * handlers keep no copy of the lines but read them through tillLines() when needed, so totals and
 * grid follow what is stored. For display, a failed read counts as an empty till.
 */
#include "cashbox/core/DeskTotals.h"
#include "cashbox/core/Till.h"
#include "cashbox/ui/BookingInPage.h"
#include "cashbox/ui/BookingPages.h"
#include "cashbox/ui/ListStepPage.h"
#include "cashbox/ui/ReceiptReport.h"
#include "platform/core/Clock.h"
#include "platform/core/Messages.h"
#include "platform/ui/ShowReport.h"

#include <QGuiApplication>

namespace tolvane::cashbox {

// The till's handlers: its total and buttons, paying, the receipt, and the till's own step.

void BookingPages::UpdateTillTotal()
{
    const DbExpected<QList<Row>> lines = tillLines();
    m_bookingIn->setTillTotal(lines ? sumOf(*lines, u"TillItemCost") : Money(),
                              lines && !lines->isEmpty());
}

void BookingPages::btnPAYClick()
{
    // Override cursors stack, so this needs its one restore, made before a message can open under
    // the wait cursor.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const DbExpected<qint32> paid = payTill();
    QGuiApplication::restoreOverrideCursor();
    if (!paid)
        showError(paid.error().text);
    // Runs after a failed payment too, so the figures shown are read again either way.
    UpdateTillTotal();
    UpdateRegisteredTotal();
    UpdateStockMoneyTotal();
    m_bookingIn->focusNumberBox();
}

void BookingPages::btnReceiptClick()
{
    const DbExpected<QList<Row>> lines = tillLines();
    const DbExpected<CentreDetails> centre = centreDetails();
    // Only missing lines stop the receipt; unreadable centre details are replaced by empty ones.
    if (!lines || lines->isEmpty()) {
        showError(QStringLiteral("Unable to print receipt - no records found. [CB:L8649]"));
    } else {
        QString problem;
        if (!report::showReport(
                receiptReport(centre ? *centre : CentreDetails(), *lines, clock::today()), window(),
                &problem))
            showError(problem);
    }
    m_bookingIn->focusNumberBox();
}

void BookingPages::btnviewtillClick()
{
    const DbExpected<QList<Row>> lines = tillLines();
    m_till->grid()->setRows(lines ? *lines : QList<Row>());
    showStep(m_till);
}

void BookingPages::btnDeleteCTClick()
{
    const qint32 line = m_till->grid()->selectedKey();
    // A key of 0 or less asks nothing and deletes nothing.
    if (line > 0 && askYesNo(QStringLiteral("Delete highlighted sales item: Are you sure?"))) {
        if (const QString problem = deleteTillLine(line); !problem.isEmpty())
            showError(problem);
    }
    UpdateTillTotal();
    const DbExpected<QList<Row>> lines = tillLines();
    m_till->grid()->setRows(lines ? *lines : QList<Row>());
    // A failed read blanks the grid but stays on this step.
    if (lines && lines->isEmpty()) {
        showStep(m_bookingIn);
        m_bookingIn->focusNumberBox();
    }
}

} // namespace tolvane::cashbox
