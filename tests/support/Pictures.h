#pragma once

#include <QImage>
#include <QRect>
#include <QStringList>

class QWidget;

namespace tolvane::test {

// True when the part of the picture inside rect holds more than one colour: something was
// drawn there, not only the background.
bool hasInk(const QImage &picture, const QRect &rect);

// Grabs the window as it is on screen and returns the texts of its visible labels, buttons
// and line edits whose place in the picture shows nothing but one colour: texts that were
// laid out but not drawn (clipped away, covered, a page left unpainted).
QStringList undrawnTexts(QWidget &window);

} // namespace tolvane::test
