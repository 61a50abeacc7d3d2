#pragma once

#include "office/core/StockSale.h"
#include "platform/core/TableModel.h"

#include <QWidget>
#include <array>
#include <optional>

class QButtonGroup;
class QCalendarWidget;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QStackedWidget;
class QTableView;

namespace tolvane::office {

// The "Selling Stock" page: the stock sale wizard's five stages beside the sale's summary.
// It shows a StockSale session and writes the sale through addStockSale().
class StockSalePage : public QWidget
{
    Q_OBJECT

public:
    explicit StockSalePage(QWidget *parent = nullptr);

    // The invoice's group picker, filled by the main window's group pickers routine.
    QComboBox *invoiceGroupPicker() const { return m_groupPicker; }
    // Starts a sale on day 1 of the month, at stage 1.
    void start(int year, int month);

public Q_SLOTS:
    void btnStage1NextClick();
    void btnStage2NextClick();
    void btnStage3NextClick();
    void btnStage4NextClick();
    void previousClick();
    void cancelClick();
    void DBGridStockAvailableDblClick();
    void RadioGroupInvoiceYesNoClick();
    void btnAddStockAddClick();

Q_SIGNALS:
    // The wizard is left: back to the accounts sheet, which reads the month again when a sale
    // was added.
    void finished(bool added);

private:
    QWidget *makeStage(int stage, const QString &title, QWidget *body, QWidget *extraButton);
    QWidget *makeDayStage();
    QWidget *makeItemStage();
    QWidget *makeCountStage();
    QWidget *makeInvoiceStage();
    QWidget *makeConfirmStage();
    QWidget *makeSummary();
    void next();
    void showSale();
    void showStockLeft();

    std::optional<StockSale> m_sale;
    TableModel m_stock;

    QLabel *m_title = nullptr;
    QStackedWidget *m_stages = nullptr;
    QCalendarWidget *m_calendar = nullptr;
    QTableView *m_stockGrid = nullptr;
    QSpinBox *m_count = nullptr;
    QLineEdit *m_available = nullptr;
    QButtonGroup *m_invoiceChoice = nullptr;
    QComboBox *m_groupPicker = nullptr;
    QWidget *m_address = nullptr;
    std::array<QLineEdit *, AddressLines> m_lines{};
    QLabel *m_dateOfSale = nullptr;
    QLabel *m_itemDescription = nullptr;
    QLabel *m_numberOfItems = nullptr;
    QLabel *m_invoice = nullptr;
    QLabel *m_toWhom = nullptr;
};

} // namespace tolvane::office
