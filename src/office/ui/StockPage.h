#pragma once

#include "platform/core/CurrentRow.h"
#include "platform/core/TableModel.h"
#include "storage/core/Field.h"

#include <QList>
#include <QWidget>
#include <utility>

class QLineEdit;
class QPushButton;
class QTableView;

namespace tolvane {
class LabelPrinter;
}

namespace tolvane::office {

class StockEditPanel;
class StockMovePanel;
class StockReceivePanel;

// The page "Stock Control" (tabStock): the stock items in display order with the current
// item's supplier and order details below them; ADD, EDIT and DELETE of items, MOVE STOCK
// POSITION, ADD NEW STOCK for deliveries, and BARCODE LABEL while labels can be printed.
// While an item is edited, moved or received the list is grey and out of use.
class StockPage : public QWidget
{
    Q_OBJECT

public:
    // labelPrinter: nullptr while DYMO labels cannot be printed (BARCODE LABEL is then out of
    // use); the label file is looked for in the installation folder.
    StockPage(LabelPrinter *labelPrinter, QString installationFolder, QWidget *parent = nullptr);

    // Reads the items again; the page always opens on them.
    void open();
    // The category box's list, in category order.
    void setCategories(const QStringList &categories);
    // Builds the supplier picker again after a supplier was saved or updated.
    void reloadSuppliers();

public Q_SLOTS:
    void btnAddStockClick();
    void btnEditStockClick();
    void btnDeleteStockClick();
    void btnEditStockOKSaveClick();
    void btnEditStockOKUpdateClick();
    void btnEditStockCancelClick();
    void btnMoveStockClick();
    void btnAddnewstockClick();
    void btnPrePurchaseClick();

Q_SIGNALS:
    void closeRequested();
    // An item was saved, updated or deleted: whatever offers the items reads them again.
    void itemsChanged();

private:
    QWidget *makeDetails();
    QWidget *makeButtons();
    // The list in use while browsing, grey and out of use otherwise.
    void setBrowsing(bool browsing);
    // Fills the supplier picker from the suppliers; a failed read is shown with this message.
    void loadSuppliers(const QString &failed);
    void storeItem(bool adding);
    void showStored(qint32 key);
    void saveMove(const QList<qint32> &keys);

    LabelPrinter *m_labelPrinter = nullptr;
    QString m_installationFolder;
    TableModel m_model;
    CurrentRow m_current;
    // The boxes under the grid that show the current item, with their fields.
    QList<std::pair<QLineEdit *, Field>> m_details;
    QTableView *m_grid = nullptr;
    QWidget *m_buttons = nullptr;
    StockEditPanel *m_edit = nullptr;
    StockMovePanel *m_move = nullptr;
    StockReceivePanel *m_receive = nullptr;
    qint32 m_editing = 0; // the item being edited; 0 while adding
};

} // namespace tolvane::office
