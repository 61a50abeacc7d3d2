/*
 * Keeps the state of the stock sale page: the listed items, the chosen one with its count and
 * discount, and the running totals. Each user action changes that state and returns a transition,
 * which says whether to go back to booking and which messages to show. A session starts with open
 * or openFromBarcode, which reset everything and read the list; add then sells the chosen item and
 * prepares the page for the next. Whatever ends the session goes through leave, which clears the
 * state again.
 */
#include "cashbox/core/StockSaleSession.h"

#include "storage/core/Fields.h"

#include <algorithm>

namespace tolvane::cashbox {

namespace {

namespace st = fields::stock;

const QString NoDiscountText = QStringLiteral("0.00");

} // namespace

std::optional<Failure> StockSaleSession::readItems()
{
    const Result<QList<Row>> items = stockForSale(m_category);
    if (!items) {
        m_items.clear();
        return items.failure();
    }
    m_items = *items;
    return std::nullopt;
}

// The pointer is into m_items and is good only until the list is read again or cleared, so callers
// copy the row into m_item.
const Row *StockSaleSession::shownItem(qint32 unique) const
{
    const auto found = std::find_if(m_items.begin(), m_items.end(), [unique](const Row &item) {
        return item.integer(st::Unique) == unique;
    });
    return found == m_items.end() ? nullptr : &*found;
}

// Forgets the item being chosen but keeps the category, the totals and the marker, so it can run
// between two items of one session.
void StockSaleSession::resetChoosing()
{
    m_item.reset();
    m_count = 0;
    m_maximum = 0;
    m_discounting = false;
    setDiscount(NoDiscountText, Money());
    m_clearBarcode = true;
}

void StockSaleSession::resetAll()
{
    resetChoosing();
    m_category = AllStockCategories;
    m_itemsSold = 0;
    m_totalPayable = Money();
    m_marker = false;
}

// The totals are reset here as well, so after the transition they can no longer be read from the
// session.
StockTransition StockSaleSession::leave(QList<Failure> messages)
{
    resetAll();
    m_items.clear();
    return {true, std::move(messages)};
}

StockTransition StockSaleSession::showList(const Desk &desk)
{
    m_desk = desk;
    resetAll();
    if (const std::optional<Failure> failed = readItems())
        return leave({*failed});
    if (m_items.isEmpty())
        return leave({Failure::message(noStockMessage())});
    return {};
}

StockTransition StockSaleSession::open(const Desk &desk)
{
    return showList(desk);
}

StockTransition StockSaleSession::openFromBarcode(const Desk &desk, const QString &code)
{
    StockTransition opened = showList(desk);
    if (opened.backToBooking)
        return opened;
    // Both values are set after showList, whose reset would wipe them. The marker makes afterItem
    // leave after one item; it stays set when the code is not found and the page remains open.
    m_count = 1;
    m_marker = true;
    return readBarcode(code);
}

StockTransition StockSaleSession::setCategory(const QString &category)
{
    m_category = category;
    if (const std::optional<Failure> failed = readItems())
        return {false, {*failed}};
    return {};
}

StockTransition StockSaleSession::chooseItem(qint32 unique)
{
    const Row *item = shownItem(unique);
    if (!item || entering())
        return {};
    m_item = *item;
    m_maximum = item->integer(st::Total);
    // The count already set is kept as far as stock allows: 5 becomes 3 when 3 are left, and 0
    // stays 0 until a count is set.
    m_count = std::min(m_count, m_maximum);
    m_clearBarcode = false;
    return {};
}

StockTransition StockSaleSession::readBarcode(const QString &typed)
{
    m_clearBarcode = false;
    const StockBarcode code = readStockBarcode(typed);
    // An empty entry keeps the page open, but text that is no number ends the session.
    if (std::holds_alternative<StockBarcodeEmpty>(code))
        return {false,
                {Failure::message(
                    QStringLiteral("The entry in the bar code box is invalid. [CB:L3743]"))}};
    if (std::holds_alternative<StockBarcodeInvalid>(code))
        return leave({Failure::message(
            QStringLiteral("The entry in the bar code box is invalid. [CB:L3760]"))});
    const Row *item = shownItem(std::get<qint32>(code));
    if (!item) {
        m_clearBarcode = true;
        return {false,
                {Failure::message(QStringLiteral(
                    "Unable to locate the stock item specified.\nOnly stock with non-zero values "
                    "are shown / valid. [CB:L3759]"))}};
    }
    m_item = *item;
    m_maximum = item->integer(st::Total);
    m_count = std::min<qint32>(1, m_maximum);
    return {};
}

void StockSaleSession::setCount(qint32 count)
{
    // With no item chosen the maximum is 0, so any count becomes 0.
    m_count = std::clamp(count, 0, m_maximum);
}

void StockSaleSession::setDiscounting(bool discounting)
{
    // Switching either way drops the amount typed before, so an old discount cannot return when
    // the switch is set again.
    m_discounting = discounting;
    setDiscount(NoDiscountText, Money());
}

void StockSaleSession::setDiscount(const QString &typed, std::optional<Money> read)
{
    m_discountText = typed;
    m_discountRead = read;
}

StockTransition StockSaleSession::afterItem(const QString &noneLeft)
{
    // The category is widened before the list is read, so selling the last item of one category
    // does not end the session while others have stock.
    m_category = AllStockCategories;
    if (const std::optional<Failure> failed = readItems())
        return leave({*failed});
    if (m_items.isEmpty())
        return leave({Failure::message(noneLeft)});
    resetChoosing();
    if (m_marker)
        return leave();
    return {};
}

StockTransition StockSaleSession::add()
{
    if (!m_item)
        return {};
    const StockSaleLine line{*m_item, m_count,
                             m_discounting ? saleDiscount(m_discountRead) : Money()};
    if (const Result<> checked = checkStockSale(m_desk, line); !checked)
        return {false, {checked.failure()}};
    const Result<Money> sold = sellStock(m_desk, line);
    // A warning from sellStock means too few were left and nothing was written, so the user may
    // try again with a new count.
    if (!sold && sold.failure().kind() == MessageKind::Warning)
        return shortOfStock(sold.failure());
    if (!sold)
        return leave({sold.failure()});
    // The totals and the discount notice must be worked out before afterItem, which resets the
    // count and the discount text.
    m_itemsSold += m_count;
    m_totalPayable += *sold;
    const std::optional<QString> unread =
        m_discounting ? unreadDiscountNotice(m_discountText, m_discountRead) : std::nullopt;
    StockTransition after = afterItem(noStockLeftMessage());
    // The notice is put first, ahead of any message that tells why the page closes.
    if (unread)
        after.messages.prepend(Failure::information(*unread));
    return after;
}

// Another program sold the item since the list was read: the page shows what is left now and
// stays, with the count kept within it.
StockTransition StockSaleSession::shortOfStock(const Failure &told)
{
    const qint32 unique = m_item->integer(st::Unique);
    if (const std::optional<Failure> failed = readItems())
        return leave({told, *failed});
    if (const Row *item = shownItem(unique)) {
        // The fresh row replaces the old copy, so a second attempt uses the current price and
        // count: 5 wanted with 2 left becomes 2.
        m_item = *item;
        m_maximum = item->integer(st::Total);
        m_count = std::min(m_count, m_maximum);
        return {false, {told}};
    }
    if (m_items.isEmpty())
        return leave({told, Failure::message(noStockLeftMessage())});
    resetChoosing();
    return {false, {told}};
}

StockTransition StockSaleSession::cancel()
{
    // Cancelling drops the item and reads the list afresh, but earlier sales stay in the totals
    // unless the session ends here.
    return afterItem(noStockMessage());
}

StockTransition StockSaleSession::goBack()
{
    return leave();
}

} // namespace tolvane::cashbox
