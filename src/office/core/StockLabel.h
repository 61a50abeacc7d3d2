#pragma once

#include "platform/core/LabelPrinter.h"
#include "storage/core/Result.h"
#include "storage/core/Row.h"

#include <QString>

namespace tolvane::office {

// The bar-code label of one stock item, printed on the label printer ("BARCODE LABEL").

// The item's bar code: "9" and its key padded with zeros to nine digits ("9000000123").
QString StockLabelBarcode(qint32 unique);

// The question asked before the label is printed, naming the item.
QString stockLabelQuestion(const Row &item);

// Prints one label of the item from the label file "stockid.lwl" of the installation folder;
// a failure carries the message for the step that failed.
Result<> printStockLabel(LabelPrinter &printer, const QString &installationFolder, const Row &item);

} // namespace tolvane::office
