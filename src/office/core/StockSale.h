#pragma once

#include "storage/core/Money.h"
#include "storage/core/Result.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace tolvane::office {

// The stock sale wizard as a session: the five stages, what each has chosen, and the summary
// beside them. Nothing is written until addStockSale(); cancelling is dropping the session.

enum class SaleStage
{
    Day = 1,
    Item,
    Count,
    Invoice,
    Confirm,
};

// In the order of the invoice choice's buttons.
enum class InvoiceChoice
{
    Group, // "YES, SELECT CLUB FROM LIST"
    Typed, // "YES, NOT LISTED"
    None,  // "NO INVOICE"
};

// The item as the stock list showed it when it was chosen.
struct SaleItem
{
    qint32 unique = 0;
    QString description;
    qint32 total = 0;
    Money netcost;
    double vatRate = 0;
};

struct SaleSummary
{
    QString dateOfSale;
    QString itemDescription;
    QString numberOfItems;
    QString invoice; // "Yes" or "No"
    QString toWhom;
};

inline constexpr int AddressLines = 6;

class StockSale
{
public:
    // The sale starts on day 1 of the month shown on the accounts page.
    StockSale(int year, int month);

    SaleStage stage() const { return m_stage; }
    const SaleSummary &summary() const { return m_summary; }

    // Stage 1: the day of the sale.
    QDate day() const { return m_day; }
    void setDay(QDate day);

    // Stage 2: the item; choosing one sets the count back to 0 with the item's Total as its
    // highest value.
    const std::optional<SaleItem> &item() const { return m_item; }
    void chooseItem(const SaleItem &item);
    // "of 5 item(s)"; empty while no item is chosen.
    QString availableText() const;

    // Stage 3: how many, 0 to the item's Total.
    int count() const { return m_count; }
    int highestCount() const { return m_item ? m_item->total : 0; }
    void setCount(int count);

    // Stage 4: the invoice.
    InvoiceChoice invoiceChoice() const { return m_invoiceChoice; }
    void chooseInvoice(InvoiceChoice choice);
    qint32 group() const { return m_group; }
    void chooseGroup(qint32 key, const QString &name);
    const std::array<QString, AddressLines> &address() const { return m_address; }
    void setAddressLine(int line, const QString &text);

    // Checks the stage and moves on; the failure says what is missing.
    Result<> next();
    // Another program sold the item meanwhile: the count stage again, with the count left as
    // the highest.
    void showStockLeft(qint32 left);
    // Clears what brought the sale to this stage and goes back one.
    void previous();

private:
    SaleStage m_stage = SaleStage::Day;
    QDate m_day;
    std::optional<SaleItem> m_item;
    int m_count = 0;
    InvoiceChoice m_invoiceChoice = InvoiceChoice::None;
    qint32 m_group = 0;
    QString m_groupName;
    std::array<QString, AddressLines> m_address;
    SaleSummary m_summary;
};

// What the sale wrote.
struct StockSaleWritten
{
    qint32 accountRow = 0;
    qint32 invoiceNumber = 0; // 0 without an invoice
};

// Writes the sale: its StockSaleEntry row, the invoice asked for (its number its own key), and
// the item's count lowered (unless the count is not kept). The three are one transaction, so
// that a failure leaves neither an invoice without its sale nor a count lowered for a sale that
// was not written. The count is checked again inside it: when fewer are left than the sale's
// count, nothing is written and the failure is a warning saying how many are left.
Result<StockSaleWritten> addStockSale(const StockSale &sale);

} // namespace tolvane::office
