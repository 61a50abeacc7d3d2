#pragma once

#include "cashbox/core/StockSaleSession.h"
#include "storage/core/PickerEntry.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace tolvane {
class AmountBox;
}

namespace tolvane::cashbox {

class RowGrid;

// The "Sell Stock" page ("SELLING STOCK (CASHBOX)"): the items in stock, chosen by double
// click or bar code, sold one line at a time with a count and a discount. It shows its stock
// sale session and forwards what the user asked; leaving the page is signalled.
class StockPage : public QWidget
{
    Q_OBJECT

public:
    explicit StockPage(QWidget *parent = nullptr);

    // Fills the category picker ("ALL CATEGORIES" first; alone and disabled with none).
    void fillCategories(const PickerEntries &categories);

    // "Sell S&tock", or a stock label scanned at the booking box. Each returns whether the page
    // is to be shown; when not, backToBooking was signalled after the messages.
    bool btnSellStockClick(const Desk &desk);
    bool openFromBarcode(const Desk &desk, const QString &code);
    // Back from the order wizard, with the deposit it took.
    void orderFinished(Money deposit);

    const StockSaleSession &session() const { return m_session; }

public Q_SLOTS:
    void DBGridStockAvailableDblClick();
    void btnBarCodeOKClick();
    void rgStockDiscountClick();
    void btnStockAddClick();
    void btnAddStockCancelClick();
    void btnSellStockCloseClick();
    void cbStockCodeChange();

Q_SIGNALS:
    // "&Add" was pressed: the till and the day's totals are shown again.
    void saleWritten();
    void orderRequested();
    void backToBooking();

private:
    QGroupBox *step(const QString &title);
    // Shows the messages of an action, then the page as the session now stands.
    bool follow(const StockTransition &transition);
    void showSession();

    StockSaleSession m_session;
    QComboBox *m_categories = nullptr;
    bool m_hasCategories = false;
    RowGrid *m_grid = nullptr;
    QLineEdit *m_barcode = nullptr;
    QPushButton *m_barcodeOk = nullptr;
    QGroupBox *m_chooseStep = nullptr;
    QList<QGroupBox *> m_entrySteps;
    QSpinBox *m_count = nullptr;
    QLabel *m_of = nullptr;
    QLabel *m_price = nullptr;
    QRadioButton *m_noDiscount = nullptr;
    QRadioButton *m_discount = nullptr;
    AmountBox *m_discountBox = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_back = nullptr;
    QPushButton *m_order = nullptr;
    QLabel *m_totalPayable = nullptr;
    QLabel *m_itemsSold = nullptr;
};

} // namespace tolvane::cashbox
