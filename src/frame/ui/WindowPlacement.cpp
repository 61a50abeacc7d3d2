/*
 * Fits a window into the available area of its screen and centres it, frame included.
 */
#include "frame/ui/WindowPlacement.h"

#include <QScreen>
#include <QWidget>

namespace tolvane {

void placeOnScreen(QWidget &window, QSize preferred)
{
    const QScreen *shown = window.screen();
    if (!shown) {
        window.resize(preferred.expandedTo(window.minimumSizeHint()));
        return;
    }
    const QRect free = shown->availableGeometry();
    window.resize(preferred.boundedTo(free.size()).expandedTo(window.minimumSizeHint()));
    QRect placed = window.frameGeometry();
    placed.moveCenter(free.center());
    // A window still larger than the screen would centre to negative offsets; the clamp keeps its
    // title bar and left edge reachable.
    placed.moveTopLeft(QPoint(qMax(placed.left(), free.left()), qMax(placed.top(), free.top())));
    window.move(placed.topLeft());
}

} // namespace tolvane
