/*
 * Sends an export table to the writer of the chosen format, or builds the clipboard's content from
 * it. File exports go through exportToFile, which refuses an empty path and the clipboard format.
 * The clipboard gets the same rows twice, as tab-separated text and as an HTML table, both filled
 * in a single pass.
 */
#include "reports/core/MemberExport.h"

#include "reports/core/ExportWriters.h"

#include <QSaveFile>

namespace tolvane::reports {

Failure exports::exportFailed()
{
    return Failure::message(QString::fromUtf8(exportFailedMessage));
}

Result<ExportEnd> exports::saveExport(const QByteArray &bytes, const QString &path)
{
    QSaveFile file(path);
    // A short write counts as a failure too. The target is replaced only by commit, so stopping
    // earlier leaves an existing file in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return exportFailed();
    return ExportEnd::Done;
}

Result<ExportEnd> exportToFile(const ExportTable &table, ExportFormat format,
                               const ExportHeading &heading, const QString &path,
                               const ExportProgress &progress)
{
    if (path.isEmpty())
        return exports::exportFailed();
    switch (format) {
    case ExportFormat::Excel:
        return exports::xlsx(table, heading, path, progress);
    // The Word format is written as an OpenDocument text, matching the ".odt" that formatExtension
    // gives.
    case ExportFormat::Word:
        return exports::odt(table, heading, path, progress);
    case ExportFormat::Rtf:
        return exports::rtf(table, heading, path, progress);
    case ExportFormat::Text:
        return exports::text(table, heading, path, progress);
    case ExportFormat::Csv:
        return exports::csv(table, heading, path, progress);
    case ExportFormat::Clipboard:
        break;
    }
    return exports::exportFailed();
}

ClipboardContent clipboardContent(const ExportTable &table, const ExportHeading &heading)
{
    ClipboardContent content;
    QStringList lines;
    QString html = QStringLiteral("<table>");
    const QStringList names = table.heading(heading);
    if (!names.isEmpty()) {
        lines << names.join(u'\t');
        html += QStringLiteral("<tr>");
        for (const QString &name : names)
            html += QStringLiteral("<th>") + name.toHtmlEscaped() + QStringLiteral("</th>");
        html += QStringLiteral("</tr>");
    }
    for (const QVariantList &row : table.rows) {
        QStringList cells;
        html += QStringLiteral("<tr>");
        for (int i = 0; i < row.size(); ++i) {
            // Row values and columns share their index, so the column at i gives the type that
            // formats this cell.
            const QString value = exportText(table.columns[i].type, row[i]);
            // A tab or line end inside a memo would split the cell in the plain text, so it is
            // flattened there; the HTML keeps the line breaks.
            cells << exports::oneLine(value);
            // Escaping comes first, or the break tags added next would be escaped as well. The
            // two-character line end is replaced before the single one, so no stray carriage
            // return is left.
            QString cell = value.toHtmlEscaped();
            cell.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"))
                .replace(u'\n', QStringLiteral("<br>"));
            html += QStringLiteral("<td>") + cell + QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>");
        lines << cells.join(u'\t');
    }
    content.text = lines.join(u'\n') + u'\n';
    content.html = html + QStringLiteral("</table>");
    return content;
}

} // namespace tolvane::reports
