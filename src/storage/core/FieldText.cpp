#include "storage/core/FieldText.h"

#include "storage/core/TableDefinition.h"

#include <QTextBoundaryFinder>

namespace tolvane {

qsizetype fieldLength(QStringView text)
{
    // A surrogate pair is one character; a lone surrogate counts as one too.
    qsizetype length = text.size();
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i].isLowSurrogate() && text[i - 1].isHighSurrogate())
            --length;
    }
    return length;
}

QString fitToField(const QString &text, qsizetype size)
{
    // A code point takes one or two UTF-16 units, so a text of no more units than that fits.
    if (text.size() <= size || fieldLength(text) <= size)
        return text;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    qsizetype length = 0;
    for (qsizetype next = characters.toNextBoundary(); next != -1;
         next = characters.toNextBoundary()) {
        const qsizetype cluster = fieldLength(QStringView(text).sliced(end, next - end));
        if (length + cluster > size)
            break;
        length += cluster;
        end = next;
    }
    return text.left(end);
}

QString elideToField(const QString &text, qsizetype size)
{
    if (fieldLength(text) <= size)
        return text;
    if (size <= 0)
        return {};
    return fitToField(text, size - 1) + QChar(0x2026);
}

qsizetype fieldSize(Field field)
{
    return tableDefinitions().at(field.table()).fields.at(field.index()).size;
}

} // namespace tolvane
