#pragma once

#include "platform/core/ReportDefinition.h"

#include <QString>
#include <QStringList>

namespace tolvane::report {

// Measures text as a form prints it (Arial as Liberation Sans, Courier as Liberation Mono), so
// that a form can fit a text of any length into its place before it is laid out.

// The printed width of the text, in millimetres.
double printedWidthMm(const QString &text, const FontSpec &font);

// The text in lines no wider than the width, broken between words; a word wider than the
// width alone is broken where it reaches the edge.
QStringList wrapToWidth(const QString &text, const FontSpec &font, double widthMm);

// The largest size, from the font's own down in half points to 5 points, at which the text
// fits the width on one line.
double sizeToFit(const QString &text, const FontSpec &font, double widthMm);

} // namespace tolvane::report
