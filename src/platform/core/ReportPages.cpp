/*
 * Turns a laid-out report into plain text, for one page or for the whole report, and wraps
 * finished pages as a sequence that is asked for one page at a time.
 */
#include "platform/core/ReportPages.h"

#include <QStringList>

namespace tolvane::report {

QString kindName(ItemKind kind)
{
    switch (kind) {
    case ItemKind::Text:
        return QStringLiteral("text");
    case ItemKind::Rule:
        return QStringLiteral("rule");
    case ItemKind::Frame:
        return QStringLiteral("frame");
    case ItemKind::Picture:
        return QStringLiteral("picture");
    case ItemKind::Barcode:
        return QStringLiteral("barcode");
    }
    return {};
}

PageSequence PageSequence::of(const ReportPages &pages)
{
    // The lambda holds its own copy of the report, so the sequence stays usable after the argument
    // is gone. An index out of range gives an empty page, not a failure.
    return {pages, int(pages.pages.size()),
            [pages](int index) { return pages.pages.value(index); }};
}

QString ReportPages::dump() const
{
    QStringList lines;
    for (qsizetype index = 0; index < pages.size(); ++index) {
        for (const PlacedItem &item : pages[index].items) {
            QString text = item.text;
            // Backslashes go first: doubled after the line breaks, they would also double the one
            // in each new \n.
            text.replace(u'\\', QStringLiteral("\\\\"));
            text.replace(u'\r', QStringLiteral("\\r"));
            text.replace(u'\n', QStringLiteral("\\n"));
            // The text is filled in last, so a "%1" inside it is not taken for a placeholder.
            lines.append(QStringLiteral("%1 %2 x=%3 y=%4 w=%5 h=%6 \"%7\"")
                             .arg(index + 1)
                             .arg(kindName(item.kind))
                             .arg(item.rect.x(), 0, 'f', 1)
                             .arg(item.rect.y(), 0, 'f', 1)
                             .arg(item.rect.width(), 0, 'f', 1)
                             .arg(item.rect.height(), 0, 'f', 1)
                             .arg(text));
        }
    }
    return lines.join(u'\n') + u'\n';
}

QStringList ReportPages::texts(int pageIndex) const
{
    QStringList result;
    for (const PlacedItem &item : pages.value(pageIndex).items) {
        if (item.kind == ItemKind::Text)
            result.append(item.text);
    }
    return result;
}

} // namespace tolvane::report
