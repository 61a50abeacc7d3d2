/*
 * Cuts a hint to a fixed length and fills lines greedily, starting a new one when the next word
 * would pass the limit.
 */
#include "scheduler/core/HintText.h"

#include <QStringList>

namespace tolvane::scheduler {

namespace {

constexpr int hintLength = 256;

} // namespace

QString wrapHintText(const QString &text, int maxWidth, const SchedTextMetrics &metrics)
{
    const QString cut = text.left(hintLength);
    if (maxWidth <= 0)
        return cut;
    QStringList lines;
    QString line;
    for (const QString &word : cut.split(u' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        // The first word of a line is taken unmeasured, so an overlong word never leaves an empty
        // line before it.
        if (!line.isEmpty() && metrics.textWidth(longer) > maxWidth) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines.join(u'\n');
}

} // namespace tolvane::scheduler
