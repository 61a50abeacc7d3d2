#pragma once

#include "cashbox/core/Desk.h"
#include "cashbox/core/StockSale.h"
#include "storage/core/Money.h"
#include "storage/core/Result.h"
#include "storage/core/Row.h"

#include <QList>
#include <QString>
#include <optional>

namespace tolvane::cashbox {

// Where an action of the stock page leaves it: still open, or back on the booking page; and
// the messages to show first, in order.
struct StockTransition
{
    bool backToBooking = false;
    QList<Failure> messages;
};

// The "Sell Stock" page without its windows. It alternates between choosing an item (the list
// and the bar-code box) and entering the chosen item (count, discount, "&Add"/"&Cancel"), and
// keeps the running totals of this visit. A page opened by a stock label scanned at the
// booking box carries the marker: it returns to the booking page after one item.
class StockSaleSession
{
public:
    // "Sell S&tock" on the booking page: no item in stock keeps the desk where it is.
    StockTransition open(const Desk &desk);
    // A stock label scanned into the booking box, its kind character already dropped.
    StockTransition openFromBarcode(const Desk &desk, const QString &code);

    // The category picker: the items shown follow it.
    StockTransition setCategory(const QString &category);
    // Double click on the grid: the count stays where it is (0 after a reset).
    StockTransition chooseItem(qint32 unique);
    // "&OK" of the bar-code box.
    StockTransition readBarcode(const QString &typed);

    // The count, kept between 0 and the chosen item's Total.
    void setCount(qint32 count);
    // "DISCOUNT" (true) or "NO DISCOUNT"; either puts 0.00 in the money box.
    void setDiscounting(bool discounting);
    // What was typed into the discount box and the amount the box read from it (none when it
    // could not read one). A typed discount that is not taken is said after the sale.
    void setDiscount(const QString &typed, std::optional<Money> read);

    StockTransition add();
    StockTransition cancel();
    StockTransition goBack();

    // A deposit taken by the order wizard counts into this visit's total payable.
    void addToTotalPayable(Money amount) { m_totalPayable += amount; }

    const Desk &desk() const { return m_desk; }
    // Entering the chosen item (steps 2 to 4) rather than choosing one (step 1).
    bool entering() const { return m_item.has_value(); }
    bool marker() const { return m_marker; }
    const std::optional<Row> &item() const { return m_item; }
    const QList<Row> &items() const { return m_items; }
    const QString &category() const { return m_category; }
    qint32 count() const { return m_count; }
    qint32 maximum() const { return m_maximum; }
    bool discounting() const { return m_discounting; }
    const QString &discountText() const { return m_discountText; }
    qint32 itemsSold() const { return m_itemsSold; }
    Money totalPayable() const { return m_totalPayable; }
    // The bar-code box is cleared (and focused) by the page after this action.
    bool clearsBarcode() const { return m_clearBarcode; }

private:
    StockTransition shortOfStock(const Failure &told);
    // Reads the items of the category; the failure as a message.
    std::optional<Failure> readItems();
    StockTransition showList(const Desk &desk);
    void resetChoosing();
    void resetAll();
    StockTransition leave(QList<Failure> messages = {});
    // After an addition or a cancel: back to choosing, or to the booking page when the page
    // served a scanned label or nothing is left to sell.
    StockTransition afterItem(const QString &noneLeft);
    const Row *shownItem(qint32 unique) const;

    Desk m_desk;
    QString m_category = AllStockCategories;
    QList<Row> m_items;
    std::optional<Row> m_item;
    qint32 m_count = 0;
    qint32 m_maximum = 0;
    bool m_discounting = false;
    QString m_discountText;
    std::optional<Money> m_discountRead;
    qint32 m_itemsSold = 0;
    Money m_totalPayable;
    bool m_marker = false;
    bool m_clearBarcode = false;
};

} // namespace tolvane::cashbox
