#pragma once

#include "office/core/StockItems.h"

#include <QFrame>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tolvane {
class AmountBox;
class TCompletingComboBox;
} // namespace tolvane

namespace tolvane::office {

// The stock page's edit panel for one item: its boxes, the supplier picker, the category box
// and the Inc-VAT button. It shows an item (or an empty one) and gives back what the boxes
// hold; the page stores it.
class StockEditPanel : public QFrame
{
    Q_OBJECT

public:
    explicit StockEditPanel(QWidget *parent = nullptr);

    // The supplier picker: "SELECT SUPPLIER" and the suppliers, each with its key.
    void setSuppliers(const PickerEntries &suppliers);
    bool hasSuppliers() const;
    // The category box's list, in category order.
    void setCategories(const QStringList &categories);

    // The panel as for a new item ("ADDING STOCK RECORD", "&Save"): empty boxes, counts and
    // amounts 0, no supplier and no category chosen.
    void showNewItem();
    // The panel as for a stored item ("EDITING STOCK RECORD", "&Update").
    void showItem(const Row &item);
    StockEntry entry() const;

Q_SIGNALS:
    void saveRequested();
    void updateRequested();
    void cancelRequested();

private:
    QLayout *makeFields();
    void show(const QString &heading, bool adding);
    void StockDescriptionExit();
    void btnCalcTaxClick();

    QLabel *m_heading = nullptr;
    QLineEdit *m_description = nullptr;
    QLineEdit *m_total = nullptr;
    QLineEdit *m_minOrder = nullptr;
    AmountBox *m_grosscost = nullptr;
    QLineEdit *m_vatRate = nullptr;
    AmountBox *m_incVat = nullptr;
    AmountBox *m_netcost = nullptr;
    QLineEdit *m_orderTotal = nullptr;
    QLineEdit *m_supplierCode = nullptr;
    QComboBox *m_supplier = nullptr;
    TCompletingComboBox *m_category = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_update = nullptr;
};

} // namespace tolvane::office
