#pragma once

#include <QList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace tolvane::utilities {

// The "Stock Update" page: ticks the stock items delivered, then adds each delivery to its
// item's total.
class StockUpdatePage : public QWidget
{
    Q_OBJECT

public:
    explicit StockUpdatePage(QWidget *parent = nullptr);

    // Fills the check list from the stock items; false, after its message, when there is no
    // stock item (the main menu then stays).
    bool btnStockUpdateClick();

    void btnStockNextClick();
    void btnStockAddClick();
    void btnStockOKClick();
    void btnStockFinishClick();

    QListWidget *checkList() const { return m_checkList; }
    QTableWidget *grid() const { return m_grid; }
    QLineEdit *amountBox() const { return m_amount; }
    QWidget *gridPanel() const { return m_gridPanel; }
    QWidget *editPanel() const { return m_editPanel; }

Q_SIGNALS:
    // Back to the main menu.
    void finished();

private:
    QList<qint32> tickedItems() const;
    void setAllTicked(bool ticked);
    bool fillGrid(qint32 currentKey);
    void showPanel(QWidget *panel);
    void hideEditPanel();

    QWidget *m_listPanel = nullptr;
    QListWidget *m_checkList = nullptr;
    QWidget *m_gridPanel = nullptr;
    QTableWidget *m_grid = nullptr;
    QWidget *m_editPanel = nullptr;
    QLabel *m_itemName = nullptr;
    QLabel *m_itemTotal = nullptr;
    QLineEdit *m_amount = nullptr;
    // The item the open edit panel adds to.
    qint32 m_editKey = 0;
};

} // namespace tolvane::utilities
