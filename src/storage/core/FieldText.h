#pragma once

#include "storage/core/Field.h"

#include <QString>
#include <QStringView>

namespace tolvane {

// The length of a text as an Alpha field counts it: in characters (Unicode code points), as the
// database and every program reading it count them, so that an emoji is one character.
qsizetype fieldLength(QStringView text);

// The text shortened to at most `size` such characters, cut only where a reader sees a
// character end: never inside a surrogate pair (which would store invalid UTF-8), never between
// a letter and the accents combined with it. A text that fits comes back as it is.
QString fitToField(const QString &text, qsizetype size);

// The same, with "…" as its last character when it had to be shortened: for a text built to fit
// its field, so that a reader sees that something was left out.
QString elideToField(const QString &text, qsizetype size);

// The length in characters an Alpha field keeps, as its table's definition gives it.
qsizetype fieldSize(Field field);

} // namespace tolvane
