#pragma once

#include "reports/core/MemberFilter.h"
#include "storage/core/Result.h"

#include <QList>
#include <QString>

namespace tolvane::reports {

// Saved filters of the custom member report: files with the extension ".flt" holding the
// conditions as data (a format name, its version and each condition's field, operator and
// value), never as statement text.

// "Filters"' extension, with its dot.
inline constexpr char filterExtension[] = ".flt";

// The folder the open and save dialogs start in: "Reports" in the installation folder, or
// the installation folder itself when there is none.
QString filterFolder();
// The name with ".flt" added when it does not end with it ("juniors" -> "juniors.flt").
QString withFilterExtension(const QString &fileName);

Result<> writeFilterFile(const QString &path, const QList<FilterCondition> &conditions);
// The conditions of a saved filter. A file that is not a filter of this program, is of a
// later version, or names a field or operator not offered is refused whole.
Result<QList<FilterCondition>> readFilterFile(const QString &path);

} // namespace tolvane::reports
