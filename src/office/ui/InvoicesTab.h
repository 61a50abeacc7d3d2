#pragma once

#include "office/core/Invoices.h"
#include "platform/core/CurrentRow.h"
#include "platform/core/TableModel.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTableView;

namespace tolvane::office {

// The "Invoices" tab: the invoices of stock sales, all or only those not printed, latest
// first, and the current one printed in its layout.
class InvoicesTab : public QWidget
{
    Q_OBJECT

public:
    explicit InvoicesTab(QWidget *parent = nullptr);

    // Opens on the invoices not printed yet.
    void open();

public Q_SLOTS:
    void btnInvoiceShowAllClick();
    void btnInvoiceShowNotClick();
    void btnInvoicePrintClick();

Q_SIGNALS:
    void closeRequested();

private:
    void showList(InvoiceList list);

    TableModel m_model;
    CurrentRow m_current;
    InvoiceList m_list = InvoiceList::NotPrinted;
    QLabel *m_heading = nullptr;
    QTableView *m_grid = nullptr;
    QPushButton *m_showAll = nullptr;
    QPushButton *m_showNot = nullptr;
    QPushButton *m_print = nullptr;
};

} // namespace tolvane::office
