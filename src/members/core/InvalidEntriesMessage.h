#pragma once

#include <QString>

namespace tolvane::members {

// The one message of an entry form that found invalid fields: "1 entry has invalid data! ..."
// or "3 entries have invalid data! ...", ending with the form's source tag.
QString invalidEntriesMessage(int count, const QString &tag);

} // namespace tolvane::members
