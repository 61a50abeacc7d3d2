#pragma once

#include "storage/core/Result.h"

#include <QList>
#include <QString>

namespace tolvane {

// One dark bar of a bar code, as a share of the symbol's width (0 to 1), so that the bars
// can be drawn into a rectangle of any size.
struct Bar
{
    double start = 0;
    double width = 0;
};

// The bars of a Code 39 symbol for `text`, start and stop characters included, no check
// digit, no human-readable line. Fails, saying why, when the text is empty or holds a
// character Code 39 cannot carry.
Result<QList<Bar>> code39Bars(const QString &text);

} // namespace tolvane
