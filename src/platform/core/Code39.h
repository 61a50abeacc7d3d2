#pragma once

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
// digit, no human-readable line. Empty when the text holds a character Code 39 cannot carry
// (or is empty); `error` then says why.
QList<Bar> code39Bars(const QString &text, QString *error = nullptr);

} // namespace tolvane
