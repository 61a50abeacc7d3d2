#include "office/core/ArchivedLines.h"

#include <QRegularExpression>
#include <QStringList>

namespace tolvane::office {

namespace {

constexpr int DescriptionWidth = 45;
constexpr int CountWidth = 14;
constexpr int AmountWidth = 8;

// Where the count starts in a line whose description is longer than its column, or -1. The
// count is digits padded to 14 and the amount is right-justified to 8 (or as long as it is),
// which leaves exactly one place where both fit, even after a description ending in digits.
qsizetype countStart(const QString &line)
{
    static const QRegularExpression count(QStringLiteral("^\\d+ *$"));
    static const QRegularExpression amount(QStringLiteral("^ *-?£[\\d,]+\\.\\d\\d$"));
    for (qsizetype start = DescriptionWidth; start + CountWidth < line.size(); ++start) {
        const QString rest = line.mid(start + CountWidth);
        if (count.match(line.mid(start, CountWidth)).hasMatch() && amount.match(rest).hasMatch() &&
            rest.size() == qMax<qsizetype>(AmountWidth, rest.trimmed().size()))
            return start;
    }
    return -1;
}

} // namespace

QString printedArchivedLines(const QString &itemData)
{
    QStringList printed;
    for (QString line : itemData.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        while (line.endsWith(u'\r'))
            line.chop(1);
        const qsizetype start = countStart(line);
        if (start <= DescriptionWidth) {
            printed << line;
            continue;
        }
        const QString description = line.left(start);
        printed << description.left(DescriptionWidth) + line.mid(start);
        for (qsizetype from = DescriptionWidth; from < description.size(); from += DescriptionWidth)
            printed << description.mid(from, DescriptionWidth).trimmed();
    }
    return printed.join(u'\n');
}

} // namespace tolvane::office
