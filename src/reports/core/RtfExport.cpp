/*
 * Builds a complete rich-text document in memory and saves it in one go at the end. Cell texts are
 * collected first, because the column widths depend on every row; then each row is written with
 * the same right edges. A cancel is noticed while collecting, before saveExport is called.
 */
#include "reports/core/ExportWriters.h"

// The word-processor table in rich text: one table row a member, on landscape A4.
namespace tolvane::reports::exports {

namespace {

// Printable width of landscape A4 with 1 cm margins, in twips.
constexpr int pageWidth = 16838 - 2 * 567;

// Makes text plain ASCII that RTF reads literally: backslash and braces are escaped, and
// characters above 127 become numeric escapes.
QString rtfText(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\' || c == u'{' || c == u'}') {
            out += u'\\';
            out += c;
        } else if (c == u'\r') {
            // A CR LF pair is one line break, so its LF is skipped.
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            out += QStringLiteral("\\line ");
        } else if (c == u'\n') {
            out += QStringLiteral("\\line ");
        } else if (c == u'\t') {
            out += QStringLiteral("\\tab ");
        } else if (c.unicode() > 127) {
            // RTF takes the code as a signed 16-bit number, so U+20AC gives 8364 and U+FFFD gives
            // -3. The ? is what a reader without Unicode support shows.
            out += QStringLiteral("\\u%1?").arg(qint16(c.unicode()));
        } else {
            out += c;
        }
    }
    return out;
}

QString tableRow(const QStringList &cells, const QList<int> &rightEdges, bool bold)
{
    // The heading row repeats on each page.
    QString row =
        bold ? QStringLiteral("\\trowd\\trgaph40\\trhdr") : QStringLiteral("\\trowd\\trgaph40");
    // Each cellx is the cell's right edge measured along the row, not its width, and every cell
    // written below needs one.
    for (const int edge : rightEdges)
        row += QStringLiteral("\\clbrdrb\\brdrs\\brdrw5\\cellx%1").arg(edge);
    row += u'\n';
    for (const QString &cell : cells)
        row += QStringLiteral("\\pard\\intbl ") + (bold ? QStringLiteral("\\b ") : QString()) +
               rtfText(cell) + (bold ? QStringLiteral("\\b0") : QString()) +
               QStringLiteral("\\cell\n");
    return row + QStringLiteral("\\row\n");
}

} // namespace

Result<ExportEnd> rtf(const ExportTable &table, const ExportHeading &heading, const QString &path,
                      const ExportProgress &progress)
{
    const QStringList names = table.heading(heading);
    QList<QStringList> rows;
    for (int r = 0; r < table.rows.size(); ++r) {
        QStringList cells;
        for (int i = 0; i < table.columns.size(); ++i)
            cells << exportText(table.columns[i].type, table.rows[r][i]);
        rows << cells;
        if (!keepGoing(progress, r + 1, int(table.rows.size())))
            return ExportEnd::Cancelled;
    }
    // Columns share the page in proportion to their longest line, each at least a little.
    QList<qsizetype> weights(table.columns.size(), 4);
    // A column counts for 4 to 30 characters, so one long memo cannot squeeze out the others.
    const auto weigh = [&weights](const QStringList &cells) {
        for (int i = 0; i < cells.size(); ++i)
            weights[i] = std::max(weights[i], std::min<qsizetype>(oneLine(cells[i]).size(), 30));
    };
    weigh(names);
    for (const QStringList &cells : rows)
        weigh(cells);
    qsizetype total = 0;
    for (const qsizetype weight : weights)
        total += weight;
    QList<int> rightEdges;
    qsizetype edge = 0;
    for (const qsizetype weight : weights) {
        edge += weight;
        // Edges come from the running sum, so rounding does not pile up and the last one is
        // exactly pageWidth: weights 10 and 30 give 3926 and 15704.
        rightEdges << int(edge * pageWidth / std::max<qsizetype>(total, 1));
    }
    QString out = QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\n"
        "\\paperw16838\\paperh11906\\landscape\\margl567\\margr567\\margt567\\margb567\n"
        "\\f0\\fs14\n");
    if (!names.isEmpty())
        out += tableRow(names, rightEdges, true);
    for (const QStringList &cells : rows)
        out += tableRow(cells, rightEdges, false);
    out += QStringLiteral("\\pard\\par\n}\n");
    // toLatin1 loses nothing here, since rtfText leaves only ASCII.
    return saveExport(out.toLatin1(), path);
}

} // namespace tolvane::reports::exports
