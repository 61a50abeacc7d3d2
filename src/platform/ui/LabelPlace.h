#pragma once

class QLabel;

namespace tolvane {

// Keeps a label showing typed or stored text within the place the layout gives it: the text
// wraps at its words and a word longer than the place is cut at its edge, so that no name,
// however long, widens its window.
void keepWithinPlace(QLabel *label);

} // namespace tolvane
