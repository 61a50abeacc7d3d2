/*
 * Prints a stock item's bar-code label: the item's row supplies description, price and key, and
 * the outcome of printLabel is turned into a message or success.
 */
#include "office/core/StockLabel.h"

#include "labels/core/LabelJobs.h"
#include "labels/core/LabelMessages.h"
#include "platform/core/Trim.h"
#include "storage/core/Fields.h"

namespace tolvane::office {

namespace stock = fields::stock;

QString StockLabelBarcode(qint32 unique)
{
    // Nine digits is a minimum width, so a key of ten digits is not cut and gives eleven
    // characters.
    return QStringLiteral("9") + QStringLiteral("%1").arg(unique, 9, 10, QLatin1Char('0'));
}

QString stockLabelQuestion(const Row &item)
{
    return QStringLiteral("Print barcode label for item:\n") +
           trimText(item.text(stock::StockDescription)) + QStringLiteral("\n\nAre you sure?");
}

Result<> printStockLabel(LabelPrinter &printer, const QString &installationFolder, const Row &item)
{
    const labels::LabelJob job =
        labels::stockLabel(installationFolder, item.text(stock::StockDescription),
                           StockLabelBarcode(item.key()), item.money(stock::Netcost));
    const QString failed =
        labels::LabelMessages::memberOffice().forOutcome(labels::printLabel(printer, job));
    // No text for the outcome means the label was printed.
    if (!failed.isEmpty())
        return Failure::message(failed);
    return {};
}

} // namespace tolvane::office
