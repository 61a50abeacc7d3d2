/*
 * Cuts characters up to code 32 from both ends; a no-break space (160) stays, and all-blank text
 * comes back empty.
 */
#include "platform/core/Trim.h"

namespace tolvane {

QString trimText(const QString &text)
{
    const auto isTrimmed = [](QChar c) { return c.unicode() <= u' '; };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmed(text[begin]))
        ++begin;
    while (end > begin && isTrimmed(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

} // namespace tolvane
