#pragma once

#include <QString>

namespace tolvane::office {

// The reference editors' answer to a store with bad entries: "1 entry has invalid data! ..."
// or "3 entries have invalid data! ...", ending with the source tag of the store that refused.
QString invalidEntriesMessage(int count, const QString &tag);

} // namespace tolvane::office
