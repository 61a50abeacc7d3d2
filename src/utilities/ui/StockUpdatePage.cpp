/*
 * Adds deliveries to stock totals in two stages: the user ticks items in a check list, then picks
 * them one by one in a grid and enters an amount in a panel below it. btnStockUpdateClick starts a
 * round by loading the check list, and the ticks there decide which rows the grid reads, both at
 * first and after each delivery. While the edit panel is open, m_editKey holds the item being
 * changed and the grid is disabled; hideEditPanel undoes both.
 */
#include "utilities/ui/StockUpdatePage.h"

#include "platform/core/Messages.h"
#include "storage/core/Fields.h"
#include "utilities/core/StockDeliveries.h"
#include "utilities/ui/PageWidgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tolvane::utilities {

namespace {

// Holds the stock item's key, on the rows of the check list and on the first column of the grid.
constexpr int KeyRole = Qt::UserRole;

} // namespace

StockUpdatePage::StockUpdatePage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tsStockUpdate"));
    m_checkList = new QListWidget(this);
    m_checkList->setObjectName(QStringLiteral("clbStock"));
    QPushButton *selectAll = button(this, "btnStockSelectAll", QStringLiteral("&Select ALL"));
    QPushButton *unselectAll = button(this, "btnStockUnselectAll", QStringLiteral("&Unselect ALL"));
    QPushButton *abort = button(this, "btnStockCancel", QStringLiteral("&Abort"));
    QPushButton *next = button(this, "btnStockNext", QStringLiteral("&Next Stage"));

    m_gridPanel = new QWidget(this);
    m_gridPanel->setObjectName(QStringLiteral("pnlStockGrid"));
    m_grid = new QTableWidget(0, 2, m_gridPanel);
    m_grid->setObjectName(QStringLiteral("DBGridStock"));
    m_grid->setHorizontalHeaderLabels({QStringLiteral("Stock Description"), QStringLiteral("Total")});
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One row at a time, because btnStockAddClick works on the current row.
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_grid->verticalHeader()->hide();
    // Room for five items whatever else the page shows.
    m_grid->setMinimumHeight(m_grid->horizontalHeader()->sizeHint().height() +
                             5 * m_grid->verticalHeader()->defaultSectionSize() +
                             2 * m_grid->frameWidth());
    QPushButton *add = button(m_gridPanel, "btnStockAdd", QStringLiteral("&Add Stock"));
    QPushButton *finish = button(m_gridPanel, "btnStockFinish", QStringLiteral("&Close"));
    auto *gridLayout = new QVBoxLayout(m_gridPanel);
    gridLayout->addWidget(bold(QStringLiteral("QUICK STOCK UPDATE"), m_gridPanel));
    gridLayout->addWidget(new QLabel(QStringLiteral("Entering The New Stock Totals"), m_gridPanel));
    gridLayout->addWidget(m_grid, 1);
    auto *gridButtons = new QHBoxLayout;
    gridButtons->addWidget(add);
    gridButtons->addStretch();
    gridButtons->addWidget(finish);
    gridLayout->addLayout(gridButtons);

    m_editPanel = new QWidget(this);
    m_editPanel->setObjectName(QStringLiteral("pnlStockEdit"));
    m_itemName = new QLabel(m_editPanel);
    m_itemName->setObjectName(QStringLiteral("lblStockItem"));
    m_itemTotal = new QLabel(m_editPanel);
    m_itemTotal->setObjectName(QStringLiteral("lblStockTotal"));
    m_amount = new QLineEdit(m_editPanel);
    m_amount->setObjectName(QStringLiteral("edStockAdd"));
    QPushButton *ok = button(m_editPanel, "btnStockOK", QStringLiteral("&Update"));
    QPushButton *cancel = button(m_editPanel, "btnStockEditCancel", QStringLiteral("&Cancel"));
    auto *editLayout = new QGridLayout(m_editPanel);
    editLayout->addWidget(bold(QStringLiteral("STOCK ITEM:"), m_editPanel), 0, 0);
    editLayout->addWidget(m_itemName, 0, 1);
    editLayout->addWidget(bold(QStringLiteral("CURRENT TOTAL:"), m_editPanel), 1, 0);
    editLayout->addWidget(m_itemTotal, 1, 1);
    editLayout->addWidget(bold(QStringLiteral("ADD TO TOTAL:"), m_editPanel), 2, 0);
    editLayout->addWidget(m_amount, 2, 1);
    editLayout->addWidget(ok, 3, 0);
    editLayout->addWidget(cancel, 3, 1);

    // The check list and its buttons were created as children of the page. Placing them in this
    // panel's layout makes them its children, so hiding the panel hides them as well.
    m_listPanel = new QWidget(this);
    auto *listButtons = new QHBoxLayout;
    for (QPushButton *each : {selectAll, unselectAll, abort, next})
        listButtons->addWidget(each);
    auto *listLayout = new QVBoxLayout(m_listPanel);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->addWidget(bold(QStringLiteral("QUICK STOCK UPDATE"), m_listPanel));
    listLayout->addWidget(new QLabel(QStringLiteral("Select Stock Items To Amend"), m_listPanel));
    listLayout->addWidget(m_checkList, 1);
    listLayout->addLayout(listButtons);
    auto *layout = new QVBoxLayout(this);
    // The grid panel takes the check list's place while the totals are entered.
    layout->addWidget(m_listPanel, 1);
    layout->addWidget(m_gridPanel, 1);
    // Without a stretch factor the edit panel takes only the height it needs, below the grid.
    layout->addWidget(m_editPanel);
    m_gridPanel->hide();
    m_editPanel->hide();

    connect(selectAll, &QPushButton::clicked, this, [this] { setAllTicked(true); });
    connect(unselectAll, &QPushButton::clicked, this, [this] { setAllTicked(false); });
    // Abort passes straight on to finished(). The ticks stay until btnStockUpdateClick clears the
    // list.
    connect(abort, &QPushButton::clicked, this, &StockUpdatePage::finished);
    connect(next, &QPushButton::clicked, this, &StockUpdatePage::btnStockNextClick);
    connect(add, &QPushButton::clicked, this, &StockUpdatePage::btnStockAddClick);
    connect(finish, &QPushButton::clicked, this, &StockUpdatePage::btnStockFinishClick);
    connect(ok, &QPushButton::clicked, this, &StockUpdatePage::btnStockOKClick);
    connect(cancel, &QPushButton::clicked, this, &StockUpdatePage::hideEditPanel);
}

// Shows the check list or the grid, never both. The edit panel is not touched here, so code that
// leaves the grid also calls hideEditPanel.
void StockUpdatePage::showPanel(QWidget *panel)
{
    m_listPanel->setVisible(panel == m_listPanel);
    m_gridPanel->setVisible(panel == m_gridPanel);
}

// Ends an edit, stored or cancelled: the key goes back to 0 and the grid can be used again. It
// does no harm when no edit is open.
void StockUpdatePage::hideEditPanel()
{
    m_editPanel->hide();
    m_editKey = 0;
    m_grid->setEnabled(true);
}

// Starts a fresh round. The old rows, the grid and an open edit are put away before the read, so a
// failure leaves an empty check list and returns false.
bool StockUpdatePage::btnStockUpdateClick()
{
    m_checkList->clear();
    showPanel(m_listPanel);
    hideEditPanel();
    const Result<PickerEntries> items = stockItems();
    if (!items) {
        showFailure(items.failure());
        return false;
    }
    for (const PickerEntry &entry : *items) {
        auto *item = new QListWidgetItem(entry.text, m_checkList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        item->setData(KeyRole, entry.key);
    }
    return true;
}

// Returns the keys in list order. The check list is only hidden while the grid shows, so its ticks
// still answer for the grid's contents.
QList<qint32> StockUpdatePage::tickedItems() const
{
    QList<qint32> keys;
    for (int index = 0; index < m_checkList->count(); ++index) {
        const QListWidgetItem *item = m_checkList->item(index);
        if (item->checkState() == Qt::Checked)
            keys.append(item->data(KeyRole).toInt());
    }
    return keys;
}

void StockUpdatePage::setAllTicked(bool ticked)
{
    for (int index = 0; index < m_checkList->count(); ++index)
        m_checkList->item(index)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

// Reads the ticked items again and selects the row of `currentKey`. For rows with keys 12, 15 and
// 20, a key of 15 selects row 1; a key that is not found selects the first row.
bool StockUpdatePage::fillGrid(qint32 currentKey)
{
    const Result<QList<Row>> rows = stockRows(tickedItems());
    if (!rows) {
        showFailure(rows.failure());
        return false;
    }
    // Emptied only once the read has succeeded, so after a failure the earlier rows remain.
    m_grid->setRowCount(0);
    int current = 0;
    for (const Row &row : *rows) {
        const int at = m_grid->rowCount();
        m_grid->insertRow(at);
        auto *description = new QTableWidgetItem(row.text(fields::stock::StockDescription));
        // btnStockAddClick takes the key from column 0, so it has to be set on this cell.
        description->setData(KeyRole, row.key());
        m_grid->setItem(at, 0, description);
        m_grid->setItem(at, 1, new QTableWidgetItem(QString::number(row.integer(fields::stock::Total))));
        if (row.key() == currentKey)
            current = at;
    }
    // An empty grid has no row to select, and btnStockAddClick then does nothing.
    if (m_grid->rowCount() > 0)
        m_grid->selectRow(current);
    return true;
}

void StockUpdatePage::btnStockNextClick()
{
    if (tickedItems().isEmpty()) {
        showError(QStringLiteral("There must be at least 1 stock item selected. [L1265]"));
        return;
    }
    // A failed read has shown its message already, and the check list stays in view.
    if (fillGrid(0))
        showPanel(m_gridPanel);
}

void StockUpdatePage::btnStockAddClick()
{
    const int row = m_grid->currentRow();
    // The current row is -1 when none is selected, and item() would then return null.
    if (row < 0)
        return;
    m_itemName->setText(m_grid->item(row, 0)->text());
    m_itemTotal->setText(m_grid->item(row, 1)->text());
    m_amount->setText(QStringLiteral("0"));
    // Typing replaces the 0: "-5" is read as typed, not as "0-5".
    m_amount->selectAll();
    // The delivery goes to the item the panel names: the grid cannot move under it.
    m_editKey = m_grid->item(row, 0)->data(KeyRole).toInt();
    m_grid->setEnabled(false);
    m_editPanel->show();
    m_amount->setFocus();
}

// An amount that is refused leaves the panel open with the text as typed, so it can be corrected.
// Once addDelivery has been called the panel closes, whether it succeeded or not.
void StockUpdatePage::btnStockOKClick()
{
    const Result<qint32> amount = deliveryAmount(m_amount->text());
    if (!amount) {
        showFailure(amount.failure());
        return;
    }
    // Copied because hideEditPanel sets m_editKey to 0, and fillGrid below needs the key to return
    // to the same row.
    const qint32 item = m_editKey;
    const Result<> added = addDelivery(item, *amount);
    hideEditPanel();
    if (!added) {
        showFailure(added.failure());
        return;
    }
    // The new total is read back through stockRows and not worked out from the text in the grid.
    fillGrid(item);
}

// Leaves the check list in front and no edit open before finished() is emitted, so slots connected
// to it find the page back at its first stage.
void StockUpdatePage::btnStockFinishClick()
{
    showPanel(m_listPanel);
    hideEditPanel();
    Q_EMIT finished();
}

} // namespace tolvane::utilities
