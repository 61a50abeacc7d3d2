/*
 * Shows the fields of one stock item for adding or editing and hands them over as a StockEntry,
 * without storing anything itself. showNewItem() or showItem() fills the boxes and brings up Save
 * or Update; these buttons and Cancel only emit signals, after which the receiver can read
 * entry(). Suppliers and categories have to be set before showItem(), which looks the item's own
 * ones up in those lists.
 */
#include "office/ui/StockEditPanel.h"

#include "frame/ui/CompletingComboBox.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/Picker.h"
#include "platform/ui/TabOrder.h"
#include "refeditor/ui/EditorWidgets.h"
#include "storage/core/Fields.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace tolvane::office {

namespace stock = fields::stock;

namespace {

const QString selectSupplier = QStringLiteral("SELECT SUPPLIER");

QLineEdit *makeNumberBox(const QString &name, const QString &pattern, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    // The box is the validator's parent and so deletes it. The pattern has to match partly typed
    // text too, which is why the digits in the patterns used here may be missing.
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), box));
    box->setAlignment(Qt::AlignRight);
    box->setMaximumWidth(box->fontMetrics().averageCharWidth() * 14 + 12);
    return box;
}

// A count box: a sign and up to nine digits, so that a negative count can be typed and named.
QLineEdit *makeCountBox(const QString &name, QWidget *parent)
{
    // The largest count, 999999999, fits a qint32, so countIn() cannot overflow. An empty text and
    // a lone minus match as well, and both are read as 0.
    return makeNumberBox(name, QStringLiteral(R"(-?\d{0,9})"), parent);
}

// An empty box counts as 0.
qint32 countIn(const QLineEdit *box)
{
    return box->text().toInt();
}

double rateIn(const QLineEdit *box)
{
    return box->text().toDouble();
}

} // namespace

StockEditPanel::StockEditPanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("PanelStockEdit"));
    setFrameShape(QFrame::StyledPanel);
    m_heading = refeditor::makeTitle(QString(), this);
    m_heading->setObjectName(QStringLiteral("lblStockEdit"));
    QPushButton *calculate = refeditor::makeButton(
        QStringLiteral("btnCalcTax"), QStringLiteral("Ca&lculate Inc-VAT total"), this);
    m_update = refeditor::makeButton(QStringLiteral("btnEditStockOKUpdate"),
                                     QStringLiteral("&Update"), this);
    m_save =
        refeditor::makeButton(QStringLiteral("btnEditStockOKSave"), QStringLiteral("&Save"), this);
    QPushButton *cancel = refeditor::makeButton(QStringLiteral("btnEditStockCancel"),
                                                QStringLiteral("&Cancel"), this);
    connect(calculate, &QPushButton::clicked, this, &StockEditPanel::btnCalcTaxClick);
    // Save, Update and Cancel are passed straight on as signals. The panel neither checks the
    // entry nor closes here; both are up to the receiver.
    connect(m_save, &QPushButton::clicked, this, &StockEditPanel::saveRequested);
    connect(m_update, &QPushButton::clicked, this, &StockEditPanel::updateRequested);
    connect(cancel, &QPushButton::clicked, this, &StockEditPanel::cancelRequested);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(calculate);
    buttons->addStretch();
    buttons->addWidget(m_update);
    buttons->addWidget(m_save);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addLayout(makeFields());
    layout->addLayout(buttons);
    // Comes last, since the order is taken from the finished layout.
    setTabOrderFromLayout(this);
}

QLayout *StockEditPanel::makeFields()
{
    m_description = refeditor::makeFieldBox(QStringLiteral("DBEditStockDescription"),
                                            stock::StockDescription, this);
    // editingFinished comes when the box is left or Enter is pressed, so the text is not changed
    // under the user's hands while typing.
    connect(m_description, &QLineEdit::editingFinished, this,
            &StockEditPanel::StockDescriptionExit);
    m_total = makeCountBox(QStringLiteral("DBEditTotal"), this);
    m_minOrder = makeCountBox(QStringLiteral("DBEditMinOrder"), this);
    m_grosscost = new AmountBox(QStringLiteral("DBEditGrosscost"), this);
    // Up to three digits before the point and four after it: 17.5 and 0.1234 can be typed, 1000
    // cannot.
    m_vatRate = makeNumberBox(QStringLiteral("DBEditVATrate"),
                              QStringLiteral(R"(-?\d{0,3}(\.\d{0,4})?)"), this);
    m_incVat = new AmountBox(QStringLiteral("DBEditIncVAT"), this);
    m_netcost = new AmountBox(QStringLiteral("DBEditNetcost"), this);
    m_orderTotal = makeCountBox(QStringLiteral("DBEditOrderTotal"), this);
    m_supplierCode = refeditor::makeFieldBox(QStringLiteral("DBEditSupplierProductCode"),
                                             stock::SupplierProductCode, this);
    m_supplier = refeditor::makePicker(QStringLiteral("ComboBoxSupplier"), this);
    m_category = new TCompletingComboBox(this);
    m_category->setObjectName(QStringLiteral("StockCode"));
    m_category->setMinimumContentsLength(14);

    QFormLayout *item = refeditor::makeForm();
    item->addRow(QStringLiteral("Description:"), m_description);
    item->addRow(QStringLiteral("In Stock:"), m_total);
    item->addRow(QStringLiteral("Min. Order:"), m_minOrder);
    item->addRow(QStringLiteral("Order Quantity:"), m_orderTotal);
    item->addRow(QStringLiteral("Code:"), m_category);
    QFormLayout *prices = refeditor::makeForm();
    prices->addRow(QStringLiteral("Gross Cost:"), m_grosscost);
    prices->addRow(QStringLiteral("VAT rate:"), m_vatRate);
    prices->addRow(QStringLiteral("Inc VAT:"), m_incVat);
    prices->addRow(QStringLiteral("Sell Price:"), m_netcost);
    QFormLayout *supplier = refeditor::makeForm();
    supplier->addRow(QStringLiteral("Supplier:"), m_supplier);
    supplier->addRow(QStringLiteral("Supplier Code:"), m_supplierCode);
    auto *columns = new QHBoxLayout;
    columns->addLayout(item);
    columns->addSpacing(24);
    columns->addLayout(prices);
    columns->addSpacing(24);
    columns->addLayout(supplier);
    columns->addStretch();
    return columns;
}

void StockEditPanel::setSuppliers(const PickerEntries &suppliers)
{
    // The same words serve as the prompt and as the text for an empty list.
    fillPicker(*m_supplier, selectSupplier, selectSupplier, suppliers);
}

bool StockEditPanel::hasSuppliers() const
{
    // Counts whatever items the picker holds, a prompt included.
    return m_supplier->count() > 0;
}

// Replaces the list but keeps what stands in the box: clear() would wipe the text, so it is saved
// first and put back, even if the new list does not contain it.
void StockEditPanel::setCategories(const QStringList &categories)
{
    const QSignalBlocker blocker(m_category);
    const QString text = m_category->currentText();
    m_category->clear();
    m_category->addItems(categories);
    m_category->setEditText(text);
}

void StockEditPanel::show(const QString &heading, bool adding)
{
    m_heading->setText(heading);
    // Exactly one of Save and Update is visible, so the receiver learns from the signal whether to
    // add or to change a record.
    m_save->setVisible(adding);
    m_update->setVisible(!adding);
    setVisible(true);
    m_description->setFocus();
}

void StockEditPanel::showNewItem()
{
    for (QLineEdit *box : {m_description, m_supplierCode})
        box->clear();
    for (QLineEdit *box : {m_total, m_minOrder, m_orderTotal, m_vatRate})
        box->setText(QStringLiteral("0"));
    for (AmountBox *box : {m_grosscost, m_incVat, m_netcost})
        box->setAmount(Money());
    // Index 0 stands for no supplier chosen, as in showItem().
    m_supplier->setCurrentIndex(0);
    const QSignalBlocker blocker(m_category);
    // Index -1 deselects the category. The text is cleared as well, because the box can hold typed
    // words that belong to no item.
    m_category->setCurrentIndex(-1);
    m_category->setEditText(QString());
    show(QStringLiteral("ADDING STOCK RECORD"), true);
}

void StockEditPanel::showItem(const Row &item)
{
    m_description->setText(item.text(stock::StockDescription));
    m_total->setText(QString::number(item.integer(stock::Total)));
    m_minOrder->setText(QString::number(item.integer(stock::MinOrder)));
    m_orderTotal->setText(QString::number(item.integer(stock::OrderTotal)));
    // The number is written without trailing zeros, so a rate of 20.0 appears as 20.
    m_vatRate->setText(QString::number(item.number(stock::VATrate)));
    m_grosscost->setAmount(item.money(stock::Grosscost));
    m_incVat->setAmount(item.money(stock::IncVAT));
    m_netcost->setAmount(item.money(stock::Netcost));
    m_supplierCode->setText(item.text(stock::SupplierProductCode));
    const qint32 supplier = item.integer(stock::SupplierNumber);
    // A number of 0 or less means no supplier, and one that the picker does not contain is treated
    // the same way.
    if (supplier <= 0 || !selectPickerKey(*m_supplier, supplier))
        m_supplier->setCurrentIndex(0);
    const QSignalBlocker blocker(m_category);
    // The stored category has to match an item exactly, capitals included. Otherwise the box is
    // left empty and does not keep the text of the item shown before.
    const int category = m_category->findText(item.text(stock::StockCodeType),
                                              Qt::MatchExactly | Qt::MatchCaseSensitive);
    m_category->setCurrentIndex(category);
    if (category < 0)
        m_category->setEditText(QString());
    show(QStringLiteral("EDITING STOCK RECORD"), false);
}

// Collects the boxes as they stand. Counts and the rate fall back to 0 when unreadable, whereas an
// amount that cannot be read is passed on as missing, so that the receiver can tell it from zero.
StockEntry StockEditPanel::entry() const
{
    StockEntry item;
    item.description = m_description->text();
    item.total = countIn(m_total);
    item.minOrder = countIn(m_minOrder);
    item.orderTotal = countIn(m_orderTotal);
    item.grosscost = m_grosscost->amount();
    item.vatRate = rateIn(m_vatRate);
    item.incVat = m_incVat->amount();
    item.netcost = m_netcost->amount();
    item.supplierCode = m_supplierCode->text();
    item.supplierKey = pickerKey(*m_supplier);
    // Without a chosen supplier the picker's text is the prompt, which must not end up as a name.
    if (item.supplierKey > 0)
        item.supplierName = m_supplier->currentText();
    // Only a category of the list counts as chosen.
    const int category = m_category->findText(m_category->currentText(), Qt::MatchFixedString);
    // The search ignores case and the item's own spelling is taken: "drinks" typed for an item
    // "Drinks" gives "Drinks". A text that matches no item leaves the category unset.
    if (category >= 0)
        item.category = m_category->itemText(category);
    return item;
}

void StockEditPanel::StockDescriptionExit()
{
    // setText() does not emit editingFinished, so this slot does not call itself again.
    m_description->setText(m_description->text().toUpper());
}

// The price with VAT follows the gross cost and the rate only when asked; the selling price is
// typed on its own. A gross cost that cannot be read leaves the price with VAT as it is, to be
// named when the item is stored.
void StockEditPanel::btnCalcTaxClick()
{
    const std::optional<Money> grosscost = m_grosscost->amount();
    if (!grosscost)
        return;
    // When no total can be worked out the box is emptied, so that an earlier total is not taken
    // for the new one. An empty rate box counts as a rate of 0.
    if (const std::optional<Money> incVat = incVatTotal(*grosscost, rateIn(m_vatRate)))
        m_incVat->setAmount(*incVat);
    else
        m_incVat->clear();
}

} // namespace tolvane::office
