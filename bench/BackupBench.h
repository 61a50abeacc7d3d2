#pragma once

#include "Measure.h"

namespace tolvane::bench {

// The backup tool's backup and restore of the data folder with a password, against
// `zip -r -P` and `unzip -P` of the same folder. The restore replaces the data folder, so the
// connection is closed first and stays closed.
QList<Figure> measureBackup(const QString &label, const QString &installation, int runs);

} // namespace tolvane::bench
