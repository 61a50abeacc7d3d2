/*
 * Logs each call before working out its answer, so that calls also holds the steps told to fail;
 * setField() fails just for names in failFields.
 */
#include "platform/core/LabelPrinter.h"

namespace tolvane {

bool RecordingLabelPrinter::openLabelFile(const QString &path)
{
    calls.append(QStringLiteral("open ") + path);
    return !failOpen;
}

bool RecordingLabelPrinter::setField(const QString &name, const QString &text)
{
    calls.append(QStringLiteral("set %1=%2").arg(name, text));
    return !failFields.contains(name);
}

bool RecordingLabelPrinter::print(int copies)
{
    calls.append(QStringLiteral("print %1").arg(copies));
    return !failPrint;
}

} // namespace tolvane
