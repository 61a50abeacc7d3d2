#pragma once

#include "storage/core/Result.h"

#include <ctime>
#include <optional>
#include <zip.h>

namespace tolvane::backup {

// Info-ZIP's extended-time field (0x5455): the modification time in UTC to the second, where
// the entry's own DOS time has two-second steps in the local time of the computer that wrote
// it, so that a restore in another time zone would move every file.

// Writes the field with the modification time into the entry's local and central header.
Result<> setExtendedTime(zip_t *archive, zip_uint64_t index, time_t modified);

// The modification time of the entry's field, local header first; nullopt when it has none.
std::optional<time_t> extendedTime(zip_t *archive, zip_uint64_t index);

} // namespace tolvane::backup
