#pragma once

#include <QFrame>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QWidget;

namespace tolvane::office {

// The stock page's panel "  ADD STOCK TO DATABASE  ": a delivery is booked in by scanning or
// typing the item's bar code or number, then the number received.
class StockReceivePanel : public QFrame
{
    Q_OBJECT

public:
    explicit StockReceivePanel(QWidget *parent = nullptr);

    // Opens at the entry step with an empty entry and 1 received.
    void start();

public Q_SLOTS:
    void btnstockadd1Click();
    void btnStockAdd2Click();
    void btnStockCancel2Click();
    void btnstockcancel1Click();

Q_SIGNALS:
    // A delivery was added to this item's count.
    void received(qint32 key);
    void closed();

private:
    void showQuantityStep(bool shown);
    void closePanel();

    QLineEdit *m_entry = nullptr;
    QPushButton *m_find = nullptr;
    QWidget *m_quantityStep = nullptr;
    QLabel *m_description = nullptr;
    QSpinBox *m_received = nullptr;
    qint32 m_item = 0;
};

} // namespace tolvane::office
