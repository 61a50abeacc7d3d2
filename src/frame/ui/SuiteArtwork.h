#pragma once

#include <QPixmap>
#include <QSize>

namespace tolvane {

// The suite's artwork, drawn at the size asked for: a night-blue mat with a ring and a
// knotted belt, and the suite's name.
QPixmap paintSuiteArtwork(const QSize &size);

} // namespace tolvane
