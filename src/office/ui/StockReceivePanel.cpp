/*
 * Books a delivery in two steps: find the item from a typed or scanned entry, then ask how many
 * came and add them to its count. m_item carries the key from the first step to the second, and
 * showQuantityStep() makes sure one step at a time is in use. A booked delivery is announced with
 * received, and leaving the panel with closed, which the page needs to return to its list.
 */
#include "office/ui/StockReceivePanel.h"

#include "office/core/StockReceiving.h"
#include "platform/core/Messages.h"
#include "refeditor/ui/EditorWidgets.h"
#include "storage/core/Fields.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tolvane::office {

StockReceivePanel::StockReceivePanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("PanelAddStock"));
    setFrameShape(QFrame::StyledPanel);
    m_entry = new QLineEdit(this);
    m_entry->setObjectName(QStringLiteral("EditStockBarcode"));
    // Input past 12 characters is not taken into the box.
    m_entry->setMaxLength(12);
    m_find = refeditor::makeButton(QStringLiteral("btnstockadd1"), QStringLiteral("OK"), this);
    m_find->setToolTip(QStringLiteral("find stock item"));
    QPushButton *cancel =
        refeditor::makeButton(QStringLiteral("btnstockcancel1"), QStringLiteral("Cancel"), this);
    connect(m_find, &QPushButton::clicked, this, &StockReceivePanel::btnstockadd1Click);
    // A scanner ends its bar code with Enter.
    connect(m_entry, &QLineEdit::returnPressed, this, &StockReceivePanel::btnstockadd1Click);
    connect(cancel, &QPushButton::clicked, this, &StockReceivePanel::btnstockcancel1Click);
    auto *entryRow = new QHBoxLayout;
    entryRow->addWidget(new QLabel(QStringLiteral("scan or type barcode of stock item"), this));
    entryRow->addWidget(m_entry);
    entryRow->addWidget(m_find);
    entryRow->addWidget(cancel);
    entryRow->addStretch();

    // The second step's widgets share this parent, so hiding it hides them together.
    m_quantityStep = new QWidget(this);
    m_description = new QLabel(m_quantityStep);
    m_description->setObjectName(QStringLiteral("lblStockAddDescription"));
    m_received = new QSpinBox(m_quantityStep);
    m_received->setObjectName(QStringLiteral("SpinEditStockReceived"));
    // At least 1, so a delivery can't lower the count or leave it unchanged. More than 100 takes
    // several rounds, such as 100 and then 50 for 150.
    m_received->setRange(1, 100);
    QPushButton *add = refeditor::makeButton(QStringLiteral("btnStockAdd2"), QStringLiteral("Add"),
                                             m_quantityStep);
    QPushButton *forget = refeditor::makeButton(QStringLiteral("btnStockCancel2"),
                                                QStringLiteral("Forget It"), m_quantityStep);
    connect(add, &QPushButton::clicked, this, &StockReceivePanel::btnStockAdd2Click);
    connect(forget, &QPushButton::clicked, this, &StockReceivePanel::btnStockCancel2Click);
    QFormLayout *quantity = refeditor::makeForm();
    quantity->addRow(QStringLiteral("Description:"), m_description);
    quantity->addRow(QStringLiteral("Stock Received:"), m_received);
    auto *quantityButtons = new QHBoxLayout;
    quantityButtons->addWidget(add);
    quantityButtons->addWidget(forget);
    quantityButtons->addStretch();
    auto *quantityLayout = new QVBoxLayout(m_quantityStep);
    quantityLayout->setContentsMargins(0, 0, 0, 0);
    quantityLayout->addLayout(quantity);
    quantityLayout->addLayout(quantityButtons);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(refeditor::makeTitle(QStringLiteral("  ADD STOCK TO DATABASE  "), this));
    layout->addLayout(entryRow);
    layout->addWidget(m_quantityStep);
}

void StockReceivePanel::start()
{
    m_entry->clear();
    m_received->setValue(1);
    showQuantityStep(false);
    setVisible(true);
    // Focus is set last because a disabled box can't take it, and the quantity step may have left
    // the entry disabled.
    m_entry->setFocus();
}

void StockReceivePanel::showQuantityStep(bool shown)
{
    m_quantityStep->setVisible(shown);
    // Locking the entry while a quantity is asked for keeps m_item and the description shown in
    // step. The Cancel beside it stays usable and closes the panel from either step.
    m_entry->setEnabled(!shown);
    m_find->setEnabled(!shown);
}

void StockReceivePanel::btnstockadd1Click()
{
    const Result<Row> item = findStockToReceive(m_entry->text());
    if (!item) {
        showFailure(item.failure());
        // Emptied so that the next scan isn't appended to the entry that failed.
        m_entry->clear();
        m_entry->setFocus();
        return;
    }
    m_item = item->key();
    m_description->setText(item->text(fields::stock::StockDescription));
    showQuantityStep(true);
    m_received->setFocus();
}

void StockReceivePanel::btnStockAdd2Click()
{
    // Answering No closes the panel as well; "Forget It" is the way back to the entry step.
    if (askYesNo(QStringLiteral("Update stock database: Are you sure?"))) {
        if (const Result<> added = receiveStock(m_item, m_received->value()); !added)
            showFailure(added.failure());
        else
            Q_EMIT received(m_item);
    }
    closePanel();
}

void StockReceivePanel::btnStockCancel2Click()
{
    // The entry keeps its text here, unlike in closePanel(), so it can be corrected.
    m_received->setValue(1);
    showQuantityStep(false);
    m_entry->setFocus();
}

void StockReceivePanel::btnstockcancel1Click()
{
    closePanel();
}

void StockReceivePanel::closePanel()
{
    m_entry->clear();
    m_received->setValue(1);
    showQuantityStep(false);
    setVisible(false);
    // Hiding the panel is not enough: the page's list stays out of use until it hears this.
    Q_EMIT closed();
}

} // namespace tolvane::office
