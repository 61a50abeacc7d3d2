/*
 * Gives the export formats their titles and extensions, and keeps the dialog's choices in an INI
 * file between runs. Loading starts from the defaults of ExportOptions, which stand in for missing
 * keys, and saving writes the same four keys back. The proposed file name joins the filter's
 * folder and base name to the extension of the chosen format.
 */
#include "reports/core/ExportOptions.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace tolvane::reports {

namespace {

// The path follows the process's current folder at the moment of the call, so loading and saving
// meet in the same file only while that folder stays the same.
QString optionsFile()
{
    return QDir::current().filePath(QStringLiteral("export.ini"));
}

const QString formatKey = QStringLiteral("Export/Format");
const QString fieldNamesKey = QStringLiteral("Export/FieldNames");
const QString colonsKey = QStringLiteral("Export/Colons");
const QString captionsKey = QStringLiteral("Export/Captions");

} // namespace

QString formatTitle(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Excel:
        return QStringLiteral("Excel");
    case ExportFormat::Word:
        return QStringLiteral("Word");
    case ExportFormat::Rtf:
        return QStringLiteral("RTF");
    case ExportFormat::Text:
        return QStringLiteral("Text");
    case ExportFormat::Csv:
        return QStringLiteral("CSV");
    case ExportFormat::Clipboard:
        break;
    }
    return QStringLiteral("Clipboard");
}

QString formatExtension(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Excel:
        return QStringLiteral(".xlsx");
    case ExportFormat::Word:
        return QStringLiteral(".odt");
    case ExportFormat::Rtf:
        return QStringLiteral(".rtf");
    case ExportFormat::Text:
        return QStringLiteral(".txt");
    case ExportFormat::Csv:
        return QStringLiteral(".csv");
    case ExportFormat::Clipboard:
        break;
    }
    return {};
}

ExportOptions loadExportOptions()
{
    const QSettings settings(optionsFile(), QSettings::IniFormat);
    ExportOptions options;
    const int format = settings.value(formatKey, int(options.format)).toInt();
    // The format is stored as its position in the enum, so reordering ExportFormat would change
    // what saved files mean: 4 is Csv today. A number outside 0 to 5, such as 9, keeps the
    // default, Excel.
    if (format >= int(ExportFormat::Excel) && format <= int(ExportFormat::Clipboard))
        options.format = ExportFormat(format);
    options.heading.fieldNames = settings.value(fieldNamesKey, options.heading.fieldNames).toBool();
    options.heading.colons = settings.value(colonsKey, options.heading.colons).toBool();
    options.heading.captions = settings.value(captionsKey, options.heading.captions).toBool();
    return options;
}

void saveExportOptions(const ExportOptions &options)
{
    QSettings settings(optionsFile(), QSettings::IniFormat);
    settings.setValue(formatKey, int(options.format));
    settings.setValue(fieldNamesKey, options.heading.fieldNames);
    settings.setValue(colonsKey, options.heading.colons);
    settings.setValue(captionsKey, options.heading.captions);
}

QString proposedExportName(const QString &filterPath, ExportFormat format)
{
    if (filterPath.isEmpty() || format == ExportFormat::Clipboard)
        return {};
    const QFileInfo filter(filterPath);
    // completeBaseName cuts only the last suffix: "juniors.old.flt" exported as Csv proposes
    // "juniors.old.csv" in the same folder.
    return filter.dir().filePath(filter.completeBaseName() + formatExtension(format));
}

} // namespace tolvane::reports
