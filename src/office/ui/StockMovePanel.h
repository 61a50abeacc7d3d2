#pragma once

#include "storage/core/PickerEntry.h"

#include <QFrame>

class QListWidget;

namespace tolvane::office {

// The stock page's panel "MOVE STOCK RECORD": the items' descriptions in display order, moved
// one place, to the top or to the bottom; "&Save Move" asks for the order shown, each line
// known by its item's key.
class StockMovePanel : public QFrame
{
    Q_OBJECT

public:
    explicit StockMovePanel(QWidget *parent = nullptr);

    // Shows the items with no line selected.
    void showItems(const PickerEntries &items);

public Q_SLOTS:
    void btnStockMoveUpClick();
    void btnMoveStockDownClick();
    void btnMoveTopClick();
    void btnmovebottomClick();

Q_SIGNALS:
    void saveRequested(const QList<qint32> &keys);
    void cancelRequested();

private:
    // The selected line, -1 when none is.
    int selectedLine() const;
    void moveLine(int from, int to);

    QListWidget *m_list = nullptr;
};

} // namespace tolvane::office
