#include "platform/core/Code39.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <zint.h>

namespace tolvane {

Result<QList<Bar>> code39Bars(const QString &text)
{
    const QByteArray data = text.toLatin1();
    if (data.isEmpty())
        return Failure::message(QStringLiteral("No text to encode."));
    std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(ZBarcode_Create(),
                                                                    &ZBarcode_Delete);
    symbol->symbology = BARCODE_CODE39;
    symbol->option_2 = 0; // no check digit
    symbol->show_hrt = 0;
    const int result = ZBarcode_Encode_and_Buffer_Vector(
        symbol.get(), reinterpret_cast<const unsigned char *>(data.constData()), int(data.size()),
        0);
    if (result >= ZINT_ERROR || !symbol->vector)
        return Failure::message(QString::fromLatin1(symbol->errtxt));

    // The vector holds the symbol in its own units; the bars are measured from the first
    // bar's left edge to the last bar's right edge, so that no margin of the library's
    // choosing shifts or shrinks them.
    QList<Bar> bars;
    double left = std::numeric_limits<double>::max();
    double right = std::numeric_limits<double>::lowest();
    for (const zint_vector_rect *rect = symbol->vector->rectangles; rect; rect = rect->next) {
        left = std::min(left, double(rect->x));
        right = std::max(right, double(rect->x + rect->width));
        bars.append(Bar{rect->x, rect->width});
    }
    const double span = right - left;
    for (Bar &bar : bars) {
        bar.start = (bar.start - left) / span;
        bar.width /= span;
    }
    return bars;
}

} // namespace tolvane
