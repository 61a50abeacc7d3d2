/*
 * Shows a list of invoices and prints the current one. Both list buttons and open() go through
 * showList, which reads the rows, sets the buttons to match and moves to the first row. Printing
 * reads the current invoice's form by its key, shows the report, asks the user whether it was
 * printed, and marks it only on a yes. The list is then read again under the same choice, which
 * m_list remembers.
 */
#include "office/ui/InvoicesTab.h"

#include "office/ui/InvoiceReport.h"
#include "platform/core/Messages.h"
#include "platform/ui/FieldBinding.h"
#include "platform/ui/ShowReport.h"
#include "refeditor/ui/EditorWidgets.h"
#include "storage/core/Fields.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tolvane::office {

namespace inv = fields::invoices;

InvoicesTab::InvoicesTab(QWidget *parent)
    : QWidget(parent),
      m_model(Table(tables::invoices), {{inv::InvoiceNumber, QStringLiteral("Inv #")},
                                        {inv::Day, QStringLiteral("Day")},
                                        {inv::Month, QStringLiteral("Mon")},
                                        {inv::Year, QStringLiteral("Yr")},
                                        {inv::ItemDescription, QStringLiteral("Description")},
                                        {inv::Costperitem, QStringLiteral("Cost")},
                                        {inv::NumberSold, QStringLiteral("Sold #")},
                                        {inv::InvoiceTotal, QStringLiteral("Amount")}}),
      m_current(m_model)
{
    setObjectName(QStringLiteral("tsInvoices"));
    m_heading = refeditor::makeTitle(QString(), this);
    m_heading->setObjectName(QStringLiteral("lblInvoiceHeading"));
    m_grid = refeditor::makeGrid(QStringLiteral("DBGridInvoices"), m_model, this);
    bindView(m_current, m_grid);
    m_showAll = refeditor::makeButton(QStringLiteral("btnInvoiceShowAll"),
                                      QStringLiteral("Show All Invoices"), this);
    m_showNot = refeditor::makeButton(QStringLiteral("btnInvoiceShowNot"),
                                      QStringLiteral("Show NOT Printed"), this);
    m_print =
        refeditor::makeButton(QStringLiteral("btnInvoicePrint"), QStringLiteral("Print Now"), this);
    QPushButton *close = refeditor::makeButton(QStringLiteral("btnInvoiceEditDisable"),
                                               QStringLiteral("CLOSE"), this);
    connect(m_showAll, &QPushButton::clicked, this, &InvoicesTab::btnInvoiceShowAllClick);
    connect(m_showNot, &QPushButton::clicked, this, &InvoicesTab::btnInvoiceShowNotClick);
    connect(m_print, &QPushButton::clicked, this, &InvoicesTab::btnInvoicePrintClick);
    connect(close, &QPushButton::clicked, this, &InvoicesTab::closeRequested);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {m_showAll, m_showNot, m_print})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
}

void InvoicesTab::open()
{
    btnInvoiceShowNotClick();
}

// Switches the heading and the buttons to the given list before reading it, so after a failed read
// they already name the new choice.
void InvoicesTab::showList(InvoiceList list)
{
    m_list = list;
    const bool all = list == InvoiceList::All;
    m_heading->setText(all ? QStringLiteral("INVOICING DETAILS (ALL INVOICES)")
                           : QStringLiteral("INVOICING DETAILS (NOT PRINTED)"));
    // The button of the list on show is disabled, leaving just the other one to press.
    m_showAll->setEnabled(!all);
    m_showNot->setEnabled(all);
    if (const Result<> read = m_model.setSelect(invoiceRows(list)); !read)
        showFailure(read.failure());
    // Decided after the read, from the rows the model really holds: an empty list cannot be
    // printed.
    m_print->setEnabled(m_model.rowCount() > 0);
    m_current.first();
}

void InvoicesTab::btnInvoiceShowAllClick()
{
    showList(InvoiceList::All);
}

void InvoicesTab::btnInvoiceShowNotClick()
{
    showList(InvoiceList::NotPrinted);
}

void InvoicesTab::btnInvoicePrintClick()
{
    // Without a current row there is no key to read, so the click only disables the button; the
    // next showList decides its state again.
    if (m_current.position() < 0) {
        m_print->setEnabled(false);
        return;
    }
    // The form is read once and used for both the report and the marking, so the invoice marked is
    // the one that was shown.
    const Result<InvoiceForm> form = invoiceForm(m_current.row().key());
    if (!form) {
        showFailure(form.failure());
        return;
    }
    if (const Result<> shown = report::showReport(invoiceReport(*form), this); !shown) {
        showFailure(shown.failure());
        return;
    }
    // A no leaves the invoice unmarked and the list as it is, so the same invoice can be printed
    // again.
    if (!askYesNo(invoicePrintedQuestion()))
        return;
    if (const Result<> marked = markInvoicePrinted(*form); !marked)
        showFailure(marked.failure());
    // Runs after a failed marking too, so the list shows what the table now holds.
    showList(m_list);
}

} // namespace tolvane::office
