#include "office/core/ArchivedLines.h"

#include <QRegularExpression>
#include <QStringList>

namespace tolvane::office {

namespace {

constexpr int StoredDescriptionWidth = 45;
constexpr int StoredCountWidth = 14;
constexpr int StoredAmountWidth = 8;
// The description's text stops one character short of its column: the gap before the count.
constexpr int DescriptionText = PrintedDescriptionWidth - 1;

// Where the count starts in a stored line, or -1. The count is digits padded to 14 and the
// amount is right-justified to 8 (or as long as it is), which leaves exactly one place where
// both fit, even after a description ending in digits.
qsizetype countStart(const QString &line)
{
    static const QRegularExpression count(QStringLiteral("^\\d+ *$"));
    static const QRegularExpression amount(QStringLiteral("^ *-?£[\\d,]+\\.\\d\\d$"));
    for (qsizetype start = StoredDescriptionWidth; start + StoredCountWidth < line.size();
         ++start) {
        const QString rest = line.mid(start + StoredCountWidth);
        if (count.match(line.mid(start, StoredCountWidth)).hasMatch() &&
            amount.match(rest).hasMatch() &&
            rest.size() == qMax<qsizetype>(StoredAmountWidth, rest.trimmed().size()))
            return start;
    }
    return -1;
}

// The description in lines of at most DescriptionText characters, broken after a blank where
// the line has one, so that a word or a number is not split across lines.
QStringList wrapDescription(const QString &description)
{
    QStringList lines;
    QString rest = description.trimmed();
    while (rest.size() > DescriptionText) {
        qsizetype cut = rest.lastIndexOf(u' ', DescriptionText);
        if (cut <= 0)
            cut = DescriptionText;
        lines << rest.left(cut).trimmed();
        rest = rest.mid(cut).trimmed();
    }
    lines << rest;
    return lines;
}

} // namespace

QString printedArchivedLines(const QString &itemData)
{
    QStringList printed;
    for (QString line : itemData.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        while (line.endsWith(u'\r'))
            line.chop(1);
        const qsizetype start = countStart(line);
        if (start < 0) {
            printed << line;
            continue;
        }
        const QStringList description = wrapDescription(line.left(start));
        printed << description.first().leftJustified(PrintedDescriptionWidth, u' ') +
                       line.mid(start, StoredCountWidth)
                           .trimmed()
                           .leftJustified(PrintedCountWidth, u' ') +
                       line.mid(start + StoredCountWidth)
                           .trimmed()
                           .rightJustified(PrintedAmountWidth, u' ');
        printed << description.mid(1);
    }
    return printed.join(u'\n');
}

} // namespace tolvane::office
