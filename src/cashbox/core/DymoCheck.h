#pragma once

#include <QString>
#include <QStringList>

namespace tolvane::cashbox {

// The label files the cashbox prints with, in the folder the program started in. Returns the
// message for each one missing, in order; DYMO printing stays off when there is any.
QStringList missingLabelFiles(const QString &folder);

} // namespace tolvane::cashbox
