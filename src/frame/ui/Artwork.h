#pragma once

#include <QPixmap>
#include <QSize>

namespace tolvane {

// The suite's own pictures, drawn rather than loaded so that no picture file has to travel
// with the programs.

// The start picture of the splash window: an evening sky over a training hall floor with the
// centre's ring emblem; the band behind the program's name stays dark so that every program
// colour reads on it.
QPixmap splashArtwork(QSize size);

// The small ring emblem in the splash window's top right corner.
QPixmap suiteLogo(QSize size);

// The database drum with a tick shown beside the table check's progress.
QPixmap tableCheckIcon(QSize size);

} // namespace tolvane
