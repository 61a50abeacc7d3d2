#pragma once

#include "Measure.h"

namespace tolvane::bench {

// A program's start, timed from outside: from launching the built executable, headless, in an
// installation folder holding the centre, until its main window is first painted. The floor
// is startfloor: the same file opened, one PRAGMA quick_check and a bare main window.
QList<Figure> measureStarts(const QString &label, const QString &binFolder,
                            const QString &installation, int runs);

} // namespace tolvane::bench
