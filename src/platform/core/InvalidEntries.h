#pragma once

#include <QString>
#include <QStringView>

namespace tolvane {

// The one message every entry form gives when fields are invalid: the count, then
// " entry has" or " entries have", " invalid data! please correct and try again" and the
// form's source tag: "3 entries have invalid data! please correct and try again [TL:L2581]".
QString invalidEntriesMessage(int count, QStringView tag);

} // namespace tolvane
