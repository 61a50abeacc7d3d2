#include "utilities/ui/StockUpdatePage.h"

#include "platform/core/Messages.h"
#include "storage/core/Fields.h"
#include "utilities/core/StockDeliveries.h"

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

constexpr int KeyRole = Qt::UserRole;

QPushButton *button(QWidget *parent, const char *name, const QString &caption)
{
    auto *made = new QPushButton(caption, parent);
    made->setObjectName(QString::fromLatin1(name));
    return made;
}

QLabel *bold(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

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
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_grid->verticalHeader()->hide();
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

    auto *listButtons = new QHBoxLayout;
    for (QPushButton *each : {selectAll, unselectAll, abort, next})
        listButtons->addWidget(each);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(bold(QStringLiteral("QUICK STOCK UPDATE"), this));
    layout->addWidget(new QLabel(QStringLiteral("Select Stock Items To Amend"), this));
    layout->addWidget(m_checkList, 1);
    layout->addLayout(listButtons);
    layout->addWidget(m_gridPanel, 1);
    layout->addWidget(m_editPanel);
    m_gridPanel->hide();
    m_editPanel->hide();

    connect(selectAll, &QPushButton::clicked, this, [this] { setAllTicked(true); });
    connect(unselectAll, &QPushButton::clicked, this, [this] { setAllTicked(false); });
    connect(abort, &QPushButton::clicked, this, &StockUpdatePage::finished);
    connect(next, &QPushButton::clicked, this, &StockUpdatePage::btnStockNextClick);
    connect(add, &QPushButton::clicked, this, &StockUpdatePage::btnStockAddClick);
    connect(finish, &QPushButton::clicked, this, &StockUpdatePage::btnStockFinishClick);
    connect(ok, &QPushButton::clicked, this, &StockUpdatePage::btnStockOKClick);
    connect(cancel, &QPushButton::clicked, m_editPanel, &QWidget::hide);
}

bool StockUpdatePage::btnStockUpdateClick()
{
    m_checkList->clear();
    m_gridPanel->hide();
    m_editPanel->hide();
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

bool StockUpdatePage::fillGrid(qint32 currentKey)
{
    const Result<QList<Row>> rows = stockRows(tickedItems());
    if (!rows) {
        showFailure(rows.failure());
        return false;
    }
    m_grid->setRowCount(0);
    int current = 0;
    for (const Row &row : *rows) {
        const int at = m_grid->rowCount();
        m_grid->insertRow(at);
        auto *description = new QTableWidgetItem(row.text(fields::stock::StockDescription));
        description->setData(KeyRole, row.key());
        m_grid->setItem(at, 0, description);
        m_grid->setItem(at, 1, new QTableWidgetItem(QString::number(row.integer(fields::stock::Total))));
        if (row.key() == currentKey)
            current = at;
    }
    if (m_grid->rowCount() > 0)
        m_grid->selectRow(current);
    return true;
}

qint32 StockUpdatePage::currentItem() const
{
    const int row = m_grid->currentRow();
    if (row < 0)
        return 0;
    return m_grid->item(row, 0)->data(KeyRole).toInt();
}

void StockUpdatePage::btnStockNextClick()
{
    if (tickedItems().isEmpty()) {
        showError(QStringLiteral("There must be at least 1 stock item selected. [L1265]"));
        return;
    }
    if (fillGrid(0))
        m_gridPanel->show();
}

void StockUpdatePage::btnStockAddClick()
{
    const int row = m_grid->currentRow();
    if (row < 0)
        return;
    m_itemName->setText(m_grid->item(row, 0)->text());
    m_itemTotal->setText(m_grid->item(row, 1)->text());
    m_amount->setText(QStringLiteral("0"));
    m_editPanel->show();
    m_amount->setFocus();
}

void StockUpdatePage::btnStockOKClick()
{
    const Result<qint32> amount = deliveryAmount(m_amount->text());
    if (!amount) {
        showFailure(amount.failure());
        return;
    }
    const qint32 item = currentItem();
    const Result<> added = addDelivery(item, *amount);
    m_editPanel->hide();
    if (!added) {
        showFailure(added.failure());
        return;
    }
    fillGrid(item);
}

void StockUpdatePage::btnStockFinishClick()
{
    m_gridPanel->hide();
    m_editPanel->hide();
    Q_EMIT finished();
}

} // namespace tolvane::utilities
