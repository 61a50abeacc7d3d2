/*
 * Exports a table by building content.xml in memory and then packing it with three fixed parts
 * into a zip at the target path. content writes the XML through row and cell and reports progress
 * after each table row. A cancel there ends the export before the archive is opened, so a file
 * already at the path stays untouched. add queues the parts with libzip, and zip_close does the
 * writing, so the buffers have to outlive that call.
 */
#include "reports/core/ExportWriters.h"

#include <QFile>
#include <QXmlStreamWriter>
#include <zip.h>

// The word-processor table as an OpenDocument text: a zip of the mimetype (first, stored),
// the manifest, the page style (landscape A4) and the content, one table row a member.
namespace tolvane::reports::exports {

namespace {

// The XML writer is given these URIs and not prefixes. They must match the OpenDocument names
// letter for letter, or a reader will not recognise the elements.
const QString officeNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString textNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString tableNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString styleNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
const QString foNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
const QString manifestNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:manifest:1.0");

// Lists the parts that a reader should find in the archive. A part newly added in odt needs an
// entry here too.
const QByteArray manifest =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
    "manifest:version=\"1.2\">\n"
    " <manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\" "
    "manifest:media-type=\"application/vnd.oasis.opendocument.text\"/>\n"
    " <manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>\n"
    " <manifest:file-entry manifest:full-path=\"styles.xml\" manifest:media-type=\"text/xml\"/>\n"
    "</manifest:manifest>\n";

// The name pm1 ties the master page to its layout, so the two must change together. The 7pt
// default applies to the cell text because content sets no style of its own.
const QByteArray styles =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<office:document-styles xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
    "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
    "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
    "office:version=\"1.2\">\n"
    " <office:styles><style:default-style style:family=\"paragraph\">"
    "<style:text-properties fo:font-size=\"7pt\"/></style:default-style></office:styles>\n"
    " <office:automatic-styles><style:page-layout style:name=\"pm1\">"
    "<style:page-layout-properties fo:page-width=\"29.7cm\" fo:page-height=\"21cm\" "
    "style:print-orientation=\"landscape\" fo:margin-top=\"1cm\" fo:margin-bottom=\"1cm\" "
    "fo:margin-left=\"1cm\" fo:margin-right=\"1cm\"/></style:page-layout>"
    "</office:automatic-styles>\n"
    " <office:master-styles><style:master-page style:name=\"Standard\" "
    "style:page-layout-name=\"pm1\"/></office:master-styles>\n"
    "</office:document-styles>\n";

void cell(QXmlStreamWriter &xml, const QString &value)
{
    xml.writeStartElement(tableNs, QStringLiteral("table-cell"));
    xml.writeAttribute(officeNs, QStringLiteral("value-type"), QStringLiteral("string"));
    xml.writeStartElement(textNs, QStringLiteral("p"));
    QString lines = value;
    // The pair is replaced before the single character. The other way round, "a\r\nb" would become
    // "a\n\nb" and show an extra empty line.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const QStringList parts = lines.split(u'\n');
    // A break goes before each part but the first, so "a\nb" gives a, line-break, b. An empty
    // value splits into one empty part and leaves an empty paragraph, which keeps the cell in its
    // column.
    for (int i = 0; i < parts.size(); ++i) {
        if (i > 0)
            xml.writeEmptyElement(textNs, QStringLiteral("line-break"));
        // writeCharacters escapes characters such as & and <, so the values need no preparation.
        xml.writeCharacters(parts[i]);
    }
    xml.writeEndElement();
    xml.writeEndElement();
}

void row(QXmlStreamWriter &xml, const QStringList &cells)
{
    xml.writeStartElement(tableNs, QStringLiteral("table-row"));
    for (const QString &value : cells)
        cell(xml, value);
    xml.writeEndElement();
}

// The document's body into bytes; Cancelled when the progress answers false.
ExportEnd content(const ExportTable &table, const ExportHeading &heading,
                  const ExportProgress &progress, QByteArray &bytes)
{
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument();
    // Declared before any element is open, the namespaces go on the root element that follows, and
    // their prefixes hold for the whole document.
    xml.writeNamespace(officeNs, QStringLiteral("office"));
    xml.writeNamespace(textNs, QStringLiteral("text"));
    xml.writeNamespace(tableNs, QStringLiteral("table"));
    xml.writeStartElement(officeNs, QStringLiteral("document-content"));
    xml.writeAttribute(officeNs, QStringLiteral("version"), QStringLiteral("1.2"));
    xml.writeStartElement(officeNs, QStringLiteral("body"));
    xml.writeStartElement(officeNs, QStringLiteral("text"));
    xml.writeStartElement(tableNs, QStringLiteral("table"));
    xml.writeAttribute(tableNs, QStringLiteral("name"), QStringLiteral("Members"));
    // An empty element still accepts attributes until the next thing is written, so the repeat
    // count below lands on this one. A single element with the count stands for all the columns.
    xml.writeEmptyElement(tableNs, QStringLiteral("table-column"));
    xml.writeAttribute(tableNs, QStringLiteral("number-columns-repeated"),
                       QString::number(table.columns.size()));
    // Without heading names the header group is left out altogether. When present, it marks the
    // row that a word processor repeats at the top of each page.
    if (const QStringList names = table.heading(heading); !names.isEmpty()) {
        xml.writeStartElement(tableNs, QStringLiteral("table-header-rows"));
        row(xml, names);
        xml.writeEndElement();
    }
    for (int r = 0; r < table.rows.size(); ++r) {
        QStringList cells;
        // Cells are picked by column index, so a table row must hold at least as many values as
        // there are columns.
        for (int i = 0; i < table.columns.size(); ++i)
            cells << exportText(table.columns[i].type, table.rows[r][i]);
        row(xml, cells);
        // For three rows the calls report 1, 2 and 3 of 3. A false answer after the last row still
        // cancels, and the unclosed XML left in bytes is dropped by odt.
        if (!keepGoing(progress, r + 1, int(table.rows.size())))
            return ExportEnd::Cancelled;
    }
    // Closes the elements still open: table, text, body and document-content.
    xml.writeEndDocument();
    return ExportEnd::Done;
}

bool add(zip_t *archive, const char *name, const QByteArray &bytes, bool stored)
{
    // libzip reads the buffer when the archive is closed; the caller keeps it alive till then.
    zip_source_t *source =
        zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
    if (!source)
        return false;
    // A successful add hands the source over to the archive. On failure it still belongs to this
    // function and must be freed here.
    const zip_int64_t index = zip_file_add(archive, name, source, ZIP_FL_OVERWRITE);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    // Just an entry asked to be stored has its compression changed; the others keep libzip's
    // default.
    return !stored || zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0) == 0;
}

} // namespace

Result<ExportEnd> odt(const ExportTable &table, const ExportHeading &heading, const QString &path,
                      const ExportProgress &progress)
{
    QByteArray body;
    if (content(table, heading, progress, body) == ExportEnd::Cancelled)
        return ExportEnd::Cancelled;
    // The media type must stand without a line end, since readers compare it as it is. The chain
    // of calls below runs left to right, which is what puts this entry first.
    static const QByteArray mimetype = "application/vnd.oasis.opendocument.text";
    int error = 0;
    // An existing file is treated as an empty archive, so none of its old entries carry over.
    zip_t *archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return exportFailed();
    // libzip writes the whole archive under a temporary name when it closes, so a failure
    // leaves no half file.
    if (!add(archive, "mimetype", mimetype, true) ||
        !add(archive, "META-INF/manifest.xml", manifest, false) ||
        !add(archive, "styles.xml", styles, false) || !add(archive, "content.xml", body, false) ||
        zip_close(archive) != 0) {
        // A failed zip_close leaves the archive open, so this covers that case as well as a failed
        // add: it frees the handle and drops the queued changes.
        zip_discard(archive);
        return exportFailed();
    }
    return ExportEnd::Done;
}

} // namespace tolvane::reports::exports
