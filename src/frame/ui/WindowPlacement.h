#pragma once

#include <QSize>

class QWidget;

namespace tolvane {

// Sizes a main window as preferred, but never larger than the free part of the screen it
// starts on (nor smaller than its layout needs), and centres it there, so that every button
// of it can be reached on a small screen.
void placeOnScreen(QWidget &window, QSize preferred);

} // namespace tolvane
