/*
 * Writes the export as CSV or as space-padded text. Both formats collect the heading and rows in
 * memory, ask keepGoing after each row and save only at the end, so a cancel leaves before
 * saveExport is called. They differ over line ends inside a value: CSV keeps them within quotes,
 * while the text form flattens them, since a line there must be one row.
 */
#include "reports/core/ExportWriters.h"

#include <QRegularExpression>

// The plain-text formats: CSV and columns of text.
namespace tolvane::reports::exports {

namespace {

// A CSV field quoted when it holds a separator, a quote or a line end (memos do), its quotes
// doubled.
QString csvField(const QString &value)
{
    static const QRegularExpression needsQuotes(QStringLiteral("[\",\r\n]"));
    if (!value.contains(needsQuotes))
        return value;
    QString quoted = value;
    // The inner quotes are doubled before the outer ones go on, so the outer pair stays single: 5"
    // pipe becomes "5"" pipe".
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace

QString oneLine(const QString &text)
{
    QString line = text;
    // CR LF is replaced first, so the pair becomes one space and not two.
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "))
        .replace(u'\n', u' ')
        .replace(u'\r', u' ')
        .replace(u'\t', u' ');
    return line;
}

Result<ExportEnd> csv(const ExportTable &table, const ExportHeading &heading, const QString &path,
                      const ExportProgress &progress)
{
    QString out;
    const auto addLine = [&out](const QStringList &fields) {
        QStringList quoted;
        for (const QString &field : fields)
            quoted << csvField(field);
        out += quoted.join(u',') + QStringLiteral("\r\n");
    };
    if (const QStringList names = table.heading(heading); !names.isEmpty())
        addLine(names);
    for (int r = 0; r < table.rows.size(); ++r) {
        QStringList fields;
        for (int i = 0; i < table.columns.size(); ++i)
            fields << exportText(table.columns[i].type, table.rows[r][i]);
        addLine(fields);
        if (!keepGoing(progress, r + 1, int(table.rows.size())))
            return ExportEnd::Cancelled;
    }
    return saveExport(out.toUtf8(), path);
}

Result<ExportEnd> text(const ExportTable &table, const ExportHeading &heading, const QString &path,
                       const ExportProgress &progress)
{
    QList<QStringList> lines;
    if (const QStringList names = table.heading(heading); !names.isEmpty())
        lines << names;
    for (int r = 0; r < table.rows.size(); ++r) {
        QStringList cells;
        for (int i = 0; i < table.columns.size(); ++i)
            cells << oneLine(exportText(table.columns[i].type, table.rows[r][i]));
        lines << cells;
        if (!keepGoing(progress, r + 1, int(table.rows.size())))
            return ExportEnd::Cancelled;
    }
    // Each column as wide as its widest text, so that the columns line up.
    QList<qsizetype> widths(table.columns.size(), 0);
    // The heading is among the lines, so a title wider than its values sets the width too.
    for (const QStringList &cells : lines) {
        for (int i = 0; i < cells.size(); ++i)
            widths[i] = std::max(widths[i], cells[i].size());
    }
    QString out;
    for (const QStringList &cells : lines) {
        QString line;
        // Two spaces separate the columns: in a column of width 5, "Ann" is padded to 7 characters
        // before the next cell starts.
        for (int i = 0; i < cells.size(); ++i)
            line += cells[i].leftJustified(widths[i] + 2, u' ');
        // Padding after the last filled cell is dropped; spaces that end that cell's own text go
        // with it.
        while (line.endsWith(u' '))
            line.chop(1);
        out += line + u'\n';
    }
    return saveExport(out.toUtf8(), path);
}

} // namespace tolvane::reports::exports
