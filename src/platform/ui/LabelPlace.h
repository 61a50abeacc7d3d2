#pragma once

class QLabel;

namespace tolvane {

// Keeps a label showing typed or stored text within the place the layout gives it: the label
// asks nothing of the width, so that no name, however long, widens its window, and a text
// longer than its place is drawn shortened with "…" at its end (the label's text stays whole).
void keepWithinPlace(QLabel *label);

} // namespace tolvane
