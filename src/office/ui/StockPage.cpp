/*
 * Shows the stock table in a grid and switches between browsing it and one of three panels that
 * edit, reorder or receive items. The panels hand back entries, keys or signals; writing edits,
 * deletions and moves starts here, while the receive panel books deliveries itself. After a write
 * the table is read again and the current row is found anew, by key or by position, because the
 * old rows no longer count. setBrowsing() is the switch that panel work starts from and ends with.
 * m_editing carries the key of the item being edited from the EDIT click to the update.
 */
#include "office/ui/StockPage.h"

#include "office/core/StockItems.h"
#include "office/core/StockLabel.h"
#include "office/core/Suppliers.h"
#include "office/ui/StockEditPanel.h"
#include "office/ui/StockMovePanel.h"
#include "office/ui/StockReceivePanel.h"
#include "platform/core/InvalidEntries.h"
#include "platform/core/LabelPrinter.h"
#include "platform/core/Messages.h"
#include "platform/ui/FieldBinding.h"
#include "refeditor/ui/EditorWidgets.h"
#include "storage/core/Fields.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tolvane::office {

namespace stock = fields::stock;

namespace {

QList<TableModel::Column> stockColumns()
{
    return {{stock::StockDescription, QStringLiteral("Stock Description")},
            {stock::Grosscost, QStringLiteral("Ex Vat Cost")},
            {stock::IncVAT, QStringLiteral("Inc VAT cost")},
            {stock::VATrate, QStringLiteral("% Tax")},
            {stock::Total, QStringLiteral("In-Stock")},
            {stock::Netcost, QStringLiteral("Sell Inc VAT")}};
}

// The hourglass while the move is written; the cursor comes back however it ends.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    // Override cursors form a stack, so each one set needs exactly one restore. A copy would
    // restore a second time when destroyed.
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace

// m_current is built on m_model, so the model must stay declared before it in the class. The label
// printer is kept as a plain pointer, may be null and is not deleted here.
StockPage::StockPage(LabelPrinter *labelPrinter, QString installationFolder, QWidget *parent)
    : QWidget(parent), m_labelPrinter(labelPrinter),
      m_installationFolder(std::move(installationFolder)),
      m_model(Table(tables::stock), stockColumns()), m_current(m_model)
{
    setObjectName(QStringLiteral("tabStock"));
    m_grid = refeditor::makeGrid(QStringLiteral("DBGridStock"), m_model, this);
    bindView(m_current, m_grid);
    m_edit = new StockEditPanel(this);
    m_move = new StockMovePanel(this);
    m_receive = new StockReceivePanel(this);
    connect(m_edit, &StockEditPanel::saveRequested, this, &StockPage::btnEditStockOKSaveClick);
    connect(m_edit, &StockEditPanel::updateRequested, this, &StockPage::btnEditStockOKUpdateClick);
    connect(m_edit, &StockEditPanel::cancelRequested, this, &StockPage::btnEditStockCancelClick);
    connect(m_move, &StockMovePanel::saveRequested, this, &StockPage::saveMove);
    connect(m_move, &StockMovePanel::cancelRequested, this, [this] { setBrowsing(true); });
    // A booked delivery sends both signals, received first: showStored() reads the new count and
    // moves to the item, then closed runs setBrowsing(true) once more with the same outcome.
    connect(m_receive, &StockReceivePanel::received, this, &StockPage::showStored);
    connect(m_receive, &StockReceivePanel::closed, this, [this] { setBrowsing(true); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(refeditor::makeTitle(QStringLiteral("STOCK CONTROL"), this));
    layout->addWidget(m_grid, 1);
    layout->addWidget(makeDetails());
    m_buttons = makeButtons();
    layout->addWidget(m_buttons);
    layout->addWidget(m_edit);
    layout->addWidget(m_move);
    layout->addWidget(m_receive);
    // Comes last because it uses the grid, the button row, the detail boxes and all three panels.
    setBrowsing(true);
}

// The current item's supplier and order details, shown only.
QWidget *StockPage::makeDetails()
{
    auto *details = new QWidget(this);
    const auto box = [&](const char *name, Field field) {
        QLineEdit *shown = refeditor::makeFieldBox(QLatin1StringView(name), field, details);
        bindField(m_current, shown, field);
        shown->setReadOnly(true);
        // Keeps each box with its field, so that ADD can empty the boxes and setBrowsing() can
        // fill them again.
        m_details.append({shown, field});
        return shown;
    };
    const auto countBox = [&](const char *name, Field field) {
        QLineEdit *shown = box(name, field);
        shown->setAlignment(Qt::AlignRight);
        // Room for about ten characters plus 12 pixels for the frame: at an average width of 7
        // pixels that is 82.
        shown->setMaximumWidth(shown->fontMetrics().averageCharWidth() * 10 + 12);
        return shown;
    };
    QFormLayout *supplier = refeditor::makeForm();
    supplier->addRow(QStringLiteral("Supplier Product Code"),
                     box("DBEditStockSupplierCode", stock::SupplierProductCode));
    supplier->addRow(QStringLiteral("Supplier Name"),
                     box("DBEditStockSupplierName", stock::SupplierName));
    QFormLayout *order = refeditor::makeForm();
    order->addRow(QStringLiteral("Ord Quant"),
                  countBox("DBEditStockOrderTotal", stock::OrderTotal));
    order->addRow(QStringLiteral("Min Ordr Lev"), countBox("DBEditStockMinOrder", stock::MinOrder));
    order->addRow(QStringLiteral("Stock Category"),
                  box("DBEditStockCodeType", stock::StockCodeType));
    auto *layout = new QHBoxLayout(details);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(supplier);
    layout->addSpacing(24);
    layout->addLayout(order);
    layout->addStretch();
    return details;
}

QWidget *StockPage::makeButtons()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto add = [&](const char *name, const char *text, void (StockPage::*click)()) {
        QPushButton *button =
            refeditor::makeButton(QLatin1StringView(name), QString::fromLatin1(text), row);
        connect(button, &QPushButton::clicked, this, click);
        layout->addWidget(button);
        return button;
    };
    add("btnAddStock", "ADD", &StockPage::btnAddStockClick);
    add("btnEditStock", "EDIT", &StockPage::btnEditStockClick);
    add("btnDeleteStock", "DELETE", &StockPage::btnDeleteStockClick);
    add("btnMoveStock", "MOVE STOCK POSITION", &StockPage::btnMoveStockClick);
    add("btnAddnewstock", "ADD NEW STOCK", &StockPage::btnAddnewstockClick);
    // Set once here; the printer pointer does not change during the page's life.
    add("btnPrePurchase", "BARCODE LABEL", &StockPage::btnPrePurchaseClick)
        ->setEnabled(m_labelPrinter != nullptr);
    layout->addStretch();
    QPushButton *close =
        refeditor::makeButton(QStringLiteral("btnCloseStock"), QStringLiteral("CLOSE"), row);
    connect(close, &QPushButton::clicked, this, &StockPage::closeRequested);
    layout->addWidget(close);
    return row;
}

// With false this greys the list and disables the buttons but opens no panel; the calling slot
// does that. With true it hides all three, whichever was open.
void StockPage::setBrowsing(bool browsing)
{
    refeditor::showGridBrowsing(m_grid, browsing);
    m_buttons->setEnabled(browsing);
    if (browsing) {
        m_edit->setVisible(false);
        m_move->setVisible(false);
        m_receive->setVisible(false);
        // ADD empties these boxes by hand, and cancelling it does not move the current row, so
        // they would stay blank without being filled here.
        for (const auto &[box, field] : m_details)
            box->setText(m_current.value(field).toString());
    }
}

void StockPage::open()
{
    // A failed read is reported and the callers carry on with whatever the model then holds.
    if (const Result<> read = m_model.setSelect(stockInOrder()); !read)
        showFailure(read.failure());
}

void StockPage::setCategories(const QStringList &categories)
{
    m_edit->setCategories(categories);
}

void StockPage::loadSuppliers(const QString &failed)
{
    const Result<PickerEntries> suppliers = supplierEntries();
    if (!suppliers) {
        // The picker keeps what it had, and the caller's message is shown with the failure. ADD
        // and EDIT ask hasSuppliers() each time, so a picker still without suppliers is tried
        // again at the next click.
        showFailure(suppliers.failure().withMessage(failed));
        return;
    }
    m_edit->setSuppliers(*suppliers);
}

void StockPage::reloadSuppliers()
{
    loadSuppliers(QStringLiteral("Unable to reload supplier details to combo box [TL:L8918]"));
}

void StockPage::btnAddStockClick()
{
    if (!m_edit->hasSuppliers())
        loadSuppliers(QStringLiteral("Unable to load combo box with Suppliers. [TL:L4683]"));
    // Key 0 stands for an item not stored yet.
    m_editing = 0;
    // The move comes before the boxes are cleared, since they follow the current row and would
    // otherwise take on the last item's details again.
    m_current.last();
    setBrowsing(false);
    // The new item has no details yet: the boxes under the grid show none of the last one's.
    for (const auto &[box, field] : m_details)
        box->clear();
    m_edit->showNewItem();
}

void StockPage::btnEditStockClick()
{
    if (!m_current.hasRow()) {
        showError(QStringLiteral("No valid stock records are available to edit."));
        return;
    }
    if (!m_edit->hasSuppliers())
        loadSuppliers(QStringLiteral("Unable to load combo box with Suppliers. [TL:L4683]"));
    // The key is kept rather than the row's position, because the update must reach the same item
    // even if rows have shifted.
    m_editing = m_current.row().key();
    setBrowsing(false);
    m_edit->showItem(m_current.row());
}

void StockPage::storeItem(bool adding)
{
    const StockEntry item = m_edit->entry();
    // Invalid entries end here with the panel still open and m_editing unchanged, so the user can
    // correct them and press the button again.
    if (const int invalid = countInvalidStock(item); invalid > 0) {
        showError(invalidEntriesMessage(invalid, adding ? QStringLiteral("[TL:L4330]")
                                                        : QStringLiteral("[TL:L4278]")));
        return;
    }
    // An edit of item 7 is stored under 7; an add passes 0 and gets back the key to move to.
    const Result<qint32> stored = storeStockItem(adding ? 0 : m_editing, item);
    if (!stored)
        showFailure(stored.failure());
    // Runs after a failure too, so the list shows what is really stored. itemsChanged follows only
    // a successful write, once this page has read its own rows.
    showStored(stored ? *stored : m_editing);
    if (stored)
        Q_EMIT itemsChanged();
}

void StockPage::btnEditStockOKSaveClick()
{
    storeItem(true);
}

void StockPage::btnEditStockOKUpdateClick()
{
    storeItem(false);
}

void StockPage::btnEditStockCancelClick()
{
    setBrowsing(true);
}

// The order matters: the rows are read first so that the key can be found among them, and browsing
// comes last so that the detail boxes are filled from the row moved to.
void StockPage::showStored(qint32 key)
{
    open();
    m_current.moveToKey(key);
    setBrowsing(true);
}

void StockPage::btnDeleteStockClick()
{
    if (!m_current.hasRow()) {
        showError(QStringLiteral("No valid stock records are available to Delete"));
        return;
    }
    if (!askYesNo(QStringLiteral("Delete the current record from the Stock Database?"), Answer::No))
        return;
    // Key and position are both taken before the deletion, as the row is gone once the list is
    // read again.
    const qint32 key = m_current.row().key();
    const int position = m_current.position();
    const Result<> deleted = deleteStockItem(key);
    if (!deleted)
        showFailure(deleted.failure());
    open();
    // The row that moved up takes the deleted one's place. Deleting position 4 of 5 rows leaves 4,
    // so min(4, 3) picks the new last row; with no rows left the position is -1.
    m_current.moveTo(qMin(position, m_model.rowCount() - 1));
    if (deleted)
        Q_EMIT itemsChanged();
}

void StockPage::btnMoveStockClick()
{
    if (!m_current.hasRow()) {
        showError(QStringLiteral("No valid stock records are available to move. [TL:L4133]"));
        return;
    }
    // The entries are read before browsing is switched off, so a failed read leaves the page as it
    // was.
    const Result<PickerEntries> items = stockMoveEntries();
    if (!items) {
        showFailure(items.failure());
        return;
    }
    m_move->showItems(*items);
    setBrowsing(false);
    m_move->setVisible(true);
}

void StockPage::saveMove(const QList<qint32> &keys)
{
    // Remembered by key because the reorder may change the item's position. The MOVE click made
    // sure there is a row, and the list is out of use while the panel is open.
    const qint32 current = m_current.row().key();
    {
        // The inner block ends the hourglass before the list is read again.
        const WaitCursor waiting;
        if (const Result<> reordered = reorderStock(keys); !reordered)
            showFailure(reordered.failure());
    }
    showStored(current);
}

void StockPage::btnAddnewstockClick()
{
    // The panel shows itself in start(), and its closed signal brings browsing back.
    setBrowsing(false);
    m_receive->start();
}

void StockPage::btnPrePurchaseClick()
{
    // The slot is public and can be called without the button, so the printer is checked here as
    // well.
    if (!m_labelPrinter || !m_current.hasRow())
        return;
    // A copy, so that the question and the printed label are about the same item.
    const Row item = m_current.row();
    if (!askYesNo(stockLabelQuestion(item)))
        return;
    if (const Result<> printed = printStockLabel(*m_labelPrinter, m_installationFolder, item);
        !printed)
        showFailure(printed.failure());
}

} // namespace tolvane::office
