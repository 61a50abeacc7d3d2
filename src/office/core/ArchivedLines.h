#pragma once

#include <QString>

namespace tolvane::office {

// The archived till's lines as a printed receipt shows them. A stored line is its description
// (at least 45 characters, a longer one kept whole), the count in 14 and the amount; printed as
// stored, a long description would push the amount off the paper. Here a description past 45
// characters wraps: its first 45 stand before the count and the amount, and the rest follows
// on lines of its own within the description's column. Lines come back ended by "\n".
QString printedArchivedLines(const QString &itemData);

} // namespace tolvane::office
