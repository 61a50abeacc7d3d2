/*
 * Turns a month of diary entries into a report definition with a title, column headings, one
 * framed detail band per entry and a page number. The entry texts are wrapped to their column
 * beforehand. The detail band's text functions run later and find their entry through a shared
 * index, which the record callback sets for each record. They hold their own copies of the
 * entries, so the month passed in need not outlive the call.
 */
#include "office/ui/DiaryReport.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QStringList>
#include <memory>

namespace tolvane::office {

using namespace report;

namespace {

constexpr double DayWidth = 25;
// Used both to measure the text and to print it; the line breaks fit only while the two sizes
// agree.
constexpr double InfoPointSize = 10;

// The entry's text is typed in a box as wide as the page: its long lines are broken between
// words to the width of its column, so that the text stays inside its frame.
QString wrapped(const QString &text, double widthMm)
{
    // Liberation Sans has the same character widths as Arial, in which the report prints this
    // text, so breaks measured here fit there.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(InfoPointSize);
    QImage points(1, 1, QImage::Format_Mono); // one pixel a point
    points.setDotsPerMeterX(qRound(72 / 0.0254));
    points.setDotsPerMeterY(qRound(72 / 0.0254));
    const QFontMetricsF metrics(font, &points);
    // Millimetres to points, the unit of the metrics at 72 dots an inch: 127 mm gives 127 * 72 /
    // 25.4 = 360.
    const double width = widthMm * 72 / 25.4;
    QStringList lines;
    for (const QString &typed : QString(text).remove(u'\r').split(u'\n')) {
        QString line;
        for (const QString &word : typed.split(u' ')) {
            const QString longer = line.isEmpty() ? word : line + u' ' + word;
            // A word that would overrun the width starts a new line: if "aa bb" fits and "aa bb
            // cc" does not, the result is "aa bb" and "cc". A single word wider than the column is
            // not split but stands alone on its line.
            if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        // Adds the last piece of each typed line, so an empty typed line stays as an empty line.
        lines << line;
    }
    return lines.join(u'\n');
}

} // namespace

ReportDefinition diaryReport(const DiaryMonthReport &month)
{
    ReportDefinition report;
    report.name = QStringLiteral("diary");
    report.reportTitle = QStringLiteral("Diary Printing");
    report.page = PageSetup::a4();
    const double width = report.page.printableWidth();

    report.pageHeader = Band(14);
    report.pageHeader.text({0, 0, width, 12}, month.title, FontSpec::arial(25).boldened(),
                           Qt::AlignCenter);

    report.columnHeader = Band(9);
    const FontSpec heading = FontSpec::arial(12).boldened();
    report.columnHeader.text({2, 0, DayWidth - 2, 7}, QStringLiteral("DATE"), heading);
    report.columnHeader.text({DayWidth + 2, 0, width - DayWidth - 2, 7},
                             QStringLiteral("DESCRIPTION"), heading);
    report.columnHeader.rule({0, 8}, {width, 8}, 0.4);

    // The text starts 2 mm right of the day column and ends 2 mm short of the frame: a width of
    // 190 leaves 161.
    const double infoWidth = width - DayWidth - 4;
    QList<DiaryMonthReport::Entry> entries = month.entries;
    for (DiaryMonthReport::Entry &entry : entries)
        entry.info = wrapped(entry.info, infoWidth);
    // Shared ownership keeps the index alive after this function returns. The callbacks copy the
    // pointer and so all see the same number.
    auto current = std::make_shared<int>(0);
    report.setRecords(int(entries.size()), [current](int index) { *current = index; });
    report.detail = Band(12);
    report.detail.frame({0, 1, width, 11});
    report.detail.text(
        {2, 2, DayWidth - 2, 6}, [entries, current] { return entries.at(*current).day; },
        FontSpec::arial(14).boldened(), Qt::AlignLeft | Qt::AlignTop);
    // The entry's text is plain: it is printed as typed, line by line.
    report.detail
        .text(
            {DayWidth + 2, 2, infoWidth, 8},
            [entries, current] { return entries.at(*current).info; },
            FontSpec::arial(InfoPointSize), Qt::AlignLeft | Qt::AlignTop)
        .stretch = true;

    report.pageFooter = Band(9);
    report.pageFooter.rule({0, 1}, {width, 1});
    report.pageFooter.pageNumber(
        {0, 2, 40, 6},
        [](int page, int) { return QStringLiteral("Page: ") + QString::number(page); },
        FontSpec::arial(10));
    return report;
}

} // namespace tolvane::office
